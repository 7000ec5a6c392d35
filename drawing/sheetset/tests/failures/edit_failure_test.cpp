// Edits of a folio that edits a symbol of its own library, running out of memory. This
// program puts its own `_MEM_Alloc` and `_MEM_ReAlloc` in front of the memory guard's (the
// libraries find the program's definitions first), so that each allocation of the edit
// fails in turn: an edit that fails must leave the folio, its library and their strings as
// they were. One allocation fails, not every one from it on, since putting back needs
// memory of its own. (Most of what these edits allocate is the copies they keep; their
// own steps mostly fit in the blocks already there.)
#include <dlfcn.h>

#include "edited_symbol_fixture.h"
#include "memguard/memguard.h"

using namespace edited_symbol;

namespace {

// Allocations made since the edit began; the one that fails (from 0), -1 for none.
bool counting = false;
long allocations = 0, failing = -1;

bool allocationRefused() { return counting && allocations++ == failing; }

} // namespace

extern "C" HGLOBAL _MEM_Alloc(UINT flags, DWORD bytes, const char* file, int line) {
    static auto next = reinterpret_cast<decltype(&_MEM_Alloc)>(dlsym(RTLD_NEXT, "_MEM_Alloc"));
    return allocationRefused() ? nullptr : next(flags, bytes, file, line);
}

extern "C" HGLOBAL _MEM_ReAlloc(HGLOBAL h, DWORD bytes, UINT flags, const char* file, int line) {
    static auto next = reinterpret_cast<decltype(&_MEM_ReAlloc)>(dlsym(RTLD_NEXT, "_MEM_ReAlloc"));
    return allocationRefused() ? nullptr : next(h, bytes, flags, file, line);
}

namespace {

class EditFailureTest : public EditedSymbolTest {
protected:
    // A fresh folio, prepared for edit `index`; the edit.
    Edit prepared(size_t index) {
        TearDown();
        library = 0;
        SetUp();
        Edit edit = edits()[index];
        edit.prepare();
        return edit;
    }
    // The edit run with allocation `fail` failing (-1: none); true when it failed.
    bool runFailing(const Edit& edit, long fail) {
        counting = true, allocations = 0, failing = fail;
        bool failed = false;
        tracesOf([&] { failed = edit.run(); });
        counting = false;
        return failed;
    }
    std::string everything() { return zoneImage(own) + "\nstrings:\n" + stringsImage() + folioImage(); }
};

} // namespace

TEST_F(EditFailureTest, AnEditThatRunsOutOfMemoryLeavesEverythingAsItWas) {
    foundation_testing::MessageBoxRecorder boxes;
    for (size_t i = 0; i < edits().size(); ++i) {
        Edit edit = prepared(i);
        SCOPED_TRACE(edit.name);
        if (runFailing(edit, -1)) continue; // an edit that fails anyway
        const long made = allocations;
        int struck = 0;
        for (long fail = 0; fail < made; ++fail) {
            edit = prepared(i);
            const std::string before = everything();
            if (!runFailing(edit, fail)) continue;
            ++struck;
            ASSERT_EQ(everything(), before) << "allocation " << fail << " of " << made << " failed";
        }
        EXPECT_GT(struck, 0) << made << " allocations";
    }
}
