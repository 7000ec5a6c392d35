// CArchive: the class library's persistent object format over a CFile, read and written
// through a buffer. Scalars are little-endian; texts carry a length prefix; objects are
// tagged so that each is written once and later mentions refer back to it:
//
//   0x0000                       a null object
//   0xFFFF schema len name       a class seen for the first time, then its object's data
//   0x8000 | i                   an object of the class with index i, then its data
//   i (below 0x7FFF)             the object already read with index i
//   0x7FFF then 32 bits          the same two forms when the index does not fit 15 bits
//                                (class references carry 0x80000000 in the 32 bits)
//
// Classes and objects share one index sequence that starts at 1 (0 is the null object).
// A damaged archive raises CArchiveException (or CFileException from the file), never reads
// past its data and never trusts a count before the data behind it has arrived.
#pragma once

#include <memory>
#include <vector>

#include "mfc/cstring.h"
#include "mfc/exception.h"
#include "mfc/file.h"
#include "mfc/object.h"

class CDocument;
namespace kernel32 {
class AddressIndex;
}

class CArchive {
public:
    enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2, bNoByteSwap = 4 };

    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = NULL);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    BOOL IsByteSwapping() const { return FALSE; }
    BOOL IsBufferEmpty() const { return m_lpBufCur == m_lpBufMax; }
    CFile* GetFile() const { return m_pFile; }

    // The schema of the object being read; -1 after the first call (the library's rule).
    UINT GetObjectSchema();
    void SetObjectSchema(UINT nSchema) { m_nObjectSchema = nSchema; }

    // Raw bytes. Read returns fewer than asked at the end of the data.
    UINT Read(void* lpBuf, UINT nMax);
    void Write(const void* lpBuf, UINT nMax);

    // Storing: writes the buffer out. Loading: gives the unread part of the buffer back to
    // the file, so that the file's position is the archive's.
    void Flush();
    void Close();
    void Abort();

    CObject* ReadObject(const CRuntimeClass* pClass);
    void WriteObject(const CObject* pOb);
    CRuntimeClass* ReadClass(const CRuntimeClass* pClassRefRequested = NULL, UINT* pSchema = NULL,
                             DWORD* pObTag = NULL);
    void WriteClass(const CRuntimeClass* pClassRef);
    void SerializeClass(const CRuntimeClass* pClassRef);
    // Registers an object as already written or read, so that later mentions refer to it.
    void MapObject(const CObject* pOb);

    // Counts: 16 bits, or 0xFFFF followed by 32 bits from 0xFFFF up.
    void WriteCount(DWORD dwCount);
    DWORD ReadCount();

    void SetStoreParams(UINT nHashSize = 2053, UINT nBlockSize = 128);
    void SetLoadParams(UINT nGrowBy = 1024);

    CArchive& operator<<(BYTE by) { return putScalar(by, 1); }
    CArchive& operator<<(WORD w) { return putScalar(w, 2); }
    CArchive& operator<<(LONG l) { return putScalar(DWORD(l), 4); }
    CArchive& operator<<(DWORD dw) { return putScalar(dw, 4); }
    CArchive& operator<<(long l) { return putScalar(DWORD(l), 4); }
    CArchive& operator<<(unsigned long l) { return putScalar(DWORD(l), 4); }
    CArchive& operator<<(short w) { return putScalar(WORD(w), 2); }
    CArchive& operator<<(char ch) { return putScalar(BYTE(ch), 1); }
    CArchive& operator<<(float f);
    CArchive& operator<<(double d);

    CArchive& operator>>(BYTE& by) { by = BYTE(getScalar(1)); return *this; }
    CArchive& operator>>(WORD& w) { w = WORD(getScalar(2)); return *this; }
    CArchive& operator>>(LONG& l) { l = LONG(DWORD(getScalar(4))); return *this; }
    CArchive& operator>>(DWORD& dw) { dw = DWORD(getScalar(4)); return *this; }
    CArchive& operator>>(long& l) { l = LONG(DWORD(getScalar(4))); return *this; }
    CArchive& operator>>(unsigned long& l) { l = DWORD(getScalar(4)); return *this; }
    CArchive& operator>>(short& w) { w = short(WORD(getScalar(2))); return *this; }
    CArchive& operator>>(char& ch) { ch = char(BYTE(getScalar(1))); return *this; }
    CArchive& operator>>(float& f);
    CArchive& operator>>(double& d);

    friend CArchive& operator<<(CArchive& ar, const CObject* pOb)
    {
        ar.WriteObject(pOb);
        return ar;
    }
    friend CArchive& operator>>(CArchive& ar, CObject*& pOb)
    {
        pOb = ar.ReadObject(NULL);
        return ar;
    }
    friend CArchive& operator>>(CArchive& ar, const CObject*& pOb)
    {
        pOb = ar.ReadObject(NULL);
        return ar;
    }

    CDocument* m_pDocument;
    CString m_strFileName;

