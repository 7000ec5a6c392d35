#include "drawdocs/doc_base.h"

#include "framework/trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A document whose abstract operations do nothing; its file step reads or writes a fixed
// text and answers what the test chose.
class PlainDocument : public CDocBas {
public:
    BOOL serializeResult = TRUE;
    int serializeCalls = 0;
    std::string read;

    BOOL Paint(HDC, RECT*, LPARAM) override { return TRUE; }
    BOOL New(RECT*, char*) override { return TRUE; }
    BOOL SerializeFile(HFILE file, int mode, RECT*) override {
        ++serializeCalls;
        if (mode == 0) {
            char buffer[64] = {};
            UINT got = _lread(file, buffer, sizeof buffer);
            read.assign(buffer, got);
        } else {
            _lwrite(file, "new drawing", 11);
        }
        return serializeResult;
    }
    BOOL IsSelectionEmpty() override { return TRUE; }
    BOOL EmptySelection(CPointArray*) override { return TRUE; }
    BOOL DeleteSelection(CPointArray*) override { return TRUE; }
    LONG DoSelection(int*, const RECT*, CPointArray*) override { return 0; }
    BOOL ResizeSelection(int*, int*, const POINT*, CPointArray*) override { return TRUE; }
    BOOL IsClipboardEmpty() override { return TRUE; }
    BOOL CopySelection(HDC) override { return TRUE; }
    BOOL ReadClipboard(LPARAM) override { return TRUE; }
    BOOL WriteSelection(LPARAM, LPARAM) override { return TRUE; }
    BOOL ReadGhost(LPARAM) override { return TRUE; }
    LONG AddGhost(const POINT*, CPointArray*) override { return 0; }
    BOOL GetSelectionArea(CPointArray*) override { return TRUE; }
    BOOL HitSelection(const POINT*) override { return FALSE; }
    LONG BuildSelectionGhost(const POINT*) override { return 0; }
    void BuildCornerGhost() override {}
    void GetGhostExtent(RECT*) override {}
    LONG GetSelectionRect(RECT*) override { return 0; }
    LONG GetResizeFrame(RECT*) override { return 0; }
    LONG DestroyGhost() override { return 0; }
    LONG DrawGhostAt(HDC, const POINT*) override { return 0; }
    void DrawResizeGhost(HDC, BOOL, const POINT*, const RECT*, const RECT*) override {}
};

