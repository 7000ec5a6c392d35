// The hand-over of an AS-i project to a quotation program (command 5172): the first program
// takes the interface file of the quotation link; the second takes the project saved as
// "1.asi" and the bill of materials in its data folder, and the frame waits for its list
// file to disappear before it closes the main window. Every step that fails stops the
// hand-over with a message: the program never starts on files that were not written.
#include "views/asi_split.h"
#include "views/asi_app.h"
#include "views/asi_working_view.h"

#include "framework/grid_print.h"
#include "framework/nls_string.h"
#include "network/asi_document.h"

#include "bpres_project_ids.h"

#include <algorithm>
#include <vector>

namespace {

// The texts of one program's failures.
struct MessagesDevis {
    UINT absent;   // program file missing (its path)
    UINT charge;   // program already loaded in this process
    UINT echec;    // start failed (the system error code)
};
constexpr MessagesDevis kMessagesPremier{IDS_DEVIS_PROGRAMME_ABSENT, IDS_DEVIS_DEJA_CHARGE, IDS_DEVIS_ECHEC};
constexpr MessagesDevis kMessagesSecond{IDS_DEVIS2_PROGRAMME_ABSENT, IDS_DEVIS2_DEJA_CHARGE, IDS_DEVIS2_ECHEC};

// A message whose one "%s" takes the value: the text is never a format.
void signaler(UINT id, const CString& valeur = CString()) {
    AfxMessageBox(CImpressionElement::SubstituerTitre(TexteTraduit(id), valeur), MB_OK);
}

bool fichierExiste(const CString& chemin) {
    DWORD attributs = ::GetFileAttributes(chemin);
    return attributs != INVALID_FILE_ATTRIBUTES && !(attributs & FILE_ATTRIBUTE_DIRECTORY);
}

CString joindreDevis(const CString& dossier, LPCTSTR nom) {
    if (dossier.IsEmpty()) return nom;
    CString chemin = dossier;
    if (chemin.Right(1) != "\\" && chemin.Right(1) != "/") chemin += "\\";
    return chemin + nom;
}

// Starts the program as a process of its own in the folder; 0, or the system's error code.
DWORD demarrer(const CString& programme, const CString& commande, const CString& dossier) {
    STARTUPINFO demarrage{};
    ::GetStartupInfo(&demarrage);
    PROCESS_INFORMATION processus{};
    const char* texte = commande;
    std::vector<char> ligne(texte, texte + commande.GetLength() + 1);
    if (!::CreateProcess(programme, ligne.data(), nullptr, nullptr, FALSE, 0, nullptr,
                         dossier.IsEmpty() ? nullptr : LPCTSTR(dossier), &demarrage, &processus))
        return ::GetLastError();
    ::CloseHandle(processus.hThread);
    ::CloseHandle(processus.hProcess);
    return 0;
}

// Whether the program can be started: its file exists and no module of that path is loaded.
bool programmePret(const CString& programme, const MessagesDevis& messages) {
    if (!fichierExiste(programme)) {
        signaler(messages.absent, programme);
        return false;
    }
    if (::GetModuleHandle(programme)) {
        signaler(messages.charge);
        return false;
    }
    return true;
}

bool lancer(const CString& programme, const CString& commande, const CString& dossier, const MessagesDevis& messages) {
    if (DWORD erreur = demarrer(programme, commande, dossier)) {
        CString code;
        code.Format("%lu", static_cast<unsigned long>(erreur));
        signaler(messages.echec, code);
        return false;
    }
    return true;
}

}  // namespace

void CAsiSplit::OnLancerDevis() {
    if (CAsiApp::GetSwiftquoteMode() == 0)
        lancerPremierDevis();
    else
        lancerSecondDevis();
}

void CAsiSplit::lancerPremierDevis() {
    if (!CAsiApp::IsKevquotationInstalle()) return signaler(IDS_DEVIS_NON_INSTALLE);
    CString liste = CAsiApp::GetFichierListeKevquotation();
    if (auto* document = dynamic_cast<CAsiDoc*>(GetFrameDocument())) {
        CObArray rien;
        if (document->EcrireFichierInterface(liste, rien) < 0) return signaler(IDS_DEVIS_INTERFACE_NON_ECRITE, liste);
    }
    CString dossier, programme, commande;
    if (CAsiApp::GetCommandeKevquotation(dossier, programme, commande) == -1) return;
    if (programmePret(programme, kMessagesPremier)) lancer(programme, commande, dossier, kMessagesPremier);
}

void CAsiSplit::lancerSecondDevis() {
    if (!CAsiApp::IsSwiftquoteInstalle()) return signaler(IDS_DEVIS2_NON_INSTALLE);
    CString dossier, programme, commande;
    CAsiApp::GetCommandeSwiftquote(dossier, programme, commande);
    if (!programmePret(programme, kMessagesSecond)) return;

    CString donnees;
    CAsiApp::GetSwiftquoteDataDir(donnees);
    CString projet = joindreDevis(donnees, "1.asi");
    CDezorodoDoc* document = GetFrameDocument();
    if (!document || !document->EnregistrerSous(projet)) return signaler(IDS_DEVIS_PROJET_NON_ENREGISTRE, projet);

    // The references page writes the bill of materials; a file left from an earlier
    // hand-over must not pass for this one.
    CString nomBom;
    CAsiApp::GetFichierBom(nomBom);
    CString bom = joindreDevis(donnees, nomBom);
    if (!nomBom.IsEmpty()) ::DeleteFile(bom);
    if (CAsiWorkingView* travail = GetAsiWorkingView()) travail->SendMessage(views::msgBomExport, 0, 0);
    if (nomBom.IsEmpty() || !fichierExiste(bom)) return signaler(IDS_DEVIS_BOM_NON_ECRITE, bom);

    ArmerDelaiDevis(CAsiApp::GetDelaiSwiftquote());
    // A program that did not start will not remove its list file: nothing to wait for.
    if (!lancer(programme, commande, dossier, kMessagesSecond) && m_nTimerDevis) {
        KillTimer(m_nTimerDevis);
        m_nTimerDevis = 0;
    }
}

void CAsiSplit::ArmerDelaiDevis(int nSecondes) {
    if (nSecondes <= 0) nSecondes = kDelaiDevisDefaut;
    // A period the timer can hold (some 49 days at most).
    const UINT secondes = std::min(UINT(nSecondes), UINT(0xFFFFFFFFu / 1000u));
    m_nTimerDevis = SetTimer(kTimerDevis, secondes * 1000u, nullptr);
}
