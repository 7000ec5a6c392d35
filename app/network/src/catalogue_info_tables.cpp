// The rule tables of a catalogue-information file: name maps, connection records,
// safety lists, I/O codes, inhibited models, and the master compatibility table. Every
// value is read into a bounded buffer; a list that does not fit is ignored whole.
#include <cstdlib>
#include <vector>

#include "framework/utilities.h"
#include "network/asi_data.h"
#include "network/catalogue_info.h"

namespace {
constexpr int kListe = 1024;   // list values and key lists

// The keys of a section (at most 1,024 characters of them).
void sectionKeys(LPCTSTR path, LPCTSTR section, CStringArray& keys) {
    keys.RemoveAll();
    std::vector<char> buffer(kListe, 0);
    DWORD length = ::GetPrivateProfileString(section, nullptr, "", buffer.data(), kListe, path);
    for (DWORD at = 0; at < length && buffer[at];) {
        CString key(buffer.data() + at);
        keys.Add(key);
        at += DWORD(key.GetLength()) + 1;
    }
}

// A list value split at commas, or FALSE when it is 1,023 characters or longer.
BOOL readList(LPCTSTR path, LPCTSTR section, LPCTSTR key, CStringArray& items) {
    items.RemoveAll();
    std::vector<char> buffer(kListe, 0);
    DWORD length = ::GetPrivateProfileString(section, key, "", buffer.data(), kListe, path);
    if (length >= kListe - 1) return FALSE;
    SplitString(buffer.data(), items, ',');
    return TRUE;
}

CString upperTrimmed(CString text) {
    TrimBlanks(text);
    text.MakeUpper();
    return text;
}

WORD ruleOf(CString field) {
    TrimBlanks(field);
    if (field.CompareNoCase("AVEC") == 0) return CInfoRaccord::AVEC;
    if (field.CompareNoCase("SANS") == 0) return CInfoRaccord::SANS;
    return CInfoRaccord::OPT;
}

void addCondition(CPtrArray& conditions, WORD caract, WORD value) {
    conditions.Add(new CritereRaccord{caract, value});
}
}  // namespace

CTableInfoCat::~CTableInfoCat() {
    viderRaccords(m_aRaccords);
    viderRaccords(m_aRaccordsDefaut);
    POSITION pos = m_mapCodesIO.GetStartPosition();
    while (pos) {
        CString key;
        void* record;
        m_mapCodesIO.GetNextAssoc(pos, key, record);
        delete[] static_cast<WORD*>(record);
    }
}

void CTableInfoCat::viderRaccords(CPtrArray& array) {
    for (int i = 0; i < array.GetSize(); ++i) delete static_cast<CInfoRaccord*>(array[i]);
    array.RemoveAll();
}

WORD CTableInfoCat::lookup(const CMapStringToPtr& map, LPCTSTR name) {
    void* value = nullptr;
    return name && map.Lookup(name, value) ? WORD(uintptr_t(value)) : 0;
}

CInfoRaccord* CTableInfoCat::slot(const CPtrArray& array, WORD valueId) {
    return valueId < array.GetSize() ? static_cast<CInfoRaccord*>(array[valueId]) : nullptr;
}

int CTableInfoCat::ChargerSection(LPCTSTR section, CMapStringToPtr& map) {
    CStringArray keys;
    sectionKeys(m_strChemin, section, keys);
    for (int i = 0; i < keys.GetSize(); ++i) {
        WORD id = WORD(::GetPrivateProfileInt(section, keys[i], 0, m_strChemin));
        CString name = keys[i];
        name.MakeUpper();
        map.SetAt(name, reinterpret_cast<void*>(uintptr_t(id)));
    }
    return keys.GetSize() > 0;
}

int CTableInfoCat::Charger(LPCTSTR path) {
    m_strChemin = path ? path : "";
    ChargerSection("MODELES", m_mapModeles);
    ChargerSection("CARACTS", m_mapCaracts);
    ChargerSection("VALEURS", m_mapValeurs);
    ChargerRaccords();
    ChargerRaccordsDefaut();
    ChargerSecurite();
    ChargerCodesIO();
    ChargerHierarchie();
    return 1;
}

// "MODEL:CARACT=VALUE&CARACT=VALUE"; a model and a colon alone has no condition.
BOOL CTableInfoCat::lireSpecification(CString text, WORD& model, CPtrArray& conditions) const {
    int colon = text.Find(':');
    if (colon < 0) return FALSE;
    model = GetIdModele(upperTrimmed(text.Left(colon)));
    if (!model) return FALSE;
    CString rest = text.Mid(colon + 1);
    CStringArray parts;
    SplitString(rest, parts, '&');
    std::vector<CritereRaccord> read;
    for (int i = 0; i < parts.GetSize(); ++i) {
        CString part = parts[i];
        TrimBlanks(part);
        if (part.IsEmpty() && parts.GetSize() == 1) break;
        int equals = part.Find('=');
        if (equals < 0) return FALSE;
        WORD caract = GetIdCaract(upperTrimmed(part.Left(equals)));
        WORD value = GetIdValeur(upperTrimmed(part.Mid(equals + 1)));
        if (!caract || !value) return FALSE;
        read.push_back({caract, value});
    }
    for (const CritereRaccord& c : read) addCondition(conditions, c.wCaracteristique, c.wValeur);
    return TRUE;
}

