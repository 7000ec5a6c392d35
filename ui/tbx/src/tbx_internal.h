// What the files of the table-field library share: the table record, the value and style
// records kept in a table's container, the handle tables, the shared drawing objects, and
// the internal operations one area offers the others.
#pragma once

#include "tbx/tbx.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tbx {

constexpr uint16_t kTableMarker = 0x4654;
constexpr uint16_t kContainerMarker = 0x5443;
constexpr int kPitchExtra = 5;       // a row or column occupies its size + 5 pixels
constexpr int kMaxLines = 32767;     // rows and columns stay below 32,768
constexpr int kPictureSize = 32;     // 31 characters and a NUL

// One row or column.
struct RowCol {
    int16_t size = 0;
    HCTNOBJECT headerValue = nullptr;
    HCTNOBJECT headerStyle = nullptr;
    HCTNOBJECT lineStyle = nullptr;
};

struct Cell {
    HCTNOBJECT value = nullptr;
    HCTNOBJECT cellStyle = nullptr;
};

// The table record. The row, column and cell arrays are vectors (row-major cells).
struct Table {
    uint16_t magic = kTableMarker;
    HWND hwnd = nullptr;
    HWND hwndVScroll = nullptr;
    int vscrollHidden = 0;
    HWND hwndHScroll = nullptr;
    int hscrollHidden = 0;
    HWND hwndEdit = nullptr;
    int16_t editState = 0;
    WNDPROC editOldProc = nullptr;
    std::vector<Cell> cells;
    std::vector<RowCol> cols;
    std::vector<RowCol> rows;
    HCTN container = nullptr;
    uint32_t style = 0;
    int16_t rowCount = 0, colCount = 0;
    int16_t topRow = 0, topRowOffset = 0;
    int16_t leftCol = 0, leftColOffset = 0;
    int16_t curRow = 0, curCol = 0;
    int16_t sizingMode = 0;
    int16_t pressedButton = 0;
    int16_t sizingIndex = 0;
    int16_t sizingMin = 0, sizingPos = 0, sizingMax = 0;
    uint32_t editing = 0;
    HCTNOBJECT tableStyle = nullptr;
    HCTNOBJECT buttonValue[4] = {};
    int16_t buttonPressed[4] = {};
    int16_t rowHeaderWidth = 0;
    int16_t colHeaderHeight = 0;
    int16_t statusHeight = 0;
    HCTNOBJECT statusValue = nullptr;
    RECT rcClient{}, rcButton1{}, rcColHeaders{}, rcButton2{}, rcRowHeaders{}, rcCells{}, rcVScroll{},
        rcButton3{}, rcHScroll{}, rcButton4{}, rcStatus{};
    TBFUSERPROC userProc = nullptr;
    TBFPAINTHOOK paintHook = nullptr;
    TBFRTFHOOK rtfHook = nullptr;
    uint32_t self = 0;  // the table's own handle, handed to the user procedure
    bool focusFromEdit = false;  // the closing edit gives the focus back: no tab into the table

    Cell& cell(int row, int col) { return cells[size_t(row) * size_t(colCount) + size_t(col)]; }
    bool isCell(int row, int col) const { return row >= 0 && row < rowCount && col >= 0 && col < colCount; }
};

// The table of a live handle, nullptr for anything else.
Table* findTable(HTBF handle);
HTBF handleOf(const Table* table);

// The value record: a fixed header, then a text's characters.
struct ValueHeader {
    int16_t type = 0;
    int32_t itemData = 0;
    uint8_t data[8] = {};
};
constexpr LONG kValueHeaderSize = sizeof(ValueHeader);

// A loaded value: its header and, for a text, its characters (with a NUL after them).
struct LoadedValue {
    ValueHeader header;
    std::string text;
    bool present = false;
    double number() const;     // double, float, long, short and char as a double
};

// The style record and an effective style (same fields, all filled).
struct Style {
    uint16_t mask = 0;
    uint16_t textFormat = 0;
    uint8_t editType = 0;
    int32_t editStyle = 0;
    HFONT font = nullptr;
    HBRUSH background = nullptr;
    COLORREF textColor = 0;
    char picture[kPictureSize] = {};
    uint8_t borders[4] = {};   // top, bottom, right, left
};

