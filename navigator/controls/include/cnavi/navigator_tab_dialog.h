// The navigator's tab dialogs (validation, parameters, characteristic groups) over
// Widgetry's tab dialog. The navigator gives every tab its width and wraps long captions on
// two lines itself, measuring with the dialog's own font: so both tab fonts are copies of
// that font, and tabs are never lengthened by measuring their captions.
#pragma once

#include <afxwin.h>

#include "widgetry/tab_dialog.h"

namespace cnavi {

// How the words of a wrapped caption are put together on a line.
enum class CaptionWords {
    BlankBeforeEach,  // every word follows a blank, the first one of a line too
    JoinedByBlank,    // words of a line are joined with one blank
};

class CNavigatorTabDialog : public CTabDialog {
public:
    // On the satellite library's template `templateId`, run modally or created as a child.
    CNavigatorTabDialog(UINT templateId, CWnd* parent);

    // Creates the dialog as a modeless window (a child when the template says so) over its
    // parent; nonzero when it exists.
    BOOL CreateFromTemplate(CWnd* parent);

    // Both tab fonts are copies of the dialog's font; the tabs keep their widths.
    void CreateTabFonts() override;

    // The caption as shown in a tab `width` pixels wide, in the dialog's font: unchanged
    // when it fits (the height raised to its text height), else cut into words at blanks and
    // put on at most two lines (the height raised to twice the text height); when more
    // lines were needed the second is shortened, ending in "...", until it fits or only
    // "..." is left. Lines are joined with a line feed.
    CString WrapCaption(const CString& caption, int width, int& height, CaptionWords words);

protected:
    UINT m_nTemplateId;
};

// Splits the caption measured in `dc` (see CNavigatorTabDialog::WrapCaption).
CString WrapTabCaption(CDC& dc, const CString& caption, int width, int& height, CaptionWords words);

} // namespace cnavi
