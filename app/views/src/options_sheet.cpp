// The options sheet: its two pages kept in the Preference file, its buttons, and its help.
#include "views/options_sheet.h"

#include "views/asi_app.h"
#include "views/asi_main_frame.h"
#include "views/text_export.h"

#include "framework/nls_string.h"
#include "framework/upward_services.h"

#include "bpres_options_ids.h"

#include <win32/htmlhelp.h>

IMPLEMENT_DYNAMIC(CAsiOptionsSheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CAsiOptionsSheet, CPropertySheet)
    ON_WM_QUERYDRAGICON()
    ON_COMMAND(ID_APPLY_NOW, OnBoutonAppliquer)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
    ON_COMMAND(IDHELP, OnHelp)
END_MESSAGE_MAP()

namespace {
CString cheminPreferences() {
    CString chemin;
    CAsiApp::GetIniPathname("Preference", chemin);
    return chemin;
}
}  // namespace

CAsiOptionsSheet::CAsiOptionsSheet() : CPropertySheet(IDS_OPTIONS_TITRE, nullptr, 0) { Preparer(); }

CAsiOptionsSheet::CAsiOptionsSheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage) {
    Preparer();
}

CAsiOptionsSheet::CAsiOptionsSheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage) {
    Preparer();
}

CAsiOptionsSheet::~CAsiOptionsSheet() = default;

void CAsiOptionsSheet::Preparer() {
    m_hIcon = ::LoadIcon(AfxGetInstanceHandle(), MAKEINTRESOURCE(2));
    m_psh.dwFlags |= PSH_USEHICON;
    m_psh.dwFlags &= ~DWORD(PSH_HASHELP);
    m_psh.hIcon = m_hIcon;
    AddPage(&m_pageDefauts);
    AddPage(&m_pageCatalogue);
    ChargerPreferences();
}

BOOL CAsiOptionsSheet::ChargerPreferences() {
    m_pageDefauts.InitDefautsCatalogue();
    CFile fichier;
    if (!fichier.Open(cheminPreferences(), CFile::modeRead | CFile::shareDenyWrite)) return FALSE;
    try {
        CArchive archive(&fichier, CArchive::load, 4096);
        if (fichier.GetLength() != 0) {
            m_pageDefauts.SerializeOptions(archive);
            m_pageCatalogue.SerializeOptions(archive);
        }
        archive.Close();
        fichier.Close();
    } catch (CException* erreur) {
        fichier.Abort();
        erreur->Delete();
        return FALSE;
    }
    return TRUE;
}

// Written aside and put in place: a failed write leaves the old file whole.
BOOL CAsiOptionsSheet::EcrirePreferences() {
    const CString chemin = cheminPreferences();
    if (chemin.IsEmpty()) return FALSE;
    return views::EcrireFichierAside(chemin, CFile::typeBinary, [this](CStdioFile& fichier) {
        CArchive archive(&fichier, CArchive::store, 4096);
        m_pageDefauts.SerializeOptions(archive);
        m_pageCatalogue.SerializeOptions(archive);
        archive.Close();
    });
}

namespace {
void signalerEchec() {
    AfxMessageBox(views::RemplirTexte(TexteTraduit(IDS_OPTIONS_ECRITURE_IMPOSSIBLE), 0, cheminPreferences()),
                  MB_OK | MB_ICONSTOP);
}
}  // namespace

BOOL CAsiOptionsSheet::OnInitDialog() {
    // WM_SETICON's sizes: 1 the big icon, 0 the small one.
    for (WPARAM taille : {WPARAM(1), WPARAM(0)}) SendMessage(WM_SETICON, taille, LPARAM(m_hIcon));
    const std::pair<int, UINT> boutons[] = {
        {IDOK, IDS_OPTIONS_OK}, {IDCANCEL, IDS_OPTIONS_ANNULER}, {ID_APPLY_NOW, IDS_OPTIONS_APPLIQUER}, {IDHELP, IDS_OPTIONS_AIDE}};
    for (const auto& [bouton, texte] : boutons)
        if (CWnd* fenetre = GetDlgItem(bouton)) fenetre->SetWindowText(TexteTraduit(texte));
    return CPropertySheet::OnInitDialog();
}

HCURSOR CAsiOptionsSheet::OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(m_hIcon); }

BOOL CAsiOptionsSheet::OnApplyNow() {
    if (!m_pageDefauts.VerifierRaccord()) return FALSE;
    if (!EcrirePreferences()) {
        signalerEchec();
        return FALSE;
    }
    PressButton(PSBTN_APPLYNOW);
    return TRUE;
}

void CAsiOptionsSheet::OnBoutonAppliquer() { OnApplyNow(); }

void CAsiOptionsSheet::OnOK() {
    m_pageCatalogue.OnOK();
    if (!EcrirePreferences()) signalerEchec();
    PressButton(PSBTN_OK);
}

void CAsiOptionsSheet::OnCancel() { PressButton(PSBTN_CANCEL); }

void CAsiOptionsSheet::OnHelp() { views::AfficherAideOptions(); }

void views::AfficherAideOptions() {
    CString fichier;
    framework::Configuration().GetPath(12, fichier);
    const CString motCle = TexteTraduit(IDS_OPTIONS_MOT_CLE_AIDE);
    HH_AKLINK lien = {};
    lien.cbStruct = sizeof lien;
    lien.pszKeywords = motCle;
    lien.fIndexOnFail = TRUE;
    CWnd* principale = AfxGetMainWnd();
    ::HtmlHelp(principale ? principale->GetSafeHwnd() : nullptr, fichier, HH_KEYWORD_LOOKUP, DWORD_PTR(&lien));
}

CAsiOptDefPage* views::PageDefautsPrincipale() {
    auto* cadre = dynamic_cast<CAsiMainFrame*>(AfxGetMainWnd());
    return cadre ? &cadre->m_feuilleOptions.m_pageDefauts : nullptr;
}
