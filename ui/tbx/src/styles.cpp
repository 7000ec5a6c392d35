// Styles: records of the attributes set at the table, row, column, cell and header
// levels, and the effective style of one place, laid over fixed defaults.
#include "tbx_internal.h"

#include <cstring>

namespace tbx {

bool readStyle(Table* t, HCTNOBJECT object, Style* style) {
    const std::vector<uint8_t>* data = containerObject(t->container, object);
    if (!data || data->size() != sizeof(Style)) return false;
    memcpy(style, data->data(), sizeof(Style));
    return true;
}

namespace {

void layOver(Table* t, HCTNOBJECT object, Style* effective) {
    Style s;
    if (!object || !readStyle(t, object, &s)) return;
    if (s.mask & TBFM_FONT) effective->font = s.font;
    if (s.mask & TBFM_BACKGROUND) effective->background = s.background;
    if (s.mask & TBFM_TEXTCOLOR) effective->textColor = s.textColor;
    if (s.mask & TBFM_ALIGN) effective->textFormat = s.textFormat;
    if (s.mask & TBFM_FORMAT) memcpy(effective->picture, s.picture, sizeof s.picture);
    if (s.mask & TBFM_EDIT) {
        effective->editType = s.editType;
        effective->editStyle = s.editStyle;
    }
    if (s.mask & TBFM_BORDERS) memcpy(effective->borders, s.borders, sizeof s.borders);
    effective->mask |= s.mask;
}

void defaults(Style* s, UINT format, HFONT font, HBRUSH background, const char* picture) {
    *s = Style{};
    s->textFormat = uint16_t(format);
    s->font = font;
    s->background = background;
    if (picture) strcpy(s->picture, picture);
}

void cellDefaults(Style* s, int type) {
    HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    HFONT normal = shared().normalFont;
    switch (type) {
    case TBFT_TEXT: return defaults(s, DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX, normal, white, nullptr);
    case TBFT_DOUBLE: case TBFT_FLOAT:
        return defaults(s, DT_SINGLELINE | DT_RIGHT, normal, white, "-### ### ##9.99##");
    case TBFT_LONG: case TBFT_SHORT: case TBFT_CHAR:
        return defaults(s, DT_SINGLELINE | DT_RIGHT, normal, white, "-### ### ##9");
    case TBFT_DATE: return defaults(s, DT_SINGLELINE | DT_RIGHT, normal, white, "CCYY-MM-DD HH:MM:SS");
    default: return defaults(s, DT_SINGLELINE, normal, white, nullptr);
    }
}

// The slot of a scope's record, or nullptr when the scope or its coordinates are invalid.
HCTNOBJECT* styleSlot(Table* t, int scope, int row, int col) {
    switch (scope) {
    case TBFS_COLHEADER: return col >= 0 && col < t->colCount ? &t->cols[size_t(col)].headerStyle : nullptr;
    case TBFS_ROWHEADER: return row >= 0 && row < t->rowCount ? &t->rows[size_t(row)].headerStyle : nullptr;
    case TBFS_CELL: return t->isCell(row, col) ? &t->cell(row, col).cellStyle : nullptr;
    case TBFS_ROW: return row >= 0 && row < t->rowCount ? &t->rows[size_t(row)].lineStyle : nullptr;
    case TBFS_COL: return col >= 0 && col < t->colCount ? &t->cols[size_t(col)].lineStyle : nullptr;
    case TBFS_TABLE: return &t->tableStyle;
    default: return nullptr;
    }
}

// What a scope's attributes cover on screen.
void invalidateScope(Table* t, int scope, int row, int col, BOOL redraw) {
    if (!t->hwnd) return;
    RECT r{};
    switch (scope) {
    case TBFS_CELL: cellRect(t, row, col, &r); break;
    case TBFS_ROW:
        if (cellRect(t, row, -1, &r)) {
            r.left = t->rcCells.left;
            r.right = t->rcCells.right;
        }
        break;
    case TBFS_COL:
        if (cellRect(t, -1, col, &r)) {
            r.top = t->rcCells.top;
            r.bottom = t->rcCells.bottom;
        }
        break;
    case TBFS_TABLE: r = t->rcCells; break;
    case TBFS_COLHEADER: cellRect(t, -1, col, &r); break;
    case TBFS_ROWHEADER: cellRect(t, row, -1, &r); break;
    }
    if (!IsRectEmpty(&r)) invalidate(t, &r, redraw);
}

bool writeStyle(Table* t, HCTNOBJECT* slot, const Style& s) {
    *slot = containerPutObject(t->container, &s, sizeof s, *slot);
    return *slot != nullptr;
}

// The table and the record slot a style change addresses: the header scopes for a header's
// attributes, the cell to table scopes otherwise. False for an unknown table, a scope of the
// other kind or coordinates outside the table.
bool scopeSlot(HTBF table, bool header, int scope, int row, int col, Table*& t, HCTNOBJECT*& slot) {
    t = findTable(table);
    if (!t) return false;
    if (header ? (scope != TBFS_COLHEADER && scope != TBFS_ROWHEADER) : (scope < TBFS_CELL || scope > TBFS_TABLE))
        return false;
    slot = styleSlot(t, scope, row, col);
    return slot != nullptr;
}

// Sets attributes of one scope's record through `change`.
template <class F>
LONG setAttr(HTBF table, bool header, int scope, int row, int col, BOOL redraw, F change, bool paints = true) {
    Table* t = nullptr;
    HCTNOBJECT* slot = nullptr;
    if (!scopeSlot(table, header, scope, row, col, t, slot)) return 0;
    Style s;
    if (!*slot || !readStyle(t, *slot, &s)) s = Style{};
    if (!change(s)) return 0;
    if (!writeStyle(t, slot, s)) return 0;
    if (paints) invalidateScope(t, scope, row, col, redraw);
    return 1;
}

LONG resetAttr(HTBF table, bool header, int scope, int row, int col, uint16_t bits, BOOL redraw) {
    Table* t = nullptr;
    HCTNOBJECT* slot = nullptr;
    if (!scopeSlot(table, header, scope, row, col, t, slot)) return 0;
    if (!*slot) return 1;
    Style s;
    if (readStyle(t, *slot, &s)) s.mask &= uint16_t(~bits);
    if (!s.mask) {
        ContainerRemove(t->container, *slot);
        *slot = nullptr;
    } else {
        writeStyle(t, slot, s);
    }
    invalidateScope(t, scope, row, col, redraw);
    return 1;
}

bool setFormat(Style& s, UINT format, LPCSTR picture) {
    if (picture && strnlen(picture, kPictureSize) >= size_t(kPictureSize)) return false;
    s.mask |= TBFM_ALIGN;
    s.textFormat = uint16_t(format);
    if (picture) {
        s.mask |= TBFM_FORMAT;
        memset(s.picture, 0, sizeof s.picture);
        strcpy(s.picture, picture);
    }
    return true;
}

// Header scopes address their row or column through one index.
int headerRow(int scope, int index) { return scope == TBFS_ROWHEADER ? index : -1; }
int headerCol(int scope, int index) { return scope == TBFS_COLHEADER ? index : -1; }

} // namespace

void resolveStyle(Table* t, int row, int col, Style* s, int type) {
    HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    const bool validRow = row >= 0 && row < t->rowCount, validCol = col >= 0 && col < t->colCount;
    if (validRow && validCol) {
        cellDefaults(s, type);
        layOver(t, t->tableStyle, s);
        layOver(t, t->rows[size_t(row)].lineStyle, s);
        layOver(t, t->cols[size_t(col)].lineStyle, s);
        layOver(t, t->cell(row, col).cellStyle, s);
    } else if (validRow && col == -4) {
        defaults(s, DT_SINGLELINE, shared().normalFont, white, nullptr);
        layOver(t, t->tableStyle, s);
        layOver(t, t->rows[size_t(row)].lineStyle, s);
    } else if (row == -4 && validCol) {
        defaults(s, DT_SINGLELINE, shared().normalFont, white, nullptr);
        layOver(t, t->tableStyle, s);
        layOver(t, t->cols[size_t(col)].lineStyle, s);
    } else if (validRow && col == -1) {
        defaults(s, DT_SINGLELINE | DT_VCENTER, shared().boldFont, shared().headerBrush, nullptr);
        layOver(t, t->rows[size_t(row)].headerStyle, s);
    } else if (row == -1 && validCol) {
        defaults(s, DT_SINGLELINE | DT_VCENTER | DT_CENTER, shared().boldFont, shared().headerBrush, nullptr);
        layOver(t, t->cols[size_t(col)].headerStyle, s);
    } else if (row == -3 && col == 0) {
        defaults(s, DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX, shared().statusFont, shared().headerBrush, nullptr);
    } else if (row == -2 && col >= 0) {
        defaults(s, DT_SINGLELINE | DT_VCENTER | DT_CENTER, shared().boldFont, shared().headerBrush, nullptr);
    } else {
        defaults(s, DT_SINGLELINE, shared().normalFont, white, nullptr);
    }
}

bool isEditable(Table* t, int row, int col) {
    LoadedValue v;
    loadValue(t, row, col, &v);
    Style s;
    resolveStyle(t, row, col, &s, v.header.type);
    return s.editType != 0;
}

} // namespace tbx

