// CFile over a POSIX descriptor, with files created by modeCreate written aside and renamed
// over their target when closed. m_hFile is the kernel layer's HFILE of that descriptor, so
// that the old-style file calls (_lread, _lwrite, _llseek) work on the same open file, at the
// same position, as a Win32 program expects of a CFile's handle.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "afx.h"
#include "win32/aside_file.h"
#include "win32/file_status.h"
#include "host_path.h"
#include "os_errors.h"

IMPLEMENT_DYNAMIC(CFile, CObject)

CFile::CFile() : m_hFile(UINT(hFileNull)), m_bCloseOnDelete(FALSE), m_nUnwindingAtOpen(0) {}

CFile::CFile(int hFile) : m_hFile(UINT(hFile)), m_bCloseOnDelete(FALSE), m_nUnwindingAtOpen(0) {}

CFile::CFile(LPCTSTR lpszFileName, UINT nOpenFlags) : CFile()
{
    CFileException error;
    if (!Open(lpszFileName, nOpenFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CFile::~CFile()
{
    if (m_hFile != UINT(hFileNull)) closeFromDestructor();
}

void CFile::closeFromDestructor()
{
    if (!m_bCloseOnDelete) return;
    // Unwinding from an error: whatever was written aside is not the file the caller meant.
    if (std::uncaught_exceptions() > m_nUnwindingAtOpen) {
        Abort();
        return;
    }
    try {
        Close();
    } catch (CException* e) {
        e->Delete();
    }
}

void CFile::throwErrno(int error) const { CFileException::ThrowErrno(error, m_strFileName); }

int CFile::descriptor() const
{
    int fd = win32DescriptorOfFile(HFILE(m_hFile));
    if (fd < 0) CFileException::ThrowOsError(ERROR_INVALID_HANDLE, m_strFileName);
    return fd;
}

BOOL CFile::attachDescriptor(int fd, CFileException* pError)
{
    HFILE file = win32FileFromDescriptor(fd);
    if (file == HFILE_ERROR) {
        if (pError != NULL) {
            pError->m_cause = CFileException::tooManyOpenFiles;
            pError->m_lOsError = ERROR_TOO_MANY_OPEN_FILES;
            pError->m_strFileName = m_strFileName;
        }
        return FALSE;
    }
    m_hFile = UINT(file);
    return TRUE;
}

namespace {
void fillError(CFileException* pError, int error, LPCTSTR lpszFileName)
{
    if (pError == NULL) return;
    pError->m_cause = CFileException::ErrnoToException(error);
    pError->m_lOsError = mfc::osErrorFromErrno(error);
    pError->m_strFileName = lpszFileName;
}
} // namespace

int CFile::openDescriptor(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    if (lpszFileName == NULL || *lpszFileName == '\0') {
        fillError(pError, ENOENT, lpszFileName);
        return -1;
    }
    int access;
    switch (nOpenFlags & 3) {
    case modeRead: access = O_RDONLY; break;
    case modeWrite: access = O_WRONLY; break;
    case modeReadWrite: access = O_RDWR; break;
    default: fillError(pError, EINVAL, lpszFileName); return -1;
    }
    CString host = mfc::hostPath(lpszFileName);
    struct stat target;
    bool exists = stat(host, &target) == 0;
    if (exists && S_ISDIR(target.st_mode)) {
        fillError(pError, EACCES, lpszFileName);
        return -1;
    }

    int fd = -1;
    CString aside;
    if ((nOpenFlags & modeCreate) != 0 && (nOpenFlags & modeNoTruncate) == 0) {
        // A read-only file stays read-only, as Windows refuses to recreate it.
        if (exists && ::access(host, W_OK) != 0) {
            fillError(pError, errno, lpszFileName);
            return -1;
        }
        std::string asidePath;
        fd = win32CreateAsideFile(std::string(LPCTSTR(host)), asidePath);
        aside = asidePath.c_str();
    } else {
        int flags = access | O_CLOEXEC | ((nOpenFlags & modeCreate) != 0 ? O_CREAT : 0);
        fd = open(host, flags, 0666);
        aside.Empty();
    }
    if (fd < 0) {
        fillError(pError, errno, lpszFileName);
        return -1;
    }
    m_strFileName = lpszFileName;
    m_strHostPath = host;
    m_strAsidePath = aside;
    m_nUnwindingAtOpen = std::uncaught_exceptions();
    return fd;
}

BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    if (m_hFile != UINT(hFileNull)) Abort();
    int fd = openDescriptor(lpszFileName, nOpenFlags & ~UINT(typeText | typeBinary), pError);
    if (fd < 0) return FALSE;
    if (!attachDescriptor(fd, pError)) {
        close(fd);
        finishAside(false);
        return FALSE;
    }
    m_bCloseOnDelete = TRUE;
    return TRUE;
}

void CFile::finishAside(bool commit)
{
    if (m_strAsidePath.IsEmpty()) return;
    CString aside = m_strAsidePath;
    m_strAsidePath.Empty();
    if (commit && rename(aside, m_strHostPath) == 0) return;
    int error = errno;
    unlink(aside);
    if (commit) throwErrno(error);
}

void CFile::Close()
{
    if (m_hFile == UINT(hFileNull)) return;
    // A handle closed behind the file's back (_lclose) leaves nothing to close.
    int fd = win32DetachFile(HFILE(m_hFile));
    m_hFile = UINT(hFileNull);
    int error = fd < 0 ? EBADF : 0;
    if (error == 0 && !m_strAsidePath.IsEmpty() && fsync(fd) != 0) error = errno;
    if (fd >= 0 && close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        finishAside(false);
        throwErrno(error);
    }
    finishAside(true);
    m_bCloseOnDelete = FALSE;
}

void CFile::Abort()
{
    if (m_hFile != UINT(hFileNull)) {
        int fd = win32DetachFile(HFILE(m_hFile));
        if (fd >= 0) close(fd);
    }
    m_hFile = UINT(hFileNull);
    finishAside(false);
    m_bCloseOnDelete = FALSE;
}

UINT CFile::Read(void* lpBuf, UINT nCount)
{
    BYTE* to = static_cast<BYTE*>(lpBuf);
    const int fd = descriptor();
    UINT done = 0;
    while (done < nCount) {
        ssize_t got = read(fd, to + done, nCount - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throwErrno(errno);
        if (got == 0) break;
        done += UINT(got);
    }
    return done;
}

void CFile::Write(const void* lpBuf, UINT nCount)
{
    const BYTE* from = static_cast<const BYTE*>(lpBuf);
    const int fd = descriptor();
    UINT done = 0;
    while (done < nCount) {
        ssize_t put = write(fd, from + done, nCount - done);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) throwErrno(errno);
        if (put == 0) throwErrno(ENOSPC);
        done += UINT(put);
    }
}

LONG CFile::Seek(LONG lOff, UINT nFrom)
{
    int whence = nFrom == begin ? SEEK_SET : nFrom == current ? SEEK_CUR : SEEK_END;
    off_t at = lseek(descriptor(), off_t(lOff), whence);
    if (at < 0) AfxThrowFileException(CFileException::badSeek, ERROR_INVALID_PARAMETER, m_strFileName);
    return LONG(at);
}

DWORD CFile::GetPosition() const
{
    off_t at = lseek(descriptor(), 0, SEEK_CUR);
    if (at < 0) throwErrno(errno);
    return DWORD(at);
}

DWORD CFile::GetLength() const
{
    struct stat st;
    if (fstat(descriptor(), &st) != 0) throwErrno(errno);
    return DWORD(st.st_size);
}

void CFile::SetLength(DWORD dwNewLen)
{
    if (ftruncate(descriptor(), off_t(dwNewLen)) != 0) throwErrno(errno);
}

void CFile::Flush()
{
    if (m_hFile != UINT(hFileNull) && fdatasync(descriptor()) != 0 && errno != EINVAL) throwErrno(errno);
}

CFile* CFile::Duplicate() const
{
    int fd = dup(descriptor());
    if (fd < 0) throwErrno(errno);
    CFile* copy = new CFile;
    copy->m_strFileName = m_strFileName;
    copy->m_strHostPath = m_strHostPath;
    if (!copy->attachDescriptor(fd, NULL)) {
        close(fd);
        delete copy;
        CFileException::ThrowOsError(ERROR_TOO_MANY_OPEN_FILES, m_strFileName);
    }
    copy->m_bCloseOnDelete = TRUE;
    return copy;
}

CString CFile::GetFileName() const
{
    int slash = -1;
    for (int i = 0; i < m_strFileName.GetLength(); ++i)
        if (m_strFileName[i] == '\\' || m_strFileName[i] == '/' || m_strFileName[i] == ':') slash = i;
    return m_strFileName.Mid(slash + 1);
}

CString CFile::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot < 0 ? name : name.Left(dot);
}

namespace {
BOOL statusOf(const struct stat& st, const timespec& created, const CString& hostPath, CFileStatus& rStatus)
{
    rStatus.m_ctime = CTime(created.tv_sec);
    rStatus.m_mtime = CTime(st.st_mtime);
    rStatus.m_atime = CTime(st.st_atime);
    rStatus.m_size = LONG(st.st_size);
    rStatus.m_attribute = 0;
    if (S_ISDIR(st.st_mode)) rStatus.m_attribute |= CFile::directory;
    if ((st.st_mode & S_IWUSR) == 0) rStatus.m_attribute |= CFile::readOnly;
    rStatus.m_padding = 0;
    char* full = realpath(hostPath, NULL);
    snprintf(rStatus.m_szFullName, sizeof rStatus.m_szFullName, "%s", full != NULL ? full : (LPCTSTR)hostPath);
    free(full);
    return TRUE;
}
} // namespace

BOOL CFile::GetStatus(CFileStatus& rStatus) const
{
    struct stat st;
    timespec created;
    int fd = m_hFile == UINT(hFileNull) ? -1 : win32DescriptorOfFile(HFILE(m_hFile));
    if (fd < 0 || !win32FileStatus(fd, "", AT_EMPTY_PATH, st, created)) return FALSE;
    return statusOf(st, created, m_strHostPath, rStatus);
}

BOOL PASCAL CFile::GetStatus(LPCTSTR lpszFileName, CFileStatus& rStatus)
{
    if (lpszFileName == NULL) return FALSE;
    CString host = mfc::hostPath(lpszFileName);
    struct stat st;
    timespec created;
    if (!win32FileStatus(AT_FDCWD, host, 0, st, created)) return FALSE;
    return statusOf(st, created, host, rStatus);
}

// Windows refuses to rename onto an existing file; so do we.
void PASCAL CFile::Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName)
{
    CString from = mfc::hostPath(lpszOldName);
    CString to = mfc::hostPath(lpszNewName);
    struct stat st;
    if (stat(to, &st) == 0 && from != to) CFileException::ThrowOsError(ERROR_ALREADY_EXISTS, lpszOldName);
    if (rename(from, to) != 0) CFileException::ThrowErrno(errno, lpszOldName);
}

void PASCAL CFile::Remove(LPCTSTR lpszFileName)
{
    CString host = mfc::hostPath(lpszFileName);
    if (unlink(host) != 0) CFileException::ThrowErrno(errno, lpszFileName);
}
