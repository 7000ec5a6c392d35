// Data exchange between controls and members. Loading writes the member into its control;
// saving reads the control, and a text that is not a number of the member's type tells
// the user so (the standard prompt), puts the focus back on the field and stops the
// exchange.
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "afxwin.h"
#include "prompts.h"
#include "window_text.h"

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd), m_hWndLastControl(NULL), m_bEditLastControl(FALSE)
{
}

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    HWND control = ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC);
    if (control == NULL) AfxThrowNotSupportedException();
    m_hWndLastControl = control;
    m_bEditLastControl = FALSE;
    return control;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND control = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return control;
}

void CDataExchange::Fail()
{
    if (m_bSaveAndValidate && m_hWndLastControl != NULL) {
        ::SetFocus(m_hWndLastControl);
        if (m_bEditLastControl) ::SendMessage(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    AfxThrowUserException();
}

namespace {

[[noreturn]] void failWith(CDataExchange* pDX, UINT prompt, LPCTSTR first = NULL, LPCTSTR second = NULL)
{
    mfc::showMessageBox(mfc::formatStandardPrompt(prompt, first, second, nullptr), MB_ICONEXCLAMATION);
    pDX->Fail();
}

// A whole number in the text, blanks around it allowed; nothing else may follow.
bool parseWhole(const CString& text, bool isSigned, long long& value)
{
    const char* p = text;
    while (*p == ' ' || *p == '\t') ++p;
    if (*p == '\0' || (!isSigned && *p == '-')) return false;
    char* end;
    errno = 0;
    value = strtoll(p, &end, 10);
    if (end == p || errno == ERANGE) return false;
    while (*end == ' ' || *end == '\t') ++end;
    return *end == '\0';
}

// A number too large for a double is refused rather than taken as infinite.
bool parseReal(const CString& text, double& value)
{
    const char* p = text;
    while (*p == ' ' || *p == '\t') ++p;
    if (*p == '\0') return false;
    char* end;
    value = strtod(p, &end);
    if (end == p || value == HUGE_VAL || value == -HUGE_VAL) return false;
    while (*end == ' ' || *end == '\t') ++end;
    return *end == '\0';
}

// The whole-number forms: the text and the range of the member's type.
template <class T>
void exchangeWhole(CDataExchange* pDX, int nIDC, T& value, const char* format, long long low, long long high,
                   UINT prompt)
{
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        long long parsed;
        if (!parseWhole(mfc::windowText(control), low < 0, parsed) || parsed < low || parsed > high) failWith(pDX, prompt);
        value = T(parsed);
    } else {
        char text[32];
        snprintf(text, sizeof text, format, value);
        ::SetWindowText(control, text);
    }
}

} // namespace

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value)
{
    unsigned int wide = value;
    exchangeWhole(pDX, nIDC, wide, "%u", 0, 255, AFX_IDP_PARSE_BYTE);
    value = BYTE(wide);
}
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, short& value)
{
    int wide = value;
    exchangeWhole(pDX, nIDC, wide, "%d", SHRT_MIN, SHRT_MAX, AFX_IDP_PARSE_INT);
    value = short(wide);
}
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    exchangeWhole(pDX, nIDC, value, "%d", INT_MIN, INT_MAX, AFX_IDP_PARSE_INT);
}
// DWORD is UINT in this build, so this form serves both.
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    exchangeWhole(pDX, nIDC, value, "%u", 0, UINT_MAX, AFX_IDP_PARSE_UINT);
}
// `long` is 32 bits in the system's data, as it was on Windows.
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, long& value)
{
    exchangeWhole(pDX, nIDC, value, "%ld", INT_MIN, INT_MAX, AFX_IDP_PARSE_INT);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = mfc::windowText(control);
    else
        ::SetWindowText(control, value);
}

