// What the topology sheet's tests share: the sample topology library written into the
// test's own folder, a topology sheet over the real sheet library, elements placed through
// the AS-i symbol tool and the drop as the topology view drives them, cables, the drawing
// documents' canvas (mapped like a view) painted with a sheet, and a main window whose
// active child frame notes every "#DataMiseAJour".
#pragma once

#include "network/asi_data.h"
#include "network/topology_document.h"

#include "framework/frame_messages.h"

#include "../../drawdocs/tests/view_canvas.h"

#include <sample_library.h>
#include <sheetset/sheetset.h>
#include <sketch/sketch.h>
#include <symlib/symlib.h>

#include <afxwin.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace topologytest {

constexpr DWORD kPlace = 0x2000;

// The drawing documents' canvas, painted with a document and counted by rows.
class SheetCanvas : public Canvas {
public:
    void Paint(CDocBas& document) {
        RECT device{0, 0, kSize, kSize};
        document.Paint(dc(), &device, 0);
    }
    // The pixels of the rows of logical y from `low` to `high` that have the colour.
    int CountInRows(LONG low, LONG high, COLORREF colour) const {
        const std::vector<BYTE> bits = Pixels(); // the bottom row first
        int count = 0;
        for (int row = std::max(0, kSize / 2 - int(high) / 10); row <= std::min(kSize - 1, kSize / 2 - int(low) / 10); ++row)
            for (int column = 0; column < kSize; ++column) {
                const BYTE* p = &bits[(size_t(kSize - 1 - row) * kSize + size_t(column)) * 4];
                if (RGB(p[2], p[1], p[0]) == colour)
                    ++count;
            }
        return count;
    }
};

// A child frame that notes every "#DataMiseAJour" it is sent with its code and object.
class CCadreNotant : public CMDIChildWnd {
public:
    std::vector<std::pair<WPARAM, LPARAM>> notices;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == framework::msgDataMiseAJour) {
            notices.emplace_back(wParam, lParam);
            return 0x10000;
        }
        return CMDIChildWnd::WindowProc(message, wParam, lParam);
    }
};

// The main window is made once for the whole program; the application it is the main
// window of is each test's own (see TopologyTest), so that no application outlives its test
// and a later fixture that makes its own does not take the main window's away.
inline CMDIFrameWnd& MainFrame() {
    static CMDIFrameWnd* frame = [] {
        auto* made = new CMDIFrameWnd;
        made->Create(nullptr, "Essai");
        return made;
    }();
    return *frame;
}

class TopologyTest : public ::testing::Test {
protected:
    // The sample topology library, its attributes made mandatory and shown so that the sheet
    // library gives every new symbol its own visible "NOMFON" and "TYPFAM" attributes, as
    // the program's libraries do.
    static bool WriteLibrary(const std::string& path) {
        WORD library = symlib_samples::buildTopologyLibrary();
        if (library == 0)
            return false;
        for (DWORD symbol = 0; (symbol = BG_SymGetNxt(library, symbol)) != 0;)
            for (DWORD attribute = 0; (attribute = BG_AttGetNxt(library, symbol, attribute)) != 0;) {
                BYTE bits = 0;
                DWORD style = 0;
                BG_AttGetDef(library, attribute, nullptr, nullptr, &bits, &style);
                bits |= 2 | 4 | 8;
                BG_AttModify(library, attribute, &bits, style);
            }
        const bool saved = BG_BibFicSav(library, path.c_str(), 0) == 0;
        BG_BibDelete(&library);
        return saved;
    }

