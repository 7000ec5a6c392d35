// TBX: the table-field grid control. One window class, TbxTableField, shows a grid of typed
// values with headers, a status bar, scroll bars and corner buttons, layered styles,
// in-place editing under a user procedure, printing and RTF output; a client drives it
// only through the plain C functions below, found by name.
//
// Handles: HTBF (a table), HCTN (an object container) and HCTNOBJECT (one object of a
// container) are 32-bit values looked up in tables of live objects, never addresses: a
// deleted or foreign handle is refused without reading anything.
//
// Records that cross only in memory (TBFDRAWITEM, TBFPRINTINFO, TBFPRINTJOB, TBFCOLRULE,
// TBFTITLES, TBFRTFINFO) keep their fields in order and width, but pointer and handle
// fields are pointer-sized here, so their sizes differ from the 16, 80 and 34 bytes they
// had as packed 32-bit records. TBFHITINFO keeps its 10 bytes exactly.
#pragma once

#include <windows.h>

DECLARE_HANDLE(HTBF);
DECLARE_HANDLE(HCTN);
DECLARE_HANDLE(HCTNOBJECT);

// Results of the operations a user procedure can veto.
#define TBF_OK 18
#define TBF_REFUSE 33
#define TBF_DEFAULT 51

// Table style flags.
#define TBFF_COLHEADERS 0x1
#define TBFF_ROWHEADERS 0x2
#define TBFF_STATUSBAR 0x4
#define TBFF_HSCROLL 0x8
#define TBFF_VSCROLL 0x10
#define TBFF_HGRID 0x20
#define TBFF_VGRID 0x40
#define TBFF_ROWSIZING 0x80
#define TBFF_COLSIZING 0x100
#define TBFF_NOFOCUSRECT 0x200
#define TBFF_NOTIFYPARENT 0x10000
#define TBFF_TABWRAP 0x20000

// Value types.
#define TBFT_TEXT 1
#define TBFT_DOUBLE 2
#define TBFT_FLOAT 4
#define TBFT_LONG 8
#define TBFT_SHORT 16
#define TBFT_CHAR 32
#define TBFT_DATE 64
#define TBFT_BITMAP 128
#define TBFT_OWNERDRAW 0x4000

// Style attributes (mask bits), scopes and edit types.
#define TBFM_FONT 0x01
#define TBFM_BACKGROUND 0x02
#define TBFM_TEXTCOLOR 0x04
#define TBFM_ALIGN 0x08
#define TBFM_FORMAT 0x10
#define TBFM_EDIT 0x20
#define TBFM_BORDERS 0x40

#define TBFS_COLHEADER 5
#define TBFS_ROWHEADER 6
#define TBFS_CELL 8
#define TBFS_ROW 9
#define TBFS_COL 10
#define TBFS_TABLE 11

#define TBFE_EDIT 1
#define TBFE_PICEDIT 2
#define TBFE_COMBO 4

// Sides of TBFSetDefBorders and bits of a border byte.
#define TBFB_TOP 0x1
#define TBFB_BOTTOM 0x2
#define TBFB_RIGHT 0x4
#define TBFB_LEFT 0x8
#define TBFB_GREY 0x01
#define TBFB_SINGLE 0x02
#define TBFB_DOUBLE 0x04
#define TBFB_THICK 0x08
#define TBFB_DASH 0x20
#define TBFB_DOT 0x40
#define TBFB_DASHDOT 0x80

// User-procedure codes.
#define TBFU_DRAWCELL 0x501
#define TBFU_TOPLEFT 0x502
#define TBFU_CURCELL 0x504
#define TBFU_STARTEDIT 0x510
#define TBFU_EDITCHAR 0x511
#define TBFU_EDITOK 0x512
#define TBFU_EDITCANCEL 0x513
#define TBFU_FILLCOMBO 0x514

// Notifications (WM_COMMAND, code in the high word of wParam, the table window as lParam).
#define TBFN_BUTTON1 257
#define TBFN_BUTTON2 258
#define TBFN_BUTTON3 259
#define TBFN_BUTTON4 260
#define TBFN_DBLCLK 261
#define TBFN_SETFOCUS 262
#define TBFN_KILLFOCUS 263
#define TBFN_CURCELL 264
#define TBFN_EDITSTART 265
#define TBFN_EDITOK 266
#define TBFN_EDITCANCEL 267
#define TBFN_EDITCHANGE 268
#define TBFN_TOPLEFT 269