// Shared drawing objects, made at load.
struct Shared {
    HBRUSH emptyBrush = nullptr;
    HBRUSH headerBrush = nullptr;
    HBRUSH shadowBrush = nullptr;
    HCURSOR colSizeCursor = nullptr;
    HCURSOR rowSizeCursor = nullptr;
    int defaultColWidth = 0;
    int defaultRowHeight = 0;
    HFONT boldFont = nullptr;
    HFONT normalFont = nullptr;
    HFONT statusFont = nullptr;
    HINSTANCE instance = nullptr;
};
Shared& shared();
void registerTableClass();
void createSharedObjects();
void freeSharedObjects();

// Container internals.
HCTNOBJECT containerPutObject(HCTN container, const void* data, LONG size, HCTNOBJECT object);
const std::vector<uint8_t>* containerObject(HCTN container, HCTNOBJECT object);

// Lifecycle, user procedure and notifications.
LONG callUserProc(Table* t, UINT code, LPARAM p1, LPARAM p2);
LRESULT notify(Table* t, UINT code);
inline LPARAM packCell(int row, int col) { return LPARAM(DWORD(WORD(row)) | (DWORD(WORD(col)) << 16)); }
// A line from (x0, y0) to (x1, y1) with the device context's pen.
inline void drawLine(HDC dc, int x0, int y0, int x1, int y1) {
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
}

// Geometry and view.
void layout(Table* t);
int lastVisibleRow(Table* t);
int lastVisibleCol(Table* t);
LONG cellRect(Table* t, int row, int col, RECT* rect);
void hitTest(Table* t, int x, int y, TBFHITINFO* info);
void scrollByCommand(Table* t, bool vertical, int code, int thumb);
void updateScrollPositions(Table* t);
void invalidate(Table* t, const RECT* r, BOOL redraw);
int pitch(int size);

// Styles.
void resolveStyle(Table* t, int row, int col, Style* style, int valueType);
bool readStyle(Table* t, HCTNOBJECT object, Style* style);

// Values.
HCTNOBJECT* valueSlot(Table* t, int row, int col);
bool loadValue(Table* t, int row, int col, LoadedValue* value);
HCTNOBJECT putValue(HCTN container, HCTNOBJECT item, int type, const void* data, bool withItemData, LONG itemData);
void removeLineObjects(Table* t, RowCol& line);
void removeCellObjects(Table* t, Cell& cell);
std::string valueToText(Table* t, int row, int col, const LoadedValue& value, bool formatted, bool trim);
std::string rawText(const LoadedValue& value);
bool setCellText(Table* t, int row, int col, int type, const char* text, bool withItemData, LONG itemData);

// Numbers.
bool isAcceptedType(int type);
// The length of the decimal number at the start of `text` (blanks skipped, sign, digits,
// point, exponent), 0 when there is none: "inf", "nan" and hexadecimal forms are no numbers.
size_t decimalNumberLength(const char* text);
double decimalValue(const char* text);   // 0 when no number starts the text
int32_t integerValue(const char* text);  // leading blanks, sign, digits; saturated
std::string fixedDecimal(double value, int decimals);  // "%.*f", ties away from zero
std::string TBFFormatNumber(const char* picture, double number);
LONG detectValueType(const char* text);  // the default answer to TBFU_EDITOK

// Painting.
void paintTable(HWND window);
// `under`: the brush the rectangle is already filled with (its fill is then skipped).
bool drawValue(Table* t, int row, int col, HDC dc, const RECT* rect, const Style* style, HBRUSH under = nullptr);
void drawBorders(HDC dc, const RECT* rect, const Style& style, float sx, float sy);
void invalidateCurrentCell(Table* t);

// Editing.
void tabToNextCell(Table* t, bool backwards, bool* moved);
bool isEditable(Table* t, int row, int col);

// Picture masks.
LONG PICParseMask(WORD* entries, const char* mask);
int PICCheckChar(const WORD* entries, LONG flags, int position, int character);

} // namespace tbx
