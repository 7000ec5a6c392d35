// The PDF reader's start on a product's data sheet, and the search for running programs.
#include "cnavi/nav_utils.h"
#include "cnavi/program_start.h"

namespace cnavi {
namespace {

const char pageMark = '\xA7';    // "§": the reference names a page of a document
const char labelMark = '\xA4';   // "¤": the rest of the reference is a label

} // namespace

void OpenPdfDocument(LPCSTR reference, LPCSTR settingsFile)
{
    StartWaitCursor wait;
    CString name = reference != nullptr ? reference : "";
    const int dash = name.Find('-');
    if (dash >= 0) name.SetAt(dash, '_');
    const int label = name.Find(labelMark);
    if (label >= 0) name = name.Left(label);
    CString folder;
    IniGetString(settingsFile, folder, "PATH", "PDF", "");

    CString reader;
    std::vector<ProgramArgument> arguments;
    const int mark = name.Find(pageMark);
    if (mark >= 0) {
        CString page = name.Mid(mark + 1);
        const int pdf = page.Find(".PDF");
        if (pdf >= 0) page = page.Left(pdf);
        name = name.Left(mark) + ".PDF";
        IniGetString(settingsFile, reader, "READERS", "DIRECT_PDF", "ACROPEN.EXE");
        CString file = folder + name;
        file.MakeLower();
        reader.MakeLower();
        arguments = {{"-F", false}, {file, true}, {"-P", false}, {page, false}};
    } else {
        IniGetString(settingsFile, reader, "READERS", "PDF", "ACROREAD.EXE");
        arguments = {{folder + name, true}};
    }
    const bool started = NameStaysInFolder(name) && StartProgram(reader, arguments) >= 32;
    if (!started) {
        wait.End();
        ReportFailedStart(DescribeProgramStart(reader, arguments));
    }
}

CWnd* FindProgramWindow(LPCSTR)
{
    return nullptr;
}

} // namespace cnavi
