// Publishing a result to the programs beside the navigator: the transfer file there while
// the update is sent and gone after, the time limit on a program that hangs, the close
// announcement, and the refusals.
#include "cnavi/synchro.h"

#include "cnavi/configur.h"
#include "cnavi/list_result.h"
#include "cnavi/program_start.h"
#include "nav_test_folder.h"
#include "peer_log.h"

#include <filesystem>
#include <functional>

namespace {

// A top-level window of this process: the navigator window, or a receiver of the
// broadcasts that runs `onMessage` for each registered message it gets.
class ProbeWindow {
public:
    ProbeWindow()
    {
        WNDCLASS c = {};
        c.lpfnWndProc = &ProbeWindow::procedure;
        c.lpszClassName = "SynchroProbe";
        ::RegisterClass(&c);
        hwnd = ::CreateWindow("SynchroProbe", "probe", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        ::SetWindowLongPtr(hwnd, GWLP_USERDATA, LONG_PTR(this));
    }
    ~ProbeWindow() { ::DestroyWindow(hwnd); }

    HWND hwnd;
    std::function<void(UINT, WPARAM, LPARAM)> onMessage;

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* self = reinterpret_cast<ProbeWindow*>(::GetWindowLongPtr(window, GWLP_USERDATA));
        if (self != nullptr && message >= 0xC000 && self->onMessage) self->onMessage(message, wParam, lParam);
        return ::DefWindowProc(window, message, wParam, lParam);
    }
};

class SynchroTest : public NavFolderTest {
protected:
    void SetUp() override
    {
        forgetPeerLog();
        resources_ = ::LoadLibrary(NAVRES32_LIBRARY);
        cnavi::SetNavigatorResources(resources_);
        previousBoxes_ = win32SetMessageBoxHook(&SynchroTest::recordBox);
        boxes().clear();
        std::filesystem::create_directories(at("project"));
        write(at("CNAVI.INI"), "[PATH]\nAFFAIRE=" + at("project") + "/\n");
        settings.SetIniFile(at("CNAVI.INI").c_str());
        settings.SetSessionNumber(3);
        settings.GetListResult()->Add(new CResultReference(2, "LC1D09", "ASI"));
        settings.GetListResult()->Add(new CResultReference(1, "GV2ME07", "ASI"));
    }
    void TearDown() override
    {
        win32SetMessageBoxHook(previousBoxes_);
        cnavi::SetNavigatorResources(nullptr);
        if (resources_ != nullptr) ::FreeLibrary(resources_);
    }
    std::string transferFile() { return at("project") + "/COMM3.BIN"; }

    static std::vector<std::string>& boxes()
    {
        static std::vector<std::string> texts;
        return texts;
    }

    CConfigur settings;
    ProbeWindow navigator;

private:
    static int recordBox(HWND, LPCSTR text, LPCSTR, UINT)
    {
        boxes().push_back(text != nullptr ? text : "");
        return IDOK;
    }
    HMODULE resources_ = nullptr;
    MessageBoxHook previousBoxes_ = nullptr;
};

TEST_F(SynchroTest, ThePeerReadsTheFileDuringTheUpdateThenItIsGone)
{
    NavPeer peer({"/SYNC", at("project") + "/"});
    ASSERT_TRUE(peer.ready());
    cnavi::SendResultToClient(settings, navigator.hwnd, -1);
    bool read = false;
    for (const std::string& line : peerLog())
        read = read || (line.rfind("update 3 1 file ", 0) == 0 && line != "update 3 1 file 0");
    EXPECT_TRUE(read) << "the last result (index 1) of session 3, its file there and not empty";
    EXPECT_FALSE(std::filesystem::exists(transferFile()));
    EXPECT_EQ(std::string(settings.GetLastResFile()), transferFile());
    EXPECT_TRUE(boxes().empty());
}

// A program that never returns from the update holds the navigator 5 seconds at most, and
// the file goes all the same.
TEST_F(SynchroTest, AHungPeerCannotHoldTheNavigator)
{
    NavPeer peer({"/HANG", at("project") + "/"});
    ASSERT_TRUE(peer.ready());
    cnavi::SendResultToClient(settings, navigator.hwnd, 0);
    ASSERT_FALSE(peerLog().empty());
    EXPECT_EQ(peerLog().back().rfind("update 3 0 file ", 0), 0u) << "it had the update before it hung";
    EXPECT_FALSE(std::filesystem::exists(transferFile()));
}

TEST_F(SynchroTest, TheCloseAnnouncementReachesThePeer)
{
    NavPeer peer({"/SYNC", at("project") + "/"});
    ASSERT_TRUE(peer.ready());
    cnavi::AnnounceClose(settings);
    EXPECT_TRUE(peerLogged("close 3 0"));
}

// Receivers in this process: a second transfer asked for during the broadcast is refused
// with string 164; the file is there while they handle the update.
TEST_F(SynchroTest, ASecondTransferDuringTheBroadcastIsRefused)
{
    ProbeWindow receiver;
    int updates = 0;
    bool fileThere = false;
    receiver.onMessage = [&](UINT message, WPARAM, LPARAM) {
        if (message != cnavi::msgSynchroCatalogueUpdate) return;
        ++updates;
        fileThere = std::filesystem::exists(transferFile());
        cnavi::SendResultToClient(settings, navigator.hwnd, 0);
    };
    cnavi::SendResultToClient(settings, navigator.hwnd, 1);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(fileThere);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0], std::string(cnavi::LoadNavigatorString(164)));
    EXPECT_FALSE(std::filesystem::exists(transferFile()));
    // Free again afterwards.
    receiver.onMessage = [&](UINT message, WPARAM, LPARAM) { updates += message == cnavi::msgSynchroCatalogueUpdate; };
    cnavi::SendResultToClient(settings, navigator.hwnd, 1);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(SynchroTest, NothingIsSentForNoResultOrNoFile)
{
    ProbeWindow receiver;
    int updates = 0;
    receiver.onMessage = [&](UINT message, WPARAM, LPARAM) { updates += message == cnavi::msgSynchroCatalogueUpdate; };
    cnavi::SendResultToClient(settings, navigator.hwnd, 2);
    cnavi::SendResultToClient(settings, navigator.hwnd, -2);
    settings.GetListResult()->RemoveAll();
    cnavi::SendResultToClient(settings, navigator.hwnd, -1);
    settings.GetListResult()->Add(new CResultReference(2, "LC1D09", "ASI"));
    write(at("CNAVI.INI"), "[PATH]\nAFFAIRE=" + at("no/such/folder") + "/\n");
    cnavi::SendResultToClient(settings, navigator.hwnd, 0);
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(boxes().empty());
}

// The folder is used as it stands: without its backslash the name joins the last folder's.
TEST_F(SynchroTest, TransferFileFollowsTheProjectFolderAsItStands)
{
    write(at("CNAVI.INI"), "[PATH]\nAFFAIRE=C:\\AFFAIRES\\A1\n");
    EXPECT_EQ(std::string(cnavi::TransferFilePath(settings)), "C:\\AFFAIRES\\A1COMM3.BIN");
    write(at("CNAVI.INI"), "[PATH]\nAFFAIRE=C:\\AFFAIRES\\A1\\\n");
    EXPECT_EQ(std::string(cnavi::TransferFilePath(settings)), "C:\\AFFAIRES\\A1\\COMM3.BIN");
}

} // namespace
