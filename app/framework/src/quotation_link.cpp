// The quotation link: the exchange ini, the broadcast messages, the operations the
// application asks of an integrated-mode object and the end of the integrated run.
#include "framework/quotation_link.h"

#include "framework/dezorodo_app.h"
#include "framework/framework_document.h"
#include "framework/info_gen_exchange.h"
#include "framework/names_registry.h"
#include "framework/network_objects.h"
#include "framework/nls_string.h"
#include "framework/split_frame.h"
#include "framework/upward_services.h"

#include "bpres_panes_ids.h"

#include <cstdlib>
#include <vector>

IMPLEMENT_DYNAMIC(CLiaisonKevProtoBase, CModeIntegre)

namespace {
constexpr const char* kSection = "INTERFACE";

CString lireCle(LPCTSTR cle, LPCTSTR ini) {
    char tampon[512] = {};
    ::GetPrivateProfileString(kSection, cle, "", tampon, sizeof tampon, ini);
    return CString(tampon);
}

void ecrireEntier(LPCTSTR cle, LONG valeur, LPCTSTR ini) {
    CString texte;
    texte.Format("%d", int(valeur));
    ::WritePrivateProfileString(kSection, cle, texte, ini);
}
} // namespace

CLiaisonKevProtoBase::CLiaisonKevProtoBase(LPCTSTR lpszIni, LPCTSTR lpszExtension, LONG, LONG bModeP)
    : m_strIni(lpszIni ? lpszIni : ""), m_strExtension(lpszExtension ? lpszExtension : ""), m_nNumPage(1),
      m_nLevel(-1), m_nState(-1), m_nSynchroId(0), m_nTimer(0), m_nLangLib(0), m_nCleMax(0), m_nEtat(0),
      m_nMessageFin(0), m_nMessageSauvegarde(0), m_pPlacement(nullptr) {
    m_bModeP = bModeP;
}

CLiaisonKevProtoBase::~CLiaisonKevProtoBase() {
    NotifyFin();
    delete m_pPlacement;
    ViderListes();
    ViderNoms();
}

void CLiaisonKevProtoBase::ViderListes() {
    for (CObArray* liste : {&m_aChoixAPlacer, &m_aAutres}) {
        for (INT_PTR i = 0; i < liste->GetSize(); ++i) delete liste->GetAt(i);
        liste->RemoveAll();
    }
}

void CLiaisonKevProtoBase::ViderNoms() {
    POSITION position = m_mapNoms.GetStartPosition();
    while (position) {
        CString nom;
        CObject* enregistrement = nullptr;
        m_mapNoms.GetNextAssoc(position, nom, enregistrement);
        delete enregistrement;
    }
    m_mapNoms.RemoveAll();
}

void CLiaisonKevProtoBase::CreatePlacementList() {
    delete m_pPlacement;
    m_pPlacement = new CPlacementList;
}

BOOL CLiaisonKevProtoBase::ReadInterfaceFile() {
    CreatePlacementList();
    if (m_strIni.IsEmpty() || ::GetFileAttributes(m_strIni) == INVALID_FILE_ATTRIBUTES) return FALSE;
    LPCTSTR ini = m_strIni;
    m_strData = lireCle("DATA", ini);
    m_nLevel = std::atol(lireCle("LEVEL", ini));
    m_nState = std::atol(lireCle("STATE", ini));
    m_strCat = lireCle("CAT", ini);
    m_strLangDial = lireCle("LANG_DIAL", ini);
    m_strLangPrint = lireCle("LANG_PRINT", ini);
    m_nLangLib = WORD(std::atoi(lireCle("LANG_LIB", ini)));
    m_strSynchroFin = lireCle("SYNCHROFIN", ini);
    m_strSynchroSave = lireCle("SYNCHROSAVE", ini);
    m_strCat2 = lireCle("CAT", ini);
    m_nSynchroId = WORD(std::atoi(lireCle("SYNCHRO_ID", ini)));
    m_nTimer = WORD(std::atoi(lireCle("TIMER", ini)));
    m_nCleMax = std::atol(lireCle("CLE_MAX", ini));
    m_strIniFile = lireCle("INIFILE", ini);
    m_strTache = lireCle("TACHE", ini);
    CString page = lireCle("NUM_PAGE", ini);
    m_nNumPage = page.IsEmpty() ? 1 : std::atol(page);
    m_nMessageFin = m_strSynchroFin.IsEmpty() ? 0 : ::RegisterWindowMessage(m_strSynchroFin);
    m_nMessageSauvegarde = m_strSynchroSave.IsEmpty() ? 0 : ::RegisterWindowMessage(m_strSynchroSave);
    return !m_strData.IsEmpty() && m_nLevel > 0;
}

