// The call tables of the choice guide (call_tables.h): Modgui's IHM_ functions bound by
// name when the library loads, Moddsp's QMODEXT_ functions taken directly.
#include "modlnk/call_tables.h"

namespace modlnk {
namespace {

template <class F> void bind(HMODULE module, const char* name, F& slot)
{
    slot = module ? reinterpret_cast<F>(GetProcAddress(module, name)) : nullptr;
}

IhmCalls bindIhm()
{
    IhmCalls t{};
    // Modlnk links Modgui, so it is loaded before this library; the load by name serves a
    // process that has it under another name only.
    HMODULE module = GetModuleHandle("MODGUI.DLL");
    if (!module) module = LoadLibrary("MODGUI.DLL");
#define MODLNK_BIND(f) bind(module, "IHM_" #f, t.f)
    MODLNK_BIND(AddChoix); MODLNK_BIND(AddChoixAccess); MODLNK_BIND(AddChoixRef); MODLNK_BIND(AddQte);
    MODLNK_BIND(AddRules); MODLNK_BIND(AreQuantNomfValid); MODLNK_BIND(CancelLastChoice); MODLNK_BIND(CloseModel);
    MODLNK_BIND(CreateHelp); MODLNK_BIND(GetAccessRules); MODLNK_BIND(GetAllCaract); MODLNK_BIND(GetAllCaractGraph);
    MODLNK_BIND(GetAllOnglet); MODLNK_BIND(GetChoix); MODLNK_BIND(GetInfoQte); MODLNK_BIND(GetLastChoice);
    MODLNK_BIND(GetNewIdIhm); MODLNK_BIND(InitModel); MODLNK_BIND(ModelHasHelp); MODLNK_BIND(RemoveAllChoices);
    MODLNK_BIND(RemoveRules); MODLNK_BIND(SetDialogModel); MODLNK_BIND(SetModelTitle); MODLNK_BIND(BuildDialogModel);
    MODLNK_BIND(BuildDialogModelDiscover); MODLNK_BIND(CreateComposant); MODLNK_BIND(MoveComposant);
    MODLNK_BIND(EnableComposant); MODLNK_BIND(CreateCaractInRect); MODLNK_BIND(MoveCaractInRect);
    MODLNK_BIND(EnableCaractInRect); MODLNK_BIND(ShowDefaultCarInRect); MODLNK_BIND(CreateCaractGraph);
    MODLNK_BIND(EnableCaractGraph); MODLNK_BIND(ShowDefaultCarGraph); MODLNK_BIND(GetModelInfoCur);
    MODLNK_BIND(GetCaractVal); MODLNK_BIND(GetCaractValGraph); MODLNK_BIND(GetValCaractCur);
    MODLNK_BIND(GetCurrentValues); MODLNK_BIND(GetAllAccess); MODLNK_BIND(GetAllCombi); MODLNK_BIND(GetCurReferences);
    MODLNK_BIND(GetHelpModel); MODLNK_BIND(GetLibelleComplementaire); MODLNK_BIND(AreAllCarSelected);
    MODLNK_BIND(AreAllCarSelectedInRect); MODLNK_BIND(SetLogique); MODLNK_BIND(SetQte); MODLNK_BIND(UpdateAllCompo);
#undef MODLNK_BIND
    return t;
}

// Bound at the first use, which the library's load makes: every later reader sees the
// same table.
const IhmCalls& boundIhm()
{
    static const IhmCalls table = bindIhm();
    return table;
}

} // namespace

IhmCalls loadedIhm() { return boundIhm(); }

ModdspCalls loadedModdsp()
{
    return {QMODEXT_Init, QMODEXT_InitHwnd, QMODEXT_Ok, QMODEXT_GetNextMod, QMODEXT_Cancel, QMODEXT_GetRes,
            QMODEXT_End};
}

IhmCalls& ihm()
{
    static IhmCalls table = boundIhm();
    return table;
}

ModdspCalls& moddsp()
{
    static ModdspCalls table = loadedModdsp();
    return table;
}

} // namespace modlnk
