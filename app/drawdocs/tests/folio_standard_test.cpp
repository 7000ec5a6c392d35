// The standard list of the sheet document: command codes and creation modes, the clip
// rectangle that keeps what is dragged inside the work rectangle, clicks that validate and
// go on, pulls, rotation, and the attributes of the selected symbol.
#include "drawdocs/symbol_palette_pick.h"
#include "folio_fixture.h"

#include <algorithm>
#include <cctype>

namespace {

using folio_test::LibraryFile;
using folio_test::SymbolId;

RECT StandardRect(WORD sheet) {
    RECT r{};
    FL_LstGetRct(sheet, 2, &r);
    return r;
}

bool Inside(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top <= outer.top &&
           inner.bottom >= outer.bottom;
}

TEST_F(FolioTest, CommandCodesCreateInTheirModes) {
    std::string upper = LibraryFile();
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    SetSelectedSymbol(LibraryFile(), SymbolId("SLAVE"));
    const char* file = LibraryFile().c_str();
    struct Case {
        WORD code;
        const char* library;
        BOOL answer;
        WORD mode;
    };
    const Case cases[] = {
        {63488, nullptr, TRUE, 1}, {63489, nullptr, TRUE, 1}, {63497, nullptr, TRUE, 7},
        {63498, nullptr, TRUE, 9}, {63490, nullptr, TRUE, 3}, {63493, nullptr, FALSE, 0},
        {63493, "missing.bib", FALSE, 0}, {63493, file, TRUE, 4}, {63494, nullptr, TRUE, 6},
        {63495, file, TRUE, 3},    {63491, file, FALSE, 0},   {63492, file, FALSE, 0},
        {63496, file, FALSE, 0},   {63487, file, FALSE, 0},   {63499, file, FALSE, 0},
    };
    for (const Case& c : cases) {
        WORD mode = 77;
        EXPECT_EQ(folio().CreateStandardObject(c.code, &mode, c.library), c.answer) << c.code;
        EXPECT_EQ(mode, c.mode) << c.code;
        EXPECT_EQ(folio().GetStandardState(), 0);
        folio().DestroyStandard();
    }
}

TEST_F(FolioTest, CreationClipsPointsToKeepTheListInside) {
    WORD mode = 0;
    ASSERT_TRUE(folio().CreateStandardObject(63489, &mode, nullptr));
    const RECT work = *folio().GetRectWork();
    const RECT list = StandardRect(sheet);
    const RECT clip = folio().GetDocClipRect();
    EXPECT_EQ(clip.left, work.left - list.left);
    EXPECT_EQ(clip.top, work.top - list.top);
    EXPECT_EQ(clip.right, work.right - list.right);
    EXPECT_EQ(clip.bottom, work.bottom - list.bottom);
    ASSERT_TRUE(folio().DestroyStandard());
    EXPECT_EQ(folio().GetDocClipRect().right, 32700);
}

TEST_F(FolioTest, SegmentClicksValidateAndStartTheNextAtTheEnd) {
    WORD mode = 0;
    ASSERT_TRUE(folio().CreateStandardObject(63489, &mode, nullptr));
    MoveTo(-3000, 0);
    ASSERT_TRUE(folio().DrawStandard(mode, canvas.dc()));
    CPointArray area;
    LONG result = -5;
    ASSERT_TRUE(folio().PushStandard(-3000, 0, &mode, &area, &result));
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(result, 1);
    const int before = Count(5);
    for (POINT p : {POINT{0, 0}, POINT{0, 3000}}) {
        MoveTo(p.x, p.y);
        folio().DrawStandard(mode, canvas.dc());
        ASSERT_TRUE(folio().PushStandard(p.x, p.y, &mode, &area, &result));
        EXPECT_EQ(mode, 2);
    }
    // Two segments inserted (and the one being dragged), the second from (0, 0).
    int inserted = 0;
    bool secondFromEnd = false;
    for (DWORD id = 0; (id = FL_FolRecNxt(sheet, 5, id)) != 0;) {
        if (FL_LstIsObjStd(sheet, id))
            continue;
        ++inserted;
        POINT a{}, b{};
        FL_FolGetSegExt(sheet, id, &a, &b);
        secondFromEnd |= (a.x == 0 && a.y == 0 && b.y == 3000) || (b.x == 0 && b.y == 0 && a.y == 3000);
    }
    EXPECT_GE(inserted - (before - 1), 2);
    EXPECT_TRUE(secondFromEnd);
    EXPECT_TRUE(folio().IsModified());
    EXPECT_GT(area.GetSize(), 0);
}

TEST_F(FolioTest, PushWithoutCreationAnswersNoResult) {
    WORD mode = 3;
    LONG result = 7;
    EXPECT_TRUE(folio().PushStandard(0, 0, &mode, nullptr, &result));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(mode, 3);
}

// The copy of a placed symbol stands at the click: dragged to the far corner, it stays
// inside the work rectangle.
TEST_F(FolioTest, SymbolCopiesStayInsideTheWorkRectangle) {
    SetSelectedSymbol(LibraryFile(), SymbolId("SLAVE"));
    WORD mode = 0;
    ASSERT_TRUE(folio().CreateStandardObject(63490, &mode, nullptr));
    ASSERT_EQ(mode, 3);
    MoveTo(5000, 5000);
    folio().DrawStandard(mode, canvas.dc());
    ASSERT_TRUE(folio().PushStandard(5000, 5000, &mode, nullptr, nullptr));
    EXPECT_EQ(mode, 3);
    EXPECT_EQ(Count(3), 3) << "the frame, the placed symbol and its copy";
    const RECT work = *folio().GetRectWork();
    for (POINT far : {POINT{100000, 100000}, POINT{-100000, -100000}}) {
        POINT p = far;
        folio().AdjustPoint(&p);
        FL_EdtStdNewMov(sheet, &p);
        EXPECT_TRUE(Inside(work, StandardRect(sheet))) << far.x;
    }
}

TEST_F(FolioTest, BlackBoxesAndTerminalsGoRound) {
    WORD mode = 0;
    ASSERT_TRUE(folio().CreateStandardObject(63493, &mode, LibraryFile().c_str()));
    ASSERT_EQ(mode, 4);
    ASSERT_TRUE(folio().PushStandard(1000, 1000, &mode, nullptr, nullptr));
    EXPECT_EQ(mode, 5);
    MoveTo(2000, -2000);
    folio().DrawStandard(mode, canvas.dc());
    ASSERT_TRUE(folio().PushStandard(2000, -2000, &mode, nullptr, nullptr));
    EXPECT_EQ(mode, 4);
    ASSERT_TRUE(folio().PushStandard(0, 0, &mode, nullptr, nullptr));
    ASSERT_EQ(mode, 5);
    MoveTo(-1000, 1000);
    ASSERT_TRUE(folio().PullStandard(&mode)) << "a new black box where the pointer is";
    EXPECT_EQ(mode, 4);
    EXPECT_FALSE(folio().PullStandard(&mode)) << "a pull in mode 4 is no continuation";
    EXPECT_EQ(mode, 0);
}

TEST_F(FolioTest, PullsContinueLinesAndRefuseOtherModes) {
    WORD mode = 0;
    ASSERT_TRUE(folio().CreateStandardObject(63497, &mode, nullptr));
    ASSERT_TRUE(folio().PushStandard(1000, 0, &mode, nullptr, nullptr));
    ASSERT_EQ(mode, 8);
    MoveTo(0, 0);
    EXPECT_TRUE(folio().PullStandard(&mode));
    EXPECT_EQ(mode, 7);
    mode = 99;
    EXPECT_FALSE(folio().PullStandard(&mode));
    EXPECT_EQ(mode, 0);
    EXPECT_FALSE(folio().DrawStandard(99, canvas.dc()));
}

TEST_F(FolioTest, RotationIsPendingOnlyForOneStandardEntity) {
    EXPECT_TRUE(folio().RotateStandard());
    EXPECT_EQ(folio().GetStandardState(), 0) << "an empty standard list";
    WORD mode = 0;
    ASSERT_TRUE(folio().CreateStandardObject(63495, &mode, LibraryFile().c_str()));
    ASSERT_TRUE(folio().RotateStandard());
    EXPECT_EQ(folio().GetStandardState(), 1);
    const RECT before = StandardRect(sheet);
    MoveTo(0, 0);
    ASSERT_TRUE(folio().DrawStandard(mode, canvas.dc()));
    EXPECT_EQ(folio().GetStandardState(), 0);
    (void)before;
}

// ---- attributes of the selected symbol ----

class FolioAttributes : public FolioTest {
protected:
    void SetUp() override {
        FolioTest::SetUp();
        symbol = Place("ALIM", POINT{0, 0});
        for (const char* name : {"REF", "COURANT", "TENSION"})
            ASSERT_GT(FL_EdtCreAtt(sheet, symbol, name, 0, nullptr), 0) << name;
        FL_LstSelPutObj(sheet, symbol, nullptr);
    }
    int Attributes() const {
        int n = 0;
        for (DWORD a = 0; (a = FL_FolAttNxt(sheet, symbol, a, nullptr)) != 0;)
            ++n;
        return n;
    }
    CStringArray names, values;
    CWordArray kinds, aspects;
    DWORD symbol = 0;
};

TEST_F(FolioAttributes, ReadsTheSymbolsAttributesAndAPicture) {
    HMETAFILE picture = nullptr;
    ASSERT_TRUE(folio().GetObjAttributes(&names, &values, &kinds, &aspects, nullptr, &picture));
    ASSERT_EQ(names.GetSize(), 3);
    EXPECT_STREQ(names.GetAt(0), "REF");
    EXPECT_EQ(kinds.GetAt(0), 1);
    EXPECT_EQ(kinds.GetAt(1), 2);
    EXPECT_EQ(kinds.GetAt(2), 3);
    EXPECT_STREQ(values.GetAt(2), "30.500000") << "the library default of a FLOAT, as %f";
    ASSERT_NE(picture, nullptr);
    DeleteMetaFile(picture);
    FL_LstSelRemove(sheet, nullptr);
    EXPECT_FALSE(folio().GetObjAttributes(&names, &values, &kinds, &aspects, nullptr, nullptr));
    EXPECT_EQ(names.GetSize() + values.GetSize() + kinds.GetSize() + aspects.GetSize(), 0);
}

TEST_F(FolioAttributes, WritesValuesCutsTextsAndCreatesTheMissing) {
    names.Add("REF");
    values.Add("ABCDEFGHIJKLMNOP");
    kinds.Add(1);
    aspects.Add(1);
    names.Add("COURANT");
    values.Add("17");
    kinds.Add(2);
    aspects.Add(0);
    CPointArray area;
    ASSERT_TRUE(folio().SetObjAttributes(&names, &values, &kinds, &aspects, &area));
    EXPECT_STREQ(values.GetAt(0), "ABCDEFGHIJKL") << "cut to the type's 12 characters";
    EXPECT_EQ(Attributes(), 2) << "TENSION deleted";
    EXPECT_TRUE(folio().IsModified());
    EXPECT_GT(area.GetSize(), 0);

    names.Add("TENSION");
    values.Add("24.5");
    kinds.Add(3);
    aspects.Add(2);
    ASSERT_TRUE(folio().SetObjAttributes(&names, &values, &kinds, &aspects, nullptr));
    EXPECT_EQ(Attributes(), 3) << "TENSION created again, hidden";
    CStringArray readNames, readValues;
    CWordArray readKinds, readAspects;
    ASSERT_TRUE(folio().GetObjAttributes(&readNames, &readValues, &readKinds, &readAspects, nullptr, nullptr));
    ASSERT_EQ(readNames.GetSize(), 3);
    for (int i = 0; i < readNames.GetSize(); ++i) {
        const CString name = readNames.GetAt(i);
        if (name == CString("REF"))
            EXPECT_STREQ(readValues.GetAt(i), "ABCDEFGHIJKL");
        else if (name == CString("COURANT"))
            EXPECT_STREQ(readValues.GetAt(i), "17");
        else if (name == CString("TENSION")) {
            EXPECT_STREQ(readValues.GetAt(i), "24.500000");
            EXPECT_EQ(readAspects.GetAt(i), 0);
        } else
            ADD_FAILURE() << name;
    }
}

TEST_F(FolioAttributes, AnEmptyListDeletesEveryAttribute) {
    ASSERT_TRUE(folio().SetObjAttributes(&names, &values, &kinds, &aspects, nullptr));
    EXPECT_EQ(Attributes(), 0);
}

// Lists shorter than the names are refused before anything changes.
TEST_F(FolioAttributes, ShortListsAreRefused) {
    names.Add("REF");
    names.Add("COURANT");
    values.Add("X");
    kinds.Add(1);
    kinds.Add(2);
    aspects.Add(1);
    aspects.Add(1);
    EXPECT_FALSE(folio().SetObjAttributes(&names, &values, &kinds, &aspects, nullptr));
    EXPECT_EQ(Attributes(), 3);
    values.Add("4");
    kinds.SetSize(1);
    EXPECT_FALSE(folio().SetObjAttributes(&names, &values, &kinds, &aspects, nullptr));
    EXPECT_EQ(Attributes(), 3);
}

} // namespace
