// Inquiries of the maker catalogues: value texts, the values a characteristic can still
// take, the smallest one above a threshold, the connected catalogues and their add-on.
#include "views/catalogue_access.h"

#include "network/catalogue_task.h"
#include "views/catalogue_calls.h"

#include <functional>
#include <vector>

namespace {

// The most values of a characteristic among which an allowed value's text is looked up.
constexpr WORD kMaxValeurs = 200;
// One list record per characteristic of a model (16 at most).
constexpr WORD kMaxCaracts = 16;
constexpr short kCaractAbsente = -310;

CString texteDe(const char* text, size_t width) { return CString(text, int(strnlen(text, width))); }

// The values of a characteristic (at most 200).
std::vector<CatxValueRecord> valeurs(LPCTSTR code, WORD caract) {
    std::vector<CatxValueRecord> records(kMaxValeurs);
    WORD count = 0;
    if (views::Catalogue().InqCaractVal(code, caract, kMaxValeurs, &count, records.data()) != 0) count = 0;
    records.resize(std::min<WORD>(count, kMaxValeurs));
    return records;
}

// The smallest allowed value (by `below`) not below the threshold, else the largest one.
BOOL minimale(LPCTSTR code, WORD model, const CatxValueListRecord* fixed, WORD fixedCount, WORD caract, LONG threshold,
              LONG& number, WORD& valueId, const std::function<bool(LONG, LONG)>& below) {
    CWordArray ids;
    CStringArray texts;
    if (CCatElectronik::GetValeursPossibles(code, model, caract, ids, texts, fixedCount, fixed) != 0 ||
        ids.GetSize() == 0)
        return FALSE;
    INT_PTR best = -1, largest = -1;
    for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
        const LONG value = atol(texts[i]);
        if (largest < 0 || below(atol(texts[largest]), value)) largest = i;
        if (!below(value, threshold) && (best < 0 || below(value, atol(texts[best])))) best = i;
    }
    if (best < 0) best = largest;
    number = atol(texts[best]);
    valueId = ids[best];
    return TRUE;
}

}  // namespace

void CCatElectronik::GetTexteValeur(LPCTSTR lpszCode, WORD wCaract, WORD wValeur, CString& rType, CString& rTexte) {
    rType.Empty();
    rTexte.Empty();
    CTacheCatalogue garde;
    CatxCaractTypeRecord type{};
    if (views::Catalogue().InqCaractType(lpszCode, wCaract, &type) == 0) rType = texteDe(type.name, sizeof type.name);
    WORD count = 0;
    if (views::Catalogue().InqNbCaractVal(lpszCode, wCaract, &count) != 0 || count == 0) return;
    std::vector<CatxValueRecord> records(count);
    WORD filled = 0;
    if (views::Catalogue().InqCaractVal(lpszCode, wCaract, count, &filled, records.data()) != 0) return;
    for (WORD i = 0; i < std::min(filled, count); ++i)
        if (records[i].id == wValeur) {
            rTexte = texteDe(records[i].text, sizeof records[i].text);
            return;
        }
}

short CCatElectronik::GetValeursPossibles(LPCTSTR lpszCode, WORD wModele, WORD wCaract, CWordArray& ids,
                                          CStringArray& textes, WORD nFixes, const CatxValueListRecord* pFixes) {
    ids.RemoveAll();
    textes.RemoveAll();
    if (!lpszCode || (nFixes && !pFixes)) return 1;
    CTacheCatalogue garde;
    std::vector<CatxValueListRecord> lists(kMaxCaracts);
    WORD count = 0;
    const short status = views::Catalogue().InqModValCarWithFixCar(lpszCode, wModele, nFixes, pFixes, &count, lists.data());
    if (status != 0) return status;
    const CatxValueListRecord* entry = nullptr;
    for (WORD i = 0; i < std::min(count, kMaxCaracts) && !entry; ++i)
        if (lists[i].id == wCaract) entry = &lists[i];
    if (!entry) return kCaractAbsente;
    const std::vector<CatxValueRecord> known = valeurs(lpszCode, wCaract);
    const int allowed = std::clamp<int>(entry->count, 0, int(std::size(entry->values)));
    for (int v = 0; v < allowed; ++v)
        for (const CatxValueRecord& record : known)
            if (record.id == entry->values[v]) {   // an allowed value the list lacks is skipped
                ids.Add(record.id);
                textes.Add(texteDe(record.text, sizeof record.text));
                break;
            }
    return 0;
}

BOOL CCatElectronik::GetValeurMinimale(LPCTSTR lpszCode, WORD wModele, const CatxValueListRecord* pFixes, WORD nFixes,
                                       WORD wCaract, LONG nSeuil, LONG& rNombre, WORD& rIdValeur) {
    return minimale(lpszCode, wModele, pFixes, nFixes, wCaract, nSeuil, rNombre, rIdValeur,
                    [](LONG a, LONG b) { return a < b; });
}

BOOL CCatElectronik::GetValeurMinimaleDecimale(LPCTSTR lpszCode, WORD wModele, const CatxValueListRecord* pFixes,
                                               WORD nFixes, WORD wCaract, LONG nSeuil, LONG& rNombre, WORD& rIdValeur) {
    return minimale(lpszCode, wModele, pFixes, nFixes, wCaract, nSeuil, rNombre, rIdValeur,
                    [](LONG a, LONG b) { return CNombreDecimal(a) < CNombreDecimal(b); });
}

void CCatElectronik::ListerCatalogues(LPCTSTR lpszTache, CStringArray& noms, CStringArray& codes, CWordArray& flags) {
    noms.RemoveAll();
    codes.RemoveAll();
    flags.RemoveAll();
    CTacheCatalogue garde;
    WORD count = 0;
    if (views::Catalogue().CatInqNbConnect(&count) != 0 || count == 0) return;
    std::vector<CatxCatalogueRecord> records(count);
    WORD filled = 0;
    if (views::Catalogue().CatInqCatalog(count, &filled, records.data()) != 0) return;
    for (WORD i = 0; i < std::min(filled, count); ++i) {
        const CatxConnectRecord& record = records[i].connect;
        const CString code = texteDe(record.code, sizeof record.code);
        if (code == texteDe(record.text, sizeof record.text)) continue;
        codes.Add(code);
        flags.Add(record.type == 100 ? WORD(GetCatalogueAddonPath(lpszTache, code)) : 0);
    }
}

int CCatElectronik::GetCatalogueAddonPath(LPCTSTR lpszTache, LPCTSTR lpszCode) {
    if (!lpszTache || !lpszCode) return 0;
    char path[MAX_PATH] = {};
    if (::GetPrivateProfileString(lpszTache, "PATH", "", path, sizeof path, "catx.ini") == 0) return 0;
    CString file = path;
    if (file.Right(1) != "\\") file += "\\";
    file += "blbx.ini";
    CString section;
    section.Format("CHAP_%s_%s", (LPCTSTR)CString(lpszCode).Left(2), lpszCode);
    char addon[MAX_PATH] = {};
    return int(::GetPrivateProfileString(section, "ADDON", "", addon, sizeof addon, file));
}
