// Captions and labels from the task's resource file.
#include "consult/consult_text.h"

#include "catx_module.h"

#include <vector>

namespace catx::consult {

CString Translation(const CString& resourceFile, UINT keyId, int size)
{
    if (resourceFile.IsEmpty() || size <= 1) return CString();
    const CString section = loadString(IDS_CATX_SECTION_CATX);
    const CString key = loadString(keyId);
    if (key.IsEmpty()) return CString();
    std::vector<char> buffer(size_t(size), 0);
    GetPrivateProfileString(section, key, "", buffer.data(), DWORD(size), resourceFile);
    return CString(buffer.data());
}

CString TranslatedString(const CString& resourceFile, UINT keyId, UINT defaultId, int size)
{
    const CString text = Translation(resourceFile, keyId, size);
    return text.IsEmpty() ? loadString(defaultId) : text;
}

void TranslateControl(CWnd* window, UINT control, const CString& resourceFile, UINT keyId, int size)
{
    const CString text = Translation(resourceFile, keyId, size);
    if (text.IsEmpty() || window == nullptr) return;
    CWnd* target = control == 0 ? window : window->GetDlgItem(control);
    if (target) target->SetWindowText(text);
}

} // namespace catx::consult
