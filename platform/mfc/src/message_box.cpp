// AfxMessageBox and the library's standard prompts. A prompt is looked up in the
// caller's resource modules first, so a program may word a prompt its own way.
#include "afxpriv.h"
#include "win32/user_language.h"
#include "module_state.h"
#include "prompts.h"
#include "string_resource.h"
#include "safe_handles.h"

#include <string>

namespace {

// The library's own prompts, as the class library worded them in English and in French;
// shown in the user's language.
const Win32Translation standardPrompts[] = {
    {AFX_IDP_INVALID_FILENAME, "Invalid filename.",
     "Nom de fichier incorrect."},
    {AFX_IDP_FAILED_TO_OPEN_DOC, "Failed to open document.",
     "Impossible d'ouvrir le document."},
    {AFX_IDP_FAILED_TO_SAVE_DOC, "Failed to save document.",
     "Impossible d'enregistrer le document."},
    {AFX_IDP_ASK_TO_SAVE, "Save changes to %1?",
     "Enregistrer les modifications apport\xE9" "es \xE0 %1 ?"},
    {AFX_IDP_FAILED_TO_CREATE_DOC, "Failed to create empty document.",
     "Impossible de cr\xE9" "er un document vide."},
    {AFX_IDP_FILE_TOO_LARGE, "The file is too large to open.",
     "Le fichier est trop volumineux pour \xEAtre ouvert."},
    {AFX_IDP_FAILED_TO_START_PRINT, "Could not start print job.",
     "Impossible de lancer l'impression."},
    {AFX_IDP_FAILED_TO_LAUNCH_HELP, "Failed to launch help.",
     "Impossible de lancer l'aide."},
    {AFX_IDP_INTERNAL_FAILURE, "Internal application error.",
     "Erreur interne de l'application."},
    {AFX_IDP_COMMAND_FAILURE, "Command failed.",
     "La commande a \xE9" "chou\xE9."},
    {AFX_IDP_FAILED_MEMORY_ALLOC, "Insufficient memory to perform operation.",
     "M\xE9moire insuffisante pour effectuer l'op\xE9ration."},
    {AFX_IDP_PARSE_INT, "Please enter an integer.",
     "Entrez un nombre entier."},
    {AFX_IDP_PARSE_REAL, "Please enter a number.",
     "Entrez un nombre."},
    {AFX_IDP_PARSE_INT_RANGE, "Please enter an integer between %1 and %2.",
     "Entrez un nombre entier compris entre %1 et %2."},
    {AFX_IDP_PARSE_REAL_RANGE, "Please enter a number between %1 and %2.",
     "Entrez un nombre compris entre %1 et %2."},
    {AFX_IDP_PARSE_STRING_SIZE, "Please enter no more than %1 characters.",
     "Entrez au plus %1 caract\xE8res."},
    {AFX_IDP_PARSE_RADIO_BUTTON, "Please select a button.",
     "S\xE9lectionnez un bouton."},
    {AFX_IDP_PARSE_BYTE, "Please enter an integer between 0 and 255.",
     "Entrez un nombre entier compris entre 0 et 255."},
    {AFX_IDP_PARSE_UINT, "Please enter a positive integer.",
     "Entrez un nombre entier positif."},
    {AFX_IDP_FAILED_INVALID_FORMAT, "Unexpected file format.",
     "Format de fichier inattendu."},
    {AFX_IDP_FAILED_INVALID_PATH, "%1\nCannot find this file.\nPlease verify that the correct path and file name are given.",
     "%1\nFichier introuvable.\nV\xE9rifiez que le chemin d'acc\xE8s et le nom du fichier sont corrects."},
    {AFX_IDP_FAILED_DISK_FULL, "Destination disk drive is full.",
     "Le disque de destination est plein."},
    {AFX_IDP_FAILED_ACCESS_READ, "Unable to read from %1, it is opened by someone else.",
     "Impossible de lire %1 : il est ouvert par un autre utilisateur."},
    {AFX_IDP_FAILED_ACCESS_WRITE, "Unable to write to %1, it is read-only or opened by someone else.",
     "Impossible d'\xE9" "crire dans %1 : il est en lecture seule ou ouvert par un autre utilisateur."},
    {AFX_IDS_OPENFILE, "Open",
     "Ouvrir"},
    {AFX_IDS_SAVEFILE, "Save As",
     "Enregistrer sous"},
    {AFX_IDS_ALLFILTER, "All Files (*.*)",
     "Tous les fichiers (*.*)"},
    {AFX_IDS_UNTITLED, "Untitled",
     "Sans titre"},
    {AFX_IDS_SAVEFILECOPY, "Save Copy As",
     "Enregistrer une copie sous"},
    {AFX_IDS_PRINTONPORT, "on %1",
     "sur %1"},
    {AFX_IDS_ONEPAGE, "&One Page",
     "&Une page"},
    {AFX_IDS_TWOPAGE, "&Two Page",
     "&Deux pages"},
    {AFX_IDS_PRINTPAGENUM, "Page %u",
     "Page %u"},
    {AFX_IDS_PREVIEWPAGEDESC, "Page %u\nPages %u-%u\n",
     "Page %u\nPages %u-%u\n"},
};

CString promptText(UINT id, const void* caller)
{
    CString text;
    if (mfc::loadResourceString(text, id, caller)) return text;
    if (const char* standard = win32TranslatedText(standardPrompts, id)) return standard;
    return text;
}

CString formatPrompt(const CString& pattern, LPCTSTR first, LPCTSTR second)
{
    const LPCTSTR texts[2] = {first, second};
    CString out;
    AfxFormatStrings(out, pattern, texts, 2);
    return out;
}

// The boxes carry the application's title, as its frame does: the program's
// AFX_IDS_APP_TITLE string ("Busplan"), not the name the application object was made with
// (which names its profile and may be written otherwise, "busplan"); that name only when
// the program has no title string.
CString applicationTitle(const void* caller)
{
    CString title;
    if (mfc::loadResourceString(title, AFX_IDS_APP_TITLE, caller) && !title.IsEmpty()) return title;
    CWinApp* app = AfxGetApp();
    return app != NULL && app->m_pszAppName != NULL ? app->m_pszAppName : "";
}

int showMessage(LPCTSTR text, UINT nType, const void* caller)
{
    HWND owner = mfc::hwndOf(CWnd::GetSafeOwner(NULL, NULL));
    if (owner == NULL) owner = ::GetActiveWindow();
    const CString caption = applicationTitle(caller);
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
int showMessageBox(LPCTSTR text, UINT nType) { return showMessage(text, nType, __builtin_return_address(0)); }
} // namespace mfc

int AFXAPI AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT)
{
    return showMessage(lpszText, nType, __builtin_return_address(0));
}

