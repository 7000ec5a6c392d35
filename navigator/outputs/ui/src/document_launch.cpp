// Starting documents and commands (see document_launch.h).
#include "cnavi/document_launch.h"
#include "cnavi/nav_utils.h"

#include <windows.h>
#include <win32/shellapi.h>

#include <sys/stat.h>
#include <unistd.h>

namespace cnavi {
namespace {

const char kLauncherName[] = "LAUNCH32.EXE";

// The drive and folder of a path (everything up to its last separator).
CString FolderOf(const CString& path)
{
    const int cut = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
    return cut >= 0 ? path.Left(cut + 1) : CString();
}

bool IsExistingFile(const CString& path)
{
    OFSTRUCT status = {};
    return ::OpenFile(path, &status, OF_EXIST) != HFILE_ERROR;
}

} // namespace

CString FindLauncher(LPCSTR settingsFile)
{
    CString exe32;
    IniGetString(settingsFile, exe32, "PATH", "EXE32", "");
    const CString launcher = FolderOf(exe32) + kLauncherName;
    return IsExistingFile(launcher) ? launcher : CString();
}

bool IsProgramCommand(const CString& command)
{
    CString upper = command;
    upper.MakeUpper();
    if (upper.Find(".EXE") >= 0) return true;
    if (command.IsEmpty()) return false;
    const std::string host = win32HostPath(command);
    struct stat status = {};
    return ::stat(host.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(host.c_str(), X_OK) == 0;
}

UINT StartDocumentFile(LPCSTR settingsFile, const CString& file, CString& description)
{
    const CString launcher = FindLauncher(settingsFile);
    if (!launcher.IsEmpty()) {
        const std::vector<ProgramArgument> arguments = {{file, true}};
        description = DescribeProgramStart(launcher, arguments);
        return StartProgram(launcher, arguments);
    }
    description = file;
    return UINT(reinterpret_cast<UINT_PTR>(::ShellExecute(nullptr, "open", file, nullptr, nullptr, SW_SHOW)));
}

} // namespace cnavi
