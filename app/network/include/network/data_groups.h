// The store's data groups (one per kind of product, the catalogue's folders too) and the
// dialog in which the user picks a catalogue model among the models of one or more groups.
#pragma once

#include <afxcmn.h>
#include <afxwin.h>

#include "network/asi_data.h"

// A group of the store: its children are the products of its kind. It has the layout of a
// network element, but its runtime class names the data object base as its base, so it
// is no network element to the class tests; only the base part is saved.
class CGroupeDonnees : public CAsiData {
    DECLARE_SERIAL(CGroupeDonnees)
public:
    CGroupeDonnees();
    CGroupeDonnees(WORD groupCode, LPCTSTR family, LPCTSTR name);
    explicit CGroupeDonnees(const CBasicData* source);
    ~CGroupeDonnees() override = default;

    void Serialize(CArchive& ar) override;
    CBasicData* Cloner(BOOL copy) const override;
    BOOL GetImage(int kind, UINT& id) override;
    // A group tells its own parent to update instead of passing the notice on.
    void ApresModifChoix(CBasicData* child) override;

    static constexpr DWORD kEtatGroupe = 0x1000;
    static constexpr UINT kImageFermee = 1017;
    static constexpr UINT kImageOuverte = 1018;
};

// The model choice (template 378): a combo box of groups, the models of the selected
// group as large icons; OK makes the data objects of the chosen model.
class CChoixModeleDlg : public CDialog {
public:
    explicit CChoixModeleDlg(CWnd* parent = nullptr);
    ~CChoixModeleDlg() override;

    void AjouterGroupe(CGroupeDonnees* group) { m_aGroupes.Add(group); }
    // One group with one model makes its data objects without showing anything.
    int DoModal() override;

    WORD m_nModele = 0;
    CString m_strGroupe;
    CObArray m_aGroupes;   // not owned
    CObArray m_aDonnees;   // the caller's after IDOK
    CImageList* m_pImages = nullptr;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnChangerGroupe();
    afx_msg void OnDoubleClicModele(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    CString familleGroupe(int index) const;
    void remplirModeles(LPCTSTR family);
};
