// The application's file dialogs (one working folder per kind of file, filters from the
// templates or from a translated string, the model warnings before a project is saved)
// and its printer services.
#include "framework/dezorodo_app.h"
#include "framework/framework_document.h"
#include "framework/nls_string.h"

#include "framework/upward_services.h"

#include "bpres_ids.h"

#include <algorithm>
#include <cstring>

using framework::Application;

namespace {

enum { kProjets = 1, kExports = 2 };

CString nomDeFichier(const CString& chemin) {
    int separateur = chemin.ReverseFind('\\');
    int barre = chemin.ReverseFind('/');
    if (barre > separateur) separateur = barre;
    return chemin.Mid(separateur + 1);
}

CString sansExtension(const CString& nom) {
    int point = nom.ReverseFind('.');
    return point > 0 ? nom.Left(point) : nom;
}

// When saving, the catalogue information names the cable and console models: a project
// without one of them is announced, and the user may give up the save.
BOOL modelesPresents() {
    CString infoCat;
    if (!Application().GetIniPathname(infoCat, "InfoCat") || infoCat.IsEmpty()) return TRUE;
    LONG cable = LONG(::GetPrivateProfileInt("MODELES", "CABLE", 0, infoCat));
    LONG console = LONG(::GetPrivateProfileInt("MODELES", "CONSOLE", 0, infoCat));
    CWnd* main = AfxGetMainWnd();
    if (!Application().ContientModele(cable) &&
        Application().DialogueInformation(main, TexteTraduit(IDS_MODELE_CABLE_ABSENT)) == IDCANCEL)
        return FALSE;
    if (!Application().ContientModele(console) &&
        Application().DialogueInformation(main, TexteTraduit(IDS_MODELE_CONSOLE_ABSENT)) == IDCANCEL)
        return FALSE;
    return TRUE;
}

// A path as two names of one file compare: full, with one kind of separator.
CString cheminComparable(const CString& chemin) {
    char complet[MAX_PATH] = "";
    const DWORD longueur = ::GetFullPathName(chemin, sizeof complet, complet, nullptr);
    CString texte = longueur > 0 && longueur < sizeof complet ? CString(complet) : chemin;
    for (int i = 0; i < texte.GetLength(); ++i)
        if (texte[i] == '\\') texte.SetAt(i, '/');
    return texte;
}

} // namespace

BOOL CDezorodoApp::RefuserFichierDocumentOuvert(const CString& rChemin) {
    const CString choisi = cheminComparable(rChemin);
    POSITION modeles = GetFirstDocTemplatePosition();
    while (modeles) {
        CDocTemplate* modele = GetNextDocTemplate(modeles);
        POSITION documents = modele ? modele->GetFirstDocPosition() : nullptr;
        while (documents) {
            const CString chemin = modele->GetNextDoc(documents)->GetPathName();
            // Names that differ only in case may be one file where the folders ignore it.
            if (chemin.IsEmpty() || cheminComparable(chemin).CompareNoCase(choisi) != 0) continue;
            CString texte;
            AfxFormatString1(texte, IDS_EXPORT_SUR_PROJET, rChemin);
            AfxMessageBox(texte, MB_OK | MB_ICONEXCLAMATION);
            return TRUE;
        }
    }
    return FALSE;
}

CString CDezorodoApp::NomDepuisTitre(const CString& strTitre) {
    CString nom = strTitre.Left(8);
    int coupe = nom.FindOneOf(" #%\\\"/:*?<>|");
    return coupe >= 0 ? nom.Left(coupe) : nom;
}

void CDezorodoApp::FiltreModele(CString& rFiltre, OPENFILENAME& ofn, CDocTemplate* pModele, CString* pExtension) {
    CString nom, extension;
    if (!pModele || !pModele->GetDocString(nom, CDocTemplate::filterName) || nom.IsEmpty() ||
        !pModele->GetDocString(extension, CDocTemplate::filterExt) || extension.IsEmpty())
        return;
    if (pExtension) *pExtension = extension[0] == '.' ? extension.Mid(1) : extension;
    rFiltre += nom + "|*" + extension + "|";
    ++ofn.nMaxCustFilter;
}