CInfoRaccord* CTableInfoCat::lireRaccord(LPCTSTR key, LPCTSTR value, BOOL defaults) const {
    WORD valueId = GetIdValeur(key);   // keys are looked up as written
    if (!valueId) return nullptr;
    CStringArray fields;
    SplitString(value, fields, ',');
    if (fields.GetSize() < 2) return nullptr;
    auto* record = new CInfoRaccord(valueId);
    bool ok = true;
    if (!defaults) {
        record->m_wModeConnecteur = ruleOf(fields[0]);
        record->m_wModeRallonge = ruleOf(fields[1]);
        const WORD connection = GetIdCaract("RACCORD");
        record->m_wModeleConnecteur = GetIdModele("REP_PASSIF");
        addCondition(record->m_aCritConnecteur, connection, valueId);
        record->m_wModeleRallonge = GetIdModele("RALLONGE");
        addCondition(record->m_aCritRallonge, connection, valueId);
        if (fields.GetSize() > 2 && !fields[2].IsEmpty()) {
            record->DeletePtrArrayContents(record->m_aCritConnecteur);
            ok = lireSpecification(fields[2], record->m_wModeleConnecteur, record->m_aCritConnecteur);
        }
        if (ok && fields.GetSize() > 3 && !fields[3].IsEmpty()) {
            record->DeletePtrArrayContents(record->m_aCritRallonge);
            ok = lireSpecification(fields[3], record->m_wModeleRallonge, record->m_aCritRallonge);
        }
    } else {
        auto side = [&](const CString& field, WORD& rule, WORD& model, CPtrArray& conditions) {
            CString trimmed = field;
            TrimBlanks(trimmed);
            if (trimmed.CompareNoCase("SANS") == 0) {
                rule = CInfoRaccord::SANS;
                return true;
            }
            rule = CInfoRaccord::AVEC;
            return lireSpecification(trimmed, model, conditions) != FALSE;
        };
        ok = side(fields[0], record->m_wModeConnecteur, record->m_wModeleConnecteur, record->m_aCritConnecteur) &&
             side(fields[1], record->m_wModeRallonge, record->m_wModeleRallonge, record->m_aCritRallonge);
    }
    if (!ok) {
        delete record;
        return nullptr;
    }
    return record;
}

// Loads one section of connection records, each at the index of its connection type.
void CTableInfoCat::ChargerRaccords() { chargerRaccords("RACCORD", m_aRaccords, FALSE); }
void CTableInfoCat::ChargerRaccordsDefaut() { chargerRaccords("DEF_RACCORD", m_aRaccordsDefaut, TRUE); }

void CTableInfoCat::chargerRaccords(LPCTSTR section, CPtrArray& array, BOOL defaults) {
    viderRaccords(array);
    CStringArray keys;
    sectionKeys(m_strChemin, section, keys);
    for (int i = 0; i < keys.GetSize(); ++i) {
        std::vector<char> value(kListe, 0);
        DWORD length = ::GetPrivateProfileString(section, keys[i], "", value.data(), kListe, m_strChemin);
        if (length >= kListe - 1) continue;
        CInfoRaccord* record = lireRaccord(keys[i], value.data(), defaults);
        if (!record) continue;
        if (record->m_wValeur >= array.GetSize()) array.SetSize(record->m_wValeur + 1);
        delete static_cast<CInfoRaccord*>(array[record->m_wValeur]);
        array[record->m_wValeur] = record;
    }
}

void CTableInfoCat::ChargerSecurite() {
    m_waMoniteurs.RemoveAll();
    m_waProduits.RemoveAll();
    CStringArray items;
    if (!readList(m_strChemin, "SECURITE", "MONITEUR", items)) return;
    for (int i = 0; i < items.GetSize(); ++i) m_waMoniteurs.Add(WORD(atoi(items[i])));
    if (!readList(m_strChemin, "SECURITE", "PRODUITS", items)) return;
    for (int i = 0; i < items.GetSize(); ++i) m_waProduits.Add(WORD(atoi(items[i])));
}