protected:
    // Scalars of `size` bytes, little-endian. Inline for the common case, a field that fits
    // the buffer: with the size known where they are called, each is one load or store.
    CArchive& putScalar(unsigned long long value, UINT size)
    {
        if (IsStoring() && m_pFile != NULL && UINT(m_lpBufStart + m_nBufSize - m_lpBufCur) >= size) {
            for (UINT i = 0; i < size; ++i) *m_lpBufCur++ = BYTE(value >> (8 * i));
            return *this;
        }
        return putScalarSlow(value, size);
    }
    unsigned long long getScalar(UINT size)
    {
        if (IsLoading() && UINT(m_lpBufMax - m_lpBufCur) >= size) {
            unsigned long long value = 0;
            for (UINT i = 0; i < size; ++i) value |= (unsigned long long)m_lpBufCur[i] << (8 * i);
            m_lpBufCur += size;
            return value;
        }
        return getScalarSlow(size);
    }
    CArchive& putScalarSlow(unsigned long long value, UINT size);
    unsigned long long getScalarSlow(UINT size);
    void fillBuffer(UINT nBytesNeeded);
    void checkMapCount() const;

    // 16 bytes: a load table of many objects is a large block, grown while reading. A
    // class keeps the schema its record gave (a versionable class's may differ from its
    // own), so that each object of it finds its schema without a lookup.
    struct LoadEntry {
        enum Kind : unsigned char { nullEntry, classEntry, objectEntry };
        LoadEntry(Kind k, void* ptr, bool r = false, WORD s = 0) : p(ptr), kind(k), reading(r), schema(s) {}
        void* p;
        Kind kind;
        bool reading;   // an object whose Serialize has not returned yet
        WORD schema;    // a class's schema as read
    };

    UINT m_nMode;
    CFile* m_pFile;
    std::unique_ptr<BYTE[]> m_ownBuffer;   // not cleared: only what was read or written is used
    BYTE* m_lpBufStart;
    BYTE* m_lpBufMax;
    BYTE* m_lpBufCur;
    UINT m_nBufSize;
    UINT m_nObjectSchema;
    int m_nReadDepth;
    DWORD m_nMapCount;
    // Index of each class and object written; one array, no node per object.
    std::unique_ptr<kernel32::AddressIndex> m_storeMap;
    std::vector<LoadEntry> m_loadArray;

    // Texts go straight between the buffer and the string when they fit it.
    friend CArchive& operator<<(CArchive& ar, const CString& string);
    friend CArchive& operator>>(CArchive& ar, CString& string);
};

// Points, sizes and rectangles: their 32-bit fields in order (8, 8 and 16 bytes), the
// same bytes as the structures' memory images on Windows.
inline CArchive& operator<<(CArchive& ar, POINT point) { return ar << point.x << point.y; }
inline CArchive& operator<<(CArchive& ar, SIZE size) { return ar << size.cx << size.cy; }
inline CArchive& operator<<(CArchive& ar, const RECT& rect)
{
    return ar << rect.left << rect.top << rect.right << rect.bottom;
}
inline CArchive& operator>>(CArchive& ar, POINT& point) { return ar >> point.x >> point.y; }
inline CArchive& operator>>(CArchive& ar, SIZE& size) { return ar >> size.cx >> size.cy; }
inline CArchive& operator>>(CArchive& ar, RECT& rect)
{
    return ar >> rect.left >> rect.top >> rect.right >> rect.bottom;
}
