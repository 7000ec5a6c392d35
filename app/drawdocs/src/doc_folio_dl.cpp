// The page-grid sheet document: its grid from the title block, the page borders on
// screen, one page printed at a time, and the check that symbols stay inside one page.
#include "drawdocs/doc_folio_dl.h"

#include "folio_support.h"

#include <bpres_drawdocs_sheet_ids.h>

#include <afxwin.h>
#include <sketch/sketch.h>
#include <toolbelt/geometry.h>
#include <tracer/tracer.h>

#include <cstdio>
#include <cstring>

using namespace folio_support;

namespace {

constexpr LONG kWholePage = 32000;
constexpr LONG kMaxGridCount = 65535;

// The smallest integer at least a / b, for b > 0.
long long CeilDiv(long long a, long long b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); }

// A border k × step with k in 0..count lies within [low, high].
bool BorderWithin(long long low, long long high, long long step, long long count) {
    long long k = CeilDiv(low, step);
    if (k < 0)
        k = 0;
    return k <= count && k * step <= high;
}

struct UnitCell {
    LONG left, right, top, bottom;
};

bool ReadUnitCell(DWORD library, DWORD symbol, UnitCell* out) {
    return ReadLongDefault(library, symbol, "URIGHT", &out->right) &&
           ReadLongDefault(library, symbol, "ULEFT", &out->left) &&
           ReadLongDefault(library, symbol, "UTOP", &out->top) &&
           ReadLongDefault(library, symbol, "UBOTTOM", &out->bottom);
}

} // namespace

bool CDocFolioDl::IsValidGrid(LONG rows, LONG columns, LONG width, LONG height) {
    if (rows < 1 || columns < 1 || rows > kMaxGridCount || columns > kMaxGridCount || width < 1 || height < 1)
        return false;
    return (long long)columns * width <= 0x7FFFFFFFLL && (long long)rows * height <= 0x7FFFFFFFLL;
}

CDocFolioDl::CDocFolioDl(BOOL checkPages)
    : m_nRows(1), m_nCols(1), m_nPageWidth(kWholePage), m_nPageHeight(kWholePage),
      m_bCheckPages(checkPages ? TRUE : FALSE) {
    if (m_bCheckPages)
        SetEditCallbacks(0x100);
}

void CDocFolioDl::SetGridValues(const Grid& grid) {
    m_nRows = grid.rows;
    m_nCols = grid.columns;
    m_nPageWidth = grid.width;
    m_nPageHeight = grid.height;
}

RECT CDocFolioDl::GridArea() const {
    return RECT{0, 0, LONG(m_nCols) * m_nPageWidth, -(LONG(m_nRows) * m_nPageHeight)};
}

BOOL CDocFolioDl::New(RECT* work, char* title) {
    RECT rect{-kWholePage, kWholePage, kWholePage, -kWholePage};
    EG_ChangeWorkArea(m_hSketch, &rect);
    SetRectWork(&rect);
    SetGridValues(Grid{1, 1, kWholePage, kWholePage});
    if (work != nullptr)
        *work = rect;
    if (title != nullptr)
        title[0] = '\0';
    return TRUE;
}

BOOL CDocFolioDl::SerializeFile(HFILE file, int mode, RECT* work) {
    if (mode != 0)
        return CDocFolio::SerializeFile(file, mode, work);
    Grid grid{1, 1, kWholePage, kWholePage};
    auto readGrid = [&](WORD folio) {
        if (work == nullptr)
            return true;
        DWORD library = 0, symbol = 0;
        if (!GetTitleBlockSymbol(folio, &library, &symbol))
            return false;
        if (symbol == 0)
            return true;
        UnitCell cell{};
        LONG rows = 0, columns = 0;
        if (!ReadUnitCell(library, symbol, &cell) ||
            FL_FolAttGetLng(folio, "$NBLIG", 0, nullptr, nullptr, nullptr, &rows) != 0 ||
            FL_FolAttGetLng(folio, "$NBCOL", 0, nullptr, nullptr, nullptr, &columns) != 0)
            return false;
        const long long width = (long long)cell.right - cell.left;
        const long long height = (long long)cell.top - cell.bottom;
        if (width > 0x7FFFFFFF || height > 0x7FFFFFFF || !IsValidGrid(rows, columns, LONG(width), LONG(height)))
            return false;
        grid = Grid{UINT(rows), UINT(columns), LONG(width), LONG(height)};
        return true;
    };
    if (!ReadFolio(file, readGrid))
        return FALSE;
    if (work != nullptr) {
        SetGridValues(grid);
        *work = GridArea();
        SetRectWork(work);
    }
    return TRUE;
}

