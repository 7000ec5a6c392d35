// What the main view starts for documents, films and guides: a program and its arguments
// apart, through the starter in place (a recording one here), never from a name that leaves
// its folder.
#include "pane_fixture.h"

#include "cnavi/list_mm_hier.h"

namespace {

class ProgramLaunch : public PaneTest {
protected:
    void SetUp() override
    {
        PaneTest::SetUp();
        boxes.clear();
        previousHook = win32SetMessageBoxHook(&ProgramLaunch::recordBox);
    }
    void TearDown() override
    {
        win32SetMessageBoxHook(previousHook);
        PaneTest::TearDown();
    }
    static int recordBox(HWND, LPCSTR text, LPCSTR, UINT)
    {
        boxes.emplace_back(text != nullptr ? text : "");
        return IDOK;
    }
    static inline std::vector<std::string> boxes;
    MessageBoxHook previousHook = nullptr;
};

TEST_F(ProgramLaunch, DataSheetsWithAndWithoutPage)
{
    createPanes("[READERS]\nPDF=reader.exe\nDIRECT_PDF=DIRECT.EXE\n");
    setting("PATH", "PDF", "C:\\DOCS\\");
    struct Case {
        std::string text, started;
    };
    const Case cases[] = {
        // The first '-' only becomes '_'; the text ends before a character 0xA4.
        {"AB-12-3\xA4more", "reader.exe [file C:\\DOCS\\AB_12-3]"},
        // With 0xA7 the page follows; reader and path in lower case.
        {"DOC\xA7" "3", "direct.exe [-F] [file c:\\docs\\doc.pdf] [-P] [3]"},
        {"DOC\xA7" "12.PDF", "direct.exe [-F] [file c:\\docs\\doc.pdf] [-P] [12]"},
    };
    for (const Case& c : cases) {
        started().clear();
        mainView().OpenPdf(c.text.c_str());
        pump();
        ASSERT_EQ(started().size(), 1u) << c.text;
        EXPECT_EQ(started()[0], c.started);
        EXPECT_TRUE(mainView().GetPendingLaunch().IsEmpty());
    }
}

TEST_F(ProgramLaunch, NamesThatLeaveTheirFolderStartNothing)
{
    createPanes("[READERS]\nPDF=reader.exe\n");
    setting("PATH", "PDF", "C:\\DOCS\\");
    for (const char* name : {"..\\SECRET.PDF", "SUB\\A.PDF", "D:A.PDF", "a/b.pdf", ".."}) {
        started().clear();
        mainView().OpenPdf(name);
        pump();
        EXPECT_TRUE(started().empty()) << name;
    }
}

TEST_F(ProgramLaunch, AProgramThatDoesNotStartIsReportedWithItsArguments)
{
    createPanes("[READERS]\nPDF=reader.exe\n");
    startAnswer() = 2;
    mainView().OpenPdf("A");
    pump();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("reader.exe A"), std::string::npos);
    // Posted again, the command finds nothing left to start.
    started().clear();
    mainView().SendMessage(WM_COMMAND, 1025, 0);
    EXPECT_TRUE(started().empty());
}

TEST_F(ProgramLaunch, AModelWithOneDataSheetOpensIt)
{
    createPanes("[READERS]\nPDF=reader.exe\n");
    setting("PATH", "PDF", "C:\\DOCS\\");
    hierView().SetMode(1);
    activate(cnavi::CMainView::kListGridId, 1, 1);  // Move
    activate(cnavi::CMainView::kListGridId, 1, 1);  // Rotate
    ASSERT_EQ(shownLabels(), (std::vector<std::string>{"Master one", "Slave two", "Slave three"}));
    started().clear();
    mainView().ActivateNode(static_cast<CMMNode*>(mainView().GetNodeList()->GetAt(1)), 1, -1);
    pump();
    ASSERT_EQ(started().size(), 1u);
    EXPECT_EQ(started()[0], "reader.exe [file C:\\DOCS\\SHEET_1.PDF]");
}

} // namespace

namespace {

class LinkedPrograms : public ProgramLaunch {
protected:
    // The nodes under "Push": Detector, Wiring, Clip, Evil.
    void openPush()
    {
        createPanes("[READERS]\nMOV=player.exe\n");
        setting("PATH", "GUIDE", "C:\\GUIDES\\");
        setting("PATH", "MOV", "C:\\FILMS\\");
        setting("PARAM", "RESULT", "C:\\WORK\\OUT.RES");
        hierView().SetMode(1);
        activate(cnavi::CMainView::kListGridId, 1, 1);  // Move
        activate(cnavi::CMainView::kListGridId, 2, 1);  // Push
        ASSERT_EQ(shownLabels(), (std::vector<std::string>{"Detector", "Wiring", "Clip", "Evil"}));
    }
    std::vector<std::string> startOf(int index)
    {
        started().clear();
        EXPECT_EQ(mainView().ActivateNode(static_cast<CMMNode*>(mainView().GetNodeList()->GetAt(index)), index, -1), 0);
        pump();
        return started();
    }
};

TEST_F(LinkedPrograms, GuidesFilmsAndNamesThatLeaveTheirFolder)
{
    openPush();
    CString handle;
    handle.Format("%d", int(reinterpret_cast<INT_PTR>(mainView().GetSafeHwnd())));
    EXPECT_EQ(startOf(0), (std::vector<std::string>{"C:\\GUIDES\\DETECTI.EXE [file C:\\WORK\\GUIDE.RES] [" +
                                                     std::string(handle) + "]"}));
    EXPECT_EQ(startOf(1), (std::vector<std::string>{"C:\\GUIDES\\WIRING.EXE [Wiring guide]"}));
    EXPECT_EQ(startOf(2), (std::vector<std::string>{"player.exe [file C:\\FILMS\\CLIP.MOV]"}));
    EXPECT_TRUE(startOf(3).empty());
}

} // namespace
