// The distance entry of the expert assistant: an edit control bound to one characteristic
// of the open choice-guide model whose values are range texts in metres. The user types a
// distance in millimetres; when the entry loses the focus (or its owner asks) every value
// whose range does not hold that distance is ruled out in the choice guide.
#pragma once

#include <afxwin.h>

#include <functional>
#include <string>
#include <vector>

#include "blobex/blobex.h"

namespace cnavi {

// A value of a characteristic as the choice guide lists it.
struct CaractValue {
    WORD id;
    std::string text;
};

// The values of `caract` in the open model of `session`; false when they cannot be read.
bool ReadCaractValues(BLBXSESSION session, WORD caract, std::vector<CaractValue>& values);
// The current value of `caract` among `values`; null when it cannot be read or is not
// among them.
const CaractValue* CurrentCaractValue(BLBXSESSION session, WORD caract, const std::vector<CaractValue>& values);
// "-": no value chosen.
bool IsNoValue(const CaractValue* value);

class CNumCaractEdit : public CEdit {
public:
    // The owner sends its recorded choices again after the rules changed.
    using ApplyChoices = std::function<void()>;

    void Bind(BLBXSESSION session, WORD caract);
    void SetApplyChoices(ApplyChoices applyChoices) { m_applyChoices = std::move(applyChoices); }
    WORD GetCaract() const { return m_caract; }

    // The typed number (atof of the text; 0 for an empty text).
    double GetValue() const;
    BOOL HasText() const;
    // The number formatted "%.0lf", cut to 10 characters.
    void SetValue(double value);
    void Clear();
    void Show(BOOL show);
    BOOL IsShown() const { return m_shown; }

    // The texts of the characteristic's values, each followed by a line feed.
    CString GetValueList() const;
    // The largest distance in millimetres that the characteristic allows, "%.0lf" cut to
    // 9 characters: a value's high end x 1000, less 1 when that end is excluded.
    CString GetMaxAllowed() const;
    // 1 when the characteristic has a current value other than "-".
    BOOL CurrentValueIsSet() const;
    // 1 when the current value admits the typed distance: "-", or a range holding it. A
    // range that does not hold it answers 0, with string 1066 and the values shown when
    // `withMessage`; a value that is no range answers 0 silently. A current value that is
    // not among the characteristic's values counts as "-".
    BOOL CheckCurrentValue(BOOL withMessage);
    // Rules out every value that does not hold the typed distance (after removing the
    // rules added before); 1 when rules were added.
    BOOL ApplyRules();

protected:
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnKillFocus(CWnd* newWindow);
    DECLARE_MESSAGE_MAP()

private:
    BLBXSESSION m_session = 0;
    WORD m_caract = 0;
    BOOL m_shown = FALSE;
    ApplyChoices m_applyChoices;
};

} // namespace cnavi
