// Any clipboard bytes, unterminated included, pasted into the current cell of a grid.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "widgetry/data_grid_wnd.h"

namespace {
int answerBox(HWND, LPCSTR, LPCSTR, UINT) { return IDOK; }
struct Stage {
    CWnd parent;
    Stage()
    {
        win32SetMessageBoxHook(answerBox);
        parent.CreateEx(0, AfxRegisterWndClass(0), "Page", WS_POPUP, CRect(0, 0, 300, 200), NULL, 0);
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    static Stage* stage = new Stage;
    CDataGridWnd grid;
    grid.Create(WS_CHILD, CRect(0, 0, 280, 180), &stage->parent, 5, TRUE, FALSE, FALSE);
    grid.SetRowCount(3);
    grid.SetColCount(3);
    grid.SetCellType(1, 1, data[0] & 0x1F, 0, nullptr, FALSE);
    grid.SetCurrentCell(1, 1, FALSE);
    if (::OpenClipboard(stage->parent.m_hWnd)) {
        ::EmptyClipboard();
        // The block holds the bytes exactly: no terminator is added.
        HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, size - 1);
        if (block) {
            std::memcpy(::GlobalLock(block), data + 1, size - 1);
            ::GlobalUnlock(block);
            ::SetClipboardData(CF_TEXT, block);
        }
        ::CloseClipboard();
    }
    grid.m_pView->OnEditPaste();
    grid.m_pView->OnEditCopy();
    // And into the editor itself.
    if (CGridControlEditor* editor = grid.Editor()) {
        if (editor->m_pEdit && editor->m_pEdit->m_hWnd) editor->m_pEdit->SendMessage(WM_PASTE);
    }
    grid.CommitEdit();
    win32PumpMessages();
    return 0;
}