class TraceWatch {
public:
    TraceWatch() {
        framework::SetTraceSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~TraceWatch() { framework::SetTraceSink(nullptr); }
    std::vector<std::string> lines;
};

TEST(DocumentBase, ClipRectangleIsNormalisedAndTraced) {
    TraceWatch watch;
    PlainDocument document;
    EXPECT_EQ(watch.lines, std::vector<std::string>{"SetDocClipRect(NULL)\n"});
    EXPECT_EQ(document.GetDocClipRect().left, -32700);
    EXPECT_EQ(document.GetDocClipRect().top, 32700);

    RECT turned{10, -5, 0, 20};
    EXPECT_TRUE(document.SetDocClipRect(&turned));
    const RECT& clip = document.GetDocClipRect();
    EXPECT_EQ(clip.left, 0);
    EXPECT_EQ(clip.right, 10);
    EXPECT_EQ(clip.bottom, -5);
    EXPECT_EQ(clip.top, 20);
    EXPECT_EQ(watch.lines.back(), "SetDocClipRect X(0 - 10) Y(-5 - 20)\n");
}

TEST(DocumentBase, AdjustPointClampsSnapsAndStepsBack) {
    struct Case {
        RECT clip;
        SIZE grid;
        POINT in;
        POINT out;
    };
    const Case cases[] = {
        {{0, 100, 100, 0}, {10, 10}, {55, 42}, {55, 42}},      // inside: unchanged, not snapped
        {{0, 100, 100, 0}, {10, 10}, {155, 42}, {100, 40}},    // clamped, then snapped on both axes
        {{0, 100, 100, 0}, {10, 10}, {-7, 42}, {0, 40}},
        {{0, 100, 100, 0}, {10, 30}, {55, 103}, {50, 90}},
        {{3, 100, 97, 0}, {10, 10}, {1, 50}, {10, 50}},        // snapped outside, stepped back in
        {{3, 100, 97, 0}, {10, 10}, {99, 50}, {90, 50}},
        {{3, 100, 97, 0}, {0, 0}, {1, 500}, {3, 100}},         // no grid: stays on the border
        {{-95, -3, -5, -97}, {10, 10}, {-100, -1}, {-90, -10}}, // truncation toward zero below 0
        {{-32700, 32700, 32700, -32700}, {7, 7}, {INT_MIN, INT_MAX}, {-32697, 32697}},
    };
    for (const Case& c : cases) {
        PlainDocument document;
        document.SetDocClipRect(&c.clip);
        document.SetGrid(c.grid.cx, c.grid.cy);
        POINT p = c.in;
        EXPECT_TRUE(document.AdjustPoint(&p));
        EXPECT_EQ(p.x, c.out.x) << c.in.x << "," << c.in.y;
        EXPECT_EQ(p.y, c.out.y) << c.in.x << "," << c.in.y;
    }
}

TEST(DocumentBase, SimpleStateAndRefusedNullArguments) {
    PlainDocument document;
    RECT work{-15000, 11000, 15000, -11000};
    EXPECT_TRUE(document.SetRectWork(&work));
    EXPECT_EQ(document.GetRectWork()->top, 11000);
    EXPECT_FALSE(document.SetRectWork(nullptr));
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(document.SetModified(TRUE));
    EXPECT_TRUE(document.IsModified());
    EXPECT_FALSE(document.AdjustPoint(nullptr));
    EXPECT_FALSE(document.Open(nullptr, nullptr, 0));
    EXPECT_FALSE(document.Save(nullptr, 0));
}

class DocumentFiles : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 ("drawdocs_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        path = (folder / "drawing.skt").string();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    void WriteOld() { std::ofstream(path, std::ios::binary) << "old drawing"; }
    std::string Content() const {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::path folder;
    std::string path;
};

TEST_F(DocumentFiles, OpenReadsThroughTheDocumentAndMissingFilesAreRefused) {
    PlainDocument document;
    EXPECT_FALSE(document.Open(nullptr, (folder / "missing.skt").string().c_str(), 0));
    EXPECT_EQ(document.serializeCalls, 0);
    WriteOld();
    RECT work{};
    EXPECT_TRUE(document.Open(&work, path.c_str(), 0));
    EXPECT_EQ(document.read, "old drawing");
    document.serializeResult = FALSE;
    EXPECT_FALSE(document.Open(&work, path.c_str(), 0));
}

TEST_F(DocumentFiles, SaveReplacesTheFileOnlyWhenTheWriteSucceeds) {
    WriteOld();
    PlainDocument document;
    document.serializeResult = FALSE;
    EXPECT_FALSE(document.Save(path.c_str(), 0));
    EXPECT_EQ(Content(), "old drawing");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    document.serializeResult = TRUE;
    EXPECT_TRUE(document.Save(path.c_str(), 0));
    EXPECT_EQ(Content(), "new drawing");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    EXPECT_FALSE(document.Save((folder / "no" / "such" / "folder.skt").string().c_str(), 0));
}

// What lies at "<name>.tmp" (where drawings were once written aside) belongs to someone
// else: a link there is not followed, a file there is not taken over, and the drawing
// stays a file of its own.
TEST_F(DocumentFiles, SaveLeavesALinkOrAFileAtTheOldAsideNameAlone) {
    const std::string other = (folder / "other.txt").string();
    const std::string oldAside = path + ".tmp";
    auto read = [](const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    struct Case {
        const char* what;
        std::function<void()> place;
    };
    const Case cases[] = {
        {"a link to another file", [&] { std::filesystem::create_symlink(other, oldAside); }},
        {"an unrelated file", [&] { std::ofstream(oldAside, std::ios::binary) << "unrelated"; }},
    };
    for (const Case& c : cases) {
        WriteOld();
        std::ofstream(other, std::ios::binary) << "someone else's";
        c.place();
        const bool link = std::filesystem::is_symlink(oldAside);
        const std::string before = read(oldAside);
        PlainDocument document;
        EXPECT_TRUE(document.Save(path.c_str(), 0)) << c.what;
        EXPECT_EQ(Content(), "new drawing") << c.what;
        EXPECT_FALSE(std::filesystem::is_symlink(path)) << c.what << ": the drawing became a link";
        EXPECT_EQ(std::filesystem::is_symlink(oldAside), link) << c.what;
        EXPECT_EQ(read(oldAside), before) << c.what;
        EXPECT_EQ(read(other), "someone else's") << c.what;
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"drawing.skt", "drawing.skt.tmp", "other.txt"}))
            << c.what << ": nothing left aside";
        std::filesystem::remove(oldAside);
    }
}

} // namespace

