// What the Symlib tests share: a fresh library per test, symbols written as raw records
// (name, label, graphic) and the lines the library traces while a piece of code runs.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "foundation_testing.h"
#include "sketch/sketch.h"
#include "strtab/strtab.h"
#include "symlib/symlib.h"
#include "symlib_internal.h"

class LibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        library = BG_BibCreate();
        ASSERT_NE(library, 0);
    }
    void TearDown() override {
        if (library) {
            EXPECT_EQ(BG_BibDelete(&library), 0u);
        }
    }
    // A symbol record with a label atom and, when asked, an empty graphic block.
    DWORD addSymbol(const char* label, bool withGraphic) {
        DWORD id = 0;
        EXPECT_EQ(DM_RECCre(library, symlib::kSym, &id), 0);
        BYTE* r = static_cast<BYTE*>(DM_RECAdr(library, id));
        EXPECT_NE(r, nullptr);
        symlib::putWord(r + symlib::sym::kLabel, uint16_t(ST_AddStrTab(BG_BibStrTab(library), label)));
        r = static_cast<BYTE*>(DM_RECAdr(library, id));
        r[symlib::sym::kActive] = 1;
        if (withGraphic) symlib::putWord(r + symlib::sym::kGraphic, uint16_t(EG_VCompactInit()));
        DM_Unlock(library);
        return id;
    }
    // An attribute of type `type` with raw value `value`, on `parent` (a symbol, or none).
    DWORD addAttribute(const char* type, DWORD parent, DWORD value) {
        DWORD id = 0, typeId = DWORD(symlib::iBG_TypAttLoc(library, type));
        EXPECT_NE(typeId, 0u);
        EXPECT_EQ(DM_RECCre(library, symlib::kAtt, &id), 0);
        foundation::storeU32(static_cast<BYTE*>(DM_RECAdr(library, id)) + symlib::att::kValue, value);
        EXPECT_EQ(DM_RELAdd(library, symlib::kRelTatAtt, typeId, id), 0);
        if (parent) {
            EXPECT_EQ(DM_RELAdd(library, symlib::kRelSymAtt, parent, id), 0);
        }
        DWORD placement = 0;
        EXPECT_EQ(DM_RECCre(library, symlib::kPos, &placement), 0);
        EXPECT_EQ(DM_RELAdd(library, symlib::kRelAttPos, id, placement), 0);
        DM_Unlock(library);
        return id;
    }
    int table() const { return int(BG_BibStrTab(library)); }
    static std::string labelOf(WORD lib, DWORD id) {
        const BYTE* r = static_cast<const BYTE*>(DM_RECAdr(lib, id));
        char text[80] = "";
        if (r) ST_GetStrTab(BG_BibStrTab(lib), foundation::loadU16(r + symlib::sym::kLabel), sizeof text, text);
        return text;
    }
    static WORD graphicOf(WORD lib, DWORD id) {
        const BYTE* r = static_cast<const BYTE*>(DM_RECAdr(lib, id));
        return r ? foundation::loadU16(r + symlib::sym::kGraphic) : 0;
    }
    WORD library = 0;
};

// Everything the library traced while `run` ran.
template <class Run> std::string tracesOf(Run run) {
    foundation_testing::PrivateTraceSession session;
    ::testing::internal::CaptureStderr();
    run();
    return ::testing::internal::GetCapturedStderr();
}