void CDezorodoApp::TesterSegmentsAlim() {
    Application().TesterSegmentsAlim();
}

BOOL CDezorodoApp::DemanderNomFichier(CString& rNom, int nType, BOOL bSauver) {
    CString propose;
    CDocTemplate* modele = nullptr;
    if (bSauver) {
        CDocument* document = CDezorodoDoc::GetActiveDoc();
        if (!document) return FALSE;
        modele = document->GetDocTemplate();
        propose = document->GetPathName();
        if (propose.IsEmpty()) {
            propose = NomDepuisTitre(document->GetTitle());
            CString extension;
            if (modele && modele->GetDocString(extension, CDocTemplate::filterExt)) propose += extension;
        }
    }
    TesterSegmentsAlim();
    if (bSauver && !modelesPresents()) return FALSE;
    return DialogueFichier(rNom, nType, bSauver, propose, modele, bSauver ? AFX_IDS_SAVEFILE : AFX_IDS_OPENFILE, 0);
}

BOOL CDezorodoApp::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                    CDocTemplate* pTemplate) {
    return DialogueFichier(fileName, kProjets, !bOpenFileDialog, fileName, pTemplate, nIDSTitle, lFlags);
}

BOOL CDezorodoApp::DialogueFichier(CString& rNom, int nType, BOOL bSauver, CString propose, CDocTemplate* modele,
                                   UINT nTitre, DWORD dwOptions) {
    OPENFILENAME reglages{};
    CString filtre, extensionDefaut;
    if (nType == kProjets) {
        if (modele) {
            FiltreModele(filtre, reglages, modele, &extensionDefaut);
        } else {
            POSITION position = GetFirstDocTemplatePosition();
            while (position) FiltreModele(filtre, reglages, GetNextDocTemplate(position), nullptr);
        }
    } else if (nType == kExports) {
        CString texte = TexteTraduit(IDS_FILTRE_EXPORT);
        if (texte.GetLength() >= 2) texte = texte.Mid(1, texte.GetLength() - 2);
        int pointVirgule = texte.Find(';');
        CString description = pointVirgule >= 0 ? texte.Left(pointVirgule) : texte;
        CString extension = pointVirgule >= 0 ? texte.Mid(pointVirgule + 1) : CString();
        filtre += description + "|*" + extension + "|";
        if (!propose.IsEmpty()) propose = sansExtension(nomDeFichier(propose)) + extension;
        extensionDefaut = !extension.IsEmpty() && extension[0] == '.' ? extension.Mid(1) : extension;
    }
    if (nType == kProjets || nType == kExports) filtre += TexteTraduit(AFX_IDS_ALLFILTER) + "|*.*|";
    if (!filtre.IsEmpty()) filtre += "|";

    // A proposed name without extension gets the template's.
    if (bSauver && modele && !extensionDefaut.IsEmpty() && nomDeFichier(propose).Find('.') < 0)
        propose += "." + extensionDefaut;

    DWORD options = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | (bSauver ? OFN_PATHMUSTEXIST : OFN_FILEMUSTEXIST) | dwOptions;
    CFileDialog dialogue(!bSauver, extensionDefaut.IsEmpty() ? NULL : (LPCTSTR)extensionDefaut,
                         bSauver && !propose.IsEmpty() ? (LPCTSTR)propose : NULL, options,
                         filtre.IsEmpty() ? NULL : (LPCTSTR)filtre, m_pMainWnd);
    CString titre = TexteTraduit(nTitre);
    dialogue.m_ofn.lpstrTitle = titre;
    CString dossier;
    if (nType >= 0 && nType < m_astrRepertoires.GetSize()) dossier = m_astrRepertoires[nType];
    if (!dossier.IsEmpty()) dialogue.m_ofn.lpstrInitialDir = dossier;
    if (dialogue.DoModal() != IDOK) return FALSE;

    if (bSauver && nType != kProjets && RefuserFichierDocumentOuvert(dialogue.GetPathName())) return FALSE;
    rNom = dialogue.GetPathName();
    if (nType == kProjets || nType == kExports) {
        if (m_astrRepertoires.GetSize() <= nType) m_astrRepertoires.SetSize(nType + 1);
        m_astrRepertoires[nType] = rNom.Left(rNom.GetLength() - nomDeFichier(rNom).GetLength());
    }
    return TRUE;
}

