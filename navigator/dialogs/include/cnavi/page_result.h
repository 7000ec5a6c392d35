// One page of the validation dialog: a chosen result with its reference lines, prices and
// delays, characteristics (configured products), documents, pictures, quantity,
// functional label, post-it note and modification.
#pragma once

#include <afxwin.h>
#include <afxcoll.h>

#include <memory>

#include "cnavi/grille_image.h"
#include "cnavi/picture_btn.h"

class CConfigur;
class CProdEnv;
class CResult;

namespace cnavi {

class CTabValid;
class DocumentList;

class CPageResult : public CDialog {
public:
    static constexpr int kMinQuantity = 1;
    static constexpr int kMaxQuantity = 9999;
    // The settings file under which every result is shown as a product.
    static constexpr const char* kStandAloneSettings = "CNAVISA.INI";

    CPageResult(CResult* result, BOOL useFunctionalLabels, CTabValid* dialog);
    ~CPageResult() override;

    BOOL Create(CWnd* parent);
    // Rebuilds the price and delay columns and, for a product, the characteristics.
    void RefreshPrices();
    // Puts back the quantity the page opened with (the dialog's Cancel).
    void RestoreQuantity();
    // Opens (making it first when needed) the note of the page's first reference.
    void OpenPostIt();

    // Takes the functional label typed in the page, blanks trimmed at both ends.
    void ReadFunctionalLabel();
    const CString& GetFunctionalLabel() const { return m_strFunctionalLabel; }
    CResult* GetResult() const { return m_pResult; }
    BOOL IsProduct() const { return m_bIsProduct; }
    const CStringArray& GetPrices() const { return m_arrPrices; }
    const CStringArray& GetDelays() const { return m_arrDelays; }
    const CStringArray& GetReferences() const { return m_arrReferences; }
    const CString& GetCompleteProduct() const { return m_strCompleteProduct; }
    BOOL IsCompleteProductChosen() const { return m_bProductChosen; }
    CGrilleImage& GetPriceGrid() { return m_gridPrices; }

    // The price text of one line: "%.2f" of price / 100 / unit (a unit of 0 counts as 1),
    // empty for -100, the price-on-request text for 0.00 when there is one.
    static CString FormatPrice(LONG price, WORD unit, const CString& onRequest);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnCompleteProduct();
    afx_msg void OnModify();
    afx_msg void OnQuantityChange();
    afx_msg void OnPostIt();
    afx_msg void OnSaveDocument();
    DECLARE_MESSAGE_MAP()

    void fillDocuments();
    void deleteNodes();
    void deleteDelayPictures();
    void loadDelayPictures();
    void layout(int cx, int cy);
    // The quantity of the request's first part model (0 without one).
    LONG partQuantity() const;
    void setPartQuantity(LONG quantity);

    CConfigur* m_pSettings = nullptr;
    CStringArray m_arrPrices;
    CStringArray m_arrTitles;
    CMapStringToPtr m_mapDelayPictures;
    CPtrArray m_arrNodes;
    CResult* m_pResult;
    CProdEnv* m_pProductTable = nullptr;
    int m_nCompleteProductLength = 0;
    BOOL m_bIsProduct = FALSE;
    BOOL m_bLayoutOK = TRUE, m_bLayoutCancel = TRUE, m_bLayoutModify = FALSE, m_bLayoutComplete = FALSE,
         m_bLayoutPostIt = FALSE, m_bLayoutReport = FALSE;
    CString m_strFunctionalLabel;
    CString m_strPriceOnRequest;
    BOOL m_bUseFunctionalLabels;
    std::unique_ptr<DocumentList> m_pDocuments;
    CGrilleCaract m_gridCaract;
    CGrilleImage m_gridPrices;
    CPictureBtn m_picture;
    CPictureBtn m_infoPicture;
    CString m_strIniFile;
    CString m_strPictureFile;
    CString m_strCompleteProduct;
    CStringArray m_arrDelays;
    CStringArray m_arrReferences;
    CStringArray m_arrDesignations;
    BOOL m_bHasDocuments = FALSE;

    CTabValid* m_pDialog;
    BOOL m_bProductChosen = FALSE;
    LONG m_nOpeningQuantity = 0;
    BOOL m_bInitialised = FALSE;
};

} // namespace cnavi