BOOL CDocFolioDl::Paint(HDC hdc, RECT* area, LPARAM pageWord) {
    const DWORD* word = reinterpret_cast<const DWORD*>(pageWord);
    if (word == nullptr || *word == 0)
        return PaintScreen(hdc, area);
    return PrintPage(hdc, area, pageWord, *word);
}

BOOL CDocFolioDl::PaintScreen(HDC hdc, RECT* area) {
    RECT clip = m_rectWork;
    if (area != nullptr) {
        POINT corners[2] = {{area->left, area->top}, {area->right, area->bottom}};
        DPtoLP(hdc, corners, 2);
        clip = RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    }
    CDocSketch::Paint(hdc, area, 0);
    if (m_bLogicVisible)
        FL_GraReDrawRect(hdc, m_wFolio, 2, &clip);
    HPEN pen = CreatePen(PS_DASHDOT, 1, RGB(10, 10, 10));
    HGDIOBJ oldPen = SelectObject(hdc, pen);
    HGDIOBJ oldBrush = SelectObject(hdc, GetStockObject(NULL_BRUSH));
    const RECT grid = GridArea();
    for (UINT i = 1; i < m_nCols; ++i) {
        const LONG x = LONG(i) * m_nPageWidth;
        MoveToEx(hdc, x, 0, nullptr);
        LineTo(hdc, x, grid.bottom);
    }
    for (UINT j = 1; j < m_nRows; ++j) {
        const LONG y = -LONG(j) * m_nPageHeight;
        MoveToEx(hdc, 0, y, nullptr);
        LineTo(hdc, grid.right, y);
    }
    SelectObject(hdc, oldBrush);
    SelectObject(hdc, oldPen);
    DeleteObject(pen);
    return TRUE;
}

BOOL CDocFolioDl::PrintPage(HDC hdc, RECT* area, LPARAM pageWord, DWORD word) {
    const long long position = (long long)(word & 0xFF) - 1;
    if (position < 0 || position >= (long long)m_nRows * m_nCols)
        return FALSE;
    const LONG row = LONG(position / m_nCols);
    const LONG column = LONG(position % m_nCols);
    RECT page{column * m_nPageWidth, -(row * m_nPageHeight), 0, 0};
    page.right = page.left + m_nPageWidth;
    page.bottom = page.top - m_nPageHeight;
    DWORD library = 0, symbol = 0;
    UnitCell cell{};
    if (!GetTitleBlockSymbol(m_wFolio, &library, &symbol) ||
        !ReadLongDefault(library, symbol, "ULEFT", &cell.left) || !ReadLongDefault(library, symbol, "UTOP", &cell.top))
        return FALSE;
    int rows = 0, columns = 0, height = 0, width = 0;
    char name[16] = {};
    GetPageFormat(&rows, &columns, name, &height, &width);

    SetWindowOrgEx(hdc, column * m_nPageWidth - cell.left, height - row * m_nPageHeight - cell.top, nullptr);
    CDocSketch::Paint(hdc, area, pageWord);
    if (m_bLogicVisible) {
        RECT drawn = page; // the sheet library empties the rectangle it draws
        FL_GraReDrawRect(hdc, m_wFolio, 10, &drawn);
    }
    const RECT& work = m_rectWork;
    const RECT strips[4] = {{work.left, work.top, page.left, work.bottom},
                            {page.left, work.top, page.right, page.top},
                            {page.left, page.bottom, page.right, work.bottom},
                            {page.right, work.top, work.right, work.bottom}};
    for (const RECT& strip : strips)
        FillRect(hdc, &strip, HBRUSH(GetStockObject(WHITE_BRUSH)));
    SetWindowOrgEx(hdc, 0, height, nullptr);
    char number[8];
    std::snprintf(number, sizeof number, "%u", unsigned((word >> 8) & 0xFF));
    if (FL_FolAttLocate(m_wFolio, 0, "NUMFOL") > 0)
        FL_FolAttSetStr(m_wFolio, "NUMFOL", 0, number, nullptr);
    const RECT frame{0, height, width, 0};
    FL_GraDrawFdp(hdc, m_wFolio, &frame);
    return TRUE;
}