void CDezorodoApp::SetPrinterOrientation(short nOrientation) {
    UpdatePrinterSelection(FALSE);
    if (!m_hDevMode) return;
    auto* mode = static_cast<DEVMODE*>(::GlobalLock(m_hDevMode));
    if (!mode) return;
    mode->dmOrientation = nOrientation;
    mode->dmFields |= DM_ORIENTATION;
    ::GlobalUnlock(m_hDevMode);
}

BOOL CDezorodoApp::GetPrinterOrientation(short* pOrientation) {
    UpdatePrinterSelection(FALSE);
    if (!m_hDevMode || !pOrientation) return FALSE;
    auto* mode = static_cast<DEVMODE*>(::GlobalLock(m_hDevMode));
    if (!mode) return FALSE;
    BOOL connue = (mode->dmFields & DM_ORIENTATION) != 0;
    if (connue) *pOrientation = mode->dmOrientation;
    ::GlobalUnlock(m_hDevMode);
    return connue;
}

BOOL CDezorodoApp::PreparerImpression(CPrintInfo* pInfo) {
    if (!pInfo || !pInfo->m_pPD) return FALSE;
    CPrintDialog& dialogue = *pInfo->m_pPD;
    // The whole page range: a dialog asking for page numbers refuses to open on a range
    // that ends before it starts (as a new dialog's is).
    dialogue.m_pd.nMinPage = WORD(pInfo->GetMinPage());
    dialogue.m_pd.nFromPage = WORD(pInfo->GetMinPage());
    dialogue.m_pd.nMaxPage = WORD(std::min<UINT>(std::max(pInfo->GetMaxPage(), pInfo->GetMinPage()), 0xFFFF));
    dialogue.m_pd.nToPage = dialogue.m_pd.nMaxPage;
    if (pInfo->m_bPreview) {
        if (!GetPrinterDeviceDefaults(&dialogue.m_pd) && DoPrintDialog(&dialogue) != IDOK) return FALSE;
        if (!dialogue.m_pd.hDC && !dialogue.CreatePrinterDC()) return FALSE;
    } else if (EstModeP()) {
        if (!GetPrinterDeviceDefaults(&dialogue.m_pd)) return FALSE;
        if (!dialogue.m_pd.hDC && !dialogue.CreatePrinterDC()) return FALSE;
    } else if (DoPrintDialog(&dialogue) != IDOK) {
        return FALSE;
    } else {
        pInfo->m_bPageNumbers = dialogue.PrintRange();
        pInfo->m_nFromPage = dialogue.m_pd.nFromPage;
        pInfo->m_nToPage = dialogue.m_pd.nToPage;
    }
    // The job prints on the DC the dialog or the defaults made; it owns it from here on.
    if (dialogue.m_pd.hDC) {
        if (pInfo->m_hPrinterDC) ::DeleteDC(pInfo->m_hPrinterDC);
        pInfo->m_hPrinterDC = dialogue.m_pd.hDC;
        dialogue.m_pd.hDC = NULL;
    }
    if (!pInfo->m_hPrinterDC) {
        CDC imprimante;
        if (!CreatePrinterDC(imprimante)) return FALSE;
        pInfo->m_hPrinterDC = imprimante.Detach();
    }
    pInfo->m_nNumPreviewPages = m_nNumPreviewPages;
    pInfo->m_strPageDesc = TexteTraduit(IDS_DESCRIPTION_IMPRESSION);
    return TRUE;
}
