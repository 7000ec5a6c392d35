// The navigator's program starter (see program_start.h).
#include "cnavi/program_start.h"
#include "cnavi/nav_utils.h"

#include <navres_ids.h>

#include <string>

namespace cnavi {
namespace {
ProgramStarter installedStarter = nullptr;
}

ProgramStarter SetProgramStarter(ProgramStarter starter)
{
    const ProgramStarter previous = installedStarter;
    installedStarter = starter;
    return previous;
}

UINT StartProgram(LPCSTR program, const std::vector<ProgramArgument>& arguments)
{
    if (installedStarter != nullptr) return installedStarter(program, arguments);
    std::vector<std::string> texts;
    texts.reserve(arguments.size());
    for (const ProgramArgument& argument : arguments)
        texts.push_back(argument.isFile ? win32Utf8ToAnsi(win32HostPath(argument.text)) : std::string(argument.text));
    std::vector<LPCSTR> argv;
    for (const std::string& text : texts) argv.push_back(text.c_str());
    return ::win32ExecArgv(program, argv.data(), UINT(argv.size()));
}

CString DescribeProgramStart(LPCSTR program, const std::vector<ProgramArgument>& arguments)
{
    CString text = program != nullptr ? program : "";
    for (const ProgramArgument& argument : arguments) text += " " + argument.text;
    return text;
}

bool NameStaysInFolder(const CString& name)
{
    return name.FindOneOf("\\/:") < 0 && name != ".." && name != ".";
}

void ReportFailedStart(const CString& command)
{
    ::MessageBox(nullptr, FormatResourceText(LoadNavigatorString(IDS_NAV_START_FAILED), command),
                 LoadNavigatorString(IDS_NAV_CAPTION), MB_OK | MB_ICONEXCLAMATION);
}

StartWaitCursor::StartWaitCursor() : m_bShown(AfxGetApp() != nullptr)
{
    if (m_bShown) AfxGetApp()->DoWaitCursor(1);
}

void StartWaitCursor::End()
{
    if (m_bShown && AfxGetApp() != nullptr) AfxGetApp()->DoWaitCursor(-1);
    m_bShown = false;
}

namespace {
HINSTANCE loadedResources = nullptr;
}

HINSTANCE NavigatorResources()
{
    return loadedResources != nullptr ? loadedResources : ::GetModuleHandle("navres32");
}

void SetNavigatorResources(HINSTANCE library)
{
    loadedResources = library;
}

CString LoadNavigatorString(UINT id)
{
    CString text;
    char buffer[512];
    if (HINSTANCE resources = NavigatorResources())
        if (::LoadString(resources, id, buffer, sizeof buffer) > 0) text = buffer;
    return text;
}

} // namespace cnavi