int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType, UINT)
{
    const void* caller = __builtin_return_address(0);
    return showMessage(promptText(nIDPrompt, caller), nType, caller);
}

void AFXAPI AfxFormatString1(CString& rString, UINT nIDS, LPCTSTR lpsz1)
{
    rString = formatPrompt(promptText(nIDS, __builtin_return_address(0)), lpsz1, NULL);
}

void AFXAPI AfxFormatString2(CString& rString, UINT nIDS, LPCTSTR lpsz1, LPCTSTR lpsz2)
{
    rString = formatPrompt(promptText(nIDS, __builtin_return_address(0)), lpsz1, lpsz2);
}

// %1 to %9 replaced by the texts given for them (a missing or null text by nothing); any
// other % sequence stays as it is. The pieces between are copied as runs.
void AFXAPI AfxFormatStrings(CString& rString, LPCTSTR lpszFormat, LPCTSTR const* rglpsz, int nString)
{
    std::string out;
    if (lpszFormat != NULL) {
        LPCTSTR run = lpszFormat;
        for (LPCTSTR p = lpszFormat; *p != '\0'; ++p) {
            if (p[0] != '%' || p[1] < '1' || p[1] > '9') continue;
            out.append(run, size_t(p - run));
            const int index = p[1] - '1';
            if (rglpsz != NULL && index < nString && rglpsz[index] != NULL) out += rglpsz[index];
            run = ++p + 1;
        }
        out += run;
    }
    rString = CString(out.data(), int(out.size()));
}
