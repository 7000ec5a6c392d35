// The bill-of-materials handshake with the program beside the navigator: answering,
// ending without an answer, missing, silent (the time limit on the manual clock), Shift
// held, and nothing started after a failed export.
#include "cnavi/bom_launch.h"

#include "cnavi/cnavi_app.h"
#include "cnavi/output_services.h"
#include "frame_fixture.h"
#include "peer_log.h"

#include <filesystem>

namespace {

// The result grid of the outputs, as far as the handshake uses it: its XML export writes
// the file (or fails when told to).
class ExportingGrid : public cnavi::ResultGrid {
public:
    static inline bool failExport = false;

    BOOL Create(CConfigur*, CWnd* parent, UINT id, BOOL, BOOL, cnavi::ResultGridHost*) override
    {
        return box_.Create(WS_CHILD | LBS_NOTIFY, CRect(0, 0, 10, 10), parent, id);
    }
    CWnd* GetWnd() override { return box_.GetSafeHwnd() != nullptr ? &box_ : nullptr; }
    void Remplir() override {}
    BOOL IsUpToDate(BOOL) const override { return TRUE; }
    void CopyRows(BOOL) override {}
    void Paste() override {}
    int Print() override { return 0; }
    void SetExpanded(BOOL) override {}
    BOOL IsExpanded() const override { return FALSE; }
    int ImportText(LPCSTR) override { return 0; }
    int ExportText(LPCSTR) override { return 0; }
    int ExportXml(LPCSTR path) override
    {
        if (failExport) return 0;
        std::ofstream(path) << "<bom/>";
        return 1;
    }
    int TransformXml(LPCSTR, LPCSTR, LPCSTR) override { return !failExport; }
    void AddEntryRow() override {}
    void DeleteRows() override {}
    void EditCurrentResult() override {}
    void SetShowEan(BOOL) override {}
    void SetGestResult(cnavi::CGestResult*) override {}
    void SetRefUtl(CRefUtl*) override {}
    int GetCurrentRow() const override { return -1; }

private:
    CListBox box_;
};

class BomTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        forgetPeerLog();
        ExportingGrid::failExport = false;
        previousGrid_ = cnavi::RegisteredOutputServices().createResultGrid;
        cnavi::RegisteredOutputServices().createResultGrid = []() -> cnavi::ResultGrid* { return new ExportingGrid; };
    }
    void TearDown() override
    {
        // A program the test started answers no more.
        ::PostMessage(HWND_BROADCAST, ::RegisterWindowMessage("NavPeerQuit"), 0, 0);
        if (frame != nullptr && frame->m_hBomProcess != nullptr)
            ::WaitForSingleObject(frame->m_hBomProcess, 10000);
        cnavi::RegisteredOutputServices().createResultGrid = previousGrid_;
        FrameTest::TearDown();
    }
    // The frame over a project folder, the program and its argument as given. "NAVPEER" is
    // this test's own copy of the program, named from the library's folder: other tests'
    // programs, running beside, are never taken for it.
    void createBomFrame(std::string program, const std::string& argument, const std::string& extra = "")
    {
        if (program == "NAVPEER") {
            std::filesystem::copy_file(NAVPEER_PROGRAM, at("NAVPEER.EXE"));
            char library[MAX_PATH] = {};
            ::GetModuleFileName(cnaviInstance(), library, sizeof library);
            const std::filesystem::path folder = std::filesystem::path(library).parent_path();
            program = std::filesystem::relative(at("NAVPEER"), folder).string();
        }
        std::filesystem::create_directories(at("project"));
        createFrame("[XML]\nEXEBOM=" + program + "\nPARBOM=" + argument + "\n" + extra);
        setting("PATH", "AFFAIRE", (at("project") + "/").c_str());
    }

private:
    cnavi::ResultGrid* (*previousGrid_)() = nullptr;
};

TEST_F(BomTest, ExeIsAddedOnlyWhenTheNameLacksItInAnyCase)
{
    createBomFrame("", "");
    char library[MAX_PATH] = {};
    ::GetModuleFileName(cnaviInstance(), library, sizeof library);
    std::string folder = library;
    folder = folder.substr(0, folder.find_last_of("\\/") + 1);
    struct Case {
        const char* value;
        const char* program;
    };
    const Case cases[] = {
        {"BOM", "BOM.EXE"}, {"bom.exe", "bom.exe"}, {"Bom.Exe", "Bom.Exe"}, {"tools\\bom", "tools\\bom.EXE"}};
    for (const Case& c : cases) {
        ::WritePrivateProfileString("XML", "EXEBOM", c.value, iniFile.c_str());
        EXPECT_EQ(std::string(cnavi::BomProgramPath(settings)), folder + c.program) << c.value;
    }
}