using namespace tbx;

namespace {

// The changes of one attribute, the same for a cell's default and for a header.
auto setBackground(HBRUSH brush) {
    return [brush](Style& s) {
        s.mask |= TBFM_BACKGROUND;
        s.background = brush;
        return true;
    };
}

auto setTextColor(COLORREF color) {
    return [color](Style& s) {
        s.mask |= TBFM_TEXTCOLOR;
        s.textColor = color;
        return true;
    };
}

auto setFont(HFONT font) {
    return [font](Style& s) {
        s.mask |= TBFM_FONT;
        s.font = font;
        return true;
    };
}

} // namespace

LONG WINAPI TBFSetDefBackground(HTBF table, int scope, int row, int col, HBRUSH brush, BOOL redraw) {
    return setAttr(table, false, scope, row, col, redraw, setBackground(brush));
}

LONG WINAPI TBFResetDefBackground(HTBF table, int scope, int row, int col, BOOL redraw) {
    return resetAttr(table, false, scope, row, col, TBFM_BACKGROUND, redraw);
}

LONG WINAPI TBFSetDefTextColor(HTBF table, int scope, int row, int col, COLORREF color, BOOL redraw) {
    return setAttr(table, false, scope, row, col, redraw, setTextColor(color));
}

LONG WINAPI TBFResetDefTextColor(HTBF table, int scope, int row, int col, BOOL redraw) {
    return resetAttr(table, false, scope, row, col, TBFM_TEXTCOLOR, redraw);
}

