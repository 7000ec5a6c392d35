// A scripted sequence of hierarchy-list operations: every four bytes are one operation
// with random keys, modes and lines. After each step the item array must be in pre-order,
// the list box must hold exactly the visible items and the key map exactly the items.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>

#include "../tests/list_hier_checks.h"
#include "widgetry/widgetry_state.h"

namespace {

struct Stage {
    CFrameWnd frame;
    Stage()
    {
        InitWidgetryDll();
        frame.Create(NULL, "Fuzz", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 300));
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Stage* stage = new Stage;
    CListHier list;
    if (!list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &stage->frame, 1)) return 0;
    list.Init(LHS_BUTTONS);
    char text[8];
    for (size_t i = 0; i + 4 <= size && i < 4 * 400; i += 4) {
        uint8_t op = data[i], x = data[i + 1], y = data[i + 2], z = data[i + 3];
        int key = x % 40 == 39 ? -1 : x % 40; // mostly keys in use, sometimes none
        int other = y % 40;
        // Copies can double the list: past a few thousand items only the other operations run.
        if (list.GetCount() > 3000 && (op % 12 < 3 || op % 12 == 4 || op % 12 == 8)) continue;
        switch (op % 12) {
        case 0: case 1: case 2:
            std::snprintf(text, sizeof text, "%c%d", 'A' + z % 26, z);
            list.InsertItem(text, y, key, -1, -1);
            break;
        case 3: list.DeleteItem(key, z & 1); break;
        case 4: list.MoveItem(key, other, z % 10, y & 1); break;
        case 5: list.Expand(key, z & 1); break;
        case 6: list.Collapse(key, z & 1); break;
        case 7: list.DeleteLine(int(x) - 5); break;
        case 8: list.MoveLine(int(x) % 30, int(y) % 30, 1u << (z % 4), z & 0x10); break;
        case 9: list.ChangeItemId(key, other + (z & 1 ? 0 : 40)); break;
        case 10: list.SetCurLine(int(x) % 30); list.SetItemText(key, (z & 1) ? NULL : "texte"); break;
        case 11: {
            CWordArray keys;
            list.GetItems(keys, key, z & 1 ? LHG_CHILDREN : LHG_SIBLINGS);
            list.GetItemText(key, text, int(z % 9));
            list.FindItem(key, int(y) - 1, z % 4);
            break;
        }
        }
        std::string problem = widgetrytest::hierProblems(list);
        if (!problem.empty()) {
            std::fprintf(stderr, "after operation %zu: %s\n", i / 4, problem.c_str());
            std::abort();
        }
    }
    list.DestroyWindow();
    CWnd::DeleteTempMap();
    return 0;
}
