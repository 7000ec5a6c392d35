// The calibration dialog's numeric boxes: the edit part keeps one number.
#include "cnavi/config/num_combo.h"

#include <cstring>

#include "cnavi/config/numeric_range.h"

namespace cnavi {

namespace {

bool isNumericChar(char c) { return c != '\0' && std::strchr("0123456789.-", c) != nullptr; }

} // namespace

bool IsNumericText(const CString& text) {
    for (int i = 0; i < text.GetLength(); ++i)
        if (!isNumericChar(text[i])) return false;
    return true;
}

double CNumCombo::GetValue(BOOL& empty) const {
    CString text;
    GetWindowText(text);
    empty = text.IsEmpty();
    return empty ? 0 : CatalogueNumber(text);
}

BOOL CNumCombo::FilterText() {
    CString text;
    GetWindowText(text);
    int caret = LOWORD(GetEditSel());
    if (!IsNumericText(text)) {
        // A candidate line chosen from the list, then a key typed: the key alone stays.
        if (text[0] == '[') {
            text = text.Right(1);
            caret = 1;
        }
        // What no number holds goes, wherever it was typed; the caret stays after the
        // characters it followed.
        CString kept;
        int keptBeforeCaret = 0;
        for (int i = 0; i < text.GetLength(); ++i) {
            if (!isNumericChar(text[i])) continue;
            kept += text[i];
            if (i < caret) ++keptBeforeCaret;
        }
        text = kept;
        caret = keptBeforeCaret;
    }
    ResetContent();
    SetWindowText(text);
    SetEditSel(caret, caret);
    return TRUE;
}

} // namespace cnavi
