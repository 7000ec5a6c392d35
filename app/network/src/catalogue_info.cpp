// The catalogue-information layer's state and its queries: the tasks chosen at start, the
// element kinds, drawing characteristics and analog prefixes, and the questions about an
// element answered from its catalogue choice and the rule tables.
#include <cstdlib>
#include <map>
#include <memory>
#include <set>

#include "framework/trace.h"
#include "framework/utilities.h"
#include "network/asi_data.h"
#include "network/catalogue_choices.h"
#include "network/catalogue_info.h"
#include "network/catalogue_task.h"
#include "network/network_host.h"
#include "bpres_network_ids.h"
#include "network/app_profile.h"
#include "resource_text.h"

namespace {
// The layer's program-wide state, built on first use and never destroyed.
struct LayerState {
    CString infoCat, additional, navigatorTask, asiTask, personalTask;
    BOOL navigatorAvailable = FALSE;
    WORD interfaceMode = 1280;
    std::unique_ptr<CTableInfoCat> tables;
    std::map<WORD, DWORD> drawings;   // characteristic id -> position
    std::map<DWORD, DWORD> kinds;     // model id -> kind
    std::set<CString> analogPrefixes;
    CTableCompat compat;
    std::map<WORD, CString> modelFamilies;
};
LayerState& state() {
    static LayerState& s = *new LayerState;
    return s;
}

CString profileText(LPCTSTR section, LPCTSTR key, LPCTSTR fallback, int size) {
    std::vector<char> buffer(size, 0);
    ::GetPrivateProfileString(section, key, fallback, buffer.data(), DWORD(size), state().infoCat);
    return buffer.data();
}

CString windowsFolder() {
    char folder[MAX_PATH] = {};
    ::GetWindowsDirectory(folder, MAX_PATH);
    return folder;
}

// A path is absolute when it starts with a drive, "/" or "\".
bool isAbsolutePath(const CString& path) {
    return (path.GetLength() >= 2 && path[1] == ':') || (!path.IsEmpty() && (path[0] == '/' || path[0] == '\\'));
}

const CChoixConstructeur* makerOf(const CBasicData* element) {
    return element ? dynamic_cast<const CChoixConstructeur*>(element->m_pChoix) : nullptr;
}

WORD modelOf(const CBasicData* element) {
    auto* choice = element ? dynamic_cast<const CChoixCatalogue*>(element->m_pChoix) : nullptr;
    return choice ? choice->GetNumeroModele() : 0;
}

void loadDrawings() {
    std::vector<char> section(3072, 0);
    DWORD length = ::GetPrivateProfileSection("DESSINS", section.data(), DWORD(section.size()), state().infoCat);
    DWORD position = 0;
    for (DWORD at = 0; at < length && section[at]; ++position) {
        CString entry(section.data() + at);
        at += DWORD(entry.GetLength()) + 1;
        int equals = entry.Find('=');
        if (equals < 0) continue;
        state().drawings[WORD(atoi(entry.Mid(equals + 1)))] = position;
    }
}

void loadKinds() {
    static const struct { LPCTSTR key; DWORD kind; } kinds[] = {
        {"MAITRE", kGenreMaitre}, {"ALIM", kGenreAlim}, {"ESCLAVE", kGenreEsclave}, {"REPETEUR", kGenreRepeteur},
        {"MODULE", kGenreModule}, {"REP_ACTIF", kGenreRepActif}, {"DIVERS", kGenreDivers},
    };
    for (const auto& k : kinds) {
        std::vector<char> value(1024, 0);
        DWORD length = ::GetPrivateProfileString("TYPE", k.key, "", value.data(), 1024, state().infoCat);
        if (length >= 1023) continue;
        CStringArray items;
        SplitString(value.data(), items, ',');
        for (int i = 0; i < items.GetSize(); ++i) state().kinds[DWORD(WORD(atoi(items[i])))] = k.kind;
    }
}

void loadAnalogPrefixes() {
    CString value = profileText("PROFILS", "ANALO", "", 64);
    int start = 0;
    while (start < value.GetLength() && (value[start] == ' ' || value[start] == '\t')) ++start;
    value = value.Mid(start);
    for (int comma; (comma = value.Find(',')) >= 0; value = value.Mid(comma + 1)) state().analogPrefixes.insert(value.Left(comma));
    if (!value.IsEmpty()) state().analogPrefixes.insert(value);
}
}  // namespace