void CLiaisonKevProtoBase::LoadExchangeLists() {
    ReadExtraFiles();
    ReadListFile();
    ReadNomsFonctionnels();
}

BOOL CLiaisonKevProtoBase::GetIniFile(CString& rNom) {
    if (m_strIniFile.IsEmpty()) return FALSE;
    rNom = m_strIniFile;
    return TRUE;
}

BOOL CLiaisonKevProtoBase::GetLanguage(WORD nCode, CString& rLangue) {
    if (nCode == 0 || nCode == 1) rLangue = m_strLangDial;
    else if (nCode == 2) rLangue = m_strLangPrint;
    else return FALSE;
    return TRUE;
}

BOOL CLiaisonKevProtoBase::GetExchangeFile(LPSTR lpszTampon) {
    if (!lpszTampon) return FALSE;
    CString chemin;
    MakeFileName(chemin, m_strExtension, FALSE, nullptr);
    if (::GetFileAttributes(chemin) == INVALID_FILE_ATTRIBUTES || chemin.GetLength() >= MAX_PATH) {
        lpszTampon[0] = '\0';
        return FALSE;
    }
    std::memcpy(lpszTampon, LPCTSTR(chemin), size_t(chemin.GetLength()) + 1);
    return TRUE;
}

BOOL CLiaisonKevProtoBase::GetTask(CString& rTache) {
    rTache = m_strTache;
    return TRUE;
}

CDezorodoDoc* CLiaisonKevProtoBase::document() const { return CDezorodoDoc::GetActiveDoc(); }

BOOL CLiaisonKevProtoBase::SaveToExchangeFile(LPSTR lpszTampon) {
    CDezorodoDoc* doc = document();
    if (!doc || !lpszTampon) return FALSE;
    CString chemin;
    MakeFileName(chemin, m_strExtension, FALSE, nullptr);
    if (chemin.GetLength() >= MAX_PATH) return FALSE;
    doc->SetPathName(chemin, FALSE);
    std::memcpy(lpszTampon, LPCTSTR(chemin), size_t(chemin.GetLength()) + 1);
    return TRUE;
}

CInfoGenListe* CLiaisonKevProtoBase::LoadGeneralInfo() {
    CString chemin;
    MakeFileName(chemin, "DBA", TRUE, nullptr);
    auto* liste = new CInfoGenExchange;
    liste->Read(chemin);
    return liste;
}

void* CLiaisonKevProtoBase::GetChoiceIds() { return m_pPlacement ? &m_pPlacement->m_adwIds : nullptr; }

void CLiaisonKevProtoBase::WriteBack(BOOL bEcrire) {
    if (bEcrire) WriteExchangeFiles();
}

void CLiaisonKevProtoBase::diffuser(UINT nMessage, LPARAM lParam) const {
    if (nMessage) ::PostMessage(HWND_BROADCAST, nMessage, m_nSynchroId, lParam);
}

void CLiaisonKevProtoBase::NotifySave() { diffuser(m_nMessageSauvegarde, 1); }

void CLiaisonKevProtoBase::NotifyFin() { diffuser(m_nMessageFin, m_nEtat != 0 ? 1 : 0); }

