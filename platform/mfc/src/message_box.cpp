// AfxMessageBox and the library's standard prompts. A prompt is looked up in the
// caller's resource modules first, so a program may word a prompt its own way.
#include "afxpriv.h"
#include "module_state.h"
#include "prompts.h"
#include "string_resource.h"
#include "safe_handles.h"

namespace {

struct Prompt {
    UINT id;
    const char* text;
};

// The library's own prompts, as the class library worded them.
const Prompt standardPrompts[] = {
    {AFX_IDP_INVALID_FILENAME, "Invalid filename."},
    {AFX_IDP_FAILED_TO_OPEN_DOC, "Failed to open document."},
    {AFX_IDP_FAILED_TO_SAVE_DOC, "Failed to save document."},
    {AFX_IDP_ASK_TO_SAVE, "Save changes to %1?"},
    {AFX_IDP_FAILED_TO_CREATE_DOC, "Failed to create empty document."},
    {AFX_IDP_FILE_TOO_LARGE, "The file is too large to open."},
    {AFX_IDP_FAILED_TO_START_PRINT, "Could not start print job."},
    {AFX_IDP_FAILED_TO_LAUNCH_HELP, "Failed to launch help."},
    {AFX_IDP_INTERNAL_FAILURE, "Internal application error."},
    {AFX_IDP_COMMAND_FAILURE, "Command failed."},
    {AFX_IDP_FAILED_MEMORY_ALLOC, "Insufficient memory to perform operation."},
    {AFX_IDP_PARSE_INT, "Please enter an integer."},
    {AFX_IDP_PARSE_REAL, "Please enter a number."},
    {AFX_IDP_PARSE_INT_RANGE, "Please enter an integer between %1 and %2."},
    {AFX_IDP_PARSE_REAL_RANGE, "Please enter a number between %1 and %2."},
    {AFX_IDP_PARSE_STRING_SIZE, "Please enter no more than %1 characters."},
    {AFX_IDP_PARSE_RADIO_BUTTON, "Please select a button."},
    {AFX_IDP_PARSE_BYTE, "Please enter an integer between 0 and 255."},
    {AFX_IDP_PARSE_UINT, "Please enter a positive integer."},
    {AFX_IDP_FAILED_INVALID_FORMAT, "Unexpected file format."},
    {AFX_IDP_FAILED_INVALID_PATH, "%1\nCannot find this file.\nPlease verify that the correct path and file name are given."},
    {AFX_IDP_FAILED_DISK_FULL, "Destination disk drive is full."},
    {AFX_IDP_FAILED_ACCESS_READ, "Unable to read from %1, it is opened by someone else."},
    {AFX_IDP_FAILED_ACCESS_WRITE, "Unable to write to %1, it is read-only or opened by someone else."},
    {AFX_IDS_OPENFILE, "Open"},
    {AFX_IDS_SAVEFILE, "Save As"},
    {AFX_IDS_ALLFILTER, "All Files (*.*)"},
    {AFX_IDS_UNTITLED, "Untitled"},
    {AFX_IDS_SAVEFILECOPY, "Save Copy As"},
    {AFX_IDS_PRINTONPORT, "on %1"},
    {AFX_IDS_ONEPAGE, "&One Page"},
    {AFX_IDS_TWOPAGE, "&Two Page"},
    {AFX_IDS_PRINTPAGENUM, "Page %u"},
    {AFX_IDS_PREVIEWPAGEDESC, "Page %u\nPages %u-%u\n"},
};

CString promptText(UINT id, const void* caller)
{
    CString text;
    if (mfc::loadResourceString(text, id, caller)) return text;
    for (const Prompt& p : standardPrompts)
        if (p.id == id) return p.text;
    return text;
}

// %1 and %2 replaced by the texts; other % sequences stay as they are.
CString formatPrompt(const CString& pattern, LPCTSTR first, LPCTSTR second)
{
    CString out;
    for (int i = 0; i < pattern.GetLength(); ++i) {
        char c = pattern[i];
        if (c == '%' && i + 1 < pattern.GetLength() && (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
            LPCTSTR arg = pattern[i + 1] == '1' ? first : second;
            out += arg != NULL ? arg : "";
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

int showMessage(LPCTSTR text, UINT nType)
{
    HWND owner = mfc::hwndOf(CWnd::GetSafeOwner(NULL, NULL));
    if (owner == NULL) owner = ::GetActiveWindow();
    CWinApp* app = AfxGetApp();
    LPCTSTR caption = app != NULL ? app->m_pszAppName : "";
    if ((nType & MB_ICONMASK) == 0) {
        switch (nType & MB_TYPEMASK) {
        case MB_OK:
        case MB_OKCANCEL: nType |= MB_ICONEXCLAMATION; break;
        case MB_YESNO:
        case MB_YESNOCANCEL: nType |= MB_ICONQUESTION; break;
        default: break;
        }
    }
    return ::MessageBox(owner, text, caption, nType);
}

} // namespace

namespace mfc {
CString formatStandardPrompt(UINT id, LPCTSTR first, LPCTSTR second, const void* caller)
{
    return formatPrompt(promptText(id, caller), first, second);
}
int showMessageBox(LPCTSTR text, UINT nType) { return showMessage(text, nType); }
} // namespace mfc

int AFXAPI AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT) { return showMessage(lpszText, nType); }

int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType, UINT)
{
    CString text = promptText(nIDPrompt, __builtin_return_address(0));
    return showMessage(text, nType);
}

void AFXAPI AfxFormatString1(CString& rString, UINT nIDS, LPCTSTR lpsz1)
{
    rString = formatPrompt(promptText(nIDS, __builtin_return_address(0)), lpsz1, NULL);
}

void AFXAPI AfxFormatString2(CString& rString, UINT nIDS, LPCTSTR lpsz1, LPCTSTR lpsz2)
{
    rString = formatPrompt(promptText(nIDS, __builtin_return_address(0)), lpsz1, lpsz2);
}
