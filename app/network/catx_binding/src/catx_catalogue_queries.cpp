// The network model's catalogue queries over the catalogue access library's exports. Every
// list is asked for its count first and then filled with exactly that room; records come
// back from the library in its own packed layouts and leave here as the network's bytes.
#include "network/catx_catalogue_queries.h"

#include <cstring>
#include <vector>

#include "catx/catx_exports.h"
#include "catx/catx_maker.h"
#include "catx/catx_records.h"
#include "catx/catx_results.h"
#include "catx/catx_settings_exports.h"
#include "network/catalogue_info.h"

namespace {
// The module visibility under which a model's result is asked without user interaction.
constexpr WORD kVisibiliteReferences = 1273;
// A part number's reference result: known, or not a current reference.
constexpr short kReferenceConnue = 0, kReferenceNonCourante = 305;
constexpr int kTailleHeritage = 72;
static_assert(sizeof(CatxSelectionRecord) == kTailleHeritage, "a selection record is an inherited record");
static_assert(sizeof(CatxHeritCharRecord) == kTailleHeritage, "inherited records are 72 bytes");

// A text field of a record, up to its first zero and never past its width.
template <size_t N> CString texte(const char (&field)[N]) { return CString(field, int(strnlen(field, N))); }

// The part number as the library's reference record holds it (one byte kept for the zero).
CatxRefCheckRecord recordReference(LPCTSTR partNumber) {
    CatxRefCheckRecord record{};
    if (partNumber) std::strncpy(record.reference, partNumber, sizeof record.reference - 1);
    return record;
}
}  // namespace

LONG CatxCatalogueQueries::QuantiteDivisee(const BYTE* models, int count, LPCTSTR hierarchy) {
    if (!models || count <= 0 || count > 0xFFFF) return -1;
    // The network's model records are the library's entries byte for byte; copied so that
    // the library reads aligned entries.
    std::vector<CatxModelEntry> entries(static_cast<size_t>(count));
    std::memcpy(entries.data(), models, entries.size() * sizeof(CatxModelEntry));
    LONG divisor = 0;
    return CATX_CstrGetDivQty(WORD(count), entries.data(), hierarchy, &divisor) == 0 ? divisor : -1;
}

BOOL CatxCatalogueQueries::TexteReference(LPCTSTR catalogue, LPCTSTR partNumber, WORD language, CString& text) {
    text.Empty();
    char found[CATX_REF_TEXT_SIZE + 1] = {};
    WORD value = 0;
    if (CATX_CstrGetRefStr(catalogue, partNumber, language, &value, found) != 0) return FALSE;
    text = texte(found);
    return TRUE;
}

BOOL CatxCatalogueQueries::DonneeArticle(LPCTSTR catalogue, LPCTSTR articleCatalogue, LPCTSTR maker,
                                         LPCTSTR partNumber, int item, LONG& value) {
    value = 0;
    if (item < -32768 || item > 32767) return FALSE;
    // Room for any data type the article base answers; the number stands at its head.
    alignas(8) BYTE data[512] = {};
    if (CATX_ArtGetRefOneData(catalogue, articleCatalogue, maker, partNumber, SHORT(item), data) != 0) return FALSE;
    std::memcpy(&value, data, sizeof value);
    return TRUE;
}

BOOL CatxCatalogueQueries::InfoAttribut(LPCTSTR table, LPCTSTR attribute, WORD& field) {
    field = 0;
    CatxStdAttributeRecord record{};
    if (CATX_StdInqAttrInfo(table, attribute, &record) != 0) return FALSE;
    field = record.type;
    return TRUE;
}

BOOL CatxCatalogueQueries::TacheCourante(CString& name) {
    name.Empty();
    char task[64] = {};
    if (CATX_CtrlInqTask(task) != 0) return FALSE;
    name = texte(task);
    return !name.IsEmpty();
}

LONG CatxCatalogueQueries::OuvrirTache(LPCTSTR task) {
    const short opened = CATX_CtrlOpenTask(task);
    if (opened != 0) return opened;
    const short active = CATX_CtrlActivDbms(1001);
    if (active != 0) CATX_CtrlCloseTask();
    return active;
}

