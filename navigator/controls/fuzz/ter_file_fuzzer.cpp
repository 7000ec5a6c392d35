// Report parts come from word processors: any bytes as an RTF or text file, loaded and
// inserted, must be painted, printed into a memory DC and on paper, and saved.
#include "cnavi/ter.h"
#include "fuzz_file.h"
#include "fuzz_windows.h"

namespace {
constexpr LPARAM printClientArea = 0x0004; // the client area of WM_PRINTCLIENT
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzzFile("part.rtf", data, size);
    cnavi::CTer editor;
    if (!editor.Create(0, CRect(0, 0, 300, 200), fuzzFrame(), 159)) return 0;
    editor.LoadFile(path.c_str());
    editor.InsertFile(path.c_str(), 0, 0);
    editor.InsertFile(path.c_str(), -1, -1);
    editor.SetCursorPos(-1, -1, FALSE);
    editor.UpdateWindow();

    {
        FuzzCanvas canvas(300, 200);
        editor.SendMessage(WM_PRINTCLIENT, WPARAM(canvas.dc.GetSafeHdc()), printClientArea);
    }

    const std::string pdf = fuzzFile("part.pdf", nullptr, 0);
    editor.SetPrinter("PDF", "WINSPOOL", pdf.c_str(), nullptr);
    editor.Print(0);
    editor.SaveFile(fuzzFile("saved.rtf", nullptr, 0).c_str());
    return 0;
}