// Paint-hook parts.
#define TBFP_BUTTON1 1
#define TBFP_BUTTON2 2
#define TBFP_BUTTON3 3
#define TBFP_BUTTON4 4
#define TBFP_COLHEADERS 5
#define TBFP_ROWHEADERS 6
#define TBFP_STATUS 7
#define TBFP_CELLROW 9

// Areas of a hit test.
#define TBFH_ROWHEADERS 0x1
#define TBFH_COLHEADERS 0x2
#define TBFH_CELLS 0x4
#define TBFH_STATUS 0x8
#define TBFH_BUTTON1 0x10
#define TBFH_BUTTON2 0x20
#define TBFH_BUTTON3 0x40
#define TBFH_BUTTON4 0x80
#define TBFH_ROWBORDER 0x2000
#define TBFH_COLBORDER 0x4000

// Picture-mask flags.
#define PICF_NUMERIC 0x1
#define PICF_LEADSIGN 0x10000
#define PICF_TRAILSIGN 0x20000
#define PICF_MINUS 0x40000
#define PICF_PLUS 0x80000
#define PIC_MAXPOS 31

typedef struct tagTBFHITINFO {
    WORD area;
    SHORT row;
    SHORT col;
    SHORT borderRow;
    SHORT borderCol;
} TBFHITINFO;
static_assert(sizeof(TBFHITINFO) == 10, "TBFHITINFO keeps its 10 bytes");

typedef struct tagTBFDRAWITEM {
    HDC hdc;
    LONG left, top, right, bottom;
    LONG row, col;
    LONG itemData;
} TBFDRAWITEM;

typedef struct tagTBFPRINTINFO {
    SHORT colCount;
    const SHORT* cols;
    SHORT rowCount;
    const SHORT* rows;
    DWORD flags;
} TBFPRINTINFO;

#define TBFPI_COLHEADERS 0x01
#define TBFPI_ROWHEADERS 0x02
#define TBFPI_SHADECOLHDR 0x04
#define TBFPI_SHADEROWHDR 0x08
#define TBFPI_SHRINK 0x10
#define TBFPI_KEEPROWHDR 0x20

typedef struct tagTBFCOLRULE {
    WORD kind;
    WORD unused;
    WORD col;
    WORD flags;
    WORD percent;
} TBFCOLRULE;

typedef struct tagTBFTITLESPAN {
    LPCSTR text;
    WORD firstCol, lastCol;
    BYTE borders[4];
} TBFTITLESPAN;

typedef struct tagTBFTITLEROW {
    LPCSTR caption;
    LONG spanCount;
    const TBFTITLESPAN* spans;
} TBFTITLEROW;

typedef struct tagTBFTITLES {
    LONG count;
    const TBFTITLEROW* rows;
} TBFTITLES;

typedef struct tagTBFPRINTJOB {
    SHORT morePages;
    SHORT stop;
    SHORT colCount;
    const SHORT* cols;
    SHORT rowCount;
    const SHORT* rows;
    DWORD flags;
    SHORT hdrColCount;
    const SHORT* hdrCols;
    SHORT hdrRowCount;
    const SHORT* hdrRows;
    SHORT ruleCount;
    const TBFCOLRULE* rules;
    const TBFTITLES* titles;
    DWORD unused1;
    LONG left, top, right, bottom;
    LPCSTR footer;
    LPCSTR faceName;
    SHORT fontSize;
    SHORT nextCol;
    SHORT nextRow;
    SHORT laidOut;
    WORD unused2;
} TBFPRINTJOB;

#define TBFPJ_HDRROWS 0x01
#define TBFPJ_HDRCOLS 0x02
#define TBFPJ_SHADEHDRROWS 0x04
#define TBFPJ_SHADEHDRCOLS 0x08
#define TBFPJ_NOHDRCOLS 0x40
#define TBFPJ_NOHDRROWS 0x80
#define TBFPJ_FITWORDS 0x100
#define TBFPJ_FITFONT 0x200
#define TBFPJ_LANDSCAPE 0x10000000

typedef struct tagTBFRTFINFO {
    SHORT colCount;
    const SHORT* cols;
    SHORT rowCount;
    const SHORT* rows;
    SHORT paperWidth, paperHeight;
    SHORT marginLeft, marginRight, marginTop, marginBottom;
    SHORT headerDistance, footerDistance;
    SHORT minColWidth;
    DWORD flags;
} TBFRTFINFO;

