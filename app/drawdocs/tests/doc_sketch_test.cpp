#include "drawdocs/doc_sketch.h"

#include <sketch/sketch.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// A decor document with rectangles of 100 x 50 placed side by side.
class SketchDocument : public ::testing::Test {
protected:
    void SetUp() override {
        char title[64] = {};
        RECT work{};
        ASSERT_TRUE(document.New(&work, title));
        ASSERT_NE(document.GetSketch(), 0);
    }
    DWORD AddRectangle(LONG left, LONG bottom, BOOL select = TRUE, LONG width = 100, LONG height = 50) {
        RECT r{left, bottom + height, left + width, bottom};
        DWORD id = EG_CreateRectangle(document.GetSketch(), nullptr, &r, FALSE);
        EXPECT_NE(id, 0u);
        if (select)
            EG_SelectObject(document.GetSketch(), nullptr, id);
        return id;
    }
    int Objects() {
        int count = 0;
        for (DWORD id = 0; (id = EG_GetNextObject(document.GetSketch(), DWORD(-1), id)) != 0 && count < 1000;)
            ++count;
        return count;
    }
    CDocSketch document;
};

TEST_F(SketchDocument, NewGivesTheDecorWorkRectangleAndTitle) {
    RECT work{};
    char title[64] = {};
    EXPECT_TRUE(document.New(&work, title));
    EXPECT_EQ(std::string(title), "Nouveau d\xE9" "cor");
    EXPECT_EQ(work.left, -15000);
    EXPECT_EQ(work.top, 11000);
    EXPECT_EQ(work.right, 15000);
    EXPECT_EQ(work.bottom, -11000);
    EXPECT_EQ(document.GetRectWork()->top, 11000);
    EXPECT_TRUE(document.GetDecorVisible());
    EXPECT_TRUE(document.GetDecorActive());
}

TEST_F(SketchDocument, UndoTwiceRedoesAndAFailedOperationLeavesNothingToUndo) {
    AddRectangle(0, 0);
    AddRectangle(200, 0);
    ASSERT_EQ(Objects(), 2);
    EXPECT_FALSE(document.CanUndo());

    CPointArray area;
    EXPECT_TRUE(document.DeleteSelection(&area));
    EXPECT_EQ(Objects(), 0);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(area.GetSize(), 4); // the two rectangles before the deletion
    ASSERT_TRUE(document.CanUndo());

    CPointArray undone;
    EXPECT_TRUE(document.Undo(&undone));
    EXPECT_EQ(Objects(), 2);
    EXPECT_EQ(undone.GetSize(), 4); // the area of the deletion
    EXPECT_TRUE(document.Undo(nullptr));
    EXPECT_EQ(Objects(), 0);
    EXPECT_TRUE(document.Undo(nullptr));
    EXPECT_EQ(Objects(), 2);

    // Nested operations share the outermost snapshot; a failure removes it.
    EXPECT_EQ(document.BeginUndo(IDS_UNDO_MOVE), 1);
    EXPECT_EQ(document.BeginUndo(IDS_UNDO_DELETE), 2);
    EXPECT_EQ(document.EndUndo(TRUE, nullptr), 1);
    EXPECT_EQ(document.EndUndo(FALSE, nullptr), 0);
    EXPECT_EQ(document.EndUndo(TRUE, nullptr), 0);
    EXPECT_FALSE(document.CanUndo());
    EXPECT_FALSE(document.Undo(nullptr));
    char text[256] = "x";
    EXPECT_TRUE(document.GetUndoString(text));
    EXPECT_STREQ(text, "");
}

TEST_F(SketchDocument, UndoWithoutAnAreaOfItsOwnRepaintsTheWorkRectangle) {
    AddRectangle(0, 0);
    document.BeginUndo(IDS_UNDO_MODIFY);
    document.EndUndo(TRUE, nullptr);
    CPointArray area;
    EXPECT_TRUE(document.Undo(&area));
    ASSERT_EQ(area.GetSize(), 2);
    EXPECT_EQ(area.GetData()[0].x, -15000);
    EXPECT_EQ(area.GetData()[1].y, -11000);
    EXPECT_EQ(area.GetFlags().GetAt(0), 0);
}

