// The main view's program starts (see program_launch.h).
#include "cnavi/program_launch.h"

namespace cnavi {

CString ProgramLaunch::Describe() const
{
    return DescribeProgramStart(program, arguments);
}

namespace {

ProgramStarter& installedStarter()
{
    static ProgramStarter starter;
    return starter;
}

} // namespace

UINT StartLaunch(const ProgramLaunch& launch)
{
    if (const ProgramStarter& starter = installedStarter()) return starter(launch);
    // The navigator's starter hands the program its arguments apart; a program that must
    // run in its own folder gets the folder's files by their full paths already.
    return StartProgram(launch.program, launch.arguments);
}

ProgramStarter SetProgramStarter(ProgramStarter starter)
{
    ProgramStarter previous = std::move(installedStarter());
    installedStarter() = std::move(starter);
    return previous;
}

bool IsPlainFileName(const CString& name)
{
    if (name.Find('\\') >= 0 || name.Find('/') >= 0 || name.Find(':') >= 0) return false;
    return name.Find("..") < 0;
}

} // namespace cnavi
