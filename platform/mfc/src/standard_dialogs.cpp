// The library's dialog templates, built in memory in the DLGTEMPLATE layout.
#include "standard_dialogs.h"

#include <map>

#include "afxpriv.h"
#include "dialog_template_builder.h"

namespace {

constexpr WORD buttonAtom = 0x0080;
constexpr WORD staticAtom = 0x0082;

using mfc::DialogTemplateBuilder;

DialogTemplateBuilder previewToolBar()
{
    DialogTemplateBuilder t(WS_CHILD, 0, 0, 330, 16, "", "MS Sans Serif");
    struct Button { WORD id; const char* text; };
    const Button buttons[] = {{AFX_ID_PREVIEW_PRINT, "&Print..."},      {AFX_ID_PREVIEW_NEXT, "&Next Page"},
                              {AFX_ID_PREVIEW_PREV, "Pre&v Page"},       {AFX_ID_PREVIEW_NUMPAGE, "&Two Page"},
                              {AFX_ID_PREVIEW_ZOOMIN, "Zoom &In"},       {AFX_ID_PREVIEW_ZOOMOUT, "Zoom &Out"},
                              {AFX_ID_PREVIEW_CLOSE, "&Close"}};
    short x = 2;
    for (const Button& b : buttons) {
        t.item(buttonAtom, b.id, BS_PUSHBUTTON | WS_TABSTOP, x, 2, 44, 12, b.text);
        x += 46;
    }
    return t;
}

DialogTemplateBuilder printingStatus()
{
    DialogTemplateBuilder t(DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 133, 95, "Printing",
                            "MS Sans Serif");
    t.item(staticAtom, 0xFFFF, SS_CENTER, 0, 9, 133, 8, "Now Printing");
    t.item(staticAtom, AFX_IDC_PRINT_DOCNAME, SS_CENTER | SS_NOPREFIX, 0, 19, 133, 8, "");
    t.item(staticAtom, AFX_IDC_PRINT_PRINTERNAME, SS_CENTER | SS_NOPREFIX, 0, 29, 133, 8, "");
    t.item(staticAtom, AFX_IDC_PRINT_PORTNAME, SS_CENTER | SS_NOPREFIX, 0, 39, 133, 8, "");
    t.item(staticAtom, AFX_IDC_PRINT_PAGENUM, SS_CENTER | SS_NOPREFIX, 0, 49, 133, 8, "");
    t.item(buttonAtom, IDCANCEL, BS_DEFPUSHBUTTON | WS_TABSTOP, 44, 74, 45, 15, "Cancel");
    return t;
}

} // namespace

namespace mfc {

LPCDLGTEMPLATE standardDialogTemplate(UINT nIDTemplate)
{
    static std::map<UINT, DialogTemplateBuilder> templates = {{AFX_IDD_PREVIEW_TOOLBAR, previewToolBar()},
                                                              {AFX_IDD_PRINTDLG, printingStatus()}};
    auto found = templates.find(nIDTemplate);
    return found == templates.end() ? NULL : found->second.get();
}

BOOL createStandardDialog(CDialog& dialog, UINT nIDTemplate, CWnd* pParentWnd)
{
    HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCE(nIDTemplate), RT_DIALOG);
    if (module != NULL && ::FindResource(module, MAKEINTRESOURCE(nIDTemplate), RT_DIALOG) != NULL)
        return dialog.Create(nIDTemplate, pParentWnd);
    LPCDLGTEMPLATE builtIn = standardDialogTemplate(nIDTemplate);
    return builtIn != NULL && dialog.CreateIndirect(builtIn, pParentWnd);
}

} // namespace mfc
