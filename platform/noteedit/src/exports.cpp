// The library's exported functions, one per ordinal, and its registration with the
// module table (ordinals below). Each checks its editor and its arguments and answers
// FALSE (0) for a window that is no editor, a null pointer or a size below 0.
#include <noteedit/noteedit.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "editor.h"
#include "rtf.h"
#include "replacement_file.h"

using namespace noteedit;

namespace {

// Files larger than this are no document of the editor's.
constexpr std::streamoff largestFile = 256 << 20;
constexpr uint32_t infoRecordSize = NOTEEDIT_INFO_SIZE;

void putU32(BYTE* record, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i) record[at + size_t(i)] = BYTE(v >> (8 * i));
}

bool readWholeFile(const char* path, std::string& bytes)
{
    if (!path || !*path) return false;
    std::ifstream in(win32HostPath(path), std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    if (size < 0 || size > largestFile) return false;
    bytes.resize(size_t(size));
    in.seekg(0);
    return bool(in.read(bytes.data(), size));
}

// The content block this thread's editors handed out last: its bytes, the editor and the
// editor's revision then. A block given back unchanged while that editor has not changed
// is that editor's document (what the editor writes reads back as the same document): a
// table built in one editor and given to another is neither parsed nor copied, its
// paragraphs move over (see NoteeditInsertBuffer). Anything else is read as bytes.
struct HandedBlock {
    HWND source = nullptr;
    uint64_t identity = 0, revision = 0;
    std::string rtf; // its room is kept for the next block
};
thread_local HandedBlock handedBlock;
// Blocks larger than this are not kept for their return (their bytes would stay in memory).
constexpr size_t largestHandedBlock = 256 << 10;

// The editor whose document `content` is, when it is the last block handed out and that
// editor has not changed since; else null.
Editor* handedSource(const char* content, size_t size)
{
    const HandedBlock& h = handedBlock;
    if (!h.source || size != h.rtf.size() || (size > 0 && std::memcmp(content, h.rtf.data(), size) != 0)) return nullptr;
    Editor* source = editorOf(h.source);
    if (!source || source->identity != h.identity || source->revision != h.revision) return nullptr;
    return source;
}

Position positionOrEnd(Editor& e, long line, int column)
{
    if (line == -1 && column == -1) return e.document().end();
    return e.document().clamp(Position{int(std::clamp(line, 0L, long(INT32_MAX))), column});
}

} // namespace

extern "C" {

BOOL WINAPI NoteeditInsertBuffer(HWND editor, const char* content, long size, long line, int column, BOOL repaint)
{
    Editor* e = editorOf(editor);
    if (!e || size < 0 || (!content && size > 0)) return FALSE;
    const Position at = positionOrEnd(*e, line, column);
    Editor* source = handedSource(content, size_t(size));
    if (source && source != e) {
        // The giver's paragraphs move over instead of being copied; the giver keeps the
        // block's bytes in their place and reads them back only when its document is asked
        // for again (a work editor is cleared before that). The block is spent: given
        // again, it is read from its bytes.
        handedBlock.source = nullptr;
        e->caret = e->document().insertDocument(at, source->lend(handedBlock.rtf));
    } else if (source) {
        // An editor's own block is copied first: the document cannot take paragraphs from
        // itself while it changes.
        e->caret = e->document().insertDocument(at, Document(e->document()));
    } else {
        e->caret = e->document().insertDocument(at, readContent(content, size_t(size)));
    }
    e->contentChanged();
    if (repaint && e->redraw) UpdateWindow(editor);
    return TRUE;
}

BOOL WINAPI NoteeditSetCharStyle(HWND editor, UINT style, BOOL on, BOOL)
{
    Editor* e = editorOf(editor);
    if (!e || style != NOTEEDIT_STYLE_BOLD) return FALSE;
    e->typingBold = on != FALSE;
    return TRUE;
}

BOOL WINAPI NoteeditSetMode(HWND editor, int mode, int value)
{
    Editor* e = editorOf(editor);
    if (!e) return FALSE;
    if (mode == 8) e->typingBold = (value & NOTEEDIT_STYLE_BOLD) != 0;
    return TRUE;
}

BOOL WINAPI NoteeditInsertText(HWND editor, const char* text, int)
{
    Editor* e = editorOf(editor);
    if (!e || !text) return FALSE;
    e->caret = e->document().insertText(e->caret, text, e->typingBold);
    e->contentChanged();
    return TRUE;
}

BOOL WINAPI NoteeditSetCaretPos(HWND editor, long line, int column, BOOL repaint)
{
    Editor* e = editorOf(editor);
    if (!e) return FALSE;
    // positionOrEnd gives a place inside the document.
    e->caret = positionOrEnd(*e, line, column);
    e->placeCaretSoon();
    if (repaint && e->redraw) UpdateWindow(editor);
    return TRUE;
}

HGLOBAL WINAPI NoteeditGetBuffer(HWND editor, long* size)
{
    Editor* e = editorOf(editor);
    if (!e) return nullptr;
    HandedBlock& h = handedBlock;
    h.source = nullptr;
    writeRtf(e->document(), h.rtf);
    const std::string& rtf = h.rtf;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, rtf.empty() ? 1 : rtf.size());
    if (!block) return nullptr;
    if (!rtf.empty()) {
        void* bytes = GlobalLock(block);
        if (!bytes) {
            GlobalFree(block);
            return nullptr;
        }
        std::memcpy(bytes, rtf.data(), rtf.size());
        GlobalUnlock(block);
    }
    if (size) *size = long(rtf.size());
    // Whole documents are seldom given back; their text is not kept for it.
    if (rtf.size() > largestHandedBlock) {
        h.rtf.clear();
        h.rtf.shrink_to_fit();
        return block;
    }
    h.source = editor;
    h.identity = e->identity;
    h.revision = e->revision;
    return block;
}

