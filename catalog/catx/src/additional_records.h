// The records the additional catalogue needs to open a catalogue of the task's list: the
// open record and the records of its article bases, with their folders of task and log
// files made under the settings file's task-file folder.
#pragma once

#include "catx/admin_task.h"

#include <xtra/xtra.h>

namespace catx {

// Room for article base records; the additional catalogue reads the first.
constexpr WORD additionalBaseRoom = 10;

struct AdditionalOpenRecords {
    XtraOpenRecord open{};
    XtraArticleBaseRecord bases[additionalBaseRoom]{};
    WORD baseCount = 0;
    // The base records to hand on: null when there is none.
    const XtraArticleBaseRecord* basesOrNull() const { return baseCount != 0 ? bases : nullptr; }
};

// Fills the records of the additional catalogue `code`: 0, -320 (no database file or a
// folder that does not fit its field), -501 (not an additional catalogue of the list),
// -900 (no catalogue list), -901 (a work folder cannot be made or does not fit).
short buildAdditionalRecords(CAdminTask& task, LPCSTR code, AdditionalOpenRecords& records);

} // namespace catx