void CatxCatalogueQueries::FermerTache(LPCTSTR) {
    CATX_CtrlDesactivDbms();
    CATX_CtrlCloseTask();
}

BOOL CatxCatalogueQueries::CataloguesConnectes(CStringArray& codes) {
    codes.RemoveAll();
    WORD count = 0;
    if (CATX_CatInqNbConnect(&count) != 0) return FALSE;
    std::vector<CatxConnectRecord> records(count);
    WORD filled = 0;
    if (count && CATX_CatInqConnect(count, &filled, records.data()) != 0) return FALSE;
    for (WORD i = 0; i < filled && i < count; ++i) codes.Add(texte(records[i].code));
    return TRUE;
}

BOOL CatxCatalogueQueries::DeclarerHeritages(const BYTE* records, int count) {
    if (count < 0 || count > 0xFFFF || (count && !records)) return FALSE;
    std::vector<CatxHeritCharRecord> copies(static_cast<size_t>(count));
    if (count) std::memcpy(copies.data(), records, copies.size() * sizeof(CatxHeritCharRecord));
    return CATX_CstrSetHeritCaract("", WORD(count), copies.data()) == 0;
}

LONG CatxCatalogueQueries::NombreCaractsModele(WORD model) {
    if (CATX_CstrSetModVis(kVisibiliteReferences) != 0) return 0;
    // Asked with no room, the library answers the counts of every list (status 300).
    short capacities[CATX_MAKER_LISTS] = {}, counts[CATX_MAKER_LISTS] = {};
    CatxModelBlock block{};
    const short status =
        CATX_CstrGetModResFromModId(NULL, CInfoCat::GetCatalogue("ASI"), model, nullptr, capacities, counts, &block,
                                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    if (status != 0 && status != CATX_RESULT_NOT_COPIED) return 0;
    return counts[CATX_CARACTS] > 0 ? counts[CATX_CARACTS] : 0;
}

LONG CatxCatalogueQueries::ValeursCaract(LPCTSTR catalogue, WORD caract, BYTE* out, LONG room) {
    WORD count = 0;
    if (room <= 0 || !out) {
        if (CATX_CstrInqNbCaractVal(catalogue, caract, &count) != 0) return -1;
        return count;
    }
    const WORD asked = room > 0xFFFF ? WORD(0xFFFF) : WORD(room);
    std::vector<CatxValueRecord> records(asked);
    if (CATX_CstrInqCaractVal(catalogue, caract, asked, &count, records.data()) != 0) return -1;
    if (count > asked) count = asked;
    for (WORD i = 0; i < count; ++i) {
        BYTE* record = out + size_t(i) * 34;
        record[0] = BYTE(records[i].id);
        record[1] = BYTE(records[i].id >> 8);
        std::memcpy(record + 2, records[i].text, 32);
        record[33] = 0;
    }
    return count;
}

int CatxCatalogueQueries::CombiModele(LPCTSTR catalogue, WORD model, LPCTSTR reference, CByteArray& records) {
    records.RemoveAll();
    WORD caracts = 0;
    CatxModCaractRecord described[16] = {};
    if (CATX_CstrInqModCaract(catalogue, model, 16, &caracts, described) != 0 || caracts == 0 || caracts > 16) return 0;
    // The model's combinations (at most 10) and, at the same time, one inherited record per
    // characteristic.
    CatxSelectionRecord selections[16] = {};
    CatxCombiRecord combis[10] = {};
    WORD selected = 0, combiCount = 0;
    // More than 10 combinations: the first 10 were given and are searched.
    const short status = CATX_CstrInqModCombi(catalogue, model, 0, caracts, &selected, selections, 10, &combiCount, combis);
    if (status != 0 && status != -318) return 0;
    if (selected > caracts) selected = caracts;
    const CString wanted = reference ? reference : "";
    for (WORD k = 0; k < combiCount && k < 10; ++k) {
        if (texte(combis[k].reference) != wanted) continue;
        for (WORD i = 0; i < selected; ++i) selections[i].value = short(combis[k].values[i]);
        records.SetSize(INT_PTR(selected) * kTailleHeritage);
        std::memcpy(records.GetData(), selections, size_t(selected) * kTailleHeritage);
        return selected;
    }
    return 0;
}

WORD CatxCatalogueQueries::ModeleReference(LPCTSTR catalogue, LPCTSTR partNumber) {
    WORD model = 0;
    return ResultatReference(catalogue, partNumber, model) == kReferenceConnue ? model : 0;
}

short CatxCatalogueQueries::ResultatReference(LPCTSTR catalogue, LPCTSTR partNumber, WORD& model) {
    model = 0;
    CatxRefCheckRecord record = recordReference(partNumber);
    const short status = CATX_CstrModRefRes(catalogue, nullptr, 1, &record);
    if (status != 0) return status;
    // A part number the answer does not hold is not a current reference.
    if (record.state == CATX_REF_UNKNOWN) return kReferenceNonCourante;
    model = record.model;
    return kReferenceConnue;
}

short CatxCatalogueQueries::StatutModele(LPCTSTR catalogue, WORD model) {
    WORD count = 0;
    CatxModCaractRecord records[16] = {};
    return CATX_CstrInqModCaract(catalogue, model, 16, &count, records);
}

BOOL CatxCatalogueQueries::ValeursGraphiques(LPCTSTR catalogue, DWORD packed, CMapStringToString& values) {
    values.RemoveAll();
    WORD count = 0;
    if (CATX_CstrInqNbCaractVal(catalogue, WORD(packed), &count) != 0) return FALSE;
    std::vector<CatxGraphicValueRecord> records(count ? count : 1);
    WORD filled = 0;
    if (CATX_CstrInqCaractGraVal(catalogue, WORD(packed), count, &filled, records.data()) != 0) return FALSE;
    for (WORD i = 0; i < filled && i < count; ++i) {
        CString key;
        key.Format("%u", unsigned(records[i].id));
        values.SetAt(key, texte(records[i].graphic));
    }
    return TRUE;
}

namespace {
CatxCatalogueQueries& binding() {
    static CatxCatalogueQueries& queries = *new CatxCatalogueQueries;
    return queries;
}

__attribute__((constructor)) void registerCatalogueQueries() { network::SetCatalogueQueries(&binding()); }
}  // namespace

CatxCatalogueQueries& network::CatalogueCatx() { return binding(); }

namespace {
// The separator of the hierarchy's paths, as the catalogue model tree joins them.
const char kSeparateurHierarchie = '@';
}  // namespace

BOOL CatxCatalogueQueries::HierarchieCatalogue(LPCTSTR catalogue, WORD mode, LPCTSTR path,
                                               CArray<NoeudHierarchie, const NoeudHierarchie&>& records) {
    records.RemoveAll();
    WORD kind = 0, count = 0;
    // The count first (no room: the library answers it with -315), then exactly that room.
    short status = CATX_CstrInqHierCatMod(catalogue, mode, path, &kSeparateurHierarchie, 0, &kind, &count, nullptr);
    if (status != 0 && status != -315) return FALSE;
    std::vector<CatxLevelModelRecord> found(count);
    if (count &&
        CATX_CstrInqHierCatMod(catalogue, mode, path, &kSeparateurHierarchie, count, &kind, &count, found.data()) != 0)
        return FALSE;
    for (WORD i = 0; i < count && i < found.size(); ++i) {
        NoeudHierarchie node;
        node.nom = texte(found[i].name);
        node.modele = found[i].model;
        records.Add(node);
    }
    return TRUE;
}

WORD CatxCatalogueQueries::VisibiliteHierarchie(LPCTSTR catalogue, LPCTSTR path, WORD mode, const NoeudHierarchie&) {
    WORD visibility = 0;
    return CATX_CstrInqHierVis(catalogue, path, mode, kSeparateurHierarchie, &visibility) == 0 ? visibility : 0;
}
