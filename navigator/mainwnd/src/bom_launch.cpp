// The bill-of-materials handshake: export of the result list where the program expects
// it, the program started or woken, and a bounded wait for its acknowledgement.
#include "cnavi/bom_launch.h"

#include "cnavi/cnavi_app.h"
#include "cnavi/configur.h"
#include "cnavi/hier_view.h"
#include "cnavi/main_frame.h"
#include "cnavi/main_view.h"
#include "cnavi/nav_utils.h"
#include "cnavi/process_enum.h"
#include "cnavi/synchro.h"
#include "frame_folders.h"

namespace cnavi {
namespace {

// How often the wait looks whether the started program is still running.
constexpr UINT kBomProcessPoll = 100;

// Appends one argument to a command line so that the system's splitting gives it back
// whole: quoted, with the backslashes before a quote doubled and the quote escaped.
void appendArgument(CString& line, LPCSTR argument)
{
    line += " \"";
    int backslashes = 0;
    for (const char* p = argument; *p != '\0'; ++p) {
        if (*p == '\\') {
            ++backslashes;
            continue;
        }
        if (*p == '"') backslashes = backslashes * 2 + 1;
        for (; backslashes > 0; --backslashes) line += '\\';
        line += *p;
    }
    for (backslashes *= 2; backslashes > 0; --backslashes) line += '\\';
    line += '"';
}

// Starts the program with the argument (none when empty); its process handle, or null.
HANDLE startBomProcess(const CString& program, const CString& argument)
{
    CString line;
    appendArgument(line, program);
    line = line.Mid(1);
    if (!argument.IsEmpty()) appendArgument(line, argument);
    STARTUPINFO startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION info = {};
    if (!::CreateProcess(program, line.GetBuffer(line.GetLength()), nullptr, nullptr, TRUE,
                         CREATE_NEW_CONSOLE | NORMAL_PRIORITY_CLASS, nullptr, nullptr, &startup, &info))
        return nullptr;
    ::CloseHandle(info.hThread);
    return info.hProcess;
}

bool processEnded(HANDLE process)
{
    DWORD code = 0;
    return process != nullptr && ::GetExitCodeProcess(process, &code) && code != STILL_ACTIVE;
}

// Waits for `ack`, at most kBomAckTimeout, or until `process` (when given) ends. The
// window under the wait is disabled; paint and timer messages are dispatched so it stays
// drawn and its timers run; everything else taken from the queue is dropped, as the
// program's answer is the only thing the user waits for.
void waitForAck(UINT ack, HANDLE process, HWND disabled)
{
    const BOOL wasEnabled = disabled != nullptr && ::IsWindowEnabled(disabled);
    if (wasEnabled) ::EnableWindow(disabled, FALSE);
    const UINT_PTR limit = ::SetTimer(nullptr, 0, kBomAckTimeout, nullptr);
    const UINT_PTR poll = process != nullptr ? ::SetTimer(nullptr, 0, kBomProcessPoll, nullptr) : 0;
    MSG msg;
    for (;;) {
        if (!::GetMessage(&msg, nullptr, 0, 0)) {
            ::PostQuitMessage(int(msg.wParam));  // the thread's loop ends after the wait
            break;
        }
        if (msg.message == ack) break;
        if (msg.message == WM_TIMER && msg.hwnd == nullptr && msg.wParam == limit) break;
        if (msg.message == WM_TIMER && msg.hwnd == nullptr && msg.wParam == poll) {
            if (processEnded(process)) break;
            continue;
        }
        if (msg.message == WM_PAINT || msg.message == WM_TIMER) ::DispatchMessage(&msg);
    }
    if (poll != 0) ::KillTimer(nullptr, poll);
    ::KillTimer(nullptr, limit);
    // Answers that came twice, or late, are for this wait only.
    while (::PeekMessage(&msg, nullptr, ack, ack, PM_REMOVE)) {
    }
    if (wasEnabled && ::IsWindow(disabled)) ::EnableWindow(disabled, TRUE);
}

} // namespace

CString BomProgramPath(CConfigur& settings)
{
    char library[MAX_PATH] = {};
    ::GetModuleFileName(cnaviInstance(), library, sizeof library);
    CString path = library;
    const int slash = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
    path = path.Left(slash + 1);
    CString program;
    IniGetString(settings.GetIniFile(), program, "XML", "EXEBOM", "");
    path += program;
    CString upper = program;
    upper.MakeUpper();
    if (upper.Find(".EXE") < 0) path += ".EXE";
    return path;
}

BOOL BomProgramPresent(CConfigur& settings)
{
    const DWORD attributes = ::GetFileAttributes(BomProgramPath(settings));
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

void WakeBomProgramAndWait(HWND window)
{
    const UINT ready = ::RegisterWindowMessage("BomReady");
    const UINT ack = ::RegisterWindowMessage("BomAck");
    BroadcastBounded(ready, 0, 0);
    waitForAck(ack, nullptr, window);
}

BOOL CALLBACK BomWindowEnumProc(HWND hwnd, LPARAM processId)
{
    DWORD owner = 0;
    ::GetWindowThreadProcessId(hwnd, &owner);
    if (owner != DWORD(processId)) return TRUE;
    ::BringWindowToTop(hwnd);
    return FALSE;
}

void LaunchBom(CMainFrame& frame, BOOL shiftHeld)
{
    CConfigur* settings = frame.GetSettings();
    // Without its program the command does nothing (its item and button are grey).
    if (settings == nullptr || !BomProgramPresent(*settings)) return;
    const CString program = BomProgramPath(*settings);
    CProcessEnum processes;
    DWORD processId = 0;
    const BOOL running = processes.FindProcess(program, processId);
    if (shiftHeld) {
        if (running)
            ::EnumWindows(BomWindowEnumProc, LPARAM(processId));
        else
            frame.StartBomProgram();
        return;
    }
    frame.RunBom(running ? 0 : 1);
    if (running) ::EnumWindows(BomWindowEnumProc, LPARAM(processId));
}

void CMainFrame::StartBomProgram()
{
    if (m_pConfigur == nullptr) return;
    if (HANDLE process = startBomProcess(BomProgramPath(*m_pConfigur), CString())) {
        if (m_hBomProcess != nullptr) ::CloseHandle(m_hBomProcess);
        m_hBomProcess = process;
    }
}

void CMainFrame::RunBom(int start)
{
    if (m_pConfigur == nullptr) return;
    const CString ini = m_pConfigur->GetIniFile();
    CString folder;
    IniGetString(ini, folder, "XML", "DIRBOM", "");
    if (folder.IsEmpty()) {
        folder = ExportFolder(ini);
        IniWriteString(ini, folder, "XML", "DIRBOM");
    }
    CString style;
    IniGetString(ini, style, "XML", "XSLBOM", "");
    BOOL stylePresent = FALSE;
    if (!style.IsEmpty()) {
        CFile sheet;
        stylePresent = sheet.Open(folder + style, CFile::modeRead | CFile::shareDenyNone);
    }

    CMainView* mainView = GetMainView();
    CHierView* hierView = GetHierView();
    BOOL exported = FALSE;
    if (!stylePresent) {
        exported = mainView != nullptr && mainView->ExportXml(folder + "bom.xml");
        if (exported) IniWriteString(ini, "bom.xml", "XML", "NAMEBOM");
    } else {
        IniWriteString(ini, "bom.txt", "XML", "NAMEBOM");
        exported = mainView != nullptr && mainView->ExportBom(folder, "bom.txt", style);
    }
    // A program started or woken after a failed export would read an old list, or none.
    if (!exported) return;
    if (hierView != nullptr) hierView->SetMode(kModeResult);

    CWnd* top = GetTopLevelParent();
    const HWND waiting = top != nullptr ? top->GetSafeHwnd() : GetSafeHwnd();
    if (start != 1) {
        WakeBomProgramAndWait(waiting);
        return;
    }
    CString argument;
    IniGetString(ini, argument, "XML", "PARBOM", "");
    if (!argument.IsEmpty()) argument = "/" + argument;
    HANDLE started = startBomProcess(BomProgramPath(*m_pConfigur), argument);
    // Nothing was started: nothing will answer.
    if (started == nullptr) return;
    if (m_hBomProcess != nullptr) ::CloseHandle(m_hBomProcess);
    m_hBomProcess = started;
    waitForAck(::RegisterWindowMessage("BomAck"), started, waiting);
}

} // namespace cnavi
