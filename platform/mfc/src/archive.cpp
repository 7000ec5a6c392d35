// CArchive buffering, scalars, counts and texts.
#include <cstring>

#include "address_index.h"
#include "afx.h"
#include "codepage/windows1252.h"

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void* lpBuf)
    : m_pDocument(NULL), m_nMode(nMode), m_pFile(pFile), m_nObjectSchema(UINT(-1)), m_nReadDepth(0),
      m_nMapCount(1)
{
    // Below 128 bytes the buffer would be refilled for almost every field.
    m_nBufSize = nBufSize < 128 ? 128 : UINT(nBufSize);
    if (lpBuf == NULL || nBufSize < 128) {
        m_ownBuffer.reset(new BYTE[m_nBufSize]);
        m_lpBufStart = m_ownBuffer.get();
    } else {
        m_lpBufStart = static_cast<BYTE*>(lpBuf);
    }
    m_lpBufCur = m_lpBufStart;
    // A loading archive starts empty; a storing one has the whole buffer to fill.
    m_lpBufMax = IsLoading() ? m_lpBufStart : m_lpBufStart + m_nBufSize;
    if (IsStoring()) {
        m_storeMap = std::make_unique<kernel32::AddressIndex>();
    } else {
        // Room for a small file's objects at once; a large one's table doubles from there.
        m_loadArray.reserve(1024);
    }
    m_loadArray.push_back({LoadEntry::nullEntry, NULL});
    if (pFile != NULL) m_strFileName = pFile->GetFilePath();
}

// A storing archive that was not closed writes its buffer out now, as the library's did;
// while an exception unwinds nothing more is written.
CArchive::~CArchive()
{
    if (m_pFile == NULL) return;
    if ((m_nMode & bNoFlushOnDelete) != 0 || std::uncaught_exceptions() > 0) {
        Abort();
        return;
    }
    try {
        Close();
    } catch (CException* e) {
        e->Delete();
    }
}

UINT CArchive::GetObjectSchema()
{
    UINT schema = m_nObjectSchema;
    m_nObjectSchema = UINT(-1);
    return schema;
}

void CArchive::Close()
{
    Flush();
    m_pFile = NULL;
}

void CArchive::Abort() { m_pFile = NULL; }

void CArchive::Flush()
{
    if (m_pFile == NULL) return;
    if (IsStoring()) {
        if (m_lpBufCur != m_lpBufStart) m_pFile->Write(m_lpBufStart, UINT(m_lpBufCur - m_lpBufStart));
        m_lpBufCur = m_lpBufStart;
    } else {
        if (m_lpBufMax != m_lpBufCur) m_pFile->Seek(-LONG(m_lpBufMax - m_lpBufCur), CFile::current);
        m_lpBufCur = m_lpBufMax = m_lpBufStart;
    }
}

// Makes nBytesNeeded unread bytes available in the buffer, or throws endOfFile.
void CArchive::fillBuffer(UINT nBytesNeeded)
{
    if (m_pFile == NULL || IsStoring()) AfxThrowArchiveException(CArchiveException::writeOnly, m_strFileName);
    UINT unread = UINT(m_lpBufMax - m_lpBufCur);
    if (unread >= nBytesNeeded) return;
    memmove(m_lpBufStart, m_lpBufCur, unread);
    m_lpBufCur = m_lpBufStart;
    m_lpBufMax = m_lpBufStart + unread;
    while (UINT(m_lpBufMax - m_lpBufCur) < nBytesNeeded) {
        UINT got = m_pFile->Read(m_lpBufMax, m_nBufSize - UINT(m_lpBufMax - m_lpBufStart));
        if (got == 0) AfxThrowArchiveException(CArchiveException::endOfFile, m_strFileName);
        m_lpBufMax += got;
    }
}

// The field did not fit the buffer (or the archive cannot take it): the buffer is written
// out and the field put in by the inline path, which now has room.
CArchive& CArchive::putScalarSlow(unsigned long long value, UINT size)
{
    if (IsLoading()) AfxThrowArchiveException(CArchiveException::readOnly, m_strFileName);
    if (m_pFile == NULL) AfxThrowArchiveException(CArchiveException::generic, m_strFileName);
    Flush();
    return putScalar(value, size);
}

