// The welcome dialog (template 370): a new project or an opened one, the kind of new
// project and its standard items. The grammar shows it through "AsiAcceuil" and goes on
// with its end code: ID_FILE_NEW, ID_FILE_OPEN or IDCANCEL.
#pragma once

#include "afxwin.h"

class CAsiAccueil : public CDialog {
public:
    explicit CAsiAccueil(CWnd* pParent = nullptr);
    ~CAsiAccueil() override;

    BOOL OnInitDialog() override;

    // 0 with radio 1138 checked, 1 with radio 1139.
    int m_nChoix;
    // The flat cable, addressing console and diagnostic tool switches (0 or 1).
    int m_bCable, m_bConsole, m_bDiagTool;
    // Per standard item: the objects made for it and the copy handed to the options page.
    CObArray m_objetsCable[2], m_objetsConsole[2], m_objetsDiagTool[2];

protected:
    afx_msg void OnNouveau();
    afx_msg void OnOuvrir();
    afx_msg void OnAnnuler();
    afx_msg void OnChoix();
    afx_msg void OnCable();
    afx_msg void OnConsole();
    afx_msg void OnDiagTool();
    afx_msg void OnVideo();
    afx_msg void OnPdf();
    afx_msg BOOL OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    // A check box's state into its switch: an indeterminate box leaves the switch as it was.
    void LireCase(int nControle, int& rValeur);
    // With a main window: the choice, the switches and the standard items' objects into
    // the options page's new-project defaults.
    void PreparerNouveauProjet();
    // Tells the user that the catalogue information `infoCat` gave no model for the item
    // of this check box.
    void signalerCatalogueAbsent(const CString& infoCat, UINT nCase);
    DECLARE_MESSAGE_MAP()
};