void CDocFolioDl::DeselectTitleBlockAttributes() {
    DWORD frame = 0;
    if (FL_FolGetFdp(m_wFolio, &frame, nullptr, nullptr, nullptr) != 0 || frame == 0)
        return;
    DWORD attribute = 0;
    for (int i = 0; i < kMaxRecords && (attribute = FL_FolAttNxt(m_wFolio, frame, attribute, nullptr)) != 0; ++i)
        FL_LstSelRemObj(m_wFolio, attribute, nullptr);
}

LONG CDocFolioDl::DoSelection(int* selectState, const RECT* gesture, CPointArray* area) {
    if (!m_bLogicActive)
        return TRUE;
    if (selectState == nullptr || (*selectState != 2 && *selectState != 3))
        return CDocFolio::DoSelection(selectState, gesture, area);
    const LONG answer = CDocFolio::DoSelection(selectState, gesture, area);
    DeselectTitleBlockAttributes();
    return answer;
}

BOOL CDocFolioDl::SetFdp(const char*, const DWORD*) { return FALSE; }

LONG CDocFolioDl::ValidateSymbol(DWORD folio, DWORD, DWORD, DWORD entity, DWORD, DWORD) {
    MSG_Debug("Validation SYMBOLE (dwidSym=%lx)...\n", (unsigned long)entity);
    BYTE bytes[26] = {};
    if (FL_FolGetNbytes(folio, entity, 65, sizeof bytes, bytes) > 0)
        return 1;
    RECT rect;
    std::memcpy(&rect, bytes, sizeof rect);
    return FitsInOnePage(rect.left, rect.top, rect.right, rect.bottom) ? 0 : -1;
}

BOOL CDocFolioDl::FitsInOnePage(LONG left, LONG top, LONG right, LONG bottom) {
    if (m_nPageWidth < 1 || m_nPageHeight < 1)
        return FALSE;
    if (BorderWithin(left, right, m_nPageWidth, m_nCols))
        return FALSE;
    // Horizontal borders y = -j × height: -top <= j × height <= -bottom.
    if (BorderWithin(-(long long)top, -(long long)bottom, m_nPageHeight, m_nRows))
        return FALSE;
    return TRUE;
}

