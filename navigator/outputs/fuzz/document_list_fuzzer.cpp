// Document arrays come from catalogues: any labels (with "\" and "¤"), files and types must
// lay out as lines whose item data name an entry or a marker, and opening every line must
// start only through the starter or the opener, here both recording nothing.
#include "cnavi/list_doc.h"
#include "cnavi/program_start.h"

#include <win32/msgbox.h>
#include <win32/shellapi.h>

#include <cstdint>
#include <string>

namespace {

UINT startNothing(LPCSTR, const std::vector<cnavi::ProgramArgument>&) { return 33; }
int openNothing(int, const char* const*) { return 0; }
int answerBox(HWND, LPCSTR, LPCSTR, UINT) { return IDOK; }

struct Window {
    Window()
    {
        cnavi::SetProgramStarter(&startNothing);
        win32SetOpenerHook(&openNothing);
        win32SetMessageBoxHook(&answerBox);
        owner.CreateEx(0, nullptr, "Owner", WS_POPUP, CRect(0, 0, 300, 300), nullptr, 0);
        list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY, CRect(0, 0, 200, 200), &owner, 1025);
        list.Init("");
    }
    CWnd owner;
    cnavi::CListDoc list;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Window window;
    CStringArray labels, files;
    CWordArray types;
    // One document a line: label, tab, file, tab, type.
    std::string text(reinterpret_cast<const char*>(data), size);
    size_t at = 0;
    while (at < text.size() && labels.GetSize() < 999) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        const size_t tab = line.find('\t');
        const size_t second = tab == std::string::npos ? std::string::npos : line.find('\t', tab + 1);
        labels.Add(line.substr(0, tab).c_str());
        files.Add(tab == std::string::npos ? "" : line.substr(tab + 1, second - tab - 1).c_str());
        types.Add(WORD(second == std::string::npos ? 0 : std::atoi(line.c_str() + second + 1)));
    }
    cnavi::CListDoc& list = window.list;
    list.ShowDocuments(labels, files, types, size % 2 == 1);
    const int count = list.CListBox::GetCount();
    for (int line = 0; line < count; ++line) {
        const LONG data = list.GetItemData(line);
        const bool known = (data >= 0 && data < list.GetFiles().GetSize()) || data == 9999 || data == 9998 || data == 9997;
        if (!known) __builtin_trap();
        list.SetCurSel(line);
        if (data != 9998 && data != 9997) list.OpenDocument();
    }
    return 0;
}
