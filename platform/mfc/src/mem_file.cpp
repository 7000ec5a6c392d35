// CMemFile: a file in a memory block that grows in nGrowBytes steps, at least doubling;
// an attached block with no growth step is a fixed-size file whose overflow raises
// CMemoryException. An attached block that may grow must come from malloc, since growing
// reallocates it.
#include <cstdlib>
#include <cstring>

#include "afx.h"

IMPLEMENT_DYNAMIC(CMemFile, CFile)

CMemFile::CMemFile(UINT nGrowBytes)
    : m_nGrowBytes(nGrowBytes), m_nPosition(0), m_nBufferSize(0), m_nFileSize(0), m_lpBuffer(NULL),
      m_bAutoDelete(TRUE)
{
}

CMemFile::CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes) : CMemFile(nGrowBytes)
{
    Attach(lpBuffer, nBufferSize, nGrowBytes);
}

CMemFile::~CMemFile() { CMemFile::Close(); }

void CMemFile::Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes)
{
    Close();
    m_nGrowBytes = nGrowBytes;
    m_nPosition = 0;
    m_nBufferSize = nBufferSize;
    m_nFileSize = nGrowBytes == 0 ? nBufferSize : 0;
    m_lpBuffer = lpBuffer;
    m_bAutoDelete = FALSE;
}

BYTE* CMemFile::Detach()
{
    BYTE* buffer = m_lpBuffer;
    m_lpBuffer = NULL;
    m_nFileSize = m_nBufferSize = m_nPosition = 0;
    return buffer;
}

void CMemFile::growFile(DWORD dwNewLen)
{
    if (dwNewLen <= m_nBufferSize) return;
    if (m_nGrowBytes == 0) AfxThrowMemoryException();
    // At least doubles, in whole steps from the current size, so that a file written in
    // many small pieces is copied a bounded number of times per byte; near the 4 GB limit
    // it takes only the steps it needs.
    const unsigned long long steps = (dwNewLen - m_nBufferSize + m_nGrowBytes - 1ull) / m_nGrowBytes;
    const unsigned long long doubling = (m_nBufferSize + m_nGrowBytes - 1ull) / m_nGrowBytes;
    unsigned long long size = m_nBufferSize + (steps > doubling ? steps : doubling) * m_nGrowBytes;
    if (size > 0xFFFFFFFFull) size = m_nBufferSize + steps * m_nGrowBytes;
    if (size > 0xFFFFFFFFull) AfxThrowMemoryException();
    BYTE* buffer = static_cast<BYTE*>(realloc(m_lpBuffer, size_t(size)));
    if (buffer == NULL) AfxThrowMemoryException();
    m_lpBuffer = buffer;
    m_nBufferSize = DWORD(size);
}

UINT CMemFile::Read(void* lpBuf, UINT nCount)
{
    if (m_nPosition >= m_nFileSize || nCount == 0) return 0;
    UINT n = m_nFileSize - m_nPosition < nCount ? m_nFileSize - m_nPosition : nCount;
    memcpy(lpBuf, m_lpBuffer + m_nPosition, n);
    m_nPosition += n;
    return n;
}

void CMemFile::Write(const void* lpBuf, UINT nCount)
{
    if (nCount == 0) return;
    unsigned long long end = (unsigned long long)m_nPosition + nCount;
    if (end > 0xFFFFFFFFull) AfxThrowMemoryException();
    growFile(DWORD(end));
    // A write beyond the end after a seek leaves zeros in the gap, not old memory.
    if (m_nPosition > m_nFileSize) memset(m_lpBuffer + m_nFileSize, 0, m_nPosition - m_nFileSize);
    memcpy(m_lpBuffer + m_nPosition, lpBuf, nCount);
    m_nPosition = DWORD(end);
    if (m_nPosition > m_nFileSize) m_nFileSize = m_nPosition;
}

LONG CMemFile::Seek(LONG lOff, UINT nFrom)
{
    long long base = nFrom == begin ? 0 : nFrom == current ? (long long)m_nPosition : (long long)m_nFileSize;
    long long at = base + lOff;
    if (at < 0 || at > 0x7FFFFFFF) AfxThrowFileException(CFileException::badSeek);
    m_nPosition = DWORD(at);
    return LONG(at);
}

void CMemFile::SetLength(DWORD dwNewLen)
{
    growFile(dwNewLen);
    if (dwNewLen > m_nFileSize) memset(m_lpBuffer + m_nFileSize, 0, dwNewLen - m_nFileSize);
    if (dwNewLen < m_nPosition) m_nPosition = dwNewLen;
    m_nFileSize = dwNewLen;
}

void CMemFile::Close()
{
    if (m_bAutoDelete) free(m_lpBuffer);
    m_lpBuffer = NULL;
    m_nPosition = m_nBufferSize = m_nFileSize = 0;
    m_bAutoDelete = TRUE;
}

CFile* CMemFile::Duplicate() const { AfxThrowNotSupportedException(); }