BOOL CDocFolioDl::SetPageFormat(const char* libraryFile, const char* symbolName, const int* rows,
                                const int* columns) {
    if (rows == nullptr || columns == nullptr)
        return FALSE;
    if (*rows == 0 && *columns == 0)
        return TRUE;
    LibraryFile library(libraryFile);
    if (!library || symbolName == nullptr)
        return FALSE;
    const DWORD symbol = BG_SymLocate(library.handle(), symbolName, nullptr, nullptr, nullptr);
    UnitCell cell{};
    if (symbol == 0 || symbol == DWORD(-1) || !ReadUnitCell(library.handle(), symbol, &cell))
        return FALSE;
    const long long width = (long long)cell.right - cell.left;
    const long long height = (long long)cell.top - cell.bottom;
    if (width > 0x7FFFFFFF || height > 0x7FFFFFFF || !IsValidGrid(*rows, *columns, LONG(width), LONG(height)))
        return FALSE;
    const Grid grid{UINT(*rows), UINT(*columns), LONG(width), LONG(height)};
    const RECT area{0, 0, LONG(grid.columns) * grid.width, -(LONG(grid.rows) * grid.height)};

    RECT extent = kZeroRect;
    if (!EG_IsObjectNull(m_hSketch) && EG_RetrieveRectEncombre(m_hSketch, &extent) &&
        !QO_RcRctCntRct(&area, &extent)) {
        AfxMessageBox(IDS_FOLIODL_DRAWING_OUTSIDE, MB_OK);
        return FALSE;
    }
    const RECT everything{-32000, 32000, 32000, -32000};
    FL_LstSelByRect(m_wFolio, &everything, nullptr);
    DeselectTitleBlockAttributes();
    const int selected = SelectedEntityCount();
    RECT entities = kZeroRect;
    FL_LstGetRct(m_wFolio, 1, &entities);
    FL_LstSelRemove(m_wFolio, nullptr);
    if (selected > 0 && !QO_RcRctCntRct(&area, &entities)) {
        AfxMessageBox(IDS_FOLIODL_ENTITIES_OUTSIDE, MB_OK);
        return FALSE;
    }

    const Grid old = GetGridValues();
    SetGridValues(grid);
    DWORD frame = 0;
    FL_FolGetFdp(m_wFolio, &frame, nullptr, nullptr, nullptr);
    if (m_bCheckPages) {
        DWORD entity = 0;
        for (int i = 0; i < kMaxRecords && (entity = FL_FolRecNxt(m_wFolio, kSymbol, entity)) != 0; ++i) {
            if (entity == frame)
                continue;
            BYTE bytes[16] = {};
            FL_FolGetNbytes(m_wFolio, entity, 65, sizeof bytes, bytes);
            RECT rect;
            std::memcpy(&rect, bytes, sizeof rect);
            if (!FitsInOnePage(rect.left, rect.top, rect.right, rect.bottom)) {
                AfxMessageBox(IDS_FOLIODL_SYMBOL_ACROSS, MB_OK);
                SetGridValues(old);
                return FALSE;
            }
        }
    }
    // A title block the sheet library refuses leaves the grid as it was.
    if (FL_EdtDefFdp(m_wFolio, library.handle(), symbolName, nullptr) != 0) {
        SetGridValues(old);
        return FALSE;
    }
    FL_FolGetFdp(m_wFolio, &frame, nullptr, nullptr, nullptr);
    FL_EdtCreAtt(m_wFolio, frame, "$NBLIG", 2, nullptr);
    FL_EdtCreAtt(m_wFolio, frame, "$NBCOL", 2, nullptr);
    FL_FolAttSetLng(m_wFolio, "$NBLIG", 0, LONG(grid.rows), nullptr);
    FL_FolAttSetLng(m_wFolio, "$NBCOL", 0, LONG(grid.columns), nullptr);
    SetRectWork(&area);
    return TRUE;
}

BOOL CDocFolioDl::GetPageFormat(int* rows, int* columns, char* name, int* height, int* width) {
    if (rows == nullptr || columns == nullptr || name == nullptr || height == nullptr || width == nullptr)
        return FALSE;
    *rows = int(m_nRows);
    *columns = int(m_nCols);
    DWORD library = 0, symbol = 0;
    if (!GetTitleBlockSymbol(m_wFolio, &library, &symbol))
        return FALSE;
    if (symbol == 0) {
        *rows = 1;
        *columns = 1;
        name[0] = '\0';
        *height = 0;
        *width = 0;
        return TRUE;
    }
    LONG x = 0, y = 0;
    if (BG_SymGetDef(library, symbol, name, nullptr, nullptr, nullptr, nullptr, nullptr) != 0 ||
        !ReadLongDefault(library, symbol, "XFORMAT", &x) || !ReadLongDefault(library, symbol, "YFORMAT", &y))
        return FALSE;
    *height = y * 10;
    *width = x * 10;
    return TRUE;
}