BOOL CLiaisonKevProtoBase::GetValue(WORD nCode, LONG* pValeur) {
    if (nCode != 0 || !pValeur) return FALSE;
    *pValeur = m_nTimer;
    return TRUE;
}

void CLiaisonKevProtoBase::MakeFileName(CString& rChemin, LPCTSTR lpszExtension, BOOL bAffaire, LPCTSTR lpszSuffixe) {
    CString nom;
    if (bAffaire) nom = "Affaire";
    else nom.Format("%d", int(m_nLevel));
    if (lpszSuffixe) nom += lpszSuffixe;
    // The folder, a separator unless it ends with one, the name, and the extension after a
    // point unless it begins with one.
    rChemin = m_strData;
    if (!rChemin.IsEmpty() && rChemin[rChemin.GetLength() - 1] != '\\' && rChemin[rChemin.GetLength() - 1] != '/')
        rChemin += "\\";
    rChemin += nom;
    if (lpszExtension && *lpszExtension) {
        if (*lpszExtension != '.') rChemin += ".";
        rChemin += lpszExtension;
    }
}

void CLiaisonKevProtoBase::WriteNumPage(LONG nPage) {
    m_nNumPage = nPage;
    ecrireEntier("NUM_PAGE", nPage, m_strIni);
}

void CLiaisonKevProtoBase::ecrireCleMax(CDezorodoDoc* pDocument) {
    if (!pDocument) return;
    m_nCleMax = LONG(pDocument->m_nDernierNumero);
    ecrireEntier("CLE_MAX", m_nCleMax, m_strIni);
}

void CLiaisonKevProtoBase::DeleteExchangeFiles() {
    for (INT_PTR i = 0; i < m_astrExtensions.GetSize(); ++i) {
        CString chemin;
        MakeFileName(chemin, m_astrExtensions[i], FALSE, nullptr);
        if (::GetFileAttributes(chemin) != INVALID_FILE_ATTRIBUTES) ::DeleteFile(chemin);
    }
}

// ---- the end of the run ----

void CLiaisonKevProtoBase::PrepareDocument() {
    CDezorodoDoc* doc = document();
    if (!doc || !m_pPlacement) return;
    doc->m_nDernierNumero = DWORD(m_nCleMax);
    m_pPlacement->SetChoix(m_aChoixAPlacer);
    CObArray objets;
    if (CBasicData* reseau = doc->GetRacineDonnees(-1)) reseau->GetDonneesArbre(objets, TRUE, TRUE);
    CObArray magasin;
    if (CBasicData* racine = doc->GetRacineMagasin(-1)) racine->GetDonneesArbre(magasin, TRUE, TRUE);
    objets.Append(magasin);
    m_pPlacement->IndexObjects(objets, TRUE);
    doc->m_nDernierNumero = DWORD(m_nCleMax);
}

void CLiaisonKevProtoBase::ApplyNomsFonctionnels() {
    CDezorodoDoc* doc = document();
    if (!doc) return;
    doc->Registre().Vider();
    POSITION position = m_mapNoms.GetStartPosition();
    while (position) {
        CString nom;
        CObject* objet = nullptr;
        m_mapNoms.GetNextAssoc(position, nom, objet);
        auto* enregistrement = static_cast<CInfoNomFonc*>(objet);
        doc->m_mapNomsLiberes.SetAt(nom, new CInfoNomFonc(enregistrement->m_strPremier,
                                                          enregistrement->m_strDescription, nullptr));
    }
}

void CLiaisonKevProtoBase::RegisterNomsFonctionnels() {
    CDezorodoDoc* doc = document();
    if (!doc) return;
    for (CBasicData* racine : {doc->GetRacineDonnees(-1), doc->GetRacineMagasin(-1)})
        if (racine) doc->EnregistrerArbre(racine);
}

BOOL CLiaisonKevProtoBase::PlaceObjects() {
    CDezorodoDoc* doc = document();
    if (!doc || !m_pPlacement) return FALSE;
    BOOL resultat = m_pPlacement->PlaceList(nullptr, doc);
    RefreshLanguage(nullptr);
    return resultat;
}