LONG WINAPI TBFSetDefFont(HTBF table, int scope, int row, int col, HFONT font, BOOL redraw) {
    return setAttr(table, false, scope, row, col, redraw, setFont(font));
}

LONG WINAPI TBFResetDefFont(HTBF table, int scope, int row, int col, BOOL redraw) {
    return resetAttr(table, false, scope, row, col, TBFM_FONT, redraw);
}

LONG WINAPI TBFSetDefBorders(HTBF table, int scope, int row, int col, UINT sides, BYTE border, BOOL redraw) {
    return setAttr(table, false, scope, row, col, redraw, [&](Style& s) {
        s.mask |= TBFM_BORDERS;
        for (int i = 0; i < 4; ++i)
            if (sides & (1u << i)) s.borders[i] = border;
        return true;
    });
}

LONG WINAPI TBFResetDefBorders(HTBF table, int scope, int row, int col, BOOL redraw) {
    return resetAttr(table, false, scope, row, col, TBFM_BORDERS, redraw);
}

LONG WINAPI TBFSetDefFormat(HTBF table, int scope, int row, int col, UINT format, LPCSTR picture, BOOL redraw) {
    return setAttr(table, false, scope, row, col, redraw, [&](Style& s) { return setFormat(s, format, picture); });
}

LONG WINAPI TBFResetDefFormat(HTBF table, int scope, int row, int col, BOOL redraw) {
    return resetAttr(table, false, scope, row, col, TBFM_ALIGN | TBFM_FORMAT, redraw);
}

