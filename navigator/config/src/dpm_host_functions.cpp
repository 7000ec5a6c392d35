// The motor-starter assistants' host functions and shared values (see dpm_host_functions.h).
#include "cnavi/config/dpm_host_functions.h"

#include <cstring>

#include "qryset/qryset.h"
#include "host_function_entry.h"

namespace cnavi {

namespace {

WORD g_serieD = 0;
WORD g_classe20 = 0;
DPMRunningScript g_running;
bool g_hasRunning = false;

// A getter of one double: with one argument it copies the value into its own result,
// otherwise it answers the value it answered last (0.0 before the first call).
template <double DPMValues::*member>
void* getValue(WORD count, void**)
{
    static double result = 0.0;
    if (count == 1) result = DPMSharedValues().*member;
    return &result;
}

// Setters take a 32-bit value they do not use, then the 16-bit flag.
template <WORD* flag>
void* setFlag(WORD count, void** arguments)
{
    static WORD result = 0;
    if (count == 2 && arguments != nullptr && arguments[1] != nullptr) *flag = *static_cast<const WORD*>(arguments[1]);
    return &result;
}

// True when the running script holds the request in a request variable.
bool scriptHolds(const Requete* request)
{
    ScxRequestList list{};
    if (SCX_ReqGet(g_running.engine, g_running.script, &list) != SCX_OK) return false;
    bool held = false;
    for (WORD i = 0; i < list.count && list.items != nullptr; ++i) held = held || list.items[i].request == request;
    SCX_ReqFree(g_running.engine, &list);
    return held;
}

bool assistantOwns(const Requete* request)
{
    for (Requete* const* own : g_running.ownRequests)
        if (own != nullptr && *own == request) return true;
    return false;
}

// The argument is the request record itself. A request neither the script nor the
// assistant holds is left alone: the script cannot hand the host an address of its choice.
void* removeRules(WORD count, void** arguments)
{
    static WORD result = 0;
    if (count != 1 || arguments == nullptr || !g_hasRunning) return &result;
    auto* request = static_cast<Requete*>(arguments[0]);
    if (request != nullptr && (assistantOwns(request) || scriptHolds(request))) QREQ_RemoveReglesValCaract(request);
    return &result;
}

} // namespace

DPMValues& DPMSharedValues()
{
    static DPMValues values;
    return values;
}

WORD DPMGetSerieD() { return g_serieD; }
WORD DPMGetClasse20() { return g_classe20; }
void DPMSetSerieD(WORD flag) { g_serieD = flag; }
void DPMSetClasse20(WORD flag) { g_classe20 = flag; }

void DPMSetRunningScript(const DPMRunningScript* running)
{
    g_hasRunning = running != nullptr;
    g_running = running != nullptr ? *running : DPMRunningScript{};
}

const HostFunctionTable* DPMAssistHostTable()
{
    static const HostFunctionTable table[kDPMHostFunctionCount + 1] = {
        hostFunctionEntry(SCX_RETURN_DOUBLE, "#DEPARTMGetCalibreAssist", getValue<&DPMValues::assistRating>),
        hostFunctionEntry(SCX_RETURN_DOUBLE, "#DEPARTMGetPuissanceAssist", getValue<&DPMValues::assistPower>),
        hostFunctionEntry(SCX_RETURN_NONE, "#DEPARTMRemoveRules", removeRules),
        hostFunctionEntry(SCX_RETURN_INT16, "#DEPARTMSerieD", setFlag<&g_serieD>),
        hostFunctionEntry(SCX_RETURN_INT16, "#DEPARTMSetClasse20", setFlag<&g_classe20>),
        hostFunctionEntry(SCX_RETURN_DOUBLE, "#DEPARTMGetTensionAssist", getValue<&DPMValues::assistVoltage>),
        HostFunctionTable{},
    };
    return table;
}

const HostFunctionTable* DPMProductHostTable()
{
    static const HostFunctionTable table[kDPMHostFunctionCount + 1] = {
        hostFunctionEntry(SCX_RETURN_DOUBLE, "#DEPARTMGetCalibreProduit", getValue<&DPMValues::productRating>),
        hostFunctionEntry(SCX_RETURN_NONE, "#DEPARTMRemoveRules", removeRules),
        hostFunctionEntry(SCX_RETURN_INT16, "#DEPARTMSerieD", setFlag<&g_serieD>),
        hostFunctionEntry(SCX_RETURN_INT16, "#DEPARTMSetClasse20", setFlag<&g_classe20>),
        hostFunctionEntry(SCX_RETURN_DOUBLE, "#DEPARTMGetTensionProduit", getValue<&DPMValues::productVoltage>),
        hostFunctionEntry(SCX_RETURN_DOUBLE, "#DEPARTMGetPuissanceProduit", getValue<&DPMValues::productPower>),
        HostFunctionTable{},
    };
    return table;
}

} // namespace cnavi
