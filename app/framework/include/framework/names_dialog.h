// The dialog in which the user gives a data object its functional name: the names other
// objects use are listed (and refused, whatever their letter case), the released names
// are offered in the combo box.
#pragma once

#include <afxcoll.h>

#include "framework/bucket_order_map.h"
#include "framework/network_objects.h"
#include "framework/nls_bases.h"

class CDlgNomFonc : public CNlsDialog {
public:
    CDlgNomFonc(CBasicData* object, const CMapNomsFonc* used, const CMapNomsFonc* released, CWnd* pParent = NULL);

    // In: the object's current name (shown); out: the new name, trimmed.
    CString m_strNom;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnEditionNom();
    afx_msg void OnChoixNom();
    DECLARE_MESSAGE_MAP()

private:
    void suivreNom(CString name);
    CBasicData* m_pObjet;
    const CMapNomsFonc* m_pUtilises;
    const CMapNomsFonc* m_pLiberes;
};
