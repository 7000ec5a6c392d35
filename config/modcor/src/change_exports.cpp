// The exports that change a model: values, free values, accessories, rules, combinations
// and references, reset.
#include "handles.h"

using namespace modcor;

extern "C" {

DWORD MODCOR_ModifCaract(DWORD handle, DWORD caractId, BYTE code)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        CModcorCaract* c = m.FindCaract(caractId);
        if (c == nullptr) return MODCOR_UNKNOWN_CARACT;
        return m.ModifCaract(*c, code);
    });
}

DWORD MODCOR_SetValLibreCaract(DWORD handle, DWORD caractId, FLOAT value)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        CModcorCaract* c = m.FindCaract(caractId);
        if (c == nullptr) return MODCOR_UNKNOWN_CARACT;
        c->freeValue = value;
        c->freeValueSet = true;
        return MODCOR_OK;
    });
}

DWORD MODCOR_GetValDefCaract(DWORD handle, DWORD caractId, ModcorFreeValue* value)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        const CModcorCaract* c = m.FindCaract(caractId);
        if (c == nullptr) return MODCOR_UNKNOWN_CARACT;
        if (value != nullptr) *value = {c->freeValue, c->freeValueSet ? 1 : 0};
        return MODCOR_OK;
    });
}

DWORD MODCOR_ModifAcc(DWORD handle, BYTE letter, LONG selected)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD { return m.ModifAcc(letter, selected != 0); });
}

DWORD MODCOR_AddRules(DWORD handle, WORD count, const RegleLogique* rules)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        m.AddRules(count, rules);
        return MODCOR_OK;
    });
}

DWORD MODCOR_RemoveAddedRules(DWORD handle)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        m.RemoveAddedRules();
        return MODCOR_OK;
    });
}

DWORD MODCOR_ModifCombi(DWORD handle, WORD number)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        m.KeepCombi(number);
        return MODCOR_OK;
    });
}

DWORD MODCOR_ModifRef(DWORD handle, const char* reference)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        m.KeepRef(reference, false);
        return MODCOR_OK;
    });
}

DWORD MODCOR_FixeRef(DWORD handle, const char* reference)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        m.KeepRef(reference, true);
        return MODCOR_OK;
    });
}

DWORD MODCOR_Reset(DWORD handle)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        m.ResetFromCaller();
        return MODCOR_OK;
    });
}

DWORD MODCOR_InhibRef(DWORD handle, WORD count, const char* const* patterns)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        m.InhibRef(count, patterns);
        return MODCOR_OK;
    });
}

} // extern "C"
