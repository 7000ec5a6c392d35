// The navigator library's exports the main program calls, as one table: the program
// loads the library by name and takes them by their fixed ordinals (by name when the
// library has no ordinal table); tests put a table of their own in its place. Without the
// library, opening a session answers -1 and every call on a session answers -4 (no such
// session), as the library itself answers for a session that does not exist.
#pragma once

#include <windows.h>

struct NavigatorCalls {
    LONG (*Open)();
    LONG (*Close)(LONG session);
    LONG (*SetTask)(LONG session, LPCSTR task);
    LONG (*SetUseFctLabel)(LONG session, LONG use);
    LONG (*SetQtyVis)(LONG session, LONG mode);
    LONG (*SetUseValidation)(LONG session, LONG use);
    LONG (*EraseCurrentConsultationList)(LONG session);
    LONG (*SetUseStandard)(LONG session, LONG use);
    LONG (*SetStdAttr)(LONG session, LONG_PTR records, LONG count);
    LONG (*SetContext)(LONG session, LPCSTR context, LONG flag);
    LONG (*Configure)(LONG session, LPCSTR market, LPCSTR dialogText, LPCSTR settingsText);
    LONG (*GetContext)(LONG session, LPSTR buffer);
    LONG (*GetResFile)(LONG session, LPCSTR path);
};

namespace views {
// The table in force: the one a test set, else the library's (loaded on first use).
const NavigatorCalls& Navigateur();
// A test's table (not owned); null: back to the library's.
void SetNavigateur(const NavigatorCalls* calls);
}  // namespace views