#define TBFRI_COLHEADERS 0x01
#define TBFRI_ROWHEADERS 0x02
#define TBFRI_SHADECOL5 0x04
#define TBFRI_SHADECOL10 0x08
#define TBFRI_SHADECOL20 0x10
#define TBFRI_SHADEROW5 0x20
#define TBFRI_SHADEROW10 0x40
#define TBFRI_SHADEROW20 0x80
#define TBFRI_SHRINK 0x100
#define TBFRI_BORDERS 0x200
#define TBFRI_KEEPROWHDR 0x400

// The user procedure: (table, table window, code, p1, p2, p3); its low 16 bits decide.
typedef LONG(CALLBACK* TBFUSERPROC)(HTBF table, HWND window, UINT code, LPARAM p1, LPARAM p2, LPARAM p3);
// The paint hook: (part, table window, DC, rectangle, row, column, last column, scales).
typedef void(CALLBACK* TBFPAINTHOOK)(int part, HWND window, HDC dc, RECT* rect, int row, int col, int lastCol,
                                     float scaleX, float scaleY);
// The RTF hook: writes the header row of TBFRtf into a 16 KB zero-filled global block.
typedef void(CALLBACK* TBFRTFHOOK)(HWND window, HWND window2, HGLOBAL block, int rowHeaderTwips,
                                   const int* colTwips, int colCount);

