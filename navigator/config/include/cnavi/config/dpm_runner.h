// The motor-starter assistants' run loop: the assistant's answers become a numbered group of
// results, shown in the validation dialog and, once validated, added with the assistant's
// description to the caller's result list. In a plain consultation the assistant is offered
// again after each group; in configure mode the loop stops after one.
#pragma once

#include <windows.h>

class CConfigur;
class CListResult;

namespace cnavi {

// 1 when at least one group was validated and added to `results`, else 0.
int RunDPMAssistant(HWND parent, LPCSTR script, CListResult& results, CConfigur& settings);
// The same with the product form of the assistant.
int RunDPMProductAssistant(HWND parent, LPCSTR script, CListResult& results, CConfigur& settings);

} // namespace cnavi
