// Noteedit: the rich-text editor control of this system. Its functions have C linkage and
// are also bound by the ordinals of the library's export table (the number after each
// name); the window handle of an editor comes first except where said. The rules behind
// them (document model, content format, units, modes) are in the library's README.
#pragma once

#include <windows.h>

// Registered by NoteeditRegisterClass (ordinal 33).
#define NOTEEDIT_CLASS_NAME "Noteedit3_32Class"

// Style bits of the editor's own (the low word of the window style; README, "Styles").
#define NES_WORDWRAP 0x0001
#define NES_PAGEBREAK_LINES 0x0004
#define NES_FOLLOW_CARET 0x0008

// Command of WM_COMMAND: delete the character after the caret. The answer is 0 when it
// went (or nothing follows), NOTEEDIT_REFUSED when a picture, a table row or a cell's end
// stands there, or the editor is read-only.
#define NOTEEDIT_CMD_DELETE 606
#define NOTEEDIT_REFUSED 512

// The information record of NoteeditGetInfo: 920 bytes, little-endian.
//   offset size meaning
//   0      4    record size (920)
//   4      4    line of the caret
//   8      4    column of the caret
//   12     4    1 when the document changed since it was last stored or saved
//   752    4    number of lines (paragraphs)
//   796    4    1: line lengths (ordinal 42) count the paragraph's end mark
// Every other byte is 0.
#define NOTEEDIT_INFO_SIZE 920
#define NOTEEDIT_INFO_LINES 752
#define NOTEEDIT_INFO_COUNTS_END_MARK 796

// Character styles of NoteeditSetCharStyle.
#define NOTEEDIT_STYLE_BOLD 2

extern "C" {

// 10: inserts a content block (RTF or plain text, `size` bytes) at (line, column); -1, -1
// is the end. `repaint` non-zero repaints now. TRUE when inserted.
BOOL WINAPI NoteeditInsertBuffer(HWND editor, const char* content, long size, long line, int column, BOOL repaint);
// 11: switches a character style on or off for the text typed or inserted next.
BOOL WINAPI NoteeditSetCharStyle(HWND editor, UINT style, BOOL on, BOOL repaint);
// 14: mode 8 resets the style of new text to `value` (0: plain); other modes are kept.
BOOL WINAPI NoteeditSetMode(HWND editor, int mode, int value);
// 15: inserts text (Windows-1252; CR, LF or CR LF end a paragraph) at the caret, in the
// current style; the caret goes after it.
BOOL WINAPI NoteeditInsertText(HWND editor, const char* text, int reserved);
// 17: places the caret at (line, column), clamped into the document.
BOOL WINAPI NoteeditSetCaretPos(HWND editor, long line, int column, BOOL repaint);
// 30: the whole content as RTF in a new movable block that the caller frees; its size
// goes to *size (0 and an empty block for an empty editor). NULL when out of memory.
HGLOBAL WINAPI NoteeditGetBuffer(HWND editor, long* size);
// 31: replaces the content with a block (RTF or plain text, `size` bytes); the editor
// frees the block. `name` (may be null) is the document's name; `reset` non-zero puts the
// caret at the start. TRUE when taken.
BOOL WINAPI NoteeditSetBuffer(HWND editor, HGLOBAL block, long size, const char* name, BOOL reset);
// 32: fills the 920-byte information record.
BOOL WINAPI NoteeditGetInfo(HWND editor, BYTE* record);
// 33 (no window): registers the window class; TRUE when it exists.
BOOL WINAPI NoteeditRegisterClass(void);
// 34: kind 0 starts a new page at the caret; any other kind a new paragraph.
BOOL WINAPI NoteeditInsertBreak(HWND editor, int kind);
// 40: prints every page on the printer of ordinal 92 (the default printer without one);
// `flags` is reserved (0). TRUE when the document was printed.
BOOL WINAPI NoteeditPrint(HWND editor, int flags);
// 42: length of a line, its end mark included; 0 for a line that does not exist.
int WINAPI NoteeditGetLineLength(HWND editor, long line, int reserved1, int reserved2);
// 46: 0 suspends painting, non-zero resumes it and repaints.
BOOL WINAPI NoteeditSetRedraw(HWND editor, BOOL on);
// 47: the content was stored: the changed flag is cleared.
BOOL WINAPI NoteeditContentStored(HWND editor, int reserved);
// 49: loads an RTF or text file in place of the content; FALSE when it cannot be read
// (the content stays).
BOOL WINAPI NoteeditLoadFile(HWND editor, const char* path);
// 50: saves the content as RTF (written aside, then renamed); FALSE on failure.
BOOL WINAPI NoteeditSaveFile(HWND editor, const char* path);
// 55: option 1 marks the content complete (the changed flag is cleared); 0 does nothing.
BOOL WINAPI NoteeditSetOption(HWND editor, int option);
// 92: the printer for ordinal 40: device, driver and port names and a device mode (may
// be null; it is copied).
BOOL WINAPI NoteeditSetPrinter(HWND editor, const char* device, const char* driver, const char* port, HGLOBAL devMode);
// 140: the font of new text: face name (null or empty keeps it), then height, weight,
// colour and background (-1 each keeps), and a reserved 0. Kept for later; the editor
// shows one face.
BOOL WINAPI NoteeditSetFont(HWND editor, const char* face, int height, int weight, int colour, int background, int reserved);
// 143: table cells, one call each, at the caret. `newRow` 1 starts a row (after the line
// of the caret) whose first cell this is; otherwise the cell is added to the row that
// `previous` (the answer of the call before) names. The caret goes into the new cell.
// Widths and borders are in twips. Answers the row's line, or -1.
int WINAPI NoteeditAddTableCell(HWND editor, int newRow, int previous, int width, int bottomBorder, int reserved1,
                                int reserved2, int reserved3, int reserved4, int reserved5, int reserved6,
                                int reserved7, int reserved8, int reserved9, int reserved10);
// 169 (no window): the language of the editor's own texts: "eng" or "fra"; 0 for any other.
BOOL WINAPI NoteeditSetLanguage(const char* code);
// 173: inserts a BMP file's picture at the caret. `fit`, `align` and `repaint` are kept
// for later. FALSE when the file is missing or no bitmap the editor shows.
BOOL WINAPI NoteeditInsertPicture(HWND editor, const char* path, int fit, int align, BOOL repaint);
// 194: kind 1 sets the printed page's margins to `value` points (72 points an inch).
BOOL WINAPI NoteeditSetEditorMode(HWND editor, int kind, int value);

} // extern "C"