// ---- start and end ----

int CInfoCat::Init(LPCTSTR infoCatPath, LPCTSTR infoCatAddPath) {
    LayerState& s = state();
    s.infoCat = infoCatPath ? infoCatPath : "";
    s.additional = infoCatAddPath ? infoCatAddPath : "";
    VerifierRepertoireTaf();
    // A second start (changed catalogue settings) replaces every table, so rules taken
    // out of the file stop applying.
    s.tables = std::make_unique<CTableInfoCat>();
    s.tables->Charger(s.infoCat);
    s.drawings.clear();
    s.kinds.clear();
    s.analogPrefixes.clear();
    s.compat.Vider();
    s.navigatorTask = GetTache("CNAVI");
    network::Host().SetTacheNavigation(s.navigatorTask);
    s.navigatorAvailable = TesterTacheNavigation();
    if (s.navigatorAvailable && EstCatalogueAsiConnecte() && network::IsConnexCnavi() > 0) {
        s.asiTask = s.personalTask = s.navigatorTask;
        if (!IsConnectCNAVI()) {
            ::MessageBox(nullptr, network::texteRessource(IDS_NAVIGATEUR_UTILISE), "", MB_OK);
            SetConnectCNAVI(TRUE);
        }
    } else {
        s.asiTask = GetTache("ASI");
        s.personalTask = GetTache("PERSO");
        if (IsConnectCNAVI()) SetConnectCNAVI(FALSE);
    }
    loadDrawings();
    loadKinds();
    loadAnalogPrefixes();
    s.interfaceMode = 1282;
    network::Host().SetModeInterface(s.interfaceMode);
    network::Host().SetCatalogueAdditionnel(GetCatalogue("ADD"), GetCatalogue("ADD_ART"), s.additional);
    s.compat.Charger(s.infoCat);
    return 0;
}

void CInfoCat::Exit() {
    LayerState& s = state();
    s.tables.reset();
    s.compat.Vider();
    s.drawings.clear();
    s.kinds.clear();
    s.analogPrefixes.clear();
    s.modelFamilies.clear();
    viderArbreCatalogue();
}

CString CInfoCat::GetCatalogue(LPCTSTR key) { return profileText("CATALOGUES", key, "VKD", 64); }
CString CInfoCat::GetTache(LPCTSTR key) { return profileText("TACHE", key, "", 64); }
CString CInfoCat::GetProfilsAnalo() { return profileText("PROFILS", "ANALO", "", 64); }
BOOL CInfoCat::IsConnectCNAVI() { return int(::GetPrivateProfileInt("INSTALL", "CONNECT_CNAVI", 0, state().infoCat)) > 0; }
void CInfoCat::SetConnectCNAVI(BOOL connected) {
    ::WritePrivateProfileString("INSTALL", "CONNECT_CNAVI", connected ? "1" : "0", state().infoCat);
}

BOOL CInfoCat::TesterTacheNavigation() {
    const CString& task = state().navigatorTask;
    CString path;
    path.Format("%s\\%s.ini", (LPCTSTR)windowsFolder(), (LPCTSTR)task);
    if (task.IsEmpty() || ::GetFileAttributes(path) == INVALID_FILE_ATTRIBUTES) return FALSE;
    if (network::Catalogue().OuvrirTache(task) == -4) return FALSE;
    network::Catalogue().FermerTache(task);
    return TRUE;
}

BOOL CInfoCat::EstCatalogueAsiConnecte() {
    CTacheCatalogue::SetNomTache(state().navigatorTask);
    CTacheCatalogue guard;
    CStringArray codes;
    if (!network::Catalogue().CataloguesConnectes(codes)) return FALSE;
    const CString asi = GetCatalogue("ASI");
    for (int i = 0; i < codes.GetSize(); ++i)
        if (codes[i] == asi) return TRUE;
    return FALSE;
}

