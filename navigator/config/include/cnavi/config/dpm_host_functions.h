// What the motor-starter assistants share with their catalogue script: the module-wide
// ratings, powers and voltages the dialogs keep up to date, the series-D and class-20 flags
// the script sets, and the two host-function tables ("...Assist" for the assistant dialog,
// "...Produit" for the product dialog). One motor-starter assistant runs at a time.
//
// Host-function table entry (scx/scx.h, 49 bytes in this build), the tables ending with an
// all-zero entry:
//   offset  size  meaning
//   0       1     return type: 0 none, 3 double, 5 16-bit integer
//   1       40    name, zero-padded
//   41      8     the function
#pragma once

#include <windows.h>

#include "qryset/requete.h"
#include "scx/scx.h"

namespace cnavi {

// The values the dialogs hand to the script through the getters.
struct DPMValues {
    double assistRating = 0.0;
    double assistPower = 0.0;
    double assistVoltage = 0.0;
    double productRating = 0.0;
    double productPower = 0.0;
    double productVoltage = 0.0;
};
DPMValues& DPMSharedValues();

// The flags the script sets ("#DEPARTMSerieD", "#DEPARTMSetClasse20") and the final
// selection reads.
WORD DPMGetSerieD();
WORD DPMGetClasse20();
void DPMSetSerieD(WORD flag);
void DPMSetClasse20(WORD flag);

// The tables handed to SCX_ScriptInit, each of six functions and the end entry.
constexpr int kDPMHostFunctionCount = 6;
const HostFunctionTable* DPMAssistHostTable();
const HostFunctionTable* DPMProductHostTable();

// The running assistant, for "#DEPARTMRemoveRules": it removes the rules of a request only
// when the running script holds it in one of its request variables (SCX_ReqGet) or when it
// is one of the assistant's own requests (the variables registered here). The assistant
// registers itself while its script is loaded and withdraws before it goes.
struct DPMRunningScript {
    SCXENGINE engine = 0;
    SCXSCRIPT script = 0;
    Requete* const* ownRequests[4] = {};
};
void DPMSetRunningScript(const DPMRunningScript* running);

} // namespace cnavi