BOOL WINAPI NoteeditSetBuffer(HWND editor, HGLOBAL block, long size, const char* name, BOOL reset)
{
    Editor* e = editorOf(editor);
    if (!e || !block || size < 0) return FALSE;
    const size_t available = GlobalSize(block);
    const auto* bytes = static_cast<const char*>(GlobalLock(block));
    if (!bytes) return FALSE;
    e->replaceDocument(readContent(bytes, std::min(size_t(size), available)));
    GlobalUnlock(block);
    GlobalFree(block);
    if (name) e->name = name;
    e->caret = reset ? Position{} : e->document().clamp(e->caret);
    e->scrollY = 0;
    e->contentChanged(false);
    e->changed = false;
    return TRUE;
}

BOOL WINAPI NoteeditGetInfo(HWND editor, BYTE* record)
{
    Editor* e = editorOf(editor);
    if (!e || !record) return FALSE;
    std::memset(record, 0, infoRecordSize);
    putU32(record, 0, infoRecordSize);
    putU32(record, 4, uint32_t(e->caret.line));
    putU32(record, 8, uint32_t(e->caret.column));
    putU32(record, 12, e->changed ? 1 : 0);
    putU32(record, NOTEEDIT_INFO_LINES, uint32_t(e->document().lineCount()));
    putU32(record, NOTEEDIT_INFO_COUNTS_END_MARK, 1);
    return TRUE;
}

BOOL WINAPI NoteeditInsertBreak(HWND editor, int kind)
{
    Editor* e = editorOf(editor);
    if (!e) return FALSE;
    e->caret = e->document().insertBreak(e->caret, kind == 0);
    e->contentChanged();
    return TRUE;
}

BOOL WINAPI NoteeditPrint(HWND editor, int)
{
    Editor* e = editorOf(editor);
    return e && printDocument(*e);
}

int WINAPI NoteeditGetLineLength(HWND editor, long line, int, int)
{
    Editor* e = editorOf(editor);
    if (!e || line < 0 || line >= e->document().lineCount()) return 0;
    return e->document().paragraphs[size_t(line)].length() + 1;
}

BOOL WINAPI NoteeditSetRedraw(HWND editor, BOOL on)
{
    Editor* e = editorOf(editor);
    if (!e) return FALSE;
    e->redraw = on != FALSE;
    if (e->redraw) {
        e->repaint();
        e->placeCaret();
    }
    return TRUE;
}

BOOL WINAPI NoteeditContentStored(HWND editor, int)
{
    Editor* e = editorOf(editor);
    if (!e) return FALSE;
    e->changed = false;
    return TRUE;
}

BOOL WINAPI NoteeditLoadFile(HWND editor, const char* path)
{
    Editor* e = editorOf(editor);
    std::string bytes;
    if (!e || !readWholeFile(path, bytes)) return FALSE;
    e->replaceDocument(readContent(bytes.data(), bytes.size()));
    e->caret = Position{};
    e->scrollY = 0;
    e->contentChanged(false);
    e->changed = false;
    return TRUE;
}

BOOL WINAPI NoteeditSaveFile(HWND editor, const char* path)
{
    Editor* e = editorOf(editor);
    if (!e || !path || !*path) return FALSE;
    const std::string rtf = writeRtf(e->document());
    // Written aside and renamed over the file: a reader never sees half a report.
    kernel32::ReplacementFile file(win32HostPath(path));
    if (!file.ok() || !file.write(rtf.data(), rtf.size()) || !file.commit()) return FALSE;
    e->changed = false;
    return TRUE;
}

BOOL WINAPI NoteeditSetOption(HWND editor, int option)
{
    Editor* e = editorOf(editor);
    if (!e) return FALSE;
    if (option == 1) e->changed = false;
    return TRUE;
}