BOOL CInfoCat::VerifierBases(CString& message) {
    CString settings;
    settings.Format("%s\\%s.ini", (LPCTSTR)windowsFolder(), (LPCTSTR)state().navigatorTask);
    char value[64] = {};
    ::GetPrivateProfileString("PATH", "BASES", "", value, sizeof value, settings);
    CString folder = value;
    if (!folder.IsEmpty() && (folder.Right(1) == "\\" || folder.Right(1) == "/")) folder = folder.Left(folder.GetLength() - 1);
    DWORD attributes = folder.IsEmpty() ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributes(folder);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return TRUE;
    CString root = folder.GetLength() >= 2 && folder[1] == ':' ? folder.Left(2) + "\\" : folder;
    UINT type = ::GetDriveType(root);
    CString text;
    if (type == DRIVE_REMOVABLE || type == DRIVE_CDROM) {
        text = network::texteRessource(IDS_BASES_AMOVIBLE);
    } else if (type == DRIVE_NO_ROOT_DIR) {
        AfxFormatString1(text, IDS_BASES_SANS_RACINE, root);
    } else {
        AfxFormatString1(text, IDS_BASES_ABSENTES, folder);
    }
    message = text;
    return FALSE;
}

BOOL CInfoCat::VerifierRepertoireTaf() {
    CString ini = windowsFolder() + "\\CATX.INI";
    char value[260] = {};
    ::GetPrivateProfileString("COMMON", "TAF", "", value, sizeof value, ini);
    CString taf = value;
    if (taf.IsEmpty()) return TRUE;
    bool endsWithSeparator = taf.Right(1) == "\\" || taf.Right(1) == "/";
    if (endsWithSeparator && isAbsolutePath(taf)) {
        DWORD attributes = ::GetFileAttributes(taf.Left(taf.GetLength() - 1));
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return TRUE;
    }
    ::WritePrivateProfileString("COMMON", "TAF", windowsFolder() + "\\", ini);
    return TRUE;
}

// ---- identifiers and state ----

CTableInfoCat* CInfoCat::GetTables() { return state().tables.get(); }
WORD CInfoCat::GetIdCaract(LPCTSTR name) { return GetTables() ? GetTables()->GetIdCaract(name) : 0; }
WORD CInfoCat::GetIdModele(LPCTSTR name) { return GetTables() ? GetTables()->GetIdModele(name) : 0; }
WORD CInfoCat::GetIdValeur(LPCTSTR name) { return GetTables() ? GetTables()->GetIdValeur(name) : 0; }
DWORD CInfoCat::GetGenre(DWORD model) {
    auto found = state().kinds.find(model);
    return found == state().kinds.end() ? kGenreSansListe : found->second;
}
CString CInfoCat::GetTacheAsi() { return state().asiTask; }
CString CInfoCat::GetTachePerso() { return state().personalTask; }
CString CInfoCat::GetTacheNavigation() { return state().navigatorTask; }
BOOL CInfoCat::IsNavigateurDisponible() { return state().navigatorAvailable; }
WORD CInfoCat::GetModeInterface() { return state().interfaceMode; }
const CString& CInfoCat::GetCheminInfoCat() { return state().infoCat; }
const CString& CInfoCat::GetCheminAdditionnel() { return state().additional; }

CString CInfoCat::GetFamilleModele(WORD model) {
    auto found = state().modelFamilies.find(model);
    return found == state().modelFamilies.end() ? CString() : found->second;
}
void CInfoCat::SetFamilleModele(WORD model, LPCTSTR family) { state().modelFamilies[model] = family ? family : ""; }

// ---- questions about an element ----

BOOL CInfoCat::EstMoniteurSecurite(const CBasicData* element) {
    WORD model = modelOf(element);
    return model && GetTables() && GetTables()->EstMoniteur(model);
}

BOOL CInfoCat::EstProduitSecurite(const CBasicData* element) {
    WORD model = modelOf(element);
    return model && GetTables() && GetTables()->EstProduit(model);
}