TEST_F(SketchDocument, SelectionAreaGivesEachObjectUpTo29ThenTheWholeDrawing) {
    for (int i = 0; i < 29; ++i)
        AddRectangle(i * 150, 0);
    CPointArray few;
    EXPECT_TRUE(document.GetSelectionArea(&few));
    EXPECT_EQ(few.GetSize(), 58);
    EXPECT_NE(few.GetFlags().GetAt(28), 0); // the layer bits of the object
    AddRectangle(-5000, -3000);
    CPointArray many;
    EXPECT_TRUE(document.GetSelectionArea(&many));
    ASSERT_EQ(many.GetSize(), 2);
    EXPECT_LE(many.GetData()[0].x, -5000);
    EXPECT_GE(many.GetData()[1].x, 28 * 150 + 100);
    EXPECT_EQ(many.GetFlags().GetAt(0), 0);
    EXPECT_TRUE(document.GetSelectionArea(nullptr));
}

TEST_F(SketchDocument, RotationMustFitTheWorkRectangle) {
    struct Case {
        LONG left, bottom, width, height;
        BOOL fits;
    };
    const Case cases[] = {
        {-100, 11000 - 60 - 50, 200, 100, FALSE}, // centre 60 below the top: the turned height 200 passes it
        {-100, 0, 200, 100, TRUE},
        {15000 - 120, 0, 100, 300, FALSE},        // turned width 300 passes the right side
    };
    for (const Case& c : cases) {
        CDocSketch local;
        RECT work{};
        char title[64];
        local.New(&work, title);
        RECT r{c.left, c.bottom + c.height, c.left + c.width, c.bottom};
        DWORD id = EG_CreateRectangle(local.GetSketch(), nullptr, &r, FALSE);
        ASSERT_NE(id, 0u);
        EG_SelectObject(local.GetSketch(), nullptr, id);
        EXPECT_EQ(local.EnableRotation(), c.fits) << c.left << "," << c.bottom;
        RECT before{};
        local.GetSelectionRect(&before);
        EXPECT_TRUE(local.RotateSelection(nullptr));
        RECT after{};
        local.GetSelectionRect(&after);
        EXPECT_EQ(after.right - after.left == before.right - before.left, !c.fits) << c.left;
        EXPECT_EQ(local.CanUndo(), c.fits);
    }
    EXPECT_FALSE(document.EnableRotation()); // nothing selected
}

TEST_F(SketchDocument, SelectionCountsAndGroupingIsOneUndoStep) {
    AddRectangle(0, 0);
    EXPECT_FALSE(document.SelSketchMoreThan2());
    AddRectangle(200, 0);
    EXPECT_TRUE(document.SelSketchMoreThan2());
    EXPECT_TRUE(document.IsShapeSelected());
    EXPECT_FALSE(document.SelSketchHasOnlyGroups());

    DWORD group = document.GroupSelection(nullptr);
    ASSERT_NE(group, 0u);
    EXPECT_EQ(Objects(), 1);
    EXPECT_TRUE(document.SelSketchHasOnlyGroups());
    EXPECT_TRUE(document.IsShapeSelected()); // a group counts as a shape

    EXPECT_TRUE(document.Undo(nullptr));
    EXPECT_EQ(Objects(), 2);
    EXPECT_TRUE(document.Undo(nullptr));
    EXPECT_EQ(Objects(), 1);

    EXPECT_TRUE(document.SelectAll(nullptr));
    EXPECT_TRUE(document.UngroupSelection(nullptr));
    EXPECT_EQ(Objects(), 2);
}

