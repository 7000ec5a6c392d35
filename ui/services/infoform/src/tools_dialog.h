// The tools dialog: the registered programs listed by name, their command line, title and
// arguments edited, programs added, removed and reordered; OK writes the list back.
#pragma once

#include <vector>

#include "tools_profile.h"

class CDlgOutils : public CDialog {
public:
    // Reads the tools from the profile.
    CDlgOutils();

    // The entries as the dialog holds them (written back by OK).
    std::vector<infoform::ToolEntry> m_outils;
    int m_nCourant = -1;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnSelChange();
    afx_msg void OnAjouter();
    afx_msg void OnSupprimer();
    afx_msg void OnMonter();
    afx_msg void OnDescendre();
    DECLARE_MESSAGE_MAP()

private:
    CListBox& liste();
    void affiche(int index);
    void majBoutons(int index);
    void garde(int index);
    void echange(int with);

    // The tools list, attached to the template's list box when the dialog starts.
    CListBox m_liste;
};
