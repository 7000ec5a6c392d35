// The distance entry: a typed distance in millimetres becomes exclusion rules on the
// bound characteristic, whose values are range texts in metres.
#include "cnavi/config/num_caract_edit.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "cnavi/config/numeric_range.h"
#include "modgui/ihm.h"
#include "modlnk/modlnk.h"
#include "navres_expert_ids.h"

namespace cnavi {
namespace {

constexpr double kMillimetresPerMetre = 1000.0;
constexpr WORD kRuleKindValueNumber = 1;  // the rule's value is a value id as decimal text
constexpr WORD kRuleFlagExclusion = 9;    // the value is ruled out
constexpr size_t kValueTextLimit = 10;
constexpr size_t kMaxAllowedLimit = 9;

// "%.0lf" of a number, cut to `limit` characters.
CString wholeNumber(double value, size_t limit) {
    char text[400];
    std::snprintf(text, sizeof text, "%.0lf", value);
    text[std::min(limit, std::strlen(text))] = '\0';
    return text;
}

bool holds(const CaractValue& value, double x) {
    Interval range;
    return ParseRange(value.text.c_str(), range) && InRange(x, range);
}

} // namespace

bool ReadCaractValues(BLBXSESSION session, WORD caract, std::vector<CaractValue>& values) {
    WORD count = 0;
    IhmValueRecord* list = nullptr;
    values.clear();
    if (!QGDC_GetCaractVal(session, caract, IhmValue(&count), IhmValue(&list))) return false;
    if (count > 0 && list == nullptr) return false;
    values.reserve(count);
    for (WORD i = 0; i < count; ++i)
        values.push_back({list[i].code, std::string(list[i].text, strnlen(list[i].text, sizeof list[i].text))});
    return true;
}

bool ReadCurrentCaractValue(BLBXSESSION session, WORD caract, const std::vector<CaractValue>& values,
                            const CaractValue*& current) {
    WORD code = 0;
    current = nullptr;
    if (!QGDC_GetValCaractCur(session, caract, IhmValue(&code))) return false;
    const auto found = std::find_if(values.begin(), values.end(), [&](const CaractValue& v) { return v.id == code; });
    if (found != values.end()) current = &*found;
    return true;
}

bool IsNoValue(const CaractValue* value) { return value == nullptr || value->text == "-"; }

BEGIN_MESSAGE_MAP(CNumCaractEdit, CEdit)
    ON_WM_CHAR()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

void CNumCaractEdit::Bind(BLBXSESSION session, WORD caract) {
    m_session = session;
    m_caract = caract;
}

double CNumCaractEdit::GetValue() const {
    if (!m_hWnd) return 0;
    CString text;
    GetWindowText(text);
    return CatalogueNumber(text);
}

BOOL CNumCaractEdit::HasText() const { return m_hWnd && GetWindowTextLength() > 0; }

void CNumCaractEdit::SetValue(double value) {
    if (m_hWnd) SetWindowText(wholeNumber(value, kValueTextLimit));
}

void CNumCaractEdit::Clear() {
    if (m_hWnd) SetWindowText("");
}

void CNumCaractEdit::Show(BOOL show) {
    m_shown = show;
    if (m_hWnd) ShowWindow(show ? SW_SHOW : SW_HIDE);
}

CString CNumCaractEdit::GetValueList() const {
    std::vector<CaractValue> values;
    CString list;
    if (!ReadCaractValues(m_session, m_caract, values)) return list;
    for (const CaractValue& v : values) list += (v.text + "\n").c_str();
    return list;
}

CString CNumCaractEdit::GetMaxAllowed() const {
    std::vector<CaractValue> values;
    double largest = 0;
    if (ReadCaractValues(m_session, m_caract, values))
        for (const CaractValue& v : values) {
            Interval range;
            if (!ParseRange(v.text.c_str(), range)) continue;  // no range, no maximum
            const double high = range.high * kMillimetresPerMetre - (range.highIncluded ? 0 : 1);
            largest = std::max(largest, high);
        }
    return wholeNumber(largest, kMaxAllowedLimit);
}

BOOL CNumCaractEdit::CurrentValueIsSet() const {
    std::vector<CaractValue> values;
    const CaractValue* current = nullptr;
    if (!ReadCaractValues(m_session, m_caract, values) || !ReadCurrentCaractValue(m_session, m_caract, values, current))
        return FALSE;
    return !IsNoValue(current);
}

BOOL CNumCaractEdit::CheckCurrentValue(BOOL withMessage) {
    const double x = GetValue() / kMillimetresPerMetre;
    std::vector<CaractValue> values;
    const CaractValue* current = nullptr;
    if (!ReadCaractValues(m_session, m_caract, values) || !ReadCurrentCaractValue(m_session, m_caract, values, current))
        return FALSE;
    if (IsNoValue(current)) return TRUE;  // no choice yet, or one the list does not hold
    Interval range;
    if (!ParseRange(current->text.c_str(), range)) return FALSE;
    if (InRange(x, range)) return TRUE;
    if (withMessage) {
        CString text, caption;
        text.LoadString(IDS_EXPERT_DISTANCE_REFUSED);
        caption.LoadString(IDS_EXPERT_CAPTION);
        text += GetValueList();
        CWnd* owner = m_hWnd ? GetParent() : nullptr;
        ::MessageBox(owner ? owner->m_hWnd : nullptr, text, caption, MB_OK | MB_ICONSTOP);
    }
    return FALSE;
}

BOOL CNumCaractEdit::ApplyRules() {
    if (!HasText()) return TRUE;
    const double x = GetValue() / kMillimetresPerMetre;
    if (CWnd* owner = GetParent()) owner->SetFocus();

    std::vector<CaractValue> values;
    if (!ReadCaractValues(m_session, m_caract, values)) return TRUE;
    if (std::none_of(values.begin(), values.end(), [&](const CaractValue& v) { return holds(v, x); })) {
        CheckCurrentValue(TRUE);  // no value can take the distance: the rules stay as they are
        return TRUE;
    }
    QGDC_RemoveRules(m_session);
    if (!ReadCaractValues(m_session, m_caract, values)) return TRUE;
    std::vector<RegleEntry> rules;
    for (const CaractValue& v : values) {
        if (v.text == "-" || holds(v, x)) continue;
        RegleEntry rule{};
        rule.caractId = m_caract;
        std::snprintf(rule.value, sizeof rule.value, "%d", int(v.id));
        rule.kind = kRuleKindValueNumber;
        rule.flag = kRuleFlagExclusion;
        rules.push_back(rule);
    }
    if (!rules.empty()) QGDC_AddRules(m_session, WORD(rules.size()), rules.data());
    if (m_applyChoices) m_applyChoices();
    QGDC_UpdateAllCompo(m_session);
    return rules.empty() ? FALSE : TRUE;
}

void CNumCaractEdit::OnChar(UINT ch, UINT repeat, UINT flags) {
    if (ch == '\b' || ch == '.' || (ch >= '0' && ch <= '9')) {
        CEdit::OnChar(ch, repeat, flags);
        return;
    }
    ::MessageBeep(0xFFFFFFFF);
}

void CNumCaractEdit::OnKillFocus(CWnd* newWindow) {
    if (m_shown) ApplyRules();
    CEdit::OnKillFocus(newWindow);
}

} // namespace cnavi
