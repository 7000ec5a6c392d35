// The export file choice: one dialog for every exported file, starting in the folder last
// used for the kind, proposing a name made from the active project; never the file of an
// open project.
#include "views/asi_app.h"
#include "views/asi_store.h"

#include "bpres_app_commands_ids.h"
#include "framework/framework_document.h"
#include "framework/nls_string.h"

#include <commdlg.h>
#include <stdlib.h>

namespace {

enum { kExportDessin = 1 };

struct Filtre {
    CString description, extension;
};

// The kind's filter text "description;extension", split at its first ";".
Filtre filtreDuType(int nType) {
    const CString texte = TexteTraduit(nType == kExportDessin ? IDS_FILTRE_EXPORT_DESSIN : IDS_FILTRE_EXPORT_TEXTE);
    const int pointVirgule = texte.Find(';');
    if (pointVirgule < 0) return {texte, CString()};
    return {texte.Left(pointVirgule), texte.Mid(pointVirgule + 1)};
}

// The file name of a path without its folder and extension.
CString nomSansExtension(const CString& chemin) {
    char nom[_MAX_FNAME] = "";
    _splitpath(chemin, nullptr, nullptr, nom, nullptr);
    return nom;
}

// The folder part of a path, up to its file name.
CString dossierDe(const CString& chemin) {
    char lecteur[_MAX_DRIVE] = "", dossier[_MAX_DIR] = "";
    _splitpath(chemin, lecteur, dossier, nullptr, nullptr);
    return CString(lecteur) + dossier;
}

}  // namespace

int CAsiApp::ChoisirFichierExport(CString& rChemin, int nType, BOOL bDocument) {
    if (!bDocument) return DialogueExport(rChemin, nType, rChemin, FALSE);
    CDocument* document = CDezorodoDoc::GetActiveDoc();
    if (!document) return 0;
    CString propose = document->GetPathName();
    if (propose.IsEmpty()) {
        propose = NomDepuisTitre(document->GetTitle());
        CString extension;
        if (CDocTemplate* modele = document->GetDocTemplate())
            if (modele->GetDocString(extension, CDocTemplate::filterExt) && !extension.IsEmpty()) propose += extension;
    }
    return DialogueExport(rChemin, nType, propose, TRUE);
}

int CAsiApp::DialogueExport(CString& rChemin, int nType, const CString& strPropose, BOOL bSauver) {
    const Filtre filtre = filtreDuType(nType);
    const CString initial = (strPropose.IsEmpty() ? CString("*") : nomSansExtension(strPropose)) + "." + filtre.extension;
    CString filtres = filtre.description + "|*." + filtre.extension + "|";
    if (nType != kExportDessin) filtres += TexteTraduit(AFX_IDS_ALLFILTER) + "|*.*|";
    filtres += "|";

    if (bSauver) views::AnnoncerElementsManquants();
    TesterSegmentsAlim();

    const DWORD options = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | (bSauver ? OFN_PATHMUSTEXIST : OFN_FILEMUSTEXIST);
    const CString extensionDefaut = nType == kExportDessin ? filtre.extension : CString();
    CFileDialog dialogue(!bSauver, extensionDefaut.IsEmpty() ? NULL : (LPCTSTR)extensionDefaut, initial, options, filtres,
                         m_pMainWnd);
    const CString titre = TexteTraduit(bSauver ? AFX_IDS_SAVEFILE : AFX_IDS_OPENFILE);
    dialogue.m_ofn.lpstrTitle = titre;
    CString dossier;
    if (nType >= 0 && nType < m_astrRepertoires.GetSize()) dossier = m_astrRepertoires[nType];
    if (!dossier.IsEmpty()) dialogue.m_ofn.lpstrInitialDir = dossier;
    if (dialogue.DoModal() != IDOK) return 0;
    if (bSauver && RefuserFichierDocumentOuvert(dialogue.GetPathName())) return 0;

    rChemin = dialogue.GetPathName();
    if (nType >= 0) {
        if (m_astrRepertoires.GetSize() <= nType) m_astrRepertoires.SetSize(nType + 1);
        m_astrRepertoires[nType] = dossierDe(rChemin);
    }
    return 1;
}