extern "C" {

// Lifecycle and hooks.
BUSPLAN_EXPORT HTBF WINAPI TBFNew(void);
BUSPLAN_EXPORT void WINAPI TBFDelete(HTBF table);
BUSPLAN_EXPORT BOOL WINAPI TBFAttach(HTBF table, HWND window);
BUSPLAN_EXPORT HTBF WINAPI TBFGetHandle(HWND window);
BUSPLAN_EXPORT HTBF WINAPI TBFSetUserProc(HTBF table, TBFUSERPROC proc);
BUSPLAN_EXPORT HTBF WINAPI TBFResetUserProc(HTBF table);
BUSPLAN_EXPORT HTBF WINAPI TBFHookPaint(HTBF table, TBFPAINTHOOK hook);
BUSPLAN_EXPORT HTBF WINAPI TBFUnHookPaint(HTBF table);
BUSPLAN_EXPORT HTBF WINAPI TBFHookRtf(HTBF table, TBFRTFHOOK hook);
BUSPLAN_EXPORT HTBF WINAPI TBFUnHookRtf(HTBF table);
BUSPLAN_EXPORT LRESULT CALLBACK TBF_WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BUSPLAN_EXPORT LRESULT CALLBACK TBF_EditCellWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Object container.
BUSPLAN_EXPORT HCTN WINAPI ContainerNew(void);
BUSPLAN_EXPORT void WINAPI ContainerDelete(HCTN container);
BUSPLAN_EXPORT HCTNOBJECT WINAPI ContainerPut(HCTN container, const void* data, LONG size, HCTNOBJECT object);
BUSPLAN_EXPORT LONG WINAPI ContainerGet(HCTN container, void* buffer, LONG size, HCTNOBJECT object);
BUSPLAN_EXPORT LONG WINAPI ContainerGetSize(HCTN container, HCTNOBJECT object);
BUSPLAN_EXPORT BOOL WINAPI ContainerRemove(HCTN container, HCTNOBJECT object);
BUSPLAN_EXPORT BOOL WINAPI ContainerCompact(HCTN container);
BUSPLAN_EXPORT BOOL WINAPI ContainerIsValidHCTNOBJECT(HCTN container, HCTNOBJECT object);

// Debug trace.
BUSPLAN_EXPORT BOOL WINAPI DebugStartup(void);
BUSPLAN_EXPORT BOOL WINAPI EnableTextTrace(BOOL file, BOOL window);
BUSPLAN_EXPORT void WINAPI TextTrace(LPCSTR text);
BUSPLAN_EXPORT void WINAPI MemorySnap(LPCSTR title, const void* bytes, int length);
BUSPLAN_EXPORT LRESULT CALLBACK DebugTraceWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BUSPLAN_EXPORT LONG_PTR WINAPI DlgSetLResult(HWND dialog, LONG_PTR value);

// Values.
BUSPLAN_EXPORT LONG WINAPI TBFSetCellValue(HTBF table, int row, int col, int type, const void* data, BOOL redraw);
BUSPLAN_EXPORT LONG WINAPI TBFSetCellValueEx(HTBF table, int row, int col, int type, const void* data, LONG itemData,
                                             BOOL redraw);
BUSPLAN_EXPORT LONG WINAPI TBFResetCellValue(HTBF table, int row, int col, BOOL redraw);
BUSPLAN_EXPORT LONG WINAPI TBFGetCellValue(HTBF table, int row, int col, void* buffer, int size);
BUSPLAN_EXPORT LONG WINAPI TBFGetCellValueCast(HTBF table, int row, int col, int wanted, void* buffer, int size);
BUSPLAN_EXPORT LONG WINAPI TBFGetCellValueType(HTBF table, int row, int col);
BUSPLAN_EXPORT LONG WINAPI TBFGetCellValueLength(HTBF table, int row, int col);
BUSPLAN_EXPORT LONG WINAPI TBFSetCellItemData(HTBF table, int row, int col, LONG itemData);
BUSPLAN_EXPORT LONG WINAPI TBFGetCellItemData(HTBF table, int row, int col);
BUSPLAN_EXPORT LONG WINAPI TBFSetColHeaderValue(HTBF table, int col, int type, const void* data, BOOL redraw);
BUSPLAN_EXPORT LONG WINAPI TBFSetColHeaderValueEx(HTBF table, int col, int type, const void* data, LONG itemData,
                                                  BOOL redraw);
BUSPLAN_EXPORT LONG WINAPI TBFResetColHeaderValue(HTBF table, int col, BOOL redraw);
BUSPLAN_EXPORT LONG WINAPI TBFGetColHeaderValue(HTBF table, int col, void* buffer, int size);
BUSPLAN_EXPORT LONG WINAPI TBFGetColHeaderValueType(HTBF table, int col);
BUSPLAN_EXPORT LONG WINAPI TBFGetColHeaderValueLength(HTBF table, int col);
BUSPLAN_EXPORT LONG WINAPI TBFSetColHeaderItemData(HTBF table, int col, LONG itemData);
BUSPLAN_EXPORT LONG WINAPI TBFGetColHeaderItemData(HTBF table, int col);
BUSPLAN_EXPORT LONG WINAPI TBFSetRowHeaderValue(HTBF table, int row, int type, const void* data, BOOL redraw);
BUSPLAN_EXPORT LONG WINAPI TBFSetRowHeaderValueEx(HTBF table, int row, int type, const void* data, LONG itemData,
                                                  BOOL redraw);
BUSPLAN_EXPORT LONG WINAPI TBFResetRowHeaderValue(HTBF table, int row, BOOL redraw);
BUSPLAN_EXPORT LONG WINAPI TBFGetRowHeaderValue(HTBF table, int row, void* buffer, int size);
BUSPLAN_EXPORT LONG WINAPI TBFGetRowHeaderValueType(HTBF table, int row);
BUSPLAN_EXPORT LONG WINAPI TBFGetRowHeaderValueLength(HTBF table, int row);
BUSPLAN_EXPORT LONG WINAPI TBFSetRowHeaderItemData(HTBF table, int row, LONG itemData);
BUSPLAN_EXPORT LONG WINAPI TBFGetRowHeaderItemData(HTBF table, int row);
BUSPLAN_EXPORT LONG WINAPI TBFSetButtonValue(HTBF table, int button, int type, const void* data, BOOL redraw);
BUSPLAN_EXPORT LONG WINAPI TBFResetButtonValue(HTBF table, int button, BOOL redraw);
BUSPLAN_EXPORT LONG WINAPI TBFGetButtonValue(HTBF table, int button, void* buffer, int size);
BUSPLAN_EXPORT LONG WINAPI TBFSetStatusValue(HTBF table, int type, const void* data, BOOL redraw);

// Styles.
BUSPLAN_EXPORT LONG WINAPI TBFSetDefBackground(HTBF table, int scope, int row, int col, HBRUSH brush, BOOL redraw);
BUSPLAN_EXPORT LONG WINAPI TBFResetDefBackground(HTBF table, int scope, int row, int col, BOOL redraw);
BUSPLAN_EXPORT LONG WINAPI TBFSetDefTextColor(HTBF table, int scope, int row, int col, COLORREF color, BOOL redraw);
BUSPLAN_EXPORT LONG WINAPI TBFResetDefTextColor(HTBF table, int scope, int row, int col, BOOL redraw);
BUSPLAN_EXPORT LONG WINAPI TBFSetDefFont(HTBF table, int scope, int row, int col, HFONT font, BOOL redraw);
BUSPLAN_EXPORT LONG WINAPI TBFResetDefFont(HTBF table, int scope, int row, int col, BOOL redraw);
BUSPLAN_EXPORT LONG WINAPI TBFSetDefBorders(HTBF table, int scope, int row, int col, UINT sides, BYTE border,
                                            BOOL redraw);
BUSPLAN_EXPORT LONG WINAPI TBFResetDefBorders(HTBF table, int scope, int row, int col, BOOL redraw);
BUSPLAN_EXPORT LONG WINAPI TBFSetDefFormat(HTBF table, int scope, int row, int col, UINT format, LPCSTR picture,
                                           BOOL redraw);
BUSPLAN_EXPORT LONG WINAPI TBFResetDefFormat(HTBF table, int scope, int row, int col, BOOL redraw);
BUSPLAN_EXPORT LONG WINAPI TBFSetHdrBackground(HTBF table, int scope, int index, HBRUSH brush, BOOL redraw);
BUSPLAN_EXPORT LONG WINAPI TBFResetHdrBackground(HTBF table, int scope, int index, BOOL redraw);
BUSPLAN_EXPORT LONG WINAPI TBFSetHdrTextColor(HTBF table, int scope, int index, COLORREF color, BOOL redraw);
BUSPLAN_EXPORT LONG WINAPI TBFResetHdrTextColor(HTBF table, int scope, int index, BOOL redraw);
BUSPLAN_EXPORT LONG WINAPI TBFSetHdrFont(HTBF table, int scope, int index, HFONT font, BOOL redraw);
BUSPLAN_EXPORT LONG WINAPI TBFResetHdrFont(HTBF table, int scope, int index, BOOL redraw);
BUSPLAN_EXPORT LONG WINAPI TBFSetHdrFormat(HTBF table, int scope, int index, UINT format, LPCSTR picture,
                                           BOOL redraw);
BUSPLAN_EXPORT LONG WINAPI TBFResetHdrFormat(HTBF table, int scope, int index, BOOL redraw);
BUSPLAN_EXPORT LONG WINAPI TBFSetCellEdit(HTBF table, int scope, int row, int col, int editType, LONG editStyle);
BUSPLAN_EXPORT LONG WINAPI TBFResetEdit(HTBF table);

// Rows, columns and view.
BUSPLAN_EXPORT DWORD WINAPI TBFSetStyle(HTBF table, DWORD flags, BOOL redraw);
BUSPLAN_EXPORT DWORD WINAPI TBFGetStyle(HTBF table);
BUSPLAN_EXPORT LONG WINAPI TBFGetRowCount(HTBF table);
BUSPLAN_EXPORT LONG WINAPI TBFGetColCount(HTBF table);
BUSPLAN_EXPORT LONG WINAPI TBFAppendRows(HTBF table, int count, int height);
BUSPLAN_EXPORT LONG WINAPI TBFAppendCols(HTBF table, int count, int width);
BUSPLAN_EXPORT LONG WINAPI TBFInsertRow(HTBF table, int row, int height);
BUSPLAN_EXPORT LONG WINAPI TBFInsertCol(HTBF table, int col, int width);
BUSPLAN_EXPORT LONG WINAPI TBFRemoveRow(HTBF table, int row);
BUSPLAN_EXPORT LONG WINAPI TBFRemoveCol(HTBF table, int col);
BUSPLAN_EXPORT LONG WINAPI TBFRemoveAllRows(HTBF table);
BUSPLAN_EXPORT LONG WINAPI TBFRemoveAllCols(HTBF table);
BUSPLAN_EXPORT LONG WINAPI TBFRemoveAll(HTBF table);
BUSPLAN_EXPORT LONG WINAPI TBFSetColWidth(HTBF table, int col, int width);
BUSPLAN_EXPORT LONG WINAPI TBFGetColWidth(HTBF table, int col);
BUSPLAN_EXPORT LONG WINAPI TBFSetRowHeight(HTBF table, int row, int height);
BUSPLAN_EXPORT LONG WINAPI TBFGetRowHeight(HTBF table, int row);
BUSPLAN_EXPORT LONG WINAPI TBFAdjustColsWidth(HTBF table, UINT largestChange);
BUSPLAN_EXPORT LONG WINAPI TBFSetColHdrHeight(HTBF table, int height);
BUSPLAN_EXPORT LONG WINAPI TBFGetColHdrHeight(HTBF table);
BUSPLAN_EXPORT LONG WINAPI TBFSetRowHdrWidth(HTBF table, int width);
BUSPLAN_EXPORT LONG WINAPI TBFGetRowHdrWidth(HTBF table);
BUSPLAN_EXPORT LONG WINAPI TBFSetStatusHeight(HTBF table, int height);
BUSPLAN_EXPORT LONG WINAPI TBFGetStatusHeight(HTBF table);
BUSPLAN_EXPORT LONG WINAPI TBFLastVisibleRow(HTBF table);
BUSPLAN_EXPORT LONG WINAPI TBFLastVisibleCol(HTBF table);
BUSPLAN_EXPORT LONG WINAPI TBFIsCellVisible(HTBF table, int row, int col);
BUSPLAN_EXPORT LONG WINAPI TBFGetCellRect(HTBF table, int row, int col, RECT* rect);
BUSPLAN_EXPORT void WINAPI TBFHitTest(HTBF table, int x, int y, TBFHITINFO* info);
BUSPLAN_EXPORT LONG WINAPI TBFSetTopLeftCell(HTBF table, int row, int col, int rowOffset, int colOffset);
BUSPLAN_EXPORT LONG WINAPI TBFGetTopLeftCell(HTBF table, int* row, int* col, int* rowOffset, int* colOffset);
BUSPLAN_EXPORT LONG WINAPI TBFSetCurrentCell(HTBF table, int row, int col, BOOL makeVisible);
BUSPLAN_EXPORT LONG WINAPI TBFGetCurrentCell(HTBF table, int* row, int* col);

// Editing.
BUSPLAN_EXPORT LONG WINAPI TBFStartEditCell(HTBF table, int row, int col);
BUSPLAN_EXPORT LONG WINAPI TBFStopEditCell(HTBF table, UINT code);
BUSPLAN_EXPORT LONG WINAPI TBFIsEditing(HTBF table);
BUSPLAN_EXPORT BOOL WINAPI TBFIsEditWnd(HTBF table, HWND window);
BUSPLAN_EXPORT HWND WINAPI TBFGetEditWnd(HTBF table);
BUSPLAN_EXPORT LONG WINAPI TBFGetCellEditValueLength(HTBF table, int row, int col);
BUSPLAN_EXPORT LONG WINAPI TBFGetCellEditValue(HTBF table, int row, int col, LPSTR buffer, int size);

// Picture masks.
BUSPLAN_EXPORT BOOL WINAPI PICSetMask(HWND edit, LPCSTR mask);
BUSPLAN_EXPORT BOOL WINAPI PICGetMask(HWND edit, LPSTR buffer, int size);
BUSPLAN_EXPORT BOOL WINAPI PICSetDefault(HWND edit, int which, int character);
BUSPLAN_EXPORT LRESULT CALLBACK PIC_WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BUSPLAN_EXPORT BOOL WINAPI PICSetNumData(HWND edit, double number);
BUSPLAN_EXPORT BOOL WINAPI PICSetData(HWND edit, LPCSTR text);
// Writes at most 32 characters and a NUL into `output` (33 bytes).
BUSPLAN_EXPORT BOOL WINAPI PICFormatData(const WORD* entries, LONG flags, int fill, LPCSTR text, LPSTR output);

// Printing and RTF.
BUSPLAN_EXPORT LONG WINAPI TBFPrint(HTBF table, HDC printer, HDC reference, const TBFPRINTINFO* info);
BUSPLAN_EXPORT LONG WINAPI TBFPrintEx(HTBF table, HDC printer, HDC reference, TBFPRINTJOB* job);
BUSPLAN_EXPORT HGLOBAL WINAPI TBFRtf(HTBF table, const TBFRTFINFO* info, const LOGFONT* font);
BUSPLAN_EXPORT HGLOBAL WINAPI TBFRtfEx(HTBF table, HDC reference, TBFPRINTJOB* job);

} // extern "C"
