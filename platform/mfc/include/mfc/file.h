// Files: CFile over an operating-system descriptor, CStdioFile for text (CR LF on disk, as
// Windows writes text files), CMemFile in memory, and CFileStatus.
//
// Names may use '\' or '/' and are found as the Win32 layer finds them. A file opened with
// modeCreate (and without modeNoTruncate) is written beside its target and renamed over it
// when it is closed, so a program that stops half-way never leaves half a file; Abort, or
// destruction while an exception unwinds, leaves the old file as it was.
#pragma once

#include <cstdio>

#include "mfc/cstring.h"
#include "mfc/exception.h"
#include "mfc/object.h"
#include "mfc/timeval.h"

struct CFileStatus {
    CTime m_ctime;
    CTime m_mtime;
    CTime m_atime;
    LONG m_size;
    BYTE m_attribute;
    BYTE m_padding;
    char m_szFullName[MAX_PATH];
};

class CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = (int)0x8000
    };
    enum Attribute { normal = 0x00, readOnly = 0x01, hidden = 0x02, system = 0x04, volume = 0x08,
                     directory = 0x10, archive = 0x20 };
    enum SeekPosition { begin = 0x0, current = 0x1, end = 0x2 };
    enum { hFileNull = -1 };

    CFile();
    // A file already open as an HFILE (the old-style file calls); the handle stays the
    // caller's when the object goes, but Close closes it.
    explicit CFile(int hFile);
    // Opens the file or throws CFileException.
    CFile(LPCTSTR lpszFileName, UINT nOpenFlags);
    ~CFile() override;

    virtual BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = NULL);
    virtual UINT Read(void* lpBuf, UINT nCount);
    virtual void Write(const void* lpBuf, UINT nCount);
    virtual LONG Seek(LONG lOff, UINT nFrom);
    virtual DWORD GetPosition() const;
    virtual DWORD GetLength() const;
    virtual void SetLength(DWORD dwNewLen);
    virtual void Flush();
    virtual void Close();
    virtual void Abort();
    virtual CFile* Duplicate() const;
    void SeekToBegin() { Seek(0, begin); }
    DWORD SeekToEnd() { return DWORD(Seek(0, end)); }

    BOOL GetStatus(CFileStatus& rStatus) const;
    static BOOL PASCAL GetStatus(LPCTSTR lpszFileName, CFileStatus& rStatus);
    static void PASCAL Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName);
    static void PASCAL Remove(LPCTSTR lpszFileName);

    // The name as given to Open, its last component, and that without its extension.
    CString GetFilePath() const { return m_strFileName; }
    CString GetFileName() const;
    CString GetFileTitle() const;
    void SetFilePath(LPCTSTR lpszNewName) { m_strFileName = lpszNewName; }

    // The file's HFILE: the old-style file calls (_lread, _lwrite, _llseek) work on it.
    UINT m_hFile;

protected:
    // The host descriptor of m_hFile; throws CFileException for a file not open.
    int descriptor() const;
    // Makes m_hFile the HFILE of a descriptor just opened; FALSE (pError filled) when the
    // kernel layer's table is full.
    BOOL attachDescriptor(int fd, CFileException* pError);
    // Opens the descriptor for Open and CStdioFile::Open; -1 with pError filled on failure.
    int openDescriptor(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError);
    // Renames the file written aside over its target (commit) or removes it.
    void finishAside(bool commit);
    [[noreturn]] void throwErrno(int error) const;
    // What a destructor does with a file it still holds open: Abort while an error unwinds,
    // else Close with its errors swallowed. Called from each class's own destructor, where
    // Close and Abort are that class's.
    void closeFromDestructor();

    BOOL m_bCloseOnDelete;
    CString m_strFileName;
    CString m_strHostPath;   // where the file lives on this system
    CString m_strAsidePath;  // the file being written in its place, when written aside
    int m_nUnwindingAtOpen;
};

class CStdioFile : public CFile {
    DECLARE_DYNAMIC(CStdioFile)
public:
    CStdioFile();
    explicit CStdioFile(FILE* pOpenStream);
    CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags);
    ~CStdioFile() override;

    BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = NULL) override;
    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    LONG Seek(LONG lOff, UINT nFrom) override;
    DWORD GetPosition() const override;
    DWORD GetLength() const override;
    void Flush() override;
    void Close() override;
    void Abort() override;
    CFile* Duplicate() const override;

    // Writes the text; in text mode each line feed goes to disk as CR LF.
    virtual void WriteString(LPCTSTR lpsz);
    // Reads up to nMax - 1 characters, to and with the next line feed; NULL at end of file.
    virtual LPTSTR ReadString(LPTSTR lpsz, UINT nMax);
    // Reads the next line without its line feed; FALSE at end of file.
    virtual BOOL ReadString(CString& rString);

    FILE* m_pStream;

private:
    int getChar();
    bool m_bText;
};

class CMemFile : public CFile {
    DECLARE_DYNAMIC(CMemFile)
public:
    explicit CMemFile(UINT nGrowBytes = 1024);
    CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
    ~CMemFile() override;

    void Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
    BYTE* Detach();

    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    LONG Seek(LONG lOff, UINT nFrom) override;
    DWORD GetPosition() const override { return m_nPosition; }
    DWORD GetLength() const override { return m_nFileSize; }
    void SetLength(DWORD dwNewLen) override;
    void Flush() override {}
    void Close() override;
    void Abort() override { Close(); }
    CFile* Duplicate() const override;

protected:
    // The block's state, readable by derived files as the class library's were.
    void growFile(DWORD dwNewLen);

    UINT m_nGrowBytes;
    DWORD m_nPosition;
    DWORD m_nBufferSize;
    DWORD m_nFileSize;
    BYTE* m_lpBuffer;
    BOOL m_bAutoDelete;
};
