// CStdioFile: a buffered stream that, in text mode (the default), writes each line feed as
// CR LF and reads CR LF back as a line feed, and takes Ctrl-Z as the end of a text file,
// as the Windows C library does.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "afx.h"

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

namespace {
const int ctrlZ = 0x1A;
}

CStdioFile::CStdioFile() : m_pStream(NULL), m_bText(true) {}

// The stream stays the caller's; its HFILE lives as long as this object.
CStdioFile::CStdioFile(FILE* pOpenStream) : m_pStream(pOpenStream), m_bText(true)
{
    if (pOpenStream != NULL && !attachDescriptor(fileno(pOpenStream), NULL))
        CFileException::ThrowOsError(ERROR_TOO_MANY_OPEN_FILES);
}

CStdioFile::CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags) : CStdioFile()
{
    CFileException error;
    if (!Open(lpszFileName, nOpenFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CStdioFile::~CStdioFile()
{
    if (m_pStream != NULL) closeFromDestructor();
    // A stream left open (the caller's) keeps its descriptor; only the handle goes.
    if (m_hFile != UINT(hFileNull)) win32DetachFile(HFILE(m_hFile));
    m_hFile = UINT(hFileNull);
}

BOOL CStdioFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    if (m_pStream != NULL) Abort();
    m_bText = (nOpenFlags & typeBinary) == 0;
    UINT flags = nOpenFlags & ~UINT(typeText | typeBinary);
    // Writing without truncation appends, as the class library's stream modes did.
    bool append = (flags & (modeWrite | modeReadWrite)) != 0 &&
                  ((flags & modeCreate) == 0 || (flags & modeNoTruncate) != 0);
    int fd = openDescriptor(lpszFileName, flags, pError);
    if (fd < 0) return FALSE;
    if (append) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_APPEND);
        lseek(fd, 0, SEEK_END);
    }
    const char* mode = (flags & 3) == modeRead ? "rb" : (flags & 3) == modeWrite ? "wb" : "r+b";
    if (!m_strAsidePath.IsEmpty() && (flags & 3) == modeWrite) mode = "r+b";
    m_pStream = fdopen(fd, mode);
    if (m_pStream == NULL) {
        int error = errno;
        close(fd);
        finishAside(false);
        if (pError != NULL) {
            pError->m_cause = CFileException::ErrnoToException(error);
            pError->m_strFileName = lpszFileName;
        }
        return FALSE;
    }
    if (!attachDescriptor(fd, pError)) {
        fclose(m_pStream);
        m_pStream = NULL;
        finishAside(false);
        return FALSE;
    }
    m_bCloseOnDelete = TRUE;
    return TRUE;
}

// The next character as a text-mode reader sees it; EOF at the end or at Ctrl-Z.
int CStdioFile::getChar()
{
    int c = getc(m_pStream);
    if (!m_bText) return c;
    if (c == ctrlZ) {
        ungetc(c, m_pStream);
        return EOF;
    }
    if (c == '\r') {
        int next = getc(m_pStream);
        if (next == '\n') return '\n';
        if (next != EOF) ungetc(next, m_pStream);
    }
    return c;
}

UINT CStdioFile::Read(void* lpBuf, UINT nCount)
{
    if (!m_bText) {
        size_t got = fread(lpBuf, 1, nCount, m_pStream);
        if (got < nCount && ferror(m_pStream)) throwErrno(errno);
        return UINT(got);
    }
    char* to = static_cast<char*>(lpBuf);
    UINT done = 0;
    for (int c; done < nCount && (c = getChar()) != EOF;) to[done++] = char(c);
    if (ferror(m_pStream)) throwErrno(errno);
    return done;
}

void CStdioFile::Write(const void* lpBuf, UINT nCount)
{
    const char* from = static_cast<const char*>(lpBuf);
    if (!m_bText) {
        if (fwrite(from, 1, nCount, m_pStream) != nCount) throwErrno(errno);
        return;
    }
    UINT start = 0;
    for (UINT i = 0; i <= nCount; ++i) {
        if (i < nCount && from[i] != '\n') continue;
        if (fwrite(from + start, 1, i - start, m_pStream) != i - start) throwErrno(errno);
        if (i < nCount && fwrite("\r\n", 1, 2, m_pStream) != 2) throwErrno(errno);
        start = i + 1;
    }
}

void CStdioFile::WriteString(LPCTSTR lpsz) { Write(lpsz, UINT(strlen(lpsz))); }

LPTSTR CStdioFile::ReadString(LPTSTR lpsz, UINT nMax)
{
    if (lpsz == NULL || nMax == 0) return NULL;
    UINT n = 0;
    int c = 0;
    while (n + 1 < nMax && (c = getChar()) != EOF) {
        lpsz[n++] = char(c);
        if (c == '\n') break;
    }
    lpsz[n] = '\0';
    if (ferror(m_pStream)) throwErrno(errno);
    return n == 0 && c == EOF ? NULL : lpsz;
}

BOOL CStdioFile::ReadString(CString& rString)
{
    rString.Empty();
    int c = getChar();
    if (c == EOF) {
        if (ferror(m_pStream)) throwErrno(errno);
        return FALSE;
    }
    for (; c != EOF && c != '\n'; c = getChar()) rString += char(c);
    if (ferror(m_pStream)) throwErrno(errno);
    return TRUE;
}

LONG CStdioFile::Seek(LONG lOff, UINT nFrom)
{
    int whence = nFrom == begin ? SEEK_SET : nFrom == current ? SEEK_CUR : SEEK_END;
    if (fseek(m_pStream, lOff, whence) != 0)
        AfxThrowFileException(CFileException::badSeek, ERROR_INVALID_PARAMETER, m_strFileName);
    return LONG(ftell(m_pStream));
}

DWORD CStdioFile::GetPosition() const
{
    long at = ftell(m_pStream);
    if (at < 0) throwErrno(errno);
    return DWORD(at);
}

DWORD CStdioFile::GetLength() const
{
    if (fflush(m_pStream) != 0) throwErrno(errno);
    return CFile::GetLength();
}

void CStdioFile::Flush()
{
    if (m_pStream != NULL && fflush(m_pStream) != 0) throwErrno(errno);
}

void CStdioFile::Close()
{
    if (m_pStream == NULL) return;
    FILE* stream = m_pStream;
    m_pStream = NULL;
    win32DetachFile(HFILE(m_hFile));  // the stream closes the descriptor
    m_hFile = UINT(hFileNull);
    int error = 0;
    if (fflush(stream) != 0) error = errno;
    if (error == 0 && !m_strAsidePath.IsEmpty() && fsync(fileno(stream)) != 0) error = errno;
    if (fclose(stream) != 0 && error == 0) error = errno;
    m_bCloseOnDelete = FALSE;
    if (error != 0) {
        finishAside(false);
        throwErrno(error);
    }
    finishAside(true);
}

void CStdioFile::Abort()
{
    if (m_hFile != UINT(hFileNull)) win32DetachFile(HFILE(m_hFile));
    if (m_pStream != NULL) fclose(m_pStream);
    m_pStream = NULL;
    m_hFile = UINT(hFileNull);
    m_bCloseOnDelete = FALSE;
    finishAside(false);
}

CFile* CStdioFile::Duplicate() const { AfxThrowNotSupportedException(); }