// Reals are written with the digits their type guarantees (15 for a double, 6 for a
// float), or with more when that text would read back as another value: the largest
// double would otherwise come back as infinity.
template <class Real>
void writeReal(HWND control, Real value, int digits)
{
    char text[64];
    for (;; ++digits) {
        snprintf(text, sizeof text, "%.*g", digits, double(value));
        if (Real(strtod(text, nullptr)) == value || digits >= 17) break;
    }
    ::SetWindowText(control, text);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        double parsed;
        if (!parseReal(mfc::windowText(control), parsed)) failWith(pDX, AFX_IDP_PARSE_REAL);
        value = parsed;
    } else {
        writeReal(control, value, DBL_DIG);
    }
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, float& value)
{
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        double parsed;
        if (!parseReal(mfc::windowText(control), parsed) || std::isinf(float(parsed))) failWith(pDX, AFX_IDP_PARSE_REAL);
        value = float(parsed);
    } else {
        writeReal(control, value, FLT_DIG);
    }
}

namespace {
template <class T>
void checkRange(CDataExchange* pDX, T value, T minVal, T maxVal, UINT prompt, const char* format)
{
    if (!pDX->m_bSaveAndValidate || (minVal <= value && value <= maxVal)) return;
    char low[64], high[64];
    snprintf(low, sizeof low, format, minVal);
    snprintf(high, sizeof high, format, maxVal);
    failWith(pDX, prompt, low, high);
}
} // namespace

void AFXAPI DDV_MinMaxByte(CDataExchange* pDX, BYTE v, BYTE lo, BYTE hi)
{
    checkRange<unsigned>(pDX, v, lo, hi, AFX_IDP_PARSE_INT_RANGE, "%u");
}
void AFXAPI DDV_MinMaxShort(CDataExchange* pDX, short v, short lo, short hi)
{
    checkRange<int>(pDX, v, lo, hi, AFX_IDP_PARSE_INT_RANGE, "%d");
}
void AFXAPI DDV_MinMaxInt(CDataExchange* pDX, int v, int lo, int hi) { checkRange(pDX, v, lo, hi, AFX_IDP_PARSE_INT_RANGE, "%d"); }
void AFXAPI DDV_MinMaxLong(CDataExchange* pDX, long v, long lo, long hi)
{
    checkRange(pDX, v, lo, hi, AFX_IDP_PARSE_INT_RANGE, "%ld");
}
void AFXAPI DDV_MinMaxUInt(CDataExchange* pDX, UINT v, UINT lo, UINT hi)
{
    checkRange(pDX, v, lo, hi, AFX_IDP_PARSE_INT_RANGE, "%u");
}
void AFXAPI DDV_MinMaxDWord(CDataExchange* pDX, DWORD v, DWORD lo, DWORD hi)
{
    checkRange(pDX, v, lo, hi, AFX_IDP_PARSE_INT_RANGE, "%u");
}
void AFXAPI DDV_MinMaxFloat(CDataExchange* pDX, float const& v, float lo, float hi)
{
    checkRange<double>(pDX, v, lo, hi, AFX_IDP_PARSE_REAL_RANGE, "%g");
}
void AFXAPI DDV_MinMaxDouble(CDataExchange* pDX, double const& v, double lo, double hi)
{
    checkRange(pDX, v, lo, hi, AFX_IDP_PARSE_REAL_RANGE, "%g");
}

// A longer text is refused; loading limits the edit control to that many characters.
void AFXAPI DDV_MaxChars(CDataExchange* pDX, CString const& value, int nChars)
{
    if (pDX->m_bSaveAndValidate && value.GetLength() > nChars) {
        char count[16];
        snprintf(count, sizeof count, "%d", nChars);
        failWith(pDX, AFX_IDP_PARSE_STRING_SIZE, count);
    } else if (!pDX->m_bSaveAndValidate && pDX->m_hWndLastControl != NULL && pDX->m_bEditLastControl) {
        ::SendMessage(pDX->m_hWndLastControl, EM_LIMITTEXT, WPARAM(nChars), 0);
    }
}