BOOL WINAPI NoteeditSetPrinter(HWND editor, const char* device, const char* driver, const char* port, HGLOBAL devMode)
{
    Editor* e = editorOf(editor);
    if (!e || !device || !*device) return FALSE;
    PrinterChoice printer;
    printer.device = device;
    printer.driver = driver ? driver : "";
    printer.port = port ? port : "";
    if (devMode) {
        const size_t size = GlobalSize(devMode);
        const auto* bytes = static_cast<const uint8_t*>(GlobalLock(devMode));
        if (bytes) {
            printer.devMode.assign(bytes, bytes + size);
            GlobalUnlock(devMode);
        }
        // A block shorter than the structure's fixed part is not a device mode.
        if (printer.devMode.size() < sizeof(DEVMODE)) printer.devMode.clear();
    }
    e->printer = std::move(printer);
    e->hasPrinter = true;
    return TRUE;
}

BOOL WINAPI NoteeditSetFont(HWND editor, const char*, int, int, int, int, int)
{
    return editorOf(editor) != nullptr;
}

int WINAPI NoteeditAddTableCell(HWND editor, int newRow, int previous, int width, int bottomBorder, int, int, int, int,
                                int, int, int, int, int, int)
{
    Editor* e = editorOf(editor);
    if (!e || width <= 0 || bottomBorder < 0) return -1;
    Cell cell;
    cell.widthTwips = width;
    cell.bottomBorderTwips = bottomBorder;
    Document& d = e->document();
    int row = 0;
    if (newRow) {
        // After the caret's line when it is a row or picture, else at the caret.
        Position at = d.clamp(e->caret);
        if (!d.empty() && d.paragraphs[size_t(at.line)].kind != Paragraph::Kind::Text)
            at.column = d.paragraphs[size_t(at.line)].length();
        row = d.insertRow(at, std::move(cell));
    } else {
        if (previous < 0 || previous >= d.lineCount() || d.paragraphs[size_t(previous)].kind != Paragraph::Kind::Row)
            return -1;
        row = previous;
        d.paragraphs[size_t(row)].cells.push_back(std::move(cell));
    }
    // The caret goes into the new cell, before its end mark.
    const Paragraph& p = d.paragraphs[size_t(row)];
    e->caret = Position{row, p.length() - 1 - runsLength(p.cells.back().runs)};
    e->contentChanged();
    return row;
}

BOOL WINAPI NoteeditSetLanguage(const char* code)
{
    if (!code) return FALSE;
    return std::strcmp(code, "eng") == 0 || std::strcmp(code, "fra") == 0;
}

BOOL WINAPI NoteeditInsertPicture(HWND editor, const char* path, int, int, BOOL)
{
    Editor* e = editorOf(editor);
    std::string bytes;
    if (!e || !readWholeFile(path, bytes)) return FALSE;
    Picture picture;
    if (!pictureFromBmp(std::vector<uint8_t>(bytes.begin(), bytes.end()), picture)) return FALSE;
    e->caret = e->document().insertPicture(e->caret, std::move(picture));
    e->contentChanged();
    return TRUE;
}

BOOL WINAPI NoteeditSetEditorMode(HWND editor, int kind, int value)
{
    Editor* e = editorOf(editor);
    if (!e) return FALSE;
    if (kind == 1) {
        if (value < 0 || value > 720) return FALSE;
        e->marginPoints = value;
    }
    return TRUE;
}

} // extern "C"

namespace {

HINSTANCE instance;

const ExportOrdinal ordinals[] = {
    {10, "NoteeditInsertBuffer"},   {11, "NoteeditSetCharStyle"},  {14, "NoteeditSetMode"},
    {15, "NoteeditInsertText"},     {17, "NoteeditSetCaretPos"},   {30, "NoteeditGetBuffer"},
    {31, "NoteeditSetBuffer"},      {32, "NoteeditGetInfo"},       {33, "NoteeditRegisterClass"},
    {34, "NoteeditInsertBreak"},    {40, "NoteeditPrint"},         {42, "NoteeditGetLineLength"},
    {46, "NoteeditSetRedraw"},      {47, "NoteeditContentStored"}, {49, "NoteeditLoadFile"},
    {50, "NoteeditSaveFile"},       {55, "NoteeditSetOption"},     {92, "NoteeditSetPrinter"},
    {140, "NoteeditSetFont"},       {143, "NoteeditAddTableCell"}, {169, "NoteeditSetLanguage"},
    {173, "NoteeditInsertPicture"}, {194, "NoteeditSetEditorMode"},
};

BOOL WINAPI libraryEntry(HINSTANCE, DWORD, LPVOID) { return TRUE; }

__attribute__((constructor)) void libraryLoad()
{
    instance = win32RegisterModule((const void*)&libraryLoad, libraryEntry, ordinals, sizeof ordinals / sizeof ordinals[0]);
}

__attribute__((destructor)) void libraryUnload() { win32UnregisterModule(instance); }

} // namespace
