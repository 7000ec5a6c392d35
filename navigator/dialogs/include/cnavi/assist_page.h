// The first page of the validation dialog behind a motor-starter assistant: the
// assistant's data, every reference line of the group's results, the assistant's picture;
// modification of a chosen product and the group's report.
#pragma once

#include <afxwin.h>
#include <afxcoll.h>

#include "cnavi/grille_image.h"
#include "cnavi/picture_btn.h"

class CListResult;
class CResultData;

namespace cnavi {

class CTabValid;

class CAssistPage : public CDialog {
public:
    CAssistPage(CResultData* data, CListResult* results, LPCSTR text, CTabValid* dialog);
    ~CAssistPage() override;

    BOOL Create(CWnd* parent);
    // Rebuilds the product grid from the results.
    void Refresh();

    const CStringArray& GetReferences() const { return m_arrReferences; }
    const CStringArray& GetQuantities() const { return m_arrQuantities; }
    CGrilleImage& GetProductGrid() { return m_gridProducts; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnReport();
    afx_msg void OnModify();
    DECLARE_MESSAGE_MAP()

    void layout(int cx, int cy);

    CPictureBtn m_picture;
    CGrilleImage m_gridData;
    CStringArray m_arrDataTitles;
    CGrilleImage m_gridProducts;
    CStringArray m_arrProductTitles;
    CResultData* m_pData;
    CListResult* m_pResults;
    CStringArray m_arrReferences;
    CStringArray m_arrDesignations;
    CStringArray m_arrQuantities;
    CString m_strPicture;

    CTabValid* m_pDialog;
    CStringArray m_arrDataFirst;
    CStringArray m_arrDataSecond;
};

} // namespace cnavi
