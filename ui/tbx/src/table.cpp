// The table's lifecycle: creation, deletion, attaching to a window, the user procedure,
// the hooks and the notifications sent to the client.
#include "handles.h"
#include "tbx_internal.h"

#include <memory>
#include <new>

namespace tbx {

Table* findTable(HTBF handle) {
    Table** t = tableHandles().find(tableHandle(handle));
    return t && (*t)->magic == kTableMarker ? *t : nullptr;
}

HTBF handleOf(const Table* table) { return table ? pointerHandle<HTBF>(table->self) : nullptr; }

LONG callUserProc(Table* t, UINT code, LPARAM p1, LPARAM p2) {
    if (!t) return TBF_REFUSE;
    LONG answer = TBF_DEFAULT;
    if (t->userProc) answer = t->userProc(handleOf(t), t->hwnd, code, p1, p2, 0);
    if (LOWORD(answer) != TBF_DEFAULT) return answer;
    switch (code) {
    case TBFU_DRAWCELL: case TBFU_TOPLEFT: case TBFU_CURCELL: case TBFU_STARTEDIT: case TBFU_EDITCHAR:
    case TBFU_EDITCANCEL: case TBFU_FILLCOMBO:
        return TBF_OK;
    case TBFU_EDITOK: {
        // The default accepts the edited text under the type its contents suggest.
        char* text = nullptr;
        std::string read;
        if (t->hwndEdit) {
            const LONG length = TBFGetCellEditValueLength(handleOf(t), t->curRow, t->curCol);
            read.assign(size_t(length) + 1, '\0');
            if (TBFGetCellEditValue(handleOf(t), t->curRow, t->curCol, read.data(), length + 1) > 0)
                text = read.data();
        }
        return detectValueType(text);
    }
    default:
        return TBF_REFUSE;
    }
}

LRESULT notify(Table* t, UINT code) {
    if (!t || !t->hwnd || !IsWindow(t->hwnd)) return 0;
    const WPARAM wParam = MAKEWPARAM(WORD(GetWindowLongPtr(t->hwnd, GWL_ID)), WORD(code));
    HWND target = (t->style & TBFF_NOTIFYPARENT) ? GetParent(t->hwnd) : t->hwnd;
    if (!target) return 0;
    return SendMessage(target, WM_COMMAND, wParam, reinterpret_cast<LPARAM>(t->hwnd));
}

} // namespace tbx

using namespace tbx;

HTBF WINAPI TBFNew(void) {
    try {
        auto t = std::make_unique<Table>();
        t->statusHeight = int16_t(shared().defaultRowHeight + 2);
        t->rowHeaderWidth = int16_t(shared().defaultColWidth);
        t->colHeaderHeight = int16_t(shared().defaultRowHeight);
        t->container = ContainerNew();
        if (!t->container) return nullptr;
        t->rows.reserve(1);
        t->cols.reserve(1);
        const uint32_t handle = tableHandles().add(t.get());
        if (!handle) {
            ContainerDelete(t->container);
            return nullptr;
        }
        t->self = handle;
        t.release();
        return pointerHandle<HTBF>(handle);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void WINAPI TBFDelete(HTBF table) {
    Table* t = findTable(table);
    if (!t) return;
    // An open edit window goes first, while its subclass can still reach the table.
    if (t->hwndEdit && IsWindow(t->hwndEdit)) DestroyWindow(t->hwndEdit);
    t->hwndEdit = nullptr;
    // The container frees every value and style it holds.
    ContainerDelete(t->container);
    t->magic = 0;
    if (t->hwnd && IsWindow(t->hwnd) && GetWindowLongPtr(t->hwnd, 0) == LONG_PTR(tableHandle(table)))
        SetWindowLongPtr(t->hwnd, 0, 0);
    tableHandles().remove(tableHandle(table));
    delete t;
}

BOOL WINAPI TBFAttach(HTBF table, HWND window) {
    Table* t = findTable(table);
    char name[32] = {};
    if (!t || !window || !GetClassName(window, name, sizeof name) || lstrcmpi(name, "TbxTableField") != 0) return 0;
    HTBF old = pointerHandle<HTBF>(uint32_t(GetWindowLongPtr(window, 0)));
    if (Table* previous = findTable(old); previous && previous != t) {
        previous->hwnd = nullptr;
        TBFDelete(old);
    }
    t->hwnd = window;
    SetWindowLongPtr(window, 0, LONG_PTR(tableHandle(table)));
    layout(t);
    return 1;
}

HTBF WINAPI TBFGetHandle(HWND window) {
    char name[32] = {};
    if (!window || !GetClassName(window, name, sizeof name) || lstrcmpi(name, "TbxTableField") != 0) return nullptr;
    HTBF handle = pointerHandle<HTBF>(uint32_t(GetWindowLongPtr(window, 0)));
    return findTable(handle) ? handle : nullptr;
}

HTBF WINAPI TBFSetUserProc(HTBF table, TBFUSERPROC proc) {
    if (Table* t = findTable(table)) t->userProc = proc;
    return table;
}

HTBF WINAPI TBFResetUserProc(HTBF table) { return TBFSetUserProc(table, nullptr); }

HTBF WINAPI TBFHookPaint(HTBF table, TBFPAINTHOOK hook) {
    if (Table* t = findTable(table)) t->paintHook = hook;
    return table;
}

HTBF WINAPI TBFUnHookPaint(HTBF table) { return TBFHookPaint(table, nullptr); }

HTBF WINAPI TBFHookRtf(HTBF table, TBFRTFHOOK hook) {
    if (Table* t = findTable(table)) t->rtfHook = hook;
    return table;
}

HTBF WINAPI TBFUnHookRtf(HTBF table) { return TBFHookRtf(table, nullptr); }
