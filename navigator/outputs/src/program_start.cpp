// The navigator's program starter (see program_start.h).
#include "cnavi/program_start.h"

#include <string>

namespace cnavi {

UINT StartProgram(LPCSTR program, const std::vector<ProgramArgument>& arguments)
{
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
