// Small reads and writes of the choice guide and the request record that the motor-starter
// dialogs share: characteristic ids, current values, value texts and the rule entries that
// keep a model's current choices while another model's answers are applied.
#pragma once

#include <afx.h>

#include <vector>

#include "blobex/blobex.h"
#include "qryset/requete.h"

namespace cnavi {

// The ids of the session's characteristics in the choice guide's order; false on failure.
bool CaractIds(BLBXSESSION session, std::vector<WORD>& ids);

// The current value numbers of the session's model by characteristic id; false on failure.
struct CurrentValues {
    std::vector<WORD> ids;
    std::vector<WORD> values;
};
bool ReadCurrentValues(BLBXSESSION session, CurrentValues& current);

// The text of value `value` of characteristic `caract`; false when it is not listed.
bool ValueText(BLBXSESSION session, WORD caract, WORD value, CString& text);

// One rule entry per current value (kind 1, type 7): what the model has chosen stays.
std::vector<RegleEntry> CurrentValueRules(const CurrentValues& current);

// Replaces the session's rules by `rules`; false when the choice guide refuses.
bool ReplaceRules(BLBXSESSION session, const std::vector<RegleEntry>& rules);

// The request's model identity again with model position 3 (no Previous button); false
// when the request refuses.
bool SetAssistantModelPosition(Requete* request);

// A choice (id, value) of the session's model; false when the choice guide refuses.
bool ApplyChoice(BLBXSESSION session, WORD id, WORD value);

} // namespace cnavi