BOOL CLiaisonKevProtoBase::UpdateObjects() {
    CDezorodoDoc* doc = document();
    if (!doc || !m_pPlacement) return FALSE;
    BOOL resultat = m_pPlacement->UpdateFromList(nullptr, doc);
    RefreshLanguage(nullptr);
    return resultat;
}

void CLiaisonKevProtoBase::RefreshLanguage(CSplitFrame*) { CBasicData::SetCodeLangueChoix(m_nLangLib); }

BOOL CLiaisonKevProtoBase::Terminate(BOOL bMiseAJour) {
    PrepareDocument();
    if (m_bModeP) {
        if (!bMiseAJour) AfxMessageBox(TexteTraduit(IDS_MODE_P_REFUSE), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    ApplyNomsFonctionnels();
    BOOL resultat = bMiseAJour ? UpdateObjects() : PlaceObjects();
    RegisterNomsFonctionnels();
    return resultat;
}

void CLiaisonKevProtoBase::sauverDocument() {
    char chemin[MAX_PATH] = {};
    if (SaveToExchangeFile(chemin))
        if (CDezorodoDoc* doc = document()) doc->EnregistrerSous(chemin);
}

void CLiaisonKevProtoBase::choixDuDocument(CDezorodoDoc* pDocument, CObArray& choix) const {
    for (CBasicData* racine : {pDocument->GetRacineDonnees(-1), pDocument->GetRacineMagasin(-1)}) {
        if (!racine) continue;
        CObArray partie;
        racine->GetChoixArbre(partie, 0xFFFF, TRUE, TRUE);
        choix.Append(partie);
    }
}

void CLiaisonKevProtoBase::WriteExchangeFiles() {
    CDezorodoDoc* doc = document();
    if (!doc) return;
    CString chemin;
    CObArray objets;
    choixDuDocument(doc, objets);
    objets.Append(m_aAutres);
    MakeFileName(chemin, "lst", FALSE, nullptr);
    framework::Application().EcrireFichierInterface(chemin, objets);
    MakeFileName(chemin, "NF", FALSE, nullptr);
    WriteNomsFonctionnels(chemin);
    if (CInfoGenListe* infos = doc->GetInfoGen(FALSE)) {
        CInfoGenExchange exchange;
        static_cast<CInfoGenListe&>(exchange) = *infos;
        MakeFileName(chemin, "DBA", TRUE, nullptr);
        exchange.Write(chemin);
    }
    sauverDocument();
    if (!framework::Application().IsQuotationSecondInstalle()) DeleteExchangeFiles();
    ecrireCleMax(doc);
}

// ---- the final class ----

CLiaisonKev::~CLiaisonKev() = default;

BOOL CLiaisonKev::PlaceObjects() {
    CDezorodoDoc* doc = document();
    if (!doc || !m_pPlacement) return FALSE;
    CObArray magasin;
    if (CBasicData* racine = doc->GetRacineMagasin(-1)) racine->GetDonneesArbre(magasin, TRUE, TRUE);
    m_pPlacement->IndexObjects(magasin, TRUE);
    doc->m_nDernierNumero = DWORD(m_nCleMax);
    return TRUE;
}

void CLiaisonKev::WriteExchangeFiles() {
    CDezorodoDoc* doc = document();
    if (!doc) return;
    BOOL second = framework::Application().IsQuotationSecondInstalle();
    if (!second) {
        CObArray objets;
        choixDuDocument(doc, objets);
        objets.Append(m_aAutres);
        CString chemin;
        MakeFileName(chemin, "lst", FALSE, nullptr);
        framework::Application().EcrireFichierInterface(chemin, objets);
        MakeFileName(chemin, "NF", FALSE, nullptr);
        WriteNomsFonctionnels(chemin);
    }
    WriteResume();
    sauverDocument();
    if (!second) DeleteExchangeFiles();
    ecrireCleMax(doc);
}