    void SetUp() override {
        if (AfxGetApp() == nullptr)
            app = std::make_unique<CWinApp>("Essai");
        AfxGetApp()->m_pMainWnd = &MainFrame();
        resources = ::LoadLibrary(BPRES_LIBRARY);
        ASSERT_NE(resources, nullptr);
        AfxSetResourceHandle(resources);
        folder = std::filesystem::path(testing::TempDir()) /
                 (std::string("topo_") + testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(WriteLibrary((folder / kLibrary).string()));
        document = std::make_unique<CAsiDocFolio>();
        char title[256] = {};
        RECT work{};
        ASSERT_TRUE(document->New(&work, title));
        newTitle = title;
        sheet = document->GetFolio();
        ASSERT_NE(sheet, 0);
        CAsiDocFolio::SetDataAPlacer(nullptr);
    }
    void TearDown() override {
        document.reset();
        if (child != nullptr)
            child->DestroyWindow();
        CAsiDocFolio::SetDataAPlacer(nullptr);
        CAsiDocFolio::SetSymboleAPlacer("", "", "", "");
        for (CAsiData* element : elements)
            delete element;
        AfxSetResourceHandle(::GetModuleHandle(nullptr));
        if (resources != nullptr)
            ::FreeLibrary(resources);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        if (AfxGetApp() != nullptr)
            AfxGetApp()->m_pMainWnd = nullptr;
        app.reset();
    }

    CAsiData* Element(WORD type = kTypeEsclave) {
        elements.push_back(new CAsiData(type));
        return elements.back();
    }
    // The element's symbol made by the AS-i symbol tool, dragged to the point and dropped;
    // its UID (the element's), -1 when the tool refused it.
    LONG Place(CAsiData* element, const char* symbol, POINT at, const char* text = "") {
        CAsiDocFolio::SetSymboleAPlacer(folder.string().c_str(), kLibrary, symbol, text);
        CAsiDocFolio::SetDataAPlacer(element);
        WORD mode = 0;
        if (!document->CreateStandardObject(0xF802, &mode, nullptr))
            return -1;
        EXPECT_EQ(mode, 3);
        FL_EdtStdNewMov(sheet, &at);
        LONG result = 0;
        EXPECT_TRUE(document->PushStandard(at.x, at.y, &mode, nullptr, &result));
        EXPECT_EQ(result, 1);
        document->DestroyStandard();
        FL_LstSelRemove(sheet, nullptr);
        return element != nullptr ? element->m_nPositionTopo : 0;
    }
    // A cable segment drawn after the tool of the code was chosen; its entity.
    DWORD Cable(WORD tool, POINT a, POINT b) {
        WORD mode = 0;
        EXPECT_TRUE(document->CreateStandardObject(tool, &mode, nullptr));
        EXPECT_EQ(mode, 7);
        document->DestroyStandard();
        return Wire(a, b);
    }
    DWORD Wire(POINT a, POINT b) {
        const DWORD first = FL_EdtCrePt1Seg(sheet, 1, &a);
        EXPECT_NE(first, 0u);
        EXPECT_NE(FL_EdtCrePt2Seg(sheet, &b), 0u);
        RECT placed{};
        int accepted = 0;
        EXPECT_LE(FL_EdtValid_New(sheet, &placed, &accepted), 0);
        FL_LstSelRemove(sheet, nullptr);
        return LastOf(5);
    }
    DWORD LastOf(DWORD kind) const {
        DWORD last = 0;
        for (DWORD id = 0; (id = FL_FolRecNxt(sheet, kind, id)) != 0;)
            last = id;
        return last;
    }
    int Count(DWORD kind) const {
        int n = 0;
        for (DWORD id = 0; (id = FL_FolRecNxt(sheet, kind, id)) != 0 && n < 100000;)
            ++n;
        return n;
    }
    // The symbol entity of a UID, 0 when the sheet has none.
    DWORD SymbolOf(LONG uid) const {
        DWORD object = 0, entity = 0;
        return FL_FolLocateUID(sheet, DWORD(uid), &object, &entity) == 0 ? entity : 0;
    }
    // The texts of the symbol's "TYPFAM" attributes.
    std::vector<std::string> Typfams(DWORD symbol) const {
        std::vector<std::string> texts;
        char name[16] = {};
        for (DWORD a = 0; (a = FL_FolAttNxt(sheet, symbol, a, name)) != 0;) {
            if (std::strcmp(name, "TYPFAM") != 0)
                continue;
            char value[256] = {};
            FL_FolAttGetStr(sheet, nullptr, a, nullptr, nullptr, value);
            texts.emplace_back(value);
        }
        return texts;
    }
    DWORD Attribute(DWORD symbol, const char* wanted) const {
        char name[16] = {};
        for (DWORD a = 0; (a = FL_FolAttNxt(sheet, symbol, a, name)) != 0;)
            if (std::strcmp(name, wanted) == 0)
                return a;
        return 0;
    }
    RECT HeaderRect(DWORD entity) const {
        BYTE bytes[26] = {};
        FL_FolGetEntet(sheet, entity, sizeof bytes, bytes);
        RECT r;
        std::memcpy(&r, bytes, sizeof r);
        return r;
    }
    CCadreNotant* OpenChildFrame() {
        CMDIFrameWnd& frame = MainFrame();
        auto* made = new CCadreNotant;
        EXPECT_TRUE(made->Create(nullptr, "Topologie", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                 CFrameWnd::rectDefault, &frame));
        frame.MDIActivate(made);
        child = made;
        return made;
    }
    // A symbol of the sample AS-i library (whose slave turns), placed without element.
    DWORD PlaceAsi(const char* name, POINT at) {
        const std::string file = Path("asi.bib");
        if (!std::filesystem::exists(file)) {
            EXPECT_TRUE(symlib_samples::writeAsiLibrary(file.c_str()));
        }
        WORD library = BG_BibFicRst(file.c_str(), 0, nullptr);
        const DWORD symbol = FL_EdtCreSym(sheet, library, name, 0, &at);
        BG_BibDelete(&library);
        RECT placed{};
        int accepted = 0;
        FL_EdtValid_New(sheet, &placed, &accepted);
        FL_LstSelRemove(sheet, nullptr);
        EXPECT_NE(symbol, 0u) << name;
        return LastOf(3);
    }
    std::string Path(const char* name) const { return (folder / name).string(); }
    // The document saved into a file of the test's folder; the file's path.
    std::string Save(CAsiDocFolio& saved, const char* name) {
        const std::string path = Path(name);
        EXPECT_TRUE(saved.Save(path.c_str(), 0));
        return path;
    }
    BOOL Load(CAsiDocFolio& loaded, const std::string& path) { return loaded.Open(nullptr, path.c_str(), 0); }

    static constexpr const char* kLibrary = "topo.bib";
    std::unique_ptr<CWinApp> app; // when the process had none
    HINSTANCE resources = nullptr;
    std::filesystem::path folder;
    std::unique_ptr<CAsiDocFolio> document;
    std::string newTitle;
    WORD sheet = 0;
    std::vector<CAsiData*> elements;
    CMDIChildWnd* child = nullptr;
};

} // namespace topologytest
