// The rich-text editor control over Noteedit.
#include "cnavi/ter.h"

#include <noteedit/noteedit.h>

#include <clocale>
#include <string>

namespace cnavi {

namespace {

constexpr DWORD defaultStyle = 0x50800049; // WS_CHILD, WS_VISIBLE, WS_BORDER and the editor's 0x49
constexpr DWORD hiddenWorkStyle = 0x40000481;
constexpr UINT archivePiece = 16384;
constexpr UINT keyDelete = 46, keyBackspace = 8, firstMovingKey = 33, lastMovingKey = 40;
constexpr WPARAM codeKey = 0, codeClick = 1, codeDeleteRefused = 2;

const UINT terNotification = ::RegisterWindowMessage("TER_NOTIFICATION");

// The editor class's own procedure, shared by every CTer.
WNDPROC editorProcedure = nullptr;

} // namespace

UINT TerNotificationMessage() { return terNotification; }

IMPLEMENT_DYNAMIC(CTer, CWnd)

BEGIN_MESSAGE_MAP(CTer, CWnd)
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CTer::CTer() : m_hSavedBlock(nullptr), m_dwSavedSize(0) {}

CTer::~CTer()
{
    DestroyWindow();
    if (m_hSavedBlock != nullptr) ::GlobalFree(m_hSavedBlock);
}

WNDPROC* CTer::GetSuperWndProcAddr() { return &editorProcedure; }

BOOL CTer::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    NoteeditRegisterClass();
    const char* current = std::setlocale(LC_ALL, nullptr);
    const std::string savedLocale = current != nullptr ? current : "C";
    if (dwStyle == 0) dwStyle = GetDefaultStyle();
    const BOOL created = CWnd::Create(NOTEEDIT_CLASS_NAME, "", dwStyle, rect, pParentWnd, nID, nullptr);
    std::setlocale(LC_ALL, savedLocale.c_str());
    return created;
}

DWORD CTer::GetDefaultStyle() { return defaultStyle; }

BOOL CTer::Clear()
{
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, 1);
    if (block == nullptr) return FALSE;
    *static_cast<char*>(::GlobalLock(block)) = 13;
    ::GlobalUnlock(block);
    return SetBuffer(block, 1, nullptr, TRUE);
}

BOOL CTer::InitLanguage(LPCTSTR code) { return NoteeditSetLanguage(code); }

HGLOBAL CTer::GetBuffer(DWORD& size)
{
    long bytes = 0;
    HGLOBAL block = NoteeditGetBuffer(m_hWnd, &bytes);
    size = block != nullptr ? DWORD(bytes) : 0;
    return block;
}

BOOL CTer::SetBuffer(HGLOBAL block, DWORD size, LPCTSTR name, BOOL flag)
{
    NoteeditSetRedraw(m_hWnd, FALSE);
    const BOOL result = NoteeditSetBuffer(m_hWnd, block, long(size), name, flag);
    NoteeditSetRedraw(m_hWnd, TRUE);
    return result;
}

BOOL CTer::InsertBuffer(const void* content, DWORD size, long line, int column, BOOL flag)
{
    return NoteeditInsertBuffer(m_hWnd, static_cast<const char*>(content), long(size), line, column, flag);
}

BOOL CTer::LoadFile(LPCTSTR path) { return NoteeditLoadFile(m_hWnd, path); }
BOOL CTer::SaveFile(LPCTSTR path) { return NoteeditSaveFile(m_hWnd, path); }
BOOL CTer::InsertPicture(LPCTSTR path) { return NoteeditInsertPicture(m_hWnd, path, 1, 0, 1); }
BOOL CTer::SetCharStyle(UINT style, BOOL on, BOOL flag) { return NoteeditSetCharStyle(m_hWnd, style, on, flag); }
BOOL CTer::SetMode(int mode, int value) { return NoteeditSetMode(m_hWnd, mode, value); }
BOOL CTer::InsertBreak(int kind) { return NoteeditInsertBreak(m_hWnd, kind); }
BOOL CTer::SetOption(int option) { return NoteeditSetOption(m_hWnd, option); }
BOOL CTer::AfterStore(int value) { return NoteeditContentStored(m_hWnd, value); }
BOOL CTer::Print(int flags) { return NoteeditPrint(m_hWnd, flags); }

BOOL CTer::SetPrinter(LPCTSTR device, LPCTSTR driver, LPCTSTR port, HGLOBAL devMode)
{
    return NoteeditSetPrinter(m_hWnd, device, driver, port, devMode);
}

LRESULT CTer::CallEditorProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (editorProcedure == nullptr) return 0;
    return ::CallWindowProc(editorProcedure, m_hWnd, message, wParam, lParam);
}

