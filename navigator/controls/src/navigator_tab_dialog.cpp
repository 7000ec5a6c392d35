// The navigator's tab dialog: fonts copied from the dialog, captions wrapped on two lines,
// the window's place in the settings file.
#include "cnavi/navigator_tab_dialog.h"

#include "cnavi/navigator_resources.h"

#include <vector>

namespace cnavi {

namespace {

const char kEllipsis[] = "...";

std::vector<CString> wordsOf(const CString& caption)
{
    std::vector<CString> words;
    CString rest = caption;
    while (!rest.IsEmpty()) {
        const int blank = rest.Find(' ');
        const CString word = blank < 0 ? rest : rest.Left(blank);
        rest = blank < 0 ? CString() : rest.Mid(blank + 1);
        if (!word.IsEmpty()) words.push_back(word);
    }
    return words;
}

} // namespace

CString WrapTabCaption(CDC& dc, const CString& caption, int width, int& height, CaptionWords words)
{
    if (caption.IsEmpty()) return CString();
    const CSize whole = dc.GetTextExtent(caption);
    if (whole.cx < width) {
        height = std::max(height, int(whole.cy));
        return caption;
    }
    height = std::max(height, 2 * int(whole.cy));

    std::vector<CString> lines;
    CString line;
    for (const CString& word : wordsOf(caption)) {
        const bool first = words == CaptionWords::JoinedByBlank && line.IsEmpty();
        const CString longer = first ? word : line + " " + word;
        if (dc.GetTextExtent(longer).cx < width) {
            line = longer;
            continue;
        }
        lines.push_back(line);
        line = words == CaptionWords::BlankBeforeEach ? " " + word : word;
    }
    lines.push_back(line);
    if (lines.size() == 1) return lines[0];

    CString second = lines[1];
    if (lines.size() > 2) {
        // One character less each pass; "..." alone is the end even when it does not fit.
        while (dc.GetTextExtent(second).cx >= width && second != kEllipsis)
            second = second.Left(std::max(0, second.GetLength() - 4)) + kEllipsis;
    }
    return lines[0] + '\n' + second;
}

CNavigatorTabDialog::CNavigatorTabDialog(UINT templateId, CWnd* parent)
    : CTabDialog(templateId, parent), m_nTemplateId(templateId)
{
    InitModalIndirect(NavigatorDialogTemplate(templateId), parent);
}

BOOL CNavigatorTabDialog::CreateFromTemplate(CWnd* parent)
{
    LPCDLGTEMPLATE dialogTemplate = NavigatorDialogTemplate(m_nTemplateId);
    return dialogTemplate != nullptr && CreateIndirect(dialogTemplate, parent);
}

void CNavigatorTabDialog::CreateTabFonts()
{
    DeleteTabFonts();
    LOGFONT font = {};
    CFont* own = GetSafeHwnd() != nullptr ? GetFont() : nullptr;
    if (own == nullptr || !own->GetLogFont(&font))
        ::GetObject(::GetStockObject(ANSI_VAR_FONT), sizeof font, &font);
    m_pStrip->m_pNormalFont = new CFont;
    m_pStrip->m_pNormalFont->CreateFontIndirect(&font);
    m_pStrip->m_pBoldFont = new CFont;
    m_pStrip->m_pBoldFont->CreateFontIndirect(&font);
}

CString CNavigatorTabDialog::WrapCaption(const CString& caption, int width, int& height, CaptionWords words)
{
    CClientDC dc(this);
    CFont* previous = GetFont() != nullptr ? dc.SelectObject(GetFont()) : nullptr;
    CString wrapped = WrapTabCaption(dc, caption, width, height, words);
    if (previous != nullptr) dc.SelectObject(previous);
    return wrapped;
}

} // namespace cnavi
