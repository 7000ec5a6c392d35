// The call tables of the choice guide (call_tables.h): Modgui's IHM_ functions through
// adapters of the table's types, Moddsp's QMODEXT_ functions taken directly.
#include "modlnk/call_tables.h"

#include <tuple>
#include <type_traits>
#include <utility>

#include "modgui/ihm.h"

namespace modlnk {
namespace {

// Modgui declares its functions with the types its own records have, while the table keeps
// the choice guide's opaque values (`IhmValue`) and its own integer widths. A call through
// a function pointer of another type is undefined, so each entry is a small function of
// the table's type that converts its arguments to Modgui's and calls the real function.
template <class To, class From> To passAs(From value)
{
    if constexpr (std::is_same_v<To, From>) {
        return value;
    } else if constexpr (std::is_pointer_v<To> && std::is_pointer_v<From>) {
        return reinterpret_cast<To>(const_cast<void*>(static_cast<const void*>(value)));
    } else if constexpr (std::is_pointer_v<To> || std::is_pointer_v<From>) {
        return reinterpret_cast<To>(value);
    } else {
        return static_cast<To>(value);
    }
}

template <class Function> struct Signature;
template <class R, class... P> struct Signature<R (*)(P...)> {
    using Parameters = std::tuple<P...>;
};

template <auto Real, class Slot> struct Adapter;
template <auto Real, class R, class... P> struct Adapter<Real, R (*)(P...)> {
    using RealParameters = typename Signature<decltype(Real)>::Parameters;
    static_assert(std::tuple_size_v<RealParameters> == sizeof...(P), "the table's entry and Modgui's function differ");

    static R call(P... arguments) { return callWith(std::index_sequence_for<P...>{}, arguments...); }

    template <std::size_t... I> static R callWith(std::index_sequence<I...>, P... arguments)
    {
        if constexpr (std::is_void_v<R>) {
            Real(passAs<std::tuple_element_t<I, RealParameters>>(arguments)...);
        } else {
            return static_cast<R>(Real(passAs<std::tuple_element_t<I, RealParameters>>(arguments)...));
        }
    }
};

IhmCalls bindIhm()
{
    IhmCalls t{};
#define MODLNK_BIND(f) t.f = &Adapter<&IHM_##f, decltype(t.f)>::call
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
