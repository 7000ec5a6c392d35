// The numeric boxes of the calibration dialog: a drop-down combo box whose edit part holds
// one number and whose list shows the computed candidate lines.
#pragma once

#include <afxwin.h>

namespace cnavi {

class CNumCombo : public CComboBox {
public:
    // atof of the edit text; an empty text gives 0 and sets `empty`.
    double GetValue(BOOL& empty) const;
    // Cleans the edit text after a change: a candidate line ("[...") with a key typed after
    // it becomes that key; every character outside "0123456789.-" is dropped, the caret
    // staying after the characters it followed; the list is emptied. Always 1.
    BOOL FilterText();
};

// The edit text's only characters a number may hold.
bool IsNumericText(const CString& text);

} // namespace cnavi
