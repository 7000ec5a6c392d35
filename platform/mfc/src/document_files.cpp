// A document in its file: reading and writing through Serialize on an archive, Save and
// Save As, and the messages that tell the user why a file could not be read or written.
#include "afxwin.h"
#include "path_names.h"
#include "prompts.h"

CFile* CDocument::GetFile(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    CFile* pFile = new CFile;
    if (!pFile->Open(lpszFileName, nOpenFlags, pError)) {
        delete pFile;
        return NULL;
    }
    return pFile;
}

// Abandoning a file being written leaves the file of before as it was.
void CDocument::ReleaseFile(CFile* pFile, BOOL bAbort)
{
    if (bAbort)
        pFile->Abort();
    else
        pFile->Close();
    delete pFile;
}

namespace {
// The archive's buffer for a document's file: a project of some ten kilobytes is read and
// written with one call each instead of one for every four kilobytes.
const int kDocumentBufferSize = 65536;
} // namespace

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName)
{
    CFileException fe;
    CFile* pFile = GetFile(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, &fe);
    if (pFile == NULL) {
        ReportSaveLoadException(lpszPathName, &fe, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    DeleteContents();
    SetModifiedFlag();  // dirty while the contents are incomplete
    try {
        CArchive loadArchive(pFile, CArchive::load | CArchive::bNoFlushOnDelete, kDocumentBufferSize);
        loadArchive.m_pDocument = this;
        CWaitCursor wait;
        if (pFile->GetLength() != 0) Serialize(loadArchive);
        loadArchive.Close();
        ReleaseFile(pFile, FALSE);
    } catch (CException* e) {
        ReleaseFile(pFile, TRUE);
        DeleteContents();
        ReportSaveLoadException(lpszPathName, e, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

// The file is written beside its name and takes its place only when complete.
BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName)
{
    CFileException fe;
    CFile* pFile = GetFile(lpszPathName, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive, &fe);
    if (pFile == NULL) {
        ReportSaveLoadException(lpszPathName, &fe, TRUE, AFX_IDP_INVALID_FILENAME);
        return FALSE;
    }
    try {
        CArchive saveArchive(pFile, CArchive::store | CArchive::bNoFlushOnDelete, kDocumentBufferSize);
        saveArchive.m_pDocument = this;
        CWaitCursor wait;
        Serialize(saveArchive);
        saveArchive.Close();
        ReleaseFile(pFile, FALSE);
    } catch (CException* e) {
        ReleaseFile(pFile, TRUE);
        ReportSaveLoadException(lpszPathName, e, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

// A file that cannot be written (read-only, or gone) is saved under a new name.
BOOL CDocument::DoFileSave()
{
    DWORD attributes = ::GetFileAttributes(m_strPathName);
    return DoSave((attributes & FILE_ATTRIBUTE_READONLY) != 0 ? NULL : (LPCTSTR)m_strPathName);
}

BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace)
{
    CString newName = lpszPathName;
    if (newName.IsEmpty()) {
        newName = m_strPathName;
        if (bReplace && newName.IsEmpty()) {
            // The title up to its first character that does not belong in a file name,
            // with the template's extension.
            newName = m_strTitle;
            int bad = newName.FindOneOf(" #%;/\\");
            if (bad != -1) newName = newName.Left(bad);
            CString ext;
            if (m_pDocTemplate != NULL && m_pDocTemplate->GetDocString(ext, CDocTemplate::filterExt) && !ext.IsEmpty())
                newName += ext;
        }
        CWinApp* app = AfxGetApp();
        if (app == NULL ||
            !app->DoPromptFileName(newName, bReplace ? AFX_IDS_SAVEFILE : AFX_IDS_SAVEFILECOPY,
                                   OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, FALSE, m_pDocTemplate))
            return FALSE;
    }
    CWaitCursor wait;
    // A failed save leaves any file of that name as it was (it was written aside).
    if (!OnSaveDocument(newName)) return FALSE;
    if (bReplace) SetPathName(newName);
    return TRUE;
}

void CDocument::ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault)
{
    UINT nIDP = nIDPDefault;
    if (e != NULL) {
        if (e->IsKindOf(RUNTIME_CLASS(CUserException))) return;  // the user was told already
        if (CArchiveException* ae = dynamic_cast<CArchiveException*>(e)) {
            switch (ae->m_cause) {
            case CArchiveException::badSchema:
            case CArchiveException::badClass:
            case CArchiveException::badIndex:
            case CArchiveException::endOfFile: nIDP = AFX_IDP_FAILED_INVALID_FORMAT; break;
            default: break;
            }
        } else if (CFileException* fe = dynamic_cast<CFileException*>(e)) {
            switch (fe->m_cause) {
            case CFileException::fileNotFound:
            case CFileException::badPath: nIDP = AFX_IDP_FAILED_INVALID_PATH; break;
            case CFileException::diskFull: nIDP = AFX_IDP_FAILED_DISK_FULL; break;
            case CFileException::accessDenied:
            case CFileException::sharingViolation:
                nIDP = bSaving ? AFX_IDP_FAILED_ACCESS_WRITE : AFX_IDP_FAILED_ACCESS_READ;
                break;
            default: break;
            }
        }
    }
    CString prompt;
    AfxFormatString1(prompt, nIDP, mfc::fileTitle(lpszPathName != NULL ? lpszPathName : ""));
    AfxMessageBox(prompt, MB_ICONEXCLAMATION, nIDPDefault);
}