// The buffer holds less than the field (or the archive cannot give it): the buffer is
// filled (or the exception thrown) and the field read by the inline path.
unsigned long long CArchive::getScalarSlow(UINT size)
{
    if (IsStoring()) AfxThrowArchiveException(CArchiveException::writeOnly, m_strFileName);
    fillBuffer(size);
    return getScalar(size);
}

CArchive& CArchive::operator<<(float f)
{
    uint32_t bits;
    memcpy(&bits, &f, sizeof bits);
    return putScalar(bits, 4);
}

CArchive& CArchive::operator<<(double d)
{
    uint64_t bits;
    memcpy(&bits, &d, sizeof bits);
    return putScalar(bits, 8);
}

CArchive& CArchive::operator>>(float& f)
{
    uint32_t bits = uint32_t(getScalar(4));
    memcpy(&f, &bits, sizeof f);
    return *this;
}

CArchive& CArchive::operator>>(double& d)
{
    uint64_t bits = getScalar(8);
    memcpy(&d, &bits, sizeof d);
    return *this;
}

UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    if (IsStoring()) AfxThrowArchiveException(CArchiveException::writeOnly, m_strFileName);
    if (m_pFile == NULL || nMax == 0) return 0;
    BYTE* to = static_cast<BYTE*>(lpBuf);
    UINT done = 0;
    while (done < nMax) {
        if (m_lpBufCur == m_lpBufMax) {
            // Large reads go straight to the caller; small ones through the buffer.
            if (nMax - done >= m_nBufSize) {
                UINT got = m_pFile->Read(to + done, nMax - done);
                if (got == 0) break;
                done += got;
                continue;
            }
            m_lpBufCur = m_lpBufMax = m_lpBufStart;
            UINT got = m_pFile->Read(m_lpBufStart, m_nBufSize);
            if (got == 0) break;
            m_lpBufMax += got;
        }
        UINT n = UINT(m_lpBufMax - m_lpBufCur);
        if (n > nMax - done) n = nMax - done;
        memcpy(to + done, m_lpBufCur, n);
        m_lpBufCur += n;
        done += n;
    }
    return done;
}

void CArchive::Write(const void* lpBuf, UINT nMax)
{
    if (IsLoading()) AfxThrowArchiveException(CArchiveException::readOnly, m_strFileName);
    if (m_pFile == NULL) AfxThrowArchiveException(CArchiveException::generic, m_strFileName);
    const BYTE* from = static_cast<const BYTE*>(lpBuf);
    UINT room = UINT(m_lpBufStart + m_nBufSize - m_lpBufCur);
    if (nMax <= room) {
        memcpy(m_lpBufCur, from, nMax);
        m_lpBufCur += nMax;
        return;
    }
    Flush();
    if (nMax >= m_nBufSize) {
        m_pFile->Write(from, nMax);
        return;
    }
    memcpy(m_lpBufCur, from, nMax);
    m_lpBufCur += nMax;
}

void CArchive::WriteCount(DWORD dwCount)
{
    if (dwCount < 0xFFFF) {
        *this << WORD(dwCount);
    } else {
        *this << WORD(0xFFFF);
        *this << dwCount;
    }
}

DWORD CArchive::ReadCount()
{
    WORD wCount;
    *this >> wCount;
    if (wCount != 0xFFFF) return wCount;
    DWORD dwCount;
    *this >> dwCount;
    return dwCount;
}

// The write index doubles as it fills, so its size hint is not needed.
// The size the class library gave its map of written objects (set before the first object
// is written): room made for that many more, so that the index does not grow on the way.
void CArchive::SetStoreParams(UINT nHashSize, UINT)
{
    if (m_storeMap) m_storeMap->reserve(m_storeMap->size() + nHashSize);
}

void CArchive::SetLoadParams(UINT nGrowBy) { m_loadArray.reserve(nGrowBy); }

