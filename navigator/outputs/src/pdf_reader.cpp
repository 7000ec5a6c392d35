// The PDF reader's start on a product's data sheet, and the search for running programs.
#include "cnavi/nav_utils.h"
#include "cnavi/program_start.h"

#include <navres_ids.h>

namespace cnavi {
namespace {

const char pageMark = '\xA7';    // "§": the reference names a page of a document
const char labelMark = '\xA4';   // "¤": the rest of the reference is a label

// A name taken from a catalogue stays inside the PDF folder: no folder, drive or parent.
bool staysInFolder(const CString& name)
{
    return name.FindOneOf("\\/:") < 0 && name != ".." && name != ".";
}

// The hourglass while the reader starts; a library without an application object shows none.
class WaitCursor {
public:
    WaitCursor() { show(1); }
    ~WaitCursor() { end(); }
    void end()
    {
        if (shown_) show(-1);
        shown_ = false;
    }

private:
    static void show(int code)
    {
        if (CWinApp* app = AfxGetApp()) app->DoWaitCursor(code);
    }
    bool shown_ = AfxGetApp() != nullptr;
};

void reportFailedStart(const CString& command)
{
    ::MessageBox(nullptr, FormatResourceText(LoadNavigatorString(IDS_NAV_START_FAILED), command),
                 LoadNavigatorString(IDS_NAV_CAPTION), MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

void OpenPdfDocument(LPCSTR reference, LPCSTR settingsFile)
{
    WaitCursor wait;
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
    const bool started = staysInFolder(name) && StartProgram(reader, arguments) >= 32;
    if (!started) {
        wait.end();
        reportFailedStart(DescribeProgramStart(reader, arguments));
    }
}

CWnd* FindProgramWindow(LPCSTR)
{
    return nullptr;
}

} // namespace cnavi
