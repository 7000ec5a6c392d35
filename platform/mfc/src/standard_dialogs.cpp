// The library's dialog templates, built in memory in the DLGTEMPLATE layout.
#include "standard_dialogs.h"

#include <map>
#include <vector>

#include "afxpriv.h"

namespace {

// A template in the DLGTEMPLATE layout (16-bit texts, items on 4-byte boundaries).
class TemplateBuilder {
public:
    TemplateBuilder(DWORD style, short cx, short cy, const char* title)
    {
        dword(style | DS_SETFONT);
        dword(0);
        countAt_ = bytes_.size();
        word(0);
        for (short v : {short(0), short(0), cx, cy}) word(WORD(v));
        word(0);  // no menu
        word(0);  // the dialog class
        text(title);
        word(8);
        text("MS Sans Serif");
    }
    TemplateBuilder& item(WORD atom, WORD id, DWORD style, short x, short y, short cx, short cy, const char* title)
    {
        while (bytes_.size() % 4) bytes_.push_back(0);
        dword(style | WS_CHILD | WS_VISIBLE);
        dword(0);
        for (short v : {x, y, cx, cy}) word(WORD(v));
        word(id);
        word(0xFFFF);
        word(atom);
        text(title);
        word(0);  // no creation data
        ++bytes_[countAt_];
        return *this;
    }
    std::vector<DWORD> build() const
    {
        std::vector<DWORD> aligned((bytes_.size() + 3) / 4, 0);
        memcpy(aligned.data(), bytes_.data(), bytes_.size());
        return aligned;
    }

private:
    void word(WORD w)
    {
        bytes_.push_back(BYTE(w));
        bytes_.push_back(BYTE(w >> 8));
    }
    void dword(DWORD d)
    {
        word(WORD(d));
        word(WORD(d >> 16));
    }
    void text(const char* s)
    {
        for (; *s; ++s) word(BYTE(*s));
        word(0);
    }
    std::vector<BYTE> bytes_;
    size_t countAt_ = 0;
};

constexpr WORD buttonAtom = 0x0080;
constexpr WORD staticAtom = 0x0082;

std::vector<DWORD> previewToolBar()
{
    TemplateBuilder t(WS_CHILD, 330, 16, "");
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
    return t.build();
}

std::vector<DWORD> printingStatus()
{
    TemplateBuilder t(DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 133, 95, "Printing");
    t.item(staticAtom, 0xFFFF, SS_CENTER, 0, 9, 133, 8, "Now Printing");
    t.item(staticAtom, AFX_IDC_PRINT_DOCNAME, SS_CENTER | SS_NOPREFIX, 0, 19, 133, 8, "");
    t.item(staticAtom, AFX_IDC_PRINT_PRINTERNAME, SS_CENTER | SS_NOPREFIX, 0, 29, 133, 8, "");
    t.item(staticAtom, AFX_IDC_PRINT_PORTNAME, SS_CENTER | SS_NOPREFIX, 0, 39, 133, 8, "");
    t.item(staticAtom, AFX_IDC_PRINT_PAGENUM, SS_CENTER | SS_NOPREFIX, 0, 49, 133, 8, "");
    t.item(buttonAtom, IDCANCEL, BS_DEFPUSHBUTTON | WS_TABSTOP, 44, 74, 45, 15, "Cancel");
    return t.build();
}

} // namespace

namespace mfc {

LPCDLGTEMPLATE standardDialogTemplate(UINT nIDTemplate)
{
    static std::map<UINT, std::vector<DWORD>> templates = {{AFX_IDD_PREVIEW_TOOLBAR, previewToolBar()},
                                                           {AFX_IDD_PRINTDLG, printingStatus()}};
    auto found = templates.find(nIDTemplate);
    return found == templates.end() ? NULL : reinterpret_cast<LPCDLGTEMPLATE>(found->second.data());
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