TEST_F(BomTest, TheProgramIsStartedAndItsAnswerEndsTheWait)
{
    createBomFrame("NAVPEER", "ACK");
    cnavi::LaunchBom(*frame, FALSE);
    EXPECT_TRUE(peerLogged("argv [/ACK]")) << "the program with \" /\" and PARBOM";
    EXPECT_NE(frame->m_hBomProcess, nullptr);
    EXPECT_TRUE(std::filesystem::exists(at("project") + "/bom.xml"));
    EXPECT_EQ(iniText("XML", "NAMEBOM"), "bom.xml");
    EXPECT_EQ(iniText("XML", "DIRBOM"), at("project") + "/") << "PATH/EXPORT empty: the project folder, kept";
    EXPECT_TRUE(frame->GetTopLevelParent()->IsWindowEnabled()) << "enabled again after the wait";
}

TEST_F(BomTest, AProgramThatEndsWithoutAnswerEndsTheWait)
{
    createBomFrame("NAVPEER", "EXIT");
    frame->RunBom(1);
    EXPECT_TRUE(peerLogged("argv [/EXIT]"));
}

TEST_F(BomTest, AMissingProgramIsNotWaitedFor)
{
    createBomFrame("NOPROGRAM", "ACK");
    frame->RunBom(1);
    EXPECT_EQ(frame->m_hBomProcess, nullptr);
    EXPECT_TRUE(std::filesystem::exists(at("project") + "/bom.xml")) << "the export was done";
}

TEST_F(BomTest, NothingIsStartedAfterAFailedExport)
{
    createBomFrame("NAVPEER", "ACK");
    ExportingGrid::failExport = true;
    frame->RunBom(1);
    EXPECT_TRUE(peerLog().empty()) << "no program started";
    EXPECT_EQ(iniText("XML", "NAMEBOM"), "") << "no file named";
}

TEST_F(BomTest, ShiftStartsTheProgramWithoutExportOrWait)
{
    createBomFrame("NAVPEER", "ACK");
    cnavi::LaunchBom(*frame, TRUE);
    EXPECT_NE(frame->m_hBomProcess, nullptr);
    EXPECT_FALSE(std::filesystem::exists(at("project") + "/bom.xml"));
    ::WaitForSingleObject(frame->m_hBomProcess, 10000);
    EXPECT_TRUE(peerLogged("argv")) << "started without arguments";
}

// A running program is woken with "BomReady" and its answer ends the wait.
TEST_F(BomTest, ARunningProgramIsWoken)
{
    createBomFrame("NAVPEER", "ACK");
    NavPeer peer(at("NAVPEER.EXE"), {std::string("/ACK")});
    ASSERT_TRUE(peer.ready());
    frame->RunBom(0);
    EXPECT_TRUE(peerLogged("BomReady"));
    EXPECT_EQ(frame->m_hBomProcess, nullptr) << "nothing started";
}

// Nobody answers: the wait ends at its time limit (on the manual clock); meanwhile the
// window is disabled, its timers run, other messages are dropped, and answers that came
// late are gone afterwards.
TEST_F(BomTest, ASilentProgramIsWaitedForThirtySecondsAtMost)
{
    createBomFrame("NAVPEER", "SILENT");
    CWnd* top = frame->GetTopLevelParent();
    win32UseManualClock(true);
    const DWORD start = win32ClockNow();
    static bool disabledDuringWait = false;
    static int ticks = 0;
    ticks = 0;
    disabledDuringWait = false;
    ::SetTimer(top->GetSafeHwnd(), 7, 1000, [](HWND window, UINT, UINT_PTR, DWORD) {
        ++ticks;
        disabledDuringWait = !::IsWindowEnabled(window);
    });
    top->PostMessage(WM_CLOSE);
    frame->RunBom(0);
    const DWORD waited = win32ClockNow() - start;
    ::KillTimer(top->GetSafeHwnd(), 7);
    win32UseManualClock(false);
    EXPECT_GE(waited, cnavi::kBomAckTimeout);
    EXPECT_LT(waited, cnavi::kBomAckTimeout + 2000);
    EXPECT_GT(ticks, 20) << "timer messages dispatched";
    EXPECT_TRUE(disabledDuringWait);
    EXPECT_TRUE(top->IsWindowEnabled());
    EXPECT_NE(top->GetSafeHwnd(), nullptr) << "the posted WM_CLOSE was dropped";
}

TEST_F(BomTest, LateAnswersAreRemoved)
{
    createBomFrame("NAVPEER", "SILENT");
    const UINT ack = ::RegisterWindowMessage("BomAck");
    ::PostThreadMessage(::GetCurrentThreadId(), ack, 0, 0);
    ::PostThreadMessage(::GetCurrentThreadId(), ack, 0, 0);
    frame->RunBom(0);
    MSG msg;
    EXPECT_FALSE(::PeekMessage(&msg, nullptr, ack, ack, PM_REMOVE)) << "the second answer is gone";
}

} // namespace