TEST_F(SketchDocument, DecorSwitchesKeepVisibleAndActiveConsistent) {
    AddRectangle(0, 0);
    CPointArray area;
    EXPECT_TRUE(document.SetDecorVisible(FALSE, &area));
    EXPECT_FALSE(document.GetDecorVisible());
    EXPECT_FALSE(document.GetDecorActive());
    EXPECT_TRUE(document.IsSelectionEmpty());
    EXPECT_EQ(area.GetSize(), 2); // the work rectangle
    EXPECT_TRUE(document.Paint(nullptr, nullptr, 0)); // hidden: nothing drawn, still TRUE

    area.RemoveAll();
    EXPECT_TRUE(document.SetDecorActive(TRUE, &area));
    EXPECT_TRUE(document.GetDecorVisible());
    EXPECT_TRUE(document.GetDecorActive());
    EXPECT_EQ(area.GetSize(), 2);
}

class SketchFiles : public SketchDocument {
protected:
    void SetUp() override {
        SketchDocument::SetUp();
        folder = std::filesystem::temp_directory_path() /
                 ("drawdocs_sketch_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                  "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        path = (folder / "decor.skt").string();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string Content() const {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::path folder;
    std::string path;
};

TEST_F(SketchFiles, SaveAndOpenRoundTripTheDrawingAndItsWorkArea) {
    AddRectangle(1000, 2000);
    AddRectangle(-3000, -4000, FALSE);
    ASSERT_TRUE(document.Save(path.c_str(), 0));
    EXPECT_TRUE(document.IsSelectionEmpty()); // writing empties the selection

    CDocSketch opened;
    RECT work{};
    ASSERT_TRUE(opened.Open(&work, path.c_str(), 0));
    EXPECT_TRUE(opened.IsSelectionEmpty());
    EXPECT_EQ(work.left, -15000);
    EXPECT_EQ(work.top, 11000);
    EXPECT_EQ(work.right, 15000);
    EXPECT_EQ(work.bottom, -11000);
    EXPECT_EQ(opened.GetRectWork()->left, -15000);
    RECT contents{};
    EG_GetRectCompact(opened.GetSketch(), &contents);
    EXPECT_EQ(contents.left, -3000);
    EXPECT_EQ(contents.top, 2050);
}

TEST_F(SketchDocument, WorkRectangleMustBeProperAndHoldTheDrawing) {
    AddRectangle(-3000, -4000);
    struct Case {
        RECT rect;
        BOOL accepted;
    };
    const Case cases[] = {
        {{-5000, 5000, 5000, -5000}, TRUE},
        {{5000, 5000, -5000, -5000}, FALSE}, // left past right
        {{-5000, -5000, 5000, 5000}, FALSE}, // top below bottom
        {{-5000, 5000, -5000, -5000}, FALSE}, // no width
        {{0, 5000, 5000, 0}, FALSE},          // the rectangle would leave the object outside
    };
    for (const Case& c : cases) {
        EXPECT_EQ(document.SetRectWork(&c.rect), c.accepted) << c.rect.left << "," << c.rect.top;
        EXPECT_EQ(document.GetRectWork()->left, -5000);
    }
    EXPECT_FALSE(document.SetRectWork(nullptr));
}

TEST_F(SketchFiles, AFailedWriteKeepsTheOldFileAndAnUnreadableFileKeepsTheDrawing) {
    AddRectangle(0, 0);
    ASSERT_TRUE(document.Save(path.c_str(), 0));
    const std::string saved = Content();
    ASSERT_FALSE(saved.empty());

    AddRectangle(500, 0);
    ASSERT_TRUE(EG_ChangeEtdToCpt(document.GetSketch())); // the engine refuses to write this form
    EXPECT_FALSE(document.Save(path.c_str(), 0));
    EXPECT_EQ(Content(), saved);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    std::ofstream(path, std::ios::binary) << "not a drawing at all";
    CDocSketch other;
    WORD before = other.GetSketch();
    RECT work{1, 2, 3, 4};
    EXPECT_FALSE(other.Open(&work, path.c_str(), 0));
    EXPECT_EQ(other.GetSketch(), before);
    EXPECT_EQ(work.left, 1);
}

} // namespace
