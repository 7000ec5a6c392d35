// CDataGridWnd's setters with any texts, patterns, kinds, formats and indexes, read back
// and drawn.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "widgetry/data_grid_wnd.h"

namespace {
struct Stage {
    CWnd parent;
    Stage() { parent.CreateEx(0, AfxRegisterWndClass(0), "Page", WS_POPUP, CRect(0, 0, 300, 200), NULL, 0); }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 8) return 0;
    static Stage* stage = new Stage;
    CDataGridWnd grid;
    grid.Create(WS_CHILD, CRect(0, 0, 280, 180), &stage->parent, 5, TRUE, FALSE, FALSE);
    grid.SetRowCount(1 + data[0] % 6);
    grid.SetColCount(1 + data[1] % 6);
    size_t at = 2;
    auto next = [&] { return at < size ? data[at++] : uint8_t(0); };
    auto text = [&] {
        size_t n = next() % 24;
        std::string s;
        for (size_t i = 0; i < n && at < size; ++i) s += char(data[at++] ? data[at - 1] : 'x');
        return s;
    };
    while (at < size) {
        UINT row = next() % 8, col = next() % 8;
        switch (next() % 12) {
        case 0: grid.SetCellType(row, col, next() | (next() & 1 ? 0 : 0xFF00), next() * 257u, text().c_str(), next() & 1); break;
        case 1: grid.SetCellText(row, col, text().c_str(), next() & 1); break;
        case 2: {
            // The value of the type the cell's kind takes: a string, a 32-bit integer or a double.
            std::string raw = text();
            raw.resize(8, '\0');
            double v;
            int32_t n;
            std::memcpy(&v, raw.data(), sizeof v);
            std::memcpy(&n, raw.data(), sizeof n);
            GridCell* cell = grid.Cell(row, col);
            DWORD kind = cell ? cell->nFlags & 15 : 0;
            const void* value = kind == GCF_REAL ? static_cast<const void*>(&v)
                              : kind == GCF_INTEGER ? static_cast<const void*>(&n)
                                                    : static_cast<const void*>(raw.c_str());
            grid.SetCellValue(row, col, (next() & 7) ? value : nullptr, FALSE);
            break;
        }
        case 3: {
            CStringArray entries;
            for (int i = next() % 5; i > 0; --i) entries.Add(text().c_str());
            grid.SetCellEnum(row, col, &entries, int(int8_t(next())), next() & 1);
            break;
        }
        case 4: grid.SetCellEnumIndex(row, col, int(int16_t(next() << 8 | next())), FALSE); break;
        case 5: grid.InsertRow(row, int(int8_t(next()))); break;
        case 6: grid.DeleteColumn(col); break;
        case 7: grid.InsertColumn(col, next()); break;
        case 8: grid.DeleteRow(row); break;
        case 9: grid.SetCellStyle(row, col, next()); break;
        case 10: grid.SetDefaultCellFormat(next() * 131u, 0, FALSE); break;
        default: grid.OnCellChange(row, col, (next() & 1) ? text().c_str() : NULL, int(int8_t(next()))); break;
        }
        grid.GetCellBool(row, col);
        grid.GetCellDouble(row, col);
        CString t;
        grid.GetEnumText(row, col, int(int8_t(next())), t);
    }
    CBitmap bitmap;
    CDC dc;
    dc.CreateCompatibleDC(NULL);
    CClientDC screen(NULL);
    bitmap.CreateCompatibleBitmap(&screen, 300, 200);
    CBitmap* old = dc.SelectObject(&bitmap);
    grid.m_pView->OnDraw(&dc);
    dc.SelectObject(old);
    return 0;
}
