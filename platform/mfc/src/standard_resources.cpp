// The library's resources, built in memory: dialog templates in the DLGTEMPLATE layout and
// accelerator tables.
#include "standard_resources.h"

#include <map>
#include <mutex>

#include "afxpriv.h"
#include "dialog_template_builder.h"
#include "win32/user_language.h"

namespace {

constexpr WORD buttonAtom = 0x0080;
constexpr WORD staticAtom = 0x0082;
constexpr WORD listBoxAtom = 0x0083;

using mfc::DialogTemplateBuilder;

// An invisible child: the dialog bar places and shows it. Its buttons are wide enough for
// the longer French texts.
DialogTemplateBuilder previewToolBar()
{
    DialogTemplateBuilder t(WS_CHILD, 0, 0, 450, 16, "", "MS Sans Serif");
    struct Button { WORD id; const char* english; const char* french; };
    // The page-count button's text comes from its update handler.
    const Button buttons[] = {{AFX_ID_PREVIEW_PRINT, "&Print...", "&Imprimer..."},
                              {AFX_ID_PREVIEW_NEXT, "&Next Page", "Page &suivante"},
                              {AFX_ID_PREVIEW_PREV, "Pre&v Page", "Page &pr\xE9" "c\xE9" "dente"},
                              {AFX_ID_PREVIEW_NUMPAGE, "", ""},
                              {AFX_ID_PREVIEW_ZOOMIN, "Zoom &In", "Zoom &avant"},
                              {AFX_ID_PREVIEW_ZOOMOUT, "Zoom &Out", "Zoom a&rri\xE8re"},
                              {AFX_ID_PREVIEW_CLOSE, "&Close", "&Fermer"}};
    short x = 2;
    for (const Button& b : buttons) {
        t.item(buttonAtom, b.id, BS_PUSHBUTTON | WS_TABSTOP, x, 2, 62, 12, win32UserLanguageText(b.english, b.french));
        x += 64;
    }
    return t;
}

DialogTemplateBuilder printingStatus()
{
    DialogTemplateBuilder t(DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 133, 95,
                            win32UserLanguageText("Printing", "Impression"), "MS Sans Serif");
    t.item(staticAtom, 0xFFFF, SS_CENTER, 0, 9, 133, 8, win32UserLanguageText("Now Printing", "Impression en cours"));
    t.item(staticAtom, AFX_IDC_PRINT_DOCNAME, SS_CENTER | SS_NOPREFIX, 0, 19, 133, 8, "");
    t.item(staticAtom, AFX_IDC_PRINT_PRINTERNAME, SS_CENTER | SS_NOPREFIX, 0, 29, 133, 8, "");
    t.item(staticAtom, AFX_IDC_PRINT_PORTNAME, SS_CENTER | SS_NOPREFIX, 0, 39, 133, 8, "");
    t.item(staticAtom, AFX_IDC_PRINT_PAGENUM, SS_CENTER | SS_NOPREFIX, 0, 49, 133, 8, "");
    t.item(buttonAtom, IDCANCEL, BS_DEFPUSHBUTTON | WS_TABSTOP, 44, 74, 45, 15, win32UserLanguageText("Cancel", "Annuler"));
    return t;
}

// The document types' new-file names in a sorted list; a double click chooses too.
DialogTemplateBuilder newType()
{
    DialogTemplateBuilder t(DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 9, 26, 183, 70,
                            win32UserLanguageText("New", "Nouveau"), "MS Sans Serif");
    t.item(staticAtom, 0xFFFF, SS_LEFT, 6, 5, 123, 8, win32UserLanguageText("&New", "&Nouveau"));
    t.item(listBoxAtom, AFX_IDC_LISTBOX, LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 6, 15, 125, 49);
    t.item(buttonAtom, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 137, 6, 40, 14, "OK");
    t.item(buttonAtom, IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 137, 23, 40, 14, win32UserLanguageText("Cancel", "Annuler"));
    return t;
}

// Each template is built once for each language it is asked in (the user's language is
// read at each call, as the layer does).
LPCDLGTEMPLATE libraryDialogTemplate(UINT nIDTemplate)
{
    static std::mutex lock;
    static std::map<std::pair<UINT, LANGID>, DialogTemplateBuilder> templates;
    DialogTemplateBuilder (*build)() = nIDTemplate == AFX_IDD_NEWTYPEDLG        ? newType
                                       : nIDTemplate == AFX_IDD_PRINTDLG        ? printingStatus
                                       : nIDTemplate == AFX_IDD_PREVIEW_TOOLBAR ? previewToolBar
                                                                                : nullptr;
    if (build == nullptr) return NULL;
    std::lock_guard<std::mutex> guard(lock);
    const auto key = std::make_pair(nIDTemplate, GetUserDefaultLangID());
    auto found = templates.find(key);
    if (found == templates.end()) found = templates.emplace(key, build()).first;
    return found->second.get();
}

// The preview's keys: Page Down and Page Up turn the pages, Escape ends the preview.
HACCEL libraryAccelerators(UINT nIDResource)
{
    if (nIDResource != AFX_IDR_PREVIEW_ACCEL) return NULL;
    ACCEL keys[] = {{FVIRTKEY | FNOINVERT, VK_NEXT, AFX_ID_PREVIEW_NEXT},
                    {FVIRTKEY | FNOINVERT, VK_PRIOR, AFX_ID_PREVIEW_PREV},
                    {FVIRTKEY | FNOINVERT, VK_ESCAPE, AFX_ID_PREVIEW_CLOSE}};
    return ::CreateAcceleratorTable(keys, int(sizeof keys / sizeof keys[0]));
}

} // namespace

namespace mfc {

LPCDLGTEMPLATE findDialogTemplate(LPCTSTR lpszTemplateName)
{
    HINSTANCE module = AfxFindResourceHandle(lpszTemplateName, RT_DIALOG);
    HRSRC resource = module != NULL ? ::FindResource(module, lpszTemplateName, RT_DIALOG) : NULL;
    if (resource != NULL) return static_cast<LPCDLGTEMPLATE>(::LockResource(::LoadResource(module, resource)));
    if (!IS_INTRESOURCE(lpszTemplateName)) return NULL;
    return libraryDialogTemplate(UINT(reinterpret_cast<UINT_PTR>(lpszTemplateName)));
}

BOOL createStandardDialog(CDialog& dialog, UINT nIDTemplate, CWnd* pParentWnd)
{
    LPCDLGTEMPLATE found = findDialogTemplate(MAKEINTRESOURCE(nIDTemplate));
    return found != NULL && dialog.CreateIndirect(found, pParentWnd);
}

HACCEL loadStandardAccelerators(UINT nIDResource)
{
    LPCTSTR name = MAKEINTRESOURCE(nIDResource);
    HINSTANCE module = AfxFindResourceHandle(name, RT_ACCELERATOR);
    HACCEL hAccel = module != NULL ? ::LoadAccelerators(module, name) : NULL;
    return hAccel != NULL ? hAccel : libraryAccelerators(nIDResource);
}

} // namespace mfc