// Texts: a byte length below 255; else 0xFF and a 16-bit length below 0xFFFE; else 0xFF,
// 0xFFFF and a 32-bit length; then the characters.
CArchive& operator<<(CArchive& ar, const CString& string)
{
    DWORD length = DWORD(string.GetLength());
    // A short text that fits the buffer: its length byte and characters copied in place.
    if (length < 255 && ar.IsStoring() && ar.m_pFile != NULL &&
        UINT(ar.m_lpBufStart + ar.m_nBufSize - ar.m_lpBufCur) > length) {
        *ar.m_lpBufCur = BYTE(length);
        memcpy(ar.m_lpBufCur + 1, string.m_pchData, length);
        ar.m_lpBufCur += 1 + length;
        return ar;
    }
    if (length < 255) {
        ar << BYTE(length);
    } else if (length < 0xFFFE) {
        ar << BYTE(0xFF) << WORD(length);
    } else {
        ar << BYTE(0xFF) << WORD(0xFFFF) << length;
    }
    ar.Write(string.m_pchData, length);
    return ar;
}

namespace {
// A 16-bit character as the nearest Windows-1252 one; '?' when there is none.
char narrowCharacter(WORD c)
{
    const int byte = codepage::windows1252Of(c);
    return byte < 0 ? '?' : char(byte);
}

// The pieces a text is read in while its length is not known to fit the file.
const DWORD textPiece = 65536;

// Whether the archive's file still holds n bytes past what the archive has read (the
// unread part of the buffer goes back to the file to know). A file that cannot tell its
// length or position is taken at its word: its text is then read in growing pieces and
// stops at its end.
bool fileHolds(CArchive& ar, DWORD n)
{
    CFile* file = ar.GetFile();
    if (file == NULL) return false;
    try {
        ar.Flush();
        const DWORD length = file->GetLength(), position = file->GetPosition();
        return position <= length && n <= length - position;
    } catch (CFileException* e) {
        e->Delete();
        return true;
    }
}

// Reads n raw bytes into the text. A length beyond what the file holds is refused before
// anything is read or reserved; a text the file holds gets its room at once. Each piece
// is at most as long as the text read so far, so that where the room grows with the
// reading it doubles, and the reading stays linear in the text's length.
void readCharacters(CArchive& ar, CString& string, DWORD n)
{
    string.Empty();
    if (n > textPiece && !fileHolds(ar, n)) AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
    if (n > textPiece) string.GetBuffer(int(n));
    DWORD done = 0;
    while (done < n) {
        const DWORD most = done > textPiece ? done : textPiece;
        const DWORD step = n - done < most ? n - done : most;
        LPTSTR buffer = string.GetBuffer(int(done + step));
        UINT got = ar.Read(buffer + done, step);
        string.ReleaseBuffer(int(done + got));
        if (got != step) AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
        done += step;
    }
}

DWORD readTextLength(CArchive& ar, bool& wide)
{
    for (int marker = 0;; ++marker) {
        BYTE b;
        ar >> b;
        if (b < 0xFF) return b;
        WORD w;
        ar >> w;
        if (w == 0xFFFE) {
            // The marker of a text written by a Unicode program: the length follows again.
            if (marker > 0) AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
            wide = true;
            continue;
        }
        if (w < 0xFFFF) return w;
        DWORD d;
        ar >> d;
        return d;
    }
}
} // namespace

CArchive& operator>>(CArchive& ar, CString& string)
{
    bool wide = false;
    DWORD length = readTextLength(ar, wide);
    if (length > 0x7FFFFFF0u) AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
    if (wide && length > textPiece / 2 && !fileHolds(ar, 2 * length))
        AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
    if (!wide) {
        // A text the buffer holds is copied from it at once.
        if (UINT(ar.m_lpBufMax - ar.m_lpBufCur) >= length) {
            string.assign(reinterpret_cast<const char*>(ar.m_lpBufCur), int(length));
            ar.m_lpBufCur += length;
            return ar;
        }
        readCharacters(ar, string, length);
        return ar;
    }
    CString text;
    for (DWORD i = 0; i < length; ++i) {
        WORD c;
        ar >> c;
        text += narrowCharacter(c);
    }
    string = std::move(text);
    return ar;
}
