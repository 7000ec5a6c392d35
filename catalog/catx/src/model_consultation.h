// The task's model consultations as the exports run them.
#pragma once

#include "model_work.h"

#include <moddsp/result_records.h>

namespace catx {

// Frees the task's previous model work, marks a model consultation and starts a work for
// the model of the code.
ModelWork& BeginConsultation(CAdminTask& task, LPCSTR code, WORD model);
// The model of the first model entry of the previous result in the arrays (list of models
// and model block given) updated by the model logic and built into the same arrays; in
// symbol mode what does not come from the catalogue is kept before the new entries.
short UpdateModel(CAdminTask& task, HWND parent, LPCSTR heritKey, const CatxResultArrays& arrays);
// The task's result into the eight lists (the standard attributes of the model session
// after the maker lists): the maker result's status, or 300 when the eighth list does
// not fit.
short RepeatStdResult(CAdminTask& task, LPCSTR heritKey, const CatxResultArrays& arrays);
// One standard attribute of the model session as a 68-byte entry (choice 1).
void PutStdEntry(CatxStdAttrEntry& to, const ExtResStdAttr& from);

} // namespace catx
