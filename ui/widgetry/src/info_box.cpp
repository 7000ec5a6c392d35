// What the information boxes share: their texts, completed from the Windows profile and the
// program's version resource.
#include <vector>

#include "widgetry/info_boxes.h"

CBaoInfoBox::CBaoInfoBox(LPCTSTR lpszTemplate, LPCTSTR lpszProduct, LPCTSTR lpszVersion, LPCTSTR lpszCopyright)
    : CDialog(lpszTemplate, NULL), m_strTemplate(lpszTemplate), m_strProduct(lpszProduct),
      m_strVersion(lpszVersion), m_strCopyright(lpszCopyright)
{
}

namespace {
void fromProfile(const CString& section, LPCTSTR key, CString& text)
{
    if (!text.IsEmpty()) return;
    char buffer[64] = {};
    ::GetProfileString(section, key, "", buffer, sizeof buffer);
    text = buffer;
}

void fromVersion(const void* block, LPCTSTR path, CString& text)
{
    if (!text.IsEmpty()) return;
    void* value = nullptr;
    UINT length = 0;
    if (::VerQueryValue(block, path, &value, &length) && value != nullptr && length > 0 &&
        *static_cast<const char*>(value) != '\0')
        text = static_cast<const char*>(value);
}
} // namespace

BOOL CBaoInfoBox::LoadInfo()
{
    fromProfile(m_strProduct, "Version", m_strVersion);
    fromProfile(m_strProduct, "Copyright", m_strCopyright);
    char file[258] = {};
    DWORD length = ::GetModuleFileName(AfxGetModuleState()->m_hCurrentInstanceHandle, file, sizeof file);
    if (length == 0 || length > 256) return FALSE;
    DWORD handle = 0;
    DWORD size = ::GetFileVersionInfoSize(file, &handle);
    if (size == 0) return TRUE;
    HGLOBAL memory = ::GlobalAlloc(GHND, size);
    void* block = memory != NULL ? ::GlobalLock(memory) : nullptr;
    if (block != nullptr && ::GetFileVersionInfo(file, handle, size, block)) {
        fromVersion(block, "\\StringFileInfo\\040C04E4\\ProductVersion", m_strVersion);
        fromVersion(block, "\\StringFileInfo\\040C04E4\\LegalCopyright", m_strCopyright);
    }
    if (block != nullptr) ::GlobalUnlock(memory);
    if (memory != NULL) ::GlobalFree(memory);
    return TRUE;
}