namespace {

class ResizingDocument : public PlainDocument {
public:
    void SetAnchor(POINT p) { m_ptAnchor = p; }
};

TEST(DocumentBase, ComputeResizeRectForEveryHandle) {
    struct Case {
        int handle;
        BOOL middle;
        POINT p;
        RECT expected;
        POINT fixed;
    };
    const RECT old{0, 100, 200, 0};
    const Case cases[] = {
        {8, FALSE, {100, 80}, {0, 100, 40, 80}, {0, 100}},       // proportions kept: w 100 -> 40
        {8 + 16, FALSE, {100, 80}, {0, 100, 40, 80}, {0, 100}},  // after the release: same handle
        {8, TRUE, {100, 80}, {0, 100, 100, 80}, {0, 100}},       // free
        {1, TRUE, {-50, 150}, {-50, 150, 200, 0}, {200, 0}},
        {1, TRUE, {300, 150}, {0, 150, 200, 0}, {200, 0}},       // past the right side: left stays
        {1, FALSE, {100, 90}, {100, 50, 200, 0}, {200, 0}},      // h 90 -> 50 for w 100
        {2, TRUE, {77, 130}, {0, 130, 200, 0}, {200, 0}},
        {3, TRUE, {260, -5}, {0, 100, 260, 0}, {0, 0}},          // below the bottom: top stays
        {3, FALSE, {301, 150}, {0, 150, 300, 0}, {0, 0}},        // w 301 > 150 * 2: w -> 300
        {3, FALSE, {301, 200}, {0, 151, 301, 0}, {0, 0}},        // h 301 / 2 = 150.5 -> 151 (half away from zero)
        {4, TRUE, {-20, 3}, {-20, 100, 200, 0}, {200, 0}},
        {5, TRUE, {220, 3}, {0, 100, 220, 0}, {0, 100}},
        {6, TRUE, {10, -40}, {10, 100, 200, -40}, {200, 100}},
        {6, FALSE, {-200, 50}, {100, 100, 200, 50}, {200, 100}}, // w 400 > 50 * 2: w -> 100, placed from the right
        {7, TRUE, {5, 120}, {0, 100, 200, 0}, {0, 100}},          // above the top: bottom stays
        {0, FALSE, {5, 5}, {0, 100, 200, 0}, {-1, -1}},           // no handle: nothing moves, no fixed point
    };
    for (const Case& c : cases) {
        ResizingDocument document;
        POINT p = c.p;
        POINT fixed{-1, -1};
        RECT out{};
        document.ComputeResizeRect(&p, &old, c.handle, c.middle, &fixed, &out, FALSE);
        EXPECT_EQ(out.left, c.expected.left) << c.handle << " " << c.p.x << "," << c.p.y;
        EXPECT_EQ(out.top, c.expected.top) << c.handle << " " << c.p.x << "," << c.p.y;
        EXPECT_EQ(out.right, c.expected.right) << c.handle << " " << c.p.x << "," << c.p.y;
        EXPECT_EQ(out.bottom, c.expected.bottom) << c.handle << " " << c.p.x << "," << c.p.y;
        EXPECT_EQ(fixed.x, c.fixed.x) << c.handle;
        EXPECT_EQ(fixed.y, c.fixed.y) << c.handle;
    }
}

TEST(DocumentBase, ResizeFromTheAnchorFollowsTheGrabbedHandleAndFlatRectanglesStayFree) {
    ResizingDocument document;
    const RECT old{0, 100, 200, 0};
    document.SetAnchor(POINT{197, 3}); // pressed 3 units beside handle 8
    POINT p{247, -47};
    RECT out{};
    POINT fixed{};
    document.ComputeResizeRect(&p, &old, 8, TRUE, &fixed, &out, TRUE);
    EXPECT_EQ(out.right, 250);
    EXPECT_EQ(out.bottom, -50);

    const RECT flat{0, 0, 200, 0};
    POINT q{100, -30};
    document.ComputeResizeRect(&q, &flat, 8, FALSE, &fixed, &out, FALSE);
    EXPECT_EQ(out.right, 100);
    EXPECT_EQ(out.bottom, -30);
}

} // namespace
