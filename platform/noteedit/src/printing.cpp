// Printing: the document laid out again on the printer's page (its HORZRES and VERTRES
// less the margins), every page painted between StartPage and EndPage. Without a printer
// of ordinal 92 the default printer of the print dialog is taken.
#include <commdlg.h>

#include <algorithm>

#include "editor.h"

namespace noteedit {

namespace {

// The default printer's names, as the print dialog gives them.
bool defaultPrinter(PrinterChoice& out)
{
    PRINTDLG pd{};
    pd.lStructSize = sizeof pd;
    pd.Flags = PD_RETURNDEFAULT;
    if (!PrintDlg(&pd)) return false;
    bool ok = false;
    if (pd.hDevNames && GlobalSize(pd.hDevNames) >= sizeof(DEVNAMES)) {
        const auto* names = static_cast<const DEVNAMES*>(GlobalLock(pd.hDevNames));
        const size_t size = GlobalSize(pd.hDevNames);
        const char* base = reinterpret_cast<const char*>(names);
        auto text = [&](WORD offset) { return offset < size ? std::string(base + offset, strnlen(base + offset, size - offset)) : std::string(); };
        out.driver = text(names->wDriverOffset);
        out.device = text(names->wDeviceOffset);
        out.port = text(names->wOutputOffset);
        GlobalUnlock(pd.hDevNames);
        ok = !out.device.empty();
    }
    if (pd.hDevNames) GlobalFree(pd.hDevNames);
    if (pd.hDevMode) GlobalFree(pd.hDevMode);
    return ok;
}

} // namespace

bool printDocument(Editor& editor)
{
    PrinterChoice printer = editor.printer;
    if (!editor.hasPrinter && !defaultPrinter(printer)) return false;
    const void* mode = printer.devMode.empty() ? nullptr : printer.devMode.data();
    HDC dc = CreateDC(printer.driver.empty() ? nullptr : printer.driver.c_str(), printer.device.c_str(),
                      printer.port.empty() ? nullptr : printer.port.c_str(), mode);
    if (!dc) return false;
    const int marginX = MulDiv(editor.marginPoints, GetDeviceCaps(dc, LOGPIXELSX), 72);
    const int marginY = MulDiv(editor.marginPoints, GetDeviceCaps(dc, LOGPIXELSY), 72);
    const int width = GetDeviceCaps(dc, HORZRES), height = GetDeviceCaps(dc, VERTRES);
    LayoutOptions options;
    options.left = std::min(marginX, width / 4);
    options.top = std::min(marginY, height / 4);
    options.width = std::max(width - 2 * options.left, 1);
    options.pageHeight = std::max(height - options.top, options.top + 1);
    const Layout layout = layoutDocument(dc, editor.document(), options);
    DOCINFO info{};
    info.cbSize = sizeof info;
    info.lpszDocName = editor.name.empty() ? "Noteedit" : editor.name.c_str();
    bool ok = StartDoc(dc, &info) > 0;
    for (int page = 0; ok && page < layout.pageCount; ++page) {
        ok = StartPage(dc) > 0;
        if (ok) paintPage(dc, editor.document(), layout, page, POINT{0, 0});
        ok = ok && EndPage(dc) > 0;
    }
    if (ok) ok = EndDoc(dc) > 0;
    else AbortDoc(dc);
    DeleteDC(dc);
    return ok;
}

} // namespace noteedit
