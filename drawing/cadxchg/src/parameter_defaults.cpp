// The default content of the two parameter sets, and the completion of a set with it.
// Completion adds what is missing and resets labels; it keeps every value and association
// the user has set, and never changes the store's modified flag.
#include <span>

#include "parameters.h"
#include "settingsdb/settingsdb.h"

namespace cadxchg {
namespace {

struct ValueDefault {
    const char* name;
    double number;        // integer or real types
    const char* text;     // text types
    UINT label;           // 0: no label
};

struct TypeDefault {
    const char* name;
    int kind;
    UINT label;
    bool bounded;
    double lower, upper;
    std::initializer_list<ValueDefault> values;
};

struct LinkDefault { const char* origin; const char* destination; };

struct AssocDefault {
    const char* name;
    const char* origin;
    const char* destination;
    UINT label;
    std::initializer_list<LinkDefault> links;
};

const TypeDefault kLineWidths = {"H_EPTRAIT", SDB_KIND_REAL, 5005, true, 0.0, 20.0,
                                 {{"\xE9pais", 1.0, nullptr, 5006}, {"moyen", 0.6, nullptr, 5007}}};

const TypeDefault kExportTypes[] = {
    {"H_CALQUEXP", SDB_KIND_TEXT, 5000, false, 0, 0, {{"CALQUE1", 0, "CALQUE1", 5001}}},
    kLineWidths,
};

const TypeDefault kImportTypes[] = {
    kLineWidths,
    {"DXF_LAYER", SDB_KIND_INTEGER, 5500, false, 0, 0, {}},
    {"H_CALQUE", SDB_KIND_INTEGER, 5505, false, 0, 0, {{"CALQUE1", 1, nullptr, 5506}, {"NULL", 0, nullptr, 5546}}},
    {"DXF_LTYPE", SDB_KIND_INTEGER, 5510, false, 0, 0,
     {{"DISCONTINU", 0, nullptr, 0}, {"CACHE", 0, nullptr, 0}, {"AXES", 0, nullptr, 0},
      {"FANTOME", 0, nullptr, 0}, {"POINTILLE", 0, nullptr, 0}, {"MIXTE", 0, nullptr, 0},
      {"BORDURE", 0, nullptr, 0}, {"DIVISE", 0, nullptr, 0}, {"CONTINU", 0, nullptr, 0}}},
    {"H_LTYPE", SDB_KIND_INTEGER, 5515, false, 0, 0,
     {{"continu_fin", 6, nullptr, 5516}, {"continu_moyen", 7, nullptr, 5517},
      {"continu_\xE9pais", 8, nullptr, 5518}, {"- - - - - - - -", 1, nullptr, 5519},
      {".............", 2, nullptr, 5520}, {"_._._._._.", 3, nullptr, 5521}, {"_.._.._.._..", 4, nullptr, 5522}}},
    {"MODE", SDB_KIND_INTEGER, 5525, false, 0, 0, {{"IMPORT", 0, nullptr, 0}}},
    {"H_COUL", SDB_KIND_INTEGER, 5530, false, 0, 0,
     {{"noir", 10, nullptr, 5531}, {"bleu", 14, nullptr, 5532}, {"vert", 30, nullptr, 5533},
      {"cyan", 34, nullptr, 5534}, {"rouge", 110, nullptr, 5535}, {"magenta", 114, nullptr, 5536},
      {"jaune", 130, nullptr, 5537}, {"blanc", 134, nullptr, 5538}, {"gris_fonce", 41, nullptr, 5553},
      {"gris_moyen", 72, nullptr, 5554}, {"gris_clair", 103, nullptr, 5555}}},
    {"DXF_COUL", SDB_KIND_INTEGER, 5545, false, 0, 0,
     {{"bleu", 5, nullptr, 5532}, {"vert", 3, nullptr, 5533}, {"cyan", 4, nullptr, 5534},
      {"rouge", 1, nullptr, 5535}, {"magenta", 6, nullptr, 5536}, {"jaune", 2, nullptr, 5537},
      {"blanc", 7, nullptr, 5538}, {"NULL", 0, nullptr, 5546}, {"noir", 8, nullptr, 5531},
      {"rouge_intense", 9, nullptr, 5547}, {"jaune_intense", 10, nullptr, 5548},
      {"vert_intense", 11, nullptr, 5549}, {"cyan_intense", 12, nullptr, 5550},
      {"bleu_intense", 13, nullptr, 5551}, {"magenta_intense", 14, nullptr, 5552},
      {"gris_fonce", 15, nullptr, 5553}, {"gris_moyen", 16, nullptr, 5554}, {"gris_clair", 17, nullptr, 5555}}},
};

const AssocDefault kImportAssocs[] = {
    {"DXF_LAYER_H", "DXF_LAYER", "H_CALQUE", 5560, {}},
    {"DXF_LTYPE_H", "DXF_LTYPE", "H_LTYPE", 5565,
     {{"DISCONTINU", "- - - - - - - -"}, {"CACHE", "- - - - - - - -"}, {"AXES", "_._._._._."},
      {"FANTOME", "_.._.._.._.."}, {"POINTILLE", "............."}, {"MIXTE", "_._._._._."},
      {"BORDURE", "_._._._._."}, {"DIVISE", "_.._.._.._.."}, {"CONTINU", "continu_fin"}}},
    {"DXF_COUL_H", "DXF_COUL", "H_COUL", 5570,
     {{"bleu", "bleu"}, {"vert", "vert"}, {"cyan", "cyan"}, {"rouge", "rouge"}, {"magenta", "magenta"},
      {"jaune", "jaune"}, {"blanc", "noir"}, {"NULL", "noir"}, {"noir", "noir"},
      {"rouge_intense", "rouge"}, {"jaune_intense", "jaune"}, {"vert_intense", "vert"},
      {"cyan_intense", "cyan"}, {"bleu_intense", "bleu"}, {"magenta_intense", "magenta"},
      {"gris_fonce", "gris_fonce"}, {"gris_moyen", "gris_moyen"}, {"gris_clair", "gris_clair"}}},
};

std::string label(UINT id, int room) {
    char text[SDB_LABEL_MAX] = "";
    LoadString(instance, id, text, room + 1);
    return text;
}

int completeType(WORD store, const TypeDefault& t) {
    int failed = SDB_TypeDefine(store, t.name, t.kind) != 0;
    failed |= SDB_TypeSetLabel(store, t.name, label(t.label, 200).c_str()) != 0;
    if (t.kind != SDB_KIND_TEXT)
        failed |= SDB_TypeSetBounds(store, t.name, 2, t.bounded ? &t.lower : nullptr, t.bounded ? &t.upper : nullptr) != 0;
    if (failed) MSG_Debug("DXP_UpdTypPar : Refus\xE9\n");
    return failed;
}

int completeValue(WORD store, const TypeDefault& t, const ValueDefault& v) {
    int failed = 0;
    if (!SDB_ValueFind(store, t.name, v.name)) {
        int32_t integer = int32_t(v.number);
        const void* value = t.kind == SDB_KIND_TEXT ? static_cast<const void*>(v.text)
                            : t.kind == SDB_KIND_REAL ? static_cast<const void*>(&v.number)
                                                      : static_cast<const void*>(&integer);
        failed = SDB_ValueCreate(store, t.name, v.name, value) == 0;
    }
    if (!failed && v.label) {
        std::string text = label(v.label, 50);
        failed = SDB_ValueLabel(store, 2, t.name, v.name, 0, text.data()) != 0;
    }
    if (failed) MSG_Debug("DXP_UpdValPar : Refus\xE9\n");
    return failed;
}

int completeAssoc(WORD store, const AssocDefault& a) {
    int failed = SDB_AssocDefine(store, a.name, a.origin, a.destination) != 0;
    failed |= SDB_AssocSetLabel(store, a.name, label(a.label, 200).c_str()) != 0;
    if (failed) MSG_Debug("DXP_UpdTypAss : Refus\xE9\n");
    return failed;
}

// Adds a default association unless the origin value already has one: the user's stays.
int completeLink(WORD store, const AssocDefault& a, const LinkDefault& l) {
    WORD index = 0, origin = 0, destination = 0;
    if (SDB_AssocFind(store, a.name, 0, &index, &origin, &destination) != 0 || !index) {
        MSG_Debug("Type association '%s' non trouv\xE9\n", a.name);
        MSG_Debug("DXP_UpdValAss : Refus\xE9\n");
        return 1;
    }
    char originType[SDB_NAME_MAX] = "", destinationType[SDB_NAME_MAX] = "";
    SDB_TypeName(store, origin, originType);
    SDB_TypeName(store, destination, destinationType);
    DWORD from = SDB_ValueFind(store, originType, l.origin);
    if (!from) {
        MSG_Debug("Localisation '%s' sur '%s' impossible\n", l.origin, originType);
        MSG_Debug("DXP_UpdValAss : Refus\xE9\n");
        return 1;
    }
    if (SDB_AssocGet(store, from, index, 0, 0)) return 0;
    DWORD to = SDB_ValueFind(store, destinationType, l.destination);
    if (!to) {
        MSG_Debug("Localisation '%s' sur '%s' impossible\n", l.destination, destinationType);
        MSG_Debug("DXP_UpdValAss : Refus\xE9\n");
        return 1;
    }
    if (SDB_AssocCreate(store, a.name, from, to) != 0) {
        MSG_Debug("DXP_UpdValAss : Refus\xE9\n");
        return 1;
    }
    return 0;
}

int complete(WORD store, std::span<const TypeDefault> types, std::span<const AssocDefault> assocs,
             const char* trace) {
    int modified = SDB_GetModify(store);
    int failed = 0;
    for (const TypeDefault& t : types) {
        failed |= completeType(store, t);
        for (const ValueDefault& v : t.values) failed |= completeValue(store, t, v);
    }
    for (const AssocDefault& a : assocs) failed |= completeAssoc(store, a);
    for (const AssocDefault& a : assocs)
        for (const LinkDefault& l : a.links) failed |= completeLink(store, a, l);
    SDB_SetModify(store, modified);
    if (failed) MSG_Debug(trace);
    return failed;
}

} // namespace

int completeExportSet(WORD store) { return complete(store, kExportTypes, {}, "DXP_UpdParExp : Refus\xE9\n"); }

int completeImportSet(WORD store) { return complete(store, kImportTypes, kImportAssocs, "DXP_UpdParImp : Refus\xE9\n"); }

} // namespace cadxchg
