// Other programs' registered messages at any time of a transfer or a bill-of-materials
// handshake: while the update (or "BomReady") is being broadcast, a receiver sends and posts
// the synchronisation and bill-of-materials messages with any parameters, to the navigator
// window and to every window, and asks for further transfers. The navigator refuses the
// second transfer, never crashes or hangs, leaves no transfer file behind, and after a
// handshake (answered or not: the manual clock runs its time limit out at once) its window
// is enabled again and no "BomAck" is left queued.
#include "cnavi/bom_launch.h"
#include "cnavi/configur.h"
#include "cnavi/list_result.h"
#include "cnavi/synchro.h"
#include "fuzz_file.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

struct Session {
    CConfigur settings;
    HWND navigator = nullptr;
    HWND receiver = nullptr;
    const uint8_t* script = nullptr;
    size_t scriptSize = 0;
    UINT names[6] = {};
};

Session& session()
{
    static Session s;
    return s;
}

uint32_t word32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Each record of 10 bytes: message, kind (send to the navigator, post to it, post to every
// window, a new transfer of that index), wParam, lParam.
void playScript()
{
    Session& s = session();
    const uint8_t* p = s.script;
    for (size_t left = s.scriptSize; left >= 10; left -= 10, p += 10) {
        const UINT message = s.names[p[0] % 6];
        const WPARAM wParam = word32(p + 2);
        const LPARAM lParam = LPARAM(int32_t(word32(p + 6)));
        switch (p[1] % 4) {
        case 0: ::SendMessage(s.navigator, message, wParam, lParam); break;
        case 1: ::PostMessage(s.navigator, message, wParam, lParam); break;
        case 2: ::PostMessage(HWND_BROADCAST, message, wParam, lParam); break;
        default: cnavi::SendResultToClient(s.settings, s.navigator, int(int32_t(lParam) % 4)); break;
        }
    }
}

LRESULT CALLBACK receiverProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The script runs once, inside the first update: an update it causes itself reaches this
    // window again and must not start the script over (an endless recursion of the harness).
    static bool playing = false;
    const bool woken = message == cnavi::msgSynchroCatalogueUpdate || message == session().names[4];
    if (woken && session().script != nullptr && !playing) {
        playing = true;
        playScript();
        playing = false;
    }
    return ::DefWindowProc(window, message, wParam, lParam);
}

int answerBox(HWND, LPCSTR, LPCSTR, UINT)
{
    return IDOK;
}

void setUp()
{
    Session& s = session();
    const std::string ini = fuzzFile("CNAVI.INI", nullptr, 0);
    const std::string project = std::filesystem::path(ini).parent_path().string();
    ::WritePrivateProfileString("PATH", "AFFAIRE", (project + "/").c_str(), ini.c_str());
    s.settings.SetIniFile(ini.c_str());
    s.settings.SetSessionNumber(7);
    s.settings.GetListResult()->Add(new CResultReference(2, "LC1D09", "ASI"));
    s.settings.GetListResult()->Add(new CResultReference(1, "GV2ME07", "ASI"));
    const char* names[6] = {"SynchroCatalogueUpdate", "SynchroCatalogueAcknoledge", "SynchroCatalogueClose",
                            "SynchroFinVelisse", "BomReady", "BomAck"};
    for (int i = 0; i < 6; ++i) s.names[i] = ::RegisterWindowMessage(names[i]);
    WNDCLASS c = {};
    c.lpfnWndProc = receiverProcedure;
    c.lpszClassName = "TransferReceiver";
    ::RegisterClass(&c);
    s.receiver = ::CreateWindow("TransferReceiver", "receiver", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    s.navigator = ::CreateWindow("TransferReceiver", "navigator", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                 nullptr);
    win32SetMessageBoxHook(&answerBox);
    win32UseManualClock(true);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = (setUp(), true);
    (void)ready;
    if (size == 0) return 0;
    Session& s = session();
    s.script = data + 1;
    s.scriptSize = std::min<size_t>(size - 1, 400);  // at most 40 messages a transfer
    // The first byte's high bit chooses the handshake, its low bits the transfer's result.
    const bool handshake = (data[0] & 0x80) != 0;
    if (handshake)
        cnavi::WakeBomProgramAndWait(s.navigator);
    else
        cnavi::SendResultToClient(s.settings, s.navigator, int(data[0] % 4) - 1);
    s.script = nullptr;
    MSG msg;
    if (handshake && (!::IsWindowEnabled(s.navigator) || ::PeekMessage(&msg, nullptr, s.names[5], s.names[5], PM_NOREMOVE)))
        std::abort();
    while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessage(&msg);
    if (std::filesystem::exists(std::string(cnavi::TransferFilePath(s.settings)))) std::abort();
    return 0;
}