LONG WINAPI TBFSetHdrBackground(HTBF table, int scope, int index, HBRUSH brush, BOOL redraw) {
    return setAttr(table, true, scope, headerRow(scope, index), headerCol(scope, index), redraw, setBackground(brush));
}

LONG WINAPI TBFResetHdrBackground(HTBF table, int scope, int index, BOOL redraw) {
    return resetAttr(table, true, scope, headerRow(scope, index), headerCol(scope, index), TBFM_BACKGROUND, redraw);
}

LONG WINAPI TBFSetHdrTextColor(HTBF table, int scope, int index, COLORREF color, BOOL redraw) {
    return setAttr(table, true, scope, headerRow(scope, index), headerCol(scope, index), redraw, setTextColor(color));
}

LONG WINAPI TBFResetHdrTextColor(HTBF table, int scope, int index, BOOL redraw) {
    return resetAttr(table, true, scope, headerRow(scope, index), headerCol(scope, index), TBFM_TEXTCOLOR, redraw);
}

LONG WINAPI TBFSetHdrFont(HTBF table, int scope, int index, HFONT font, BOOL redraw) {
    return setAttr(table, true, scope, headerRow(scope, index), headerCol(scope, index), redraw, setFont(font));
}

LONG WINAPI TBFResetHdrFont(HTBF table, int scope, int index, BOOL redraw) {
    return resetAttr(table, true, scope, headerRow(scope, index), headerCol(scope, index), TBFM_FONT, redraw);
}

LONG WINAPI TBFSetHdrFormat(HTBF table, int scope, int index, UINT format, LPCSTR picture, BOOL redraw) {
    return setAttr(table, true, scope, headerRow(scope, index), headerCol(scope, index), redraw,
                   [&](Style& s) { return setFormat(s, format, picture); });
}

LONG WINAPI TBFResetHdrFormat(HTBF table, int scope, int index, BOOL redraw) {
    return resetAttr(table, true, scope, headerRow(scope, index), headerCol(scope, index), TBFM_ALIGN | TBFM_FORMAT,
                     redraw);
}

LONG WINAPI TBFSetCellEdit(HTBF table, int scope, int row, int col, int editType, LONG editStyle) {
    return setAttr(table, false, scope, row, col, FALSE, [&](Style& s) {
        s.mask |= TBFM_EDIT;
        s.editType = uint8_t(editType);
        s.editStyle = editStyle;
        return true;
    }, false);
}

LONG WINAPI TBFResetEdit(HTBF table) {
    Table* t = findTable(table);
    if (!t) return 0;
    auto mark = [t](HCTNOBJECT* slot) {
        Style s;
        if (!*slot || !readStyle(t, *slot, &s)) return;
        s.mask |= TBFM_EDIT;
        s.editType = 0;
        writeStyle(t, slot, s);
    };
    mark(&t->tableStyle);
    for (RowCol& c : t->cols) mark(&c.lineStyle);
    for (RowCol& r : t->rows) mark(&r.lineStyle);
    for (Cell& c : t->cells) mark(&c.cellStyle);
    return 1;
}
