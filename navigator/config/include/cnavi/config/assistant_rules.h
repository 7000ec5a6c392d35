// What the motor-starter assistants read beside their script: the inheritance files that turn
// an assistant model's chosen values into criteria of the selection tables, the choices that
// describe a group, and the range rules that keep only the values of a characteristic lying
// inside a number range.
#pragma once

#include <afx.h>
#include <afxcoll.h>

#include "blobex/blobex.h"
#include "cnavi/config/selection_tables.h"
#include "qryset/requete.h"

namespace cnavi {

// Operator codes of the inheritance files' "OPE" keys: "OP_EGAL" 1, "OP_INF" 16,
// "OP_INFEG" 17, "OP_SUP" 32, "OP_SUPEG" 33, "OP_DIFF" 48; any other text 1.
WORD HeritOperatorCode(LPCSTR text);

// Maps the request's chosen values to criteria through section `section` of the inheritance
// file named by the request's "FILE_HERIT" (in "HERIT\" beside `path`). 1 when done or when
// the request names no inheritance file (a name with a folder part or ".." counts as a file
// that is not there); 0 when an attribute or its characteristic is missing, or when the
// characteristic's position is not one of the model's.
int MapAttributesFromHerit(Requete* request, CriteriaList* criteria, LPCSTR path, LPCSTR section);

// Appends the text and current value text of the session's characteristics (only the
// positions "CHOIX_MEM" lists, when the request has it) and counts them in `count`. 1, or 0
// when the choice guide fails.
int CollectCurrentChoices(BLBXSESSION session, Requete* request, CStringArray& caractTexts, CStringArray& valueTexts,
                          int& count);

// Range rules of kind 1, type 9: values of `lowCaract` above x and values of `highCaract`
// below x are ruled out (`lowCaract` 0: none).
void AddRangeRulesMinMax(BLBXSESSION session, double x, WORD lowCaract, WORD highCaract);
// Values of `caract` below `low` or above `high` are ruled out.
void AddRangeRules(BLBXSESSION session, double low, double high, WORD caract);

// The number of a value text that is one ("2,5": the first comma reads as a point); false
// for "-" and for a text that does not start with a number, which no range rule concerns.
bool ValueTextNumber(LPCSTR text, double& value);

} // namespace cnavi
