// The navigator consultation of the maker catalogues: the program's one navigator session,
// the class-wide settings handed to the navigator, and `Consulter`, which lets the user
// configure products in the navigator window and reads the result file it writes into
// maker choices.
#include "views/catalogue_access.h"
#include "kind_of.h"

#include "framework/utilities.h"
#include "network/catalogue_choices.h"
#include "network/catalogue_task.h"
#include "views/catalogue_calls.h"
#include "views/interface_file.h"
#include "views/navigator_calls.h"

#include "bpres_network_ids.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CCatalogue, CObject)
IMPLEMENT_DYNAMIC(CCatElectronik, CCatalogue)

namespace {

CString& tacheNavigation() {
    static CString& name = *new CString;
    return name;
}

WORD modeInterface = 1280;

constexpr int kTailleContexte = 256;

}  // namespace

const char CCatElectronik::kCatalogueArticles[] = "CAD";

WORD VisibiliteQuantite(DWORD dwFlags) {
    const bool fixe = dwFlags & kCatQuantiteFixe, nom = dwFlags & kCatNomFonction;
    if (fixe) return nom ? 1373 : 1374;
    return nom ? 1370 : 1371;
}

// ---- the navigator session ----

CSessionNavigation& CSessionNavigation::Instance() {
    static CSessionNavigation session;
    return session;
}

CSessionNavigation::~CSessionNavigation() { Fermer(); }

LONG CSessionNavigation::Ouvrir(LPCTSTR lpszTache) {
    if (m_nSession > 0) return 0;
    const LONG opened = views::Navigateur().Open();
    if (opened < 1) return opened;   // no session held: the failure is no session number
    m_nSession = opened;
    if (lpszTache && *lpszTache) return views::Navigateur().SetTask(m_nSession, lpszTache);
    return m_nSession;
}

void CSessionNavigation::Renouveler(LPCTSTR lpszTache) {
    if (m_nSession <= 0) return;
    Fermer();
    m_nSession = views::Navigateur().Open();
    if (m_nSession < 1) {
        m_nSession = 0;
        return;
    }
    views::Navigateur().SetTask(m_nSession, lpszTache ? lpszTache : "");
}

void CSessionNavigation::Fermer() {
    if (m_nSession > 0) views::Navigateur().Close(m_nSession);
    m_nSession = 0;
}

// ---- the access object ----

CCatElectronik::CCatElectronik() { initialiser(); }

CCatElectronik::CCatElectronik(LPCTSTR lpszTacheNavigation) {
    SetTacheNavigation(lpszTacheNavigation);
    initialiser();
}

void CCatElectronik::initialiser() {
    CSessionNavigation::Instance().Ouvrir(tacheNavigation());
    m_dwHerites.RemoveAll();
    SetAttributsStandards(0, nullptr, 65535);
}

CCatElectronik::~CCatElectronik() {
    views::Navigateur().SetStdAttr(CSessionNavigation::Instance().GetSession(), 0, 0);
    delete[] m_pAttributs;
    m_dwHerites.RemoveAll();
}

void CCatElectronik::SetTacheNavigation(LPCTSTR lpszTache) { tacheNavigation() = lpszTache ? lpszTache : ""; }
CString CCatElectronik::GetTacheNavigation() { return tacheNavigation(); }
void CCatElectronik::SetModeInterface(WORD wMode) { modeInterface = wMode; }
WORD CCatElectronik::GetModeInterface() { return modeInterface; }
CString& CCatElectronik::Contexte() { return ContexteNavigateur(); }

void CCatElectronik::SetAttributsStandards(LONG nNombre, const BYTE* pAttributs, WORD wValeur) {
    delete[] m_pAttributs;
    m_pAttributs = nullptr;
    m_nAttributs = nNombre;
    if (nNombre > 0 && pAttributs) {
        m_pAttributs = new BYTE[size_t(nNombre) * kTailleAttributStandard];
        std::memcpy(m_pAttributs, pAttributs, size_t(nNombre) * kTailleAttributStandard);
    }
    if (wValeur == 65535 || !m_pAttributs) return;
    for (LONG i = 0; i < nNombre; ++i) {
        BYTE* record = m_pAttributs + size_t(i) * kTailleAttributStandard;
        record[26] = BYTE(wValeur);
        record[27] = BYTE(wValeur >> 8);
    }
}

int CCatElectronik::Consulter(CWnd*, CObArray& resultats, DWORD dwFlags) {
    resultats.RemoveAll();
    const NavigatorCalls& navigateur = views::Navigateur();
    CSessionNavigation& holder = CSessionNavigation::Instance();
    holder.Renouveler(tacheNavigation());
    const LONG session = holder.GetSession();
    navigateur.SetUseFctLabel(session, 1);
    navigateur.SetQtyVis(session, VisibiliteQuantite(dwFlags));
    navigateur.SetUseValidation(session, 1);
    navigateur.EraseCurrentConsultationList(session);
    navigateur.SetUseStandard(session, (dwFlags & kCatStandard) ? 1 : 0);
    if (dwFlags & kCatStandard) navigateur.SetStdAttr(session, ULONG_PTR(m_pAttributs), DWORD(m_nAttributs));
    if (!Contexte().IsEmpty()) navigateur.SetContext(session, Contexte(), 0);
    const LONG configured = navigateur.Configure(session, nullptr, nullptr, nullptr);
    if (configured != -4) {
        char buffer[kTailleContexte] = {};
        navigateur.GetContext(session, buffer);
        buffer[kTailleContexte - 1] = 0;
        Contexte() = buffer;
    }
    if (configured != 0) return -1;

    CString path;
    ::MakeTempFileName(path, "cat");
    const LONG written = navigateur.GetResFile(session, path);
    if (written > 0) {
        CTacheCatalogue guard;
        bool whole = false;
        LireFichierInterface(path, resultats, whole);
        // The whole choices read before a cut are kept; the user is told the rest is lost.
        if (!whole) {
            CString count, message;
            count.Format("%d", int(resultats.GetSize()));
            AfxFormatString1(message, IDS_RESULTATS_TRONQUES, count);
            AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        }
        const short previous = PreparerMiseAJour(dwFlags);
        for (INT_PTR i = 0; i < resultats.GetSize(); ++i) {
            auto* choice = KIND_OF(CChoixConstructeur, resultats[i]);
            if (!choice) continue;
            CString name;
            choice->GetNomFonc(name);
            name.MakeUpper();
            choice->SetNomFonctionnel(name);
            MettreAJourChoix(choice, FALSE);
        }
        if (previous > 0) views::Catalogue().SetModVis(WORD(previous));
    }
    if (!path.IsEmpty()) ::DeleteFile(path);
    return written < 0 ? -1 : int(resultats.GetSize());
}
