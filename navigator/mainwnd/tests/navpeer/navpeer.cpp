// A program beside the navigator, for the tests of its synchronisation and its
// bill-of-materials handshake: a window-layer program with one top-level window that
// records its argument vector and what it receives in "navpeer.log" of its Windows
// directory (the test's own, inherited), one line each, and answers as its first argument
// says:
//   /ACK     answers "BomAck" at start and to every "BomReady"
//   /SILENT  never answers
//   /EXIT    ends at once without answering (so does a start without arguments)
//   /SYNC    receives "SynchroCatalogueUpdate": records whether the transfer file
//            (second argument, a folder, followed by "COMM<session>.BIN") is there and its
//            size, and posts "SynchroCatalogueAcknoledge"; records "SynchroCatalogueClose"
//   /HANG    receives the update and does not return from it for a minute
// It writes "ready" on its standard output once its window exists, and ends on
// "NavPeerQuit".
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

std::string role, folder;
UINT bomReady, bomAck, update, acknowledge, closing, quit;

void record(const std::string& line)
{
    char windows[4096] = {};
    ::GetWindowsDirectory(windows, sizeof windows);
    const std::string path = std::string(windows) + "/navpeer.log";
    if (std::FILE* log = std::fopen(path.c_str(), "a")) {
        std::fprintf(log, "%s\n", line.c_str());
        std::fclose(log);
    }
}

void answerBom()
{
    if (role == "/ACK") ::PostMessage(HWND_BROADCAST, bomAck, 0, 0);
}

void receiveUpdate(WPARAM session, LPARAM index)
{
    const std::string path = folder + "COMM" + std::to_string(session) + ".BIN";
    long size = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file != nullptr) {
        std::fseek(file, 0, SEEK_END);
        size = std::ftell(file);
        std::fclose(file);
    }
    record("update " + std::to_string(session) + " " + std::to_string(index) + " " + (file ? "file " : "nofile ") +
           std::to_string(size));
    if (role == "/HANG") ::Sleep(60000);
    ::PostMessage(HWND_BROADCAST, acknowledge, session, 0);
}

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == bomReady) {
        record("BomReady");
        answerBom();
        return 0;
    }
    if (message == update) {
        receiveUpdate(wParam, lParam);
        return 0;
    }
    if (message == closing) {
        record("close " + std::to_string(wParam) + " " + std::to_string(lParam));
        return 0;
    }
    if (message == quit) {
        ::PostQuitMessage(0);
        return 0;
    }
    return ::DefWindowProc(window, message, wParam, lParam);
}

} // namespace

int main(int argc, char** argv)
{
    std::string arguments = "argv";
    for (int i = 1; i < argc; ++i) arguments += std::string(" [") + argv[i] + "]";
    record(arguments);
    role = argc > 1 ? argv[1] : "";
    folder = argc > 2 ? argv[2] : "";
    // Started without a role (as the navigator starts it with Shift held): recorded, ended.
    if (role.empty() || role == "/EXIT") return 0;
    bomReady = ::RegisterWindowMessage("BomReady");
    bomAck = ::RegisterWindowMessage("BomAck");
    update = ::RegisterWindowMessage("SynchroCatalogueUpdate");
    acknowledge = ::RegisterWindowMessage("SynchroCatalogueAcknoledge");
    closing = ::RegisterWindowMessage("SynchroCatalogueClose");
    quit = ::RegisterWindowMessage("NavPeerQuit");
    WNDCLASS c = {};
    c.lpfnWndProc = procedure;
    c.lpszClassName = "NavPeer";
    if (!::RegisterClass(&c)) return 2;
    if (!::CreateWindow("NavPeer", "navpeer", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr)) return 3;
    if (::write(STDOUT_FILENO, "ready\n", 6) != 6) return 4;
    answerBom();
    MSG msg;
    while (::GetMessage(&msg, nullptr, 0, 0) > 0) ::DispatchMessage(&msg);
    return 0;
}