void CTableInfoCat::ChargerCodesIO() {
    CStringArray keys, counts;
    sectionKeys(m_strChemin, "CODE IO", keys);
    for (int i = 0; i < keys.GetSize(); ++i) {
        if (!readList(m_strChemin, "CODE IO", keys[i], counts)) continue;
        auto* record = new WORD[3]();
        for (int n = 0; n < 3 && n < counts.GetSize(); ++n) record[n] = WORD(atoi(counts[n]));
        void* old = nullptr;
        if (m_mapCodesIO.Lookup(keys[i], old)) delete[] static_cast<WORD*>(old);
        m_mapCodesIO.SetAt(keys[i], record);
    }
}

void CTableInfoCat::ChargerHierarchie() {
    CStringArray items;
    if (!readList(m_strChemin, "HIERARCHIE", "A_INHIBER", items)) return;
    for (int i = 0; i < items.GetSize(); ++i) m_mapInhibes.SetAt(WORD(atoi(items[i])), nullptr);
}

BOOL CTableInfoCat::EstMoniteur(WORD model) const {
    for (int i = 0; i < m_waMoniteurs.GetSize(); ++i)
        if (m_waMoniteurs[i] == model) return TRUE;
    return FALSE;
}

BOOL CTableInfoCat::EstProduit(WORD model) const {
    for (int i = 0; i < m_waProduits.GetSize(); ++i)
        if (m_waProduits[i] == model) return TRUE;
    return FALSE;
}

BOOL CTableInfoCat::EstInhibe(WORD model) const {
    void* unused;
    return m_mapInhibes.Lookup(model, unused);
}

BOOL CTableInfoCat::GetCodeIO(LPCTSTR code, WORD& first, WORD& second, WORD& third) const {
    void* record = nullptr;
    if (!code || !m_mapCodesIO.Lookup(code, record)) {
        first = second = third = 0;
        return FALSE;
    }
    const WORD* counts = static_cast<const WORD*>(record);
    first = counts[0];
    second = counts[1];
    third = counts[2];
    return TRUE;
}

BOOL CTableInfoCat::GetCaractsVoies(CDWordArray& direct, CDWordArray& inputs, CDWordArray& outputs) const {
    CDWordArray* lists[] = {&direct, &inputs, &outputs};
    LPCTSTR keys[] = {"NB_VOIES_ACTIF", "NB_ENTREES", "NB_SORTIES"};
    for (int l = 0; l < 3; ++l) {
        CStringArray items;
        if (!readList(m_strChemin, "CARACTS", keys[l], items)) return FALSE;
        for (int i = 0; i < items.GetSize(); ++i) lists[l]->Add(DWORD(atoi(items[i])));
    }
    return TRUE;
}

// ---- master compatibility ----

void CTableCompat::Vider() {
    POSITION pos = m_mapMotifs.GetStartPosition();
    while (pos) {
        CString key;
        CObject* patterns;
        m_mapMotifs.GetNextAssoc(pos, key, patterns);
        delete patterns;
    }
    m_mapMotifs.RemoveAll();
}

int CTableCompat::Charger(LPCTSTR path) {
    std::vector<WORD> versions;
    for (int n = 1;; ++n) {
        CString key;
        key.Format("V%d", n);
        UINT id = ::GetPrivateProfileInt("VALEURS", key, 0, path);
        if (!id) break;
        versions.push_back(WORD(id));
    }
    for (WORD id : versions) {
        CString key;
        key.Format("%d", int(id));
        char value[128] = {};
        ::GetPrivateProfileString("COMPAT", key, "", value, sizeof value, path);
        if (!*value) continue;
        auto* patterns = new CStringArray;
        SplitString(value, *patterns, ',');
        for (int i = 0; i < patterns->GetSize(); ++i) TrimBlanks(patterns->ElementAt(i));
        CObject* old = nullptr;
        if (m_mapMotifs.Lookup(key, old)) delete old;
        m_mapMotifs.SetAt(key, patterns);
    }
    return 1;
}

BOOL CTableCompat::Correspond(LPCTSTR pattern, LPCTSTR profile) {
    if (strlen(pattern) != strlen(profile)) return FALSE;
    for (; *pattern; ++pattern, ++profile)
        if (*pattern != '?' && *pattern != *profile) return FALSE;
    return TRUE;
}

BOOL CTableCompat::EstCompatible(const CAsiData* master, LPCTSTR profile) const {
    if (!master) return TRUE;
    WORD version = master->GetVersionProduit();
    if (version == 0xFFFF) return TRUE;
    CString key;
    key.Format("%d", int(version));
    CObject* found = nullptr;
    if (!m_mapMotifs.Lookup(key, found)) return TRUE;
    auto* patterns = static_cast<CStringArray*>(found);
    for (int i = 0; i < patterns->GetSize(); ++i)
        if (Correspond((*patterns)[i], profile ? profile : "")) return FALSE;
    return TRUE;
}
