// Opening and freeing models, their results and their model-level data.
#include <cstring>

#include "descr_check.h"
#include "handles.h"

using namespace modcor;

namespace modcor {

CMapPtrToPtr& handleMap()
{
    static CMapPtrToPtr& map = *new CMapPtrToPtr(10);
    return map;
}

CModcorHolder* findHolder(DWORD handle)
{
    void* holder = nullptr;
    if (!handleMap().Lookup(reinterpret_cast<void*>(uintptr_t(handle)), holder)) return nullptr;
    return static_cast<CModcorHolder*>(holder);
}

void deleteAllHolders()
{
    CMapPtrToPtr& map = handleMap();
    POSITION pos = map.GetStartPosition();
    while (pos != NULL) {
        void* key = nullptr;
        void* holder = nullptr;
        map.GetNextAssoc(pos, key, holder);
        delete static_cast<CModcorHolder*>(holder);
    }
    map.RemoveAll();
}

} // namespace modcor

namespace {

// A copy of a model text handed out as a model buffer, or null when it is empty.
const char* copyOrNull(std::string& buffer, const char* text)
{
    if (text == nullptr || *text == '\0') return nullptr;
    buffer = text;
    return buffer.c_str();
}

} // namespace

extern "C" {

// A description the logic cannot use (none, a logic kind it does not define, lists that
// are missing or tables that a line overruns) is refused with 0xFFFF and binds nothing.
DWORD MODCOR_InitModel(DWORD handle, const ModelDescr* descr, const ModcorCaractResult* results)
{
    if (findHolder(handle) != nullptr) return MODCOR_ALREADY_BOUND;
    if (descr == nullptr || !descriptionUsable(*descr)) return MODCOR_NO_DESCRIPTION;
    auto* holder = new (std::nothrow) CModcorHolder;
    if (holder == nullptr) return MODCOR_NO_MEMORY;
    holder->model = createModel(descr->logicKind);
    handleMap().SetAt(reinterpret_cast<void*>(uintptr_t(handle)), holder);
    return holder->model->Init(*descr, results);
}

DWORD MODCOR_FreeAll(DWORD handle)
{
    CModcorHolder* holder = findHolder(handle);
    if (holder == nullptr) return MODCOR_NO_MODEL;
    handleMap().RemoveKey(reinterpret_cast<void*>(uintptr_t(handle)));
    delete holder;
    return MODCOR_OK;
}

DWORD MODCOR_GetRes(DWORD handle, ModcorResult** result)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        ModcorResult* record = m.GetResult(true);
        if (result != nullptr) *result = record;
        return MODCOR_OK;
    });
}

DWORD MODCOR_GetDefaultValues(DWORD handle, ModcorResult** result)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        ModcorResult* record = m.GetResult(false);
        if (result != nullptr) *result = record;
        return MODCOR_OK;
    });
}

DWORD MODCOR_GetTypeLogique(DWORD handle, WORD* kind)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        if (kind != nullptr) *kind = m.LogicKindNumber();
        return MODCOR_OK;
    });
}

DWORD MODCOR_GetDescrLibPointer(DWORD handle, DWORD_PTR* descrLib)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        if (descrLib != nullptr) *descrLib = m.descrLib;
        return MODCOR_OK;
    });
}

// Every field but the model help text, which MODCOR_GetHelpModele gives.
DWORD MODCOR_GetInfoModele(DWORD handle, ModelDescrInfo* info)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        if (info == nullptr) return MODCOR_OK;
        const char* helpText = info->helpText;
        *info = m.info;
        info->helpText = helpText;
        return MODCOR_OK;
    });
}

DWORD MODCOR_GetTypeAide(DWORD handle, WORD* helpType)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        if (helpType != nullptr) *helpType = m.helpType;
        return MODCOR_OK;
    });
}

DWORD MODCOR_GetInfoQte(DWORD handle, ModelDescrQte* qte, WORD* visQteNF)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        if (qte != nullptr) *qte = m.qte;
        if (visQteNF != nullptr) *visQteNF = m.visQteNF;
        return MODCOR_OK;
    });
}

DWORD MODCOR_GetInfoNomFonc(DWORD handle, ModelDescrNomFonc* nomFonc, WORD* visQteNF)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        if (nomFonc != nullptr) *nomFonc = m.nomFonc;
        if (visQteNF != nullptr) *visQteNF = m.visQteNF;
        return MODCOR_OK;
    });
}

DWORD MODCOR_ModifQte(DWORD handle, LONG quantity)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        m.qte.quantity = quantity;
        return MODCOR_OK;
    });
}

DWORD MODCOR_ModifNomFonc(DWORD handle, const char* name)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        m.nomFoncText = name != nullptr ? name : "";
        m.nomFonc.name = m.nomFoncText.c_str();
        return MODCOR_OK;
    });
}

DWORD MODCOR_GetCancelPossible(DWORD handle, LONG* cancelPossible)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        if (cancelPossible != nullptr) *cancelPossible = LONG(m.cancelPossible);
        return MODCOR_OK;
    });
}

DWORD MODCOR_PossedeValeursParDefaut(DWORD handle, LONG* hasDefaults)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        if (hasDefaults != nullptr) *hasDefaults = LONG(m.hasDefaults);
        return MODCOR_OK;
    });
}

DWORD MODCOR_GetHelpModele(DWORD handle, const char** text)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        const char* copy = copyOrNull(m.lists.helpModel, m.info.helpText);
        if (text != nullptr) *text = copy;
        return MODCOR_OK;
    });
}

DWORD MODCOR_GetHelpCaract(DWORD handle, DWORD caractId, const char** text)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        if (text != nullptr) *text = nullptr;
        CModcorCaract* c = m.FindCaract(caractId);
        if (c == nullptr) return MODCOR_UNKNOWN_CARACT;
        const char* copy = copyOrNull(m.lists.helpCaract, c->help);
        if (text != nullptr) *text = copy;
        return MODCOR_OK;
    });
}

DWORD MODCOR_GetFileHelp(DWORD handle, const char** text)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        const char* copy = copyOrNull(m.lists.helpFile, m.helpFile);
        if (text != nullptr) *text = copy;
        return MODCOR_OK;
    });
}

} // extern "C"
