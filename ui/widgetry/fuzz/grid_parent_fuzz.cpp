// A parent that answers the grid window's four registered messages with fuzz bytes (flags,
// counts up to 65,535, indexes, texts without terminator) while a script of keys and
// clicks, also from the bytes, moves, edits and commits cells.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "widgetry/grid_wnd.h"

namespace {
int answerBox(HWND, LPCSTR, LPCSTR, UINT) { return IDOK; }

struct Bytes {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    uint8_t next() { return size ? data[at++ % size] : 0; }
    DWORD word() { return DWORD(next()) | DWORD(next()) << 8 | DWORD(next()) << 16 | DWORD(next()) << 24; }
};

class FuzzParent : public CWnd {
public:
    Bytes* bytes = nullptr;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        bool ours = message == GridSelChangeMessage() || message == GridCellInfoMessage() ||
                    message == GridCellChangeMessage() || message == GridGetEnumCellMessage();
        if (!ours || !bytes) return CWnd::WindowProc(message, wParam, lParam);
        auto* m = reinterpret_cast<GRIDCELLMSG*>(lParam);
        m->dwParam1 = bytes->word();
        // Counts stay small enough for a run to go on, except now and then the largest.
        m->dwParam2 = (bytes->next() == 0xFF) ? 0xFFFF : bytes->next() % 40;
        m->dwParam3 = bytes->word();
        // A text that fills the record without a terminator.
        uint8_t fill = bytes->next();
        if (fill & 1) std::memset(m->szText, 'a' + fill % 26, sizeof m->szText);
        else
            for (size_t i = 0; i < 8; ++i) m->szText[i] = char(bytes->next());
        return 0;
    }
};

struct Stage {
    FuzzParent parent;
    Stage()
    {
        win32SetMessageBoxHook(answerBox);
        win32UseManualClock(true);
        parent.CreateEx(0, AfxRegisterWndClass(0), "Page", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), NULL, 0);
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4) return 0;
    static Stage* stage = new Stage;
    Bytes bytes{data, size};
    stage->parent.bytes = &bytes;
    {
        CGridWnd grid;
        grid.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 380, 280), &stage->parent, 9, TRUE,
                    data[0] & 1, data[0] & 2);
        grid.SetGridStyle(WORD(data[1] & 0x0F), FALSE);
        grid.SetRowCount(2 + data[2] % 30);
        grid.SetColCount(2 + data[3] % 12);
        grid.m_pView->SetFocus();
        const UINT keys[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_HOME, VK_END, VK_PRIOR, VK_NEXT, VK_RETURN,
                             VK_ESCAPE, VK_TAB, VK_BACK, VK_DELETE};
        for (int step = 0; step < 24 && bytes.at < size; ++step) {
            uint8_t op = bytes.next();
            switch (op % 6) {
            case 0: win32KeyPress(keys[bytes.next() % (sizeof keys / sizeof keys[0])]); break;
            case 1: {
                char text[3] = {char(0x20 + bytes.next() % 0x5F), char(0x20 + bytes.next() % 0x5F), 0};
                win32TypeText(text);
                break;
            }
            case 2: {
                CPoint p(bytes.next() * 380 / 256, bytes.next() * 280 / 256);
                grid.m_pView->ClientToScreen(&p);
                win32AdvanceClock(bytes.next() & 1 ? 1000 : 10);
                win32MouseClick(Win32MouseButton::Left, p.x, p.y);
                break;
            }
            case 3: grid.SetCurrentCell(bytes.next(), bytes.next(), bytes.next() & 1); break;
            case 4: grid.CommitEdit(); break;
            default: grid.SendMessage(WM_COMMAND, 1 + bytes.next() % 6); break;
            }
            win32PumpMessages();
        }
        grid.DestroyWindow();
    }
    stage->parent.bytes = nullptr;
    win32PumpMessages();
    return 0;
}
