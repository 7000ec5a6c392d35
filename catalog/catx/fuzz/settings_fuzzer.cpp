// Fuzz target: any CATX.INI and resource file through the opening of a task, the change
// of its resource file and the reading of the dialog titles. The input is the settings
// text, a NUL, then the resource file's text; "%ROOT%" in the settings stands for a folder
// that holds an installation without catalogues, so that opens can succeed.
#include "catx/consult_dialogs.h"
#include "task_support.h"

#include <cstdint>
#include <cstring>

using namespace catx_fuzz;

namespace {

// Reads every title the interactive exports would show.
class TitleReader : public CCatxConsultDialogs {
public:
    int Consult(const CatxConsultRequest& request) override { return request.title.GetLength() >= 0 ? IDOK : IDCANCEL; }
    int GetModel(const CatxGetModelRequest&) override { return IDCANCEL; }
    int GetPartNumber(const CatxPartNumberRequest&) override { return IDCANCEL; }
};

std::string replaceRoot(std::string text)
{
    for (size_t at = text.find("%ROOT%"); at != std::string::npos; at = text.find("%ROOT%", at + scratch().size()))
        text.replace(at, 6, scratch());
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool prepared = prepareInstallation();
    if (!prepared) return 0;
    static TitleReader titles;
    catxApp()->SetConsultDialogs(&titles);

    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    writeFile(windowsFolder() + "/CATX.INI", replaceRoot(input.substr(0, split)));
    writeFile(scratch() + "/res.txt", split == std::string::npos ? std::string() : input.substr(split + 1));

    for (const char* name : {"FUZZ", "TEST", ""}) {
        if (CATX_CtrlOpenTask(name) != 0) continue;
        if (CATX_CtrlActivDbms(1000) == 0) {
            CATX_CatConsult(NULL, 1150);
            CATX_CatConnect(NULL, 1120, 1131);
            CATX_CtrlSetResource("res.txt");
            CATX_CatSubConnect(NULL, 0, 1132);
            WORD count = 0;
            CATX_ArtInqNbRef("ASI", "ART", reinterpret_cast<SHORT*>(&count));
            CATX_CtrlDesactivDbms();
        }
        CATX_CtrlCloseTask();
    }
    return 0;
}
