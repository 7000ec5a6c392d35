// The choice guide's internal operations, under their own names; the exports are made of
// them. Each answers true for success; on failure nothing done before is undone.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "blobex/blobex.h"
#include "qryset/requete.h"

namespace modlnk {

// Resolves the standard attributes of the request, builds the external-logic state, starts
// the external logic (with the parent window when there is one), stores the first model's
// interactive flag in the session's current node and, when that flag is 0, advances the
// chain at once.
BUSPLAN_EXPORT bool StartExternalLogic(BLBXSESSION session, Requete* request, HWND parent);

// Validates the current model and moves to the next one of the chain: its first announced
// sub-model, else the next sibling of the nearest level that has one; models that need no
// user are passed over. `more` is 0 when the chain is finished, `depth` the new model's
// depth. False when the validation is refused (nothing changed) or the external logic has
// no next model (the candidate's level is dropped and the logic asked again). A loop, not
// a recursion: a long chain of models without user input runs in constant stack.
BUSPLAN_EXPORT bool AdvanceChain(BLBXSESSION session, DWORD& more, WORD& depth);

// Cancels the current model and goes back to its parent, over parents that need no user;
// `more` is 0 when the current model was the first. A loop, as AdvanceChain.
BUSPLAN_EXPORT bool StepBackChain(BLBXSESSION session, DWORD& more);

// Writes into the entry the id of the standard attribute value whose text equals the
// entry's value text; an entry that matches no value is left as it is.
BUSPLAN_EXPORT bool ResolveStandardAttribute(BLBXSESSION session, const char* code, StdAttrEntry& entry);

BUSPLAN_EXPORT bool CopyChoicesToRequest(BLBXSESSION session, Requete* request);
BUSPLAN_EXPORT bool CopyExternalResultToRequest(BLBXSESSION session, Requete* request);
// Adds the solutions a script asked for ("SOLUTION" "Caract" with the characteristic ids of
// "Car_Sol_Id") as solution entries "Car_Sol_Id0", "Car_Sol_Id1"...
BUSPLAN_EXPORT bool AddSolutionsToRequest(Requete* request);
// True when the session has no model UI or its quantity and functional name are valid.
BUSPLAN_EXPORT bool IsModelInputValid(BLBXSESSION session);

// The characteristic ids of a "Car_Sol_Id" value: its non-empty ";"-separated fields, each
// a decimal number of at most 65535 (blanks around it allowed). False for any other field.
BUSPLAN_EXPORT bool SolutionIds(const char* text, std::vector<WORD>& ids);
// "Car_Sol_Id" followed by n.
BUSPLAN_EXPORT std::string SolutionName(size_t n);

} // namespace modlnk