BOOL CInfoCat::EstProfilAnalogique(LPCTSTR profile) {
    CString text = profile ? profile : "";
    for (int length = 1; length < text.GetLength(); ++length)
        if (state().analogPrefixes.count(text.Left(length))) return TRUE;
    return FALSE;
}

BOOL CInfoCat::GetCodeIO(const CAsiData* element, WORD& first, WORD& second, WORD& third, BOOL& analog) {
    if (!element) return FALSE;
    CString profile = element->GetProfil();
    if (EstProfilAnalogique(profile)) {
        first = second = third = 0;
        analog = TRUE;
        return TRUE;
    }
    int dot = profile.Find('.');
    if (dot == 0) return FALSE;
    analog = FALSE;
    CString code = dot < 0 ? CString() : profile.Left(dot);
    if (!GetTables()) {
        first = second = third = 0;
        return FALSE;
    }
    return GetTables()->GetCodeIO(code, first, second, third);
}

LONG CInfoCat::GetNbVoiesActif(const CAsiData* element) {
    CDWordArray direct, inputs, outputs;
    CTableInfoCat empty;
    const CTableInfoCat* tables = GetTables() ? GetTables() : &empty;
    if (!tables->GetCaractsVoies(direct, inputs, outputs) || !element || !element->m_pChoix) return -1;
    if (element->m_nType != kTypeRepActif) return 0;
    const CChoixConstructeur* maker = makerOf(element);
    auto value = [&](DWORD caract, LONG& number) {
        CString text;
        WORD index = 0;
        if (!maker || !maker->GetValeurCaract(WORD(caract), text, index)) return false;
        number = atol(text);
        return true;
    };
    for (int i = 0; i < direct.GetSize(); ++i) {
        LONG n;
        if (!value(direct[i], n)) continue;
        if (n != -1) return n;
        break;
    }
    LONG n = -1;
    for (int i = 0; i < inputs.GetSize(); ++i) {
        LONG v;
        if (value(inputs[i], v)) {
            n = v;
            break;
        }
    }
    for (int i = 0; i < outputs.GetSize(); ++i) {
        LONG v;
        if (value(outputs[i], v)) {
            n = n == -1 ? v : n + v;
            break;
        }
    }
    return n == -1 ? 10000 : n;
}

BOOL CInfoCat::EstCompatible(const CAsiData* master, LPCTSTR profile) { return state().compat.EstCompatible(master, profile); }

DWORD CInfoCat::GetCaractDessin(const CBasicData* element) {
    const CChoixConstructeur* maker = makerOf(element);
    if (!maker) return 0;
    for (int i = 0; i < maker->Nombre(CChoixConstructeur::Caracts); ++i) {
        const BYTE* record = maker->Enregistrement(CChoixConstructeur::Caracts, i);
        WORD caract = WORD(record[10] | record[11] << 8);
        if (state().drawings.count(caract)) return DWORD(WORD(record[16] | record[17] << 8)) << 16 | caract;
    }
    return 0;
}

LONG CInfoCat::GetNomValeurGraphique(DWORD packed, CString& text) {
    if (!packed) return LONG(0x80070057);
    CTacheCatalogue::SetNomTache(state().asiTask);
    CTacheCatalogue guard;
    CMapStringToString values;
    if (!network::Catalogue().ValeursGraphiques(GetCatalogue("ASI"), packed, values)) return 1;
    CString key;
    key.Format("%u", unsigned(packed >> 16));
    return values.Lookup(key, text) ? 0 : 1;
}

BOOL CInfoCat::TesterConnFilNoir(const CBasicData* element) {
    const CChoixConstructeur* maker = makerOf(element);
    if (!maker) return TRUE;
    const WORD caract = GetIdCaract("CONN_FIL_NOIR");
    int count = 0;
    CString value;
    for (int i = 0; i < maker->Nombre(CChoixConstructeur::Caracts); ++i) {
        const BYTE* record = maker->Enregistrement(CChoixConstructeur::Caracts, i);
        if (WORD(record[10] | record[11] << 8) != caract) continue;
        ++count;
        WORD index;
        maker->GetValeurCaract(caract, value, index);
    }
    return count == 1 && value == "1" ? FALSE : TRUE;
}