void CTer::endPosition(long& line, int& column)
{
    BYTE record[NOTEEDIT_INFO_SIZE] = {};
    NoteeditGetInfo(m_hWnd, record);
    auto field = [&](size_t at) {
        return long(DWORD(record[at]) | DWORD(record[at + 1]) << 8 | DWORD(record[at + 2]) << 16 | DWORD(record[at + 3]) << 24);
    };
    const long lines = field(NOTEEDIT_INFO_LINES);
    // An editor without lines ends at line 0, column 0 (there is no line -1 to ask about).
    if (lines <= 0) {
        line = 0;
        column = 0;
        return;
    }
    line = lines - 1;
    column = NoteeditGetLineLength(m_hWnd, line, 0, 0);
    if (field(NOTEEDIT_INFO_COUNTS_END_MARK) != 0 && column > 0) --column;
}

void CTer::SetCursorPos(long line, int column, BOOL flag)
{
    if (line == -1 && column == -1) endPosition(line, column);
    NoteeditSetCaretPos(m_hWnd, line, column, flag);
}

BOOL CTer::InsertFile(LPCTSTR path, long line, int column)
{
    CTer loaded;
    if (!loaded.Create(hiddenWorkStyle, CRect(0, 0, 0, 0), this, 1)) return FALSE;
    if (!loaded.LoadFile(path)) {
        loaded.DestroyWindow();
        return FALSE;
    }
    DWORD size = 0;
    HGLOBAL block = loaded.GetBuffer(size);
    if (block == nullptr) return FALSE;
    const void* content = ::GlobalLock(block);
    if (line == -1 && column == -1) endPosition(line, column);
    InsertBuffer(content, size, line, column, FALSE);
    ::GlobalUnlock(block);
    ::GlobalFree(block);
    loaded.DestroyWindow();
    return TRUE;
}

void CTer::TakeBuffer()
{
    if (m_hSavedBlock != nullptr) ::GlobalFree(m_hSavedBlock);
    m_hSavedBlock = GetBuffer(m_dwSavedSize);
    if (m_hSavedBlock == nullptr) m_dwSavedSize = 0;
}

void CTer::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        TakeBuffer();
        if (m_hSavedBlock == nullptr) AfxThrowMemoryException();
        ar << DWORD(m_dwSavedSize);
        const BYTE* bytes = static_cast<const BYTE*>(::GlobalLock(m_hSavedBlock));
        try {
            for (DWORD at = 0; at < m_dwSavedSize; at += archivePiece)
                ar.Write(bytes + at, UINT(std::min<DWORD>(archivePiece, m_dwSavedSize - at)));
        } catch (...) {
            ::GlobalUnlock(m_hSavedBlock);
            throw;
        }
        ::GlobalUnlock(m_hSavedBlock);
        ::GlobalFree(m_hSavedBlock);
        m_hSavedBlock = nullptr;
        m_dwSavedSize = 0;
        AfterStore(0);
        return;
    }
    DWORD size = 0;
    ar >> size;
    // A count beyond what the archive still holds is refused before anything is
    // allocated: n + 1 would wrap for 0xFFFFFFFF, and a large count would be allocated
    // only to fail.
    ar.Flush();
    CFile* file = ar.GetFile();
    if (file == nullptr || ULONGLONG(size) > file->GetLength() - file->GetPosition())
        AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, SIZE_T(size) + 1);
    BYTE* bytes = block != nullptr ? static_cast<BYTE*>(::GlobalLock(block)) : nullptr;
    if (bytes == nullptr) {
        if (block != nullptr) ::GlobalFree(block);
        AfxThrowMemoryException();
    }
    for (DWORD at = 0; at < size; at += archivePiece) {
        const UINT piece = UINT(std::min<DWORD>(archivePiece, size - at));
        if (ar.Read(bytes + at, piece) != piece) {
            ::GlobalUnlock(block);
            ::GlobalFree(block);
            AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
        }
    }
    bytes[size] = 0;
    ::GlobalUnlock(block);
    SetBuffer(block, size, "", TRUE);
}

void CTer::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CWnd* parent = GetParent();
    if (nChar == keyDelete) {
        if (CallEditorProc(WM_COMMAND, NOTEEDIT_CMD_DELETE, 0) == NOTEEDIT_REFUSED && parent != nullptr)
            parent->PostMessage(terNotification, codeDeleteRefused, 0);
        return;
    }
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
    if ((nChar == keyBackspace || (nChar >= firstMovingKey && nChar <= lastMovingKey)) && parent != nullptr)
        parent->PostMessage(terNotification, codeKey, LPARAM((nRepCnt & 0xFFFF) << 16 | (nChar & 0xFFFF)));
}

void CTer::OnLButtonDown(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDown(nFlags, point);
    if (CWnd* parent = GetParent()) parent->PostMessage(terNotification, codeClick, LPARAM(nFlags & 0xFFFF));
}

} // namespace cnavi
