// The tools dialog.
#include "tools_dialog.h"

#include <afxdlgs.h>

#include <utility>

#include "infoform/infoform.h"
#include "infoform_ids.h"

BEGIN_MESSAGE_MAP(CDlgOutils, CDialog)
    ON_LBN_SELCHANGE(IDC_APPLICATIONS, OnSelChange)
    ON_BN_CLICKED(IDC_AJOUTER, OnAjouter)
    ON_BN_CLICKED(IDC_SUPPRIMER, OnSupprimer)
    ON_BN_CLICKED(IDC_MONTER, OnMonter)
    ON_BN_CLICKED(IDC_DESCENDRE, OnDescendre)
END_MESSAGE_MAP()

namespace {
const int commandLimit = 260;
const int titleLimit = 32;
const int argumentsLimit = 256;
} // namespace

CDlgOutils::CDlgOutils() : CDialog(IDD_OUTILS), m_outils(infoform::readTools()) {}

CListBox& CDlgOutils::liste() { return m_liste; }

BOOL CDlgOutils::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_liste.SubclassDlgItem(IDC_APPLICATIONS, this);
    CenterWindow();
    for (const infoform::ToolEntry& tool : m_outils) liste().AddString(tool.nom);
    SendDlgItemMessage(IDC_COMMANDE, EM_LIMITTEXT, commandLimit, 0);
    SendDlgItemMessage(IDC_TITRE_OUTIL, EM_LIMITTEXT, titleLimit, 0);
    SendDlgItemMessage(IDC_ARGUMENTS, EM_LIMITTEXT, argumentsLimit, 0);
    m_nCourant = m_outils.empty() ? -1 : 0;
    affiche(m_nCourant);
    majBoutons(m_nCourant);
    return TRUE;
}

void CDlgOutils::affiche(int index)
{
    const bool none = index < 0;
    if (!none) liste().SetCurSel(index);
    SetDlgItemText(IDC_COMMANDE, none ? "" : m_outils[index].commande);
    SetDlgItemText(IDC_TITRE_OUTIL, none ? "" : m_outils[index].titre);
    SetDlgItemText(IDC_ARGUMENTS, none ? "" : m_outils[index].arguments);
    for (int id : {IDC_COMMANDE, IDC_TITRE_OUTIL, IDC_ARGUMENTS}) GetDlgItem(id)->EnableWindow(!none);
}

void CDlgOutils::majBoutons(int index)
{
    const bool some = index >= 0;
    const bool changeable = some && m_outils[index].protege == 0;
    const bool several = m_outils.size() > 1;
    GetDlgItem(IDC_SUPPRIMER)->EnableWindow(changeable);
    GetDlgItem(IDC_COMMANDE)->EnableWindow(changeable);
    GetDlgItem(IDC_ARGUMENTS)->EnableWindow(changeable);
    GetDlgItem(IDC_DESCENDRE)->EnableWindow(some && several && index != int(m_outils.size()) - 1);
    GetDlgItem(IDC_MONTER)->EnableWindow(some && several && index != 0);
}

void CDlgOutils::garde(int index)
{
    if (index < 0) return;
    GetDlgItemText(IDC_ARGUMENTS, m_outils[index].arguments);
    GetDlgItemText(IDC_TITRE_OUTIL, m_outils[index].titre);
    GetDlgItemText(IDC_COMMANDE, m_outils[index].commande);
}

void CDlgOutils::OnSelChange()
{
    garde(m_nCourant);
    m_nCourant = liste().GetCurSel();
    affiche(m_nCourant);
    majBoutons(m_nCourant);
}

void CDlgOutils::OnAjouter()
{
    garde(m_nCourant);
    char folder[MAX_PATH] = {};
    GetCurrentDirectory(sizeof folder, folder);
    const CString filter = infoform::LoadInfoformString(IDS_FILTRE_APPLICATIONS);
    const CString title = infoform::LoadInfoformString(IDS_TITRE_AJOUT);
    CFileDialog choice(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, filter, this);
    choice.m_ofn.lpstrTitle = title;
    if (choice.DoModal() == IDOK) {
        infoform::ToolEntry tool;
        tool.nom = choice.GetFileTitle();
        const int dot = tool.nom.ReverseFind('.');
        if (dot >= 0) tool.nom = tool.nom.Left(dot);
        tool.nom.MakeLower();
        tool.titre = tool.nom;
        tool.commande = choice.GetPathName();
        const int at = m_nCourant + 1;
        m_outils.insert(m_outils.begin() + at, tool);
        liste().InsertString(at, tool.nom);
        m_nCourant = at;
        affiche(m_nCourant);
        majBoutons(m_nCourant);
    }
    SetCurrentDirectory(folder);
}

void CDlgOutils::OnSupprimer()
{
    if (m_nCourant < 0 || m_outils[m_nCourant].protege != 0) return;
    m_outils.erase(m_outils.begin() + m_nCourant);
    liste().DeleteString(UINT(m_nCourant));
    if (m_nCourant > 0)
        --m_nCourant;
    else if (m_outils.empty())
        m_nCourant = -1;
    affiche(m_nCourant);
    majBoutons(m_nCourant);
}

void CDlgOutils::echange(int with)
{
    if (m_nCourant < 0 || with < 0 || with >= int(m_outils.size())) return;
    garde(m_nCourant);
    std::swap(m_outils[m_nCourant], m_outils[with]);
    for (int line : {m_nCourant, with}) {
        liste().DeleteString(UINT(line));
        liste().InsertString(line, m_outils[line].nom);
    }
    m_nCourant = with;
    liste().SetCurSel(m_nCourant);
    majBoutons(m_nCourant);
}

void CDlgOutils::OnMonter() { echange(m_nCourant - 1); }

void CDlgOutils::OnDescendre() { echange(m_nCourant + 1); }

void CDlgOutils::OnOK()
{
    garde(m_nCourant);
    // A failed write leaves the old section whole and is said; the dialog still ends with
    // OK and keeps the edits.
    if (!infoform::writeTools(m_outils))
        infoform::InfoformMessage(IDS_ECRITURE_IMPOSSIBLE, infoform::toolsProfile(), MB_ICONEXCLAMATION);
    CDialog::OnOK();
}
