// Saved list files come from users: any bytes opened through the frame's Open command, in
// a session that keeps the plain list and in one that keeps versioned lists, give a list
// or the "cannot be read" message, never a crash or a hang.
#include "cnavi/configur.h"
#include "cnavi/list_result.h"
#include "cnavi/main_frame.h"
#include "fuzz_file.h"

#include <win32/commdlg_common.h>

#include <string>

namespace {

std::string& chosenFile()
{
    static std::string path;
    return path;
}

void answerOpen(HWND dialog, UINT, void*)
{
    win32AnswerCommonDialog(dialog, chosenFile().c_str(), TRUE);
}

int answerBox(HWND, LPCSTR, LPCSTR, UINT)
{
    return IDNO;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool hooked = (win32SetCommonDialogHook(&answerOpen), win32SetMessageBoxHook(&answerBox), true);
    (void)hooked;
    chosenFile() = fuzzFile("list.cst", data, size);
    for (WORD flags : {WORD(0), WORD(1)}) {
        CConfigur settings;
        settings.SetFlags(flags);
        cnavi::CMainFrame frame;
        frame.m_pConfigur = &settings;
        frame.OpenList();
        // What was read is a list like any other: it is written again.
        settings.SetListFile(fuzzFile("back.cst", nullptr, 0).c_str());
        frame.SaveList();
    }
    return 0;
}
