// The catalogue's captions, article data file, result-column views and the folders of
// its exchange dialogs.
#include <windows.h>

#include "xtra/add_catalogue.h"
#include "xtra/db_record.h"
#include "xtra_module.h"

BOOL CAddCatalogue::SetResource(const char* path)
{
    if (path == nullptr || GetFileAttributes(path) == INVALID_FILE_ATTRIBUTES) return FALSE;
    delete m_pCaptions;
    m_pCaptions = new CFileConfig(path, "XTRA");
    m_strCaptionFile = path;
    return TRUE;
}

short CAddCatalogue::SetArticleDataFile(const char* path)
{
    m_strArticleDataFile = path != nullptr ? path : "";
    return 0;
}

BOOL CAddCatalogue::GetCaption(LPCSTR key, CString& text, UINT stringId) const
{
    if (m_pCaptions != nullptr) return m_pCaptions->GetText(key, text, stringId);
    return CCaptionTable().GetText(key, text, stringId);
}

BOOL CAddCatalogue::GetColumnVis(WORD column, WORD* view)
{
    CTextRecord text(m_pDb);
    const bool hidden = m_pDb != nullptr && text.GetTextById(column) == "0";
    if (view != nullptr) *view = hidden ? xtra::columnHidden : xtra::columnShown;
    return TRUE;
}

BOOL CAddCatalogue::SetColumnVis(WORD view, WORD column)
{
    CTextRecord text(m_pDb);
    const char* value = view == xtra::columnShown ? "1" : "0";
    text.SetId(column);
    if (text.FindKey()) {
        text.SetText(value);
        return text.Write();
    }
    text.SetId(column);
    text.SetText(value);
    return text.Create(FALSE);
}

CString CAddCatalogue::GetExchangeFolder(const CAddCatalogue* catalogue, const char* key)
{
    // The settings file answers "ERR" for a key it does not hold.
    const CString absent = "ERR";
    const CString iniName = catalogue != nullptr ? catalogue->m_strIniName : xtra::loadString(1);
    const CString section = catalogue != nullptr ? catalogue->m_strSectionWord : xtra::loadString(2);
    char folder[MAX_PATH] = "";
    if (catalogue != nullptr && !catalogue->m_strOwnerTaskName.IsEmpty()) {
        GetPrivateProfileString(catalogue->m_strOwnerTaskName, key, absent, folder, sizeof folder, iniName);
        if (absent != folder) return folder;
    }
    GetPrivateProfileString(section, key, absent, folder, sizeof folder, iniName);
    return absent != folder ? CString(folder) : CString();
}

xtra::CXtraFileChoice CAddCatalogue::exchangeChoice(const char* file, const char* folderKey) const
{
    xtra::CXtraFileChoice choice;
    choice.path = file != nullptr ? file : "";
    choice.layoutKind = m_nLayoutKind;
    choice.separator = m_strSeparator;
    choice.recordLength = m_nRecordLength;
    choice.initialFolder = GetExchangeFolder(this, folderKey);
    choice.formatFolder = GetExchangeFolder(this, "PATH_FORMAT");
    return choice;
}

void CAddCatalogue::takeLayout(const xtra::CXtraFileChoice& choice)
{
    m_nLayoutKind = choice.layoutKind;
    m_strSeparator = choice.separator;
    m_nRecordLength = choice.recordLength;
}
