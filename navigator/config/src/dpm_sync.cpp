// The motor-starter assistant's answers: the rating shown, each model constraining the
// other, the choice between the power and its alternative (see dpm_assist_dialog.h).
#include <algorithm>
#include <cstring>

#include "cnavi/config/assistant_rules.h"
#include "cnavi/config/dpm_assist_dialog.h"
#include "cnavi/config/numeric_range.h"
#include "dpm_models.h"
#include "modgui/ihm.h"
#include "modlnk/modlnk.h"

namespace cnavi {

namespace {

// Positions of the motor's characteristics.
constexpr size_t kVoltage = 0;
constexpr size_t kPower = 1;
constexpr size_t kAlternative = 2;
// Positions of the starter's, counted back from its last.
constexpr size_t kMaxRatingFromEnd = 5;
constexpr size_t kVoltageLowFromEnd = 4;
constexpr size_t kVoltageHighFromEnd = 3;
constexpr size_t kPowerLowFromEnd = 2;
constexpr size_t kPowerHighFromEnd = 1;

// The id of the characteristic `back` places before the end, or 0 when the model is shorter.
WORD idFromEnd(const std::vector<WORD>& ids, size_t back)
{
    return back <= ids.size() ? ids[ids.size() - back] : 0;
}

WORD idAt(const std::vector<WORD>& ids, size_t position) { return position < ids.size() ? ids[position] : 0; }

// The number of value `value` of characteristic `caract`; false when it is not listed.
bool valueNumber(BLBXSESSION session, WORD caract, WORD value, double& number)
{
    CString text;
    if (caract == 0 || value == 0 || !ValueText(session, caract, value, text)) return false;
    number = CatalogueNumber(text);
    return true;
}

// The smallest (or largest) number among the values of `caract`; false when none is one.
bool extremeValue(BLBXSESSION session, WORD caract, bool smallest, double& extreme)
{
    WORD count = 0;
    IhmValueRecord* list = nullptr;
    if (caract == 0 || !QGDC_GetCaractVal(session, caract, IhmValue(&count), IhmValue(&list)) || list == nullptr)
        return false;
    bool found = false;
    for (WORD i = 0; i < count; ++i) {
        double number = 0;
        if (!ValueTextNumber(CString(list[i].text, int(strnlen(list[i].text, sizeof list[i].text))), number)) continue;
        extreme = !found ? number : smallest ? std::min(extreme, number) : std::max(extreme, number);
        found = true;
    }
    return found;
}

// The rules that keep a model's current choices, in place of its earlier ones.
bool keepCurrentChoices(BLBXSESSION session)
{
    CurrentValues current;
    return ReadCurrentValues(session, current) && ReplaceRules(session, CurrentValueRules(current));
}

} // namespace

void CDPMAssistDialog::ShowRating()
{
    CurrentValues current;
    if (m_motor.ids.empty() || !ReadCurrentValues(m_motorSession, current)) return;
    const WORD last = m_motor.ids.back();
    const auto at = std::find(current.ids.begin(), current.ids.end(), last);
    if (at == current.ids.end()) return;
    CString text;
    if (!ValueText(m_motorSession, last, current.values[size_t(at - current.ids.begin())], text)) return;
    SetDlgItemText(m_form.ratingControl, text);
    *m_form.rating = CatalogueNumber(text);
}

// Contract: the starter keeps its choices and loses the values that do not fit the motor:
// voltage and power bounds that exclude the motor's, and a maximum rating below its rating.
void CDPMAssistDialog::SyncMotorToStarter()
{
    const std::vector<WORD>& starterIds = m_starter.ids;
    if (!keepCurrentChoices(m_starterSession)) return;
    double x = 0;
    const bool voltageSet = m_motor.At(kVoltage) != 0;
    const bool powerSet = m_motor.At(kPower) != 0 || m_motor.At(kAlternative) != 0;
    if (voltageSet && valueNumber(m_motorSession, idAt(m_motor.ids, kVoltage), m_motor.At(kVoltage), x) &&
        idFromEnd(starterIds, kVoltageLowFromEnd) != 0)
        AddRangeRulesMinMax(m_starterSession, x, idFromEnd(starterIds, kVoltageLowFromEnd),
                            idFromEnd(starterIds, kVoltageHighFromEnd));
    if (powerSet && valueNumber(m_motorSession, idAt(m_motor.ids, kPower), m_motor.At(kPower), x) &&
        idFromEnd(starterIds, kPowerLowFromEnd) != 0)
        AddRangeRulesMinMax(m_starterSession, x, idFromEnd(starterIds, kPowerLowFromEnd),
                            idFromEnd(starterIds, kPowerHighFromEnd));
    if (powerSet && voltageSet && idFromEnd(starterIds, kMaxRatingFromEnd) != 0)
        AddRangeRulesMinMax(m_starterSession, *m_form.rating, 0, idFromEnd(starterIds, kMaxRatingFromEnd));
    for (size_t i = 0; i < starterIds.size(); ++i)
        if (m_starter.At(i) != 0) ApplyChoice(m_starterSession, starterIds[i], m_starter.At(i));
    QGDC_UpdateAllCompo(m_starterSession);
    AfterSyncMotorToStarter();
}

// Contract: the motor keeps its choices and, once the starter has one, loses the voltages
// and powers outside what the starters still listed cover. Bounds that list no number
// (only "-") say nothing and rule nothing out.
void CDPMAssistDialog::SyncStarterToMotor()
{
    if (!keepCurrentChoices(m_motorSession)) return;
    const bool starterChosen = std::any_of(m_starter.values.begin(), m_starter.values.end(), [](WORD v) { return v != 0; });
    if (starterChosen) {
        const std::pair<size_t, size_t> bounds[] = {{kVoltageLowFromEnd, kVoltageHighFromEnd},
                                                    {kPowerLowFromEnd, kPowerHighFromEnd}};
        const size_t motorCaracts[] = {kVoltage, kPower};
        for (size_t b = 0; b < 2; ++b) {
            double smallest = 100000.0, largest = 0.0;
            const bool low = extremeValue(m_starterSession, idFromEnd(m_starter.ids, bounds[b].first), true, smallest);
            const bool high = extremeValue(m_starterSession, idFromEnd(m_starter.ids, bounds[b].second), false, largest);
            if (low && high && idAt(m_motor.ids, motorCaracts[b]) != 0)
                AddRangeRules(m_motorSession, smallest, largest, idAt(m_motor.ids, motorCaracts[b]));
        }
        for (size_t i = 0; i < m_motor.ids.size(); ++i)
            if (m_motor.At(i) != 0) ApplyChoice(m_motorSession, m_motor.ids[i], m_motor.At(i));
    }
    QGDC_UpdateAllCompo(m_motorSession);
}

LRESULT CDPMAssistDialog::OnChangeCaract(WPARAM caract, LPARAM value)
{
    const int motorPlace = m_motor.Find(WORD(caract));
    if (motorPlace >= 0) {
        ShowRating();
        m_motor.values[size_t(motorPlace)] = WORD(value);
        SyncMotorToStarter();
        return 0;
    }
    const int starterPlace = m_starter.Find(WORD(caract));
    if (starterPlace >= 0) m_starter.values[size_t(starterPlace)] = WORD(value);
    SyncStarterToMotor();
    ShowRating();
    return 0;
}

void CDPMAssistDialog::OnUsePower() { EnterInstead(kPower, kAlternative); }

void CDPMAssistDialog::OnUseAlternative() { EnterInstead(kAlternative, kPower); }

// The motor's characteristic `entered` is entered instead of `other`: when `other` had a
// value, `entered` takes its current value and `other` is cleared.
void CDPMAssistDialog::EnterInstead(size_t entered, size_t other)
{
    QGDC_EnableCaractInRect(m_motorSession, other, 0);
    QGDC_EnableCaractInRect(m_motorSession, entered, 1);
    if (m_motor.At(other) == 0 || m_motor.ids.size() <= std::max(entered, other)) return;
    CurrentValues current;
    ReadCurrentValues(m_motorSession, current);
    const auto at = std::find(current.ids.begin(), current.ids.end(), m_motor.ids[entered]);
    m_motor.values[entered] = at != current.ids.end() ? current.values[size_t(at - current.ids.begin())] : 0;
    ApplyChoice(m_motorSession, m_motor.ids[entered], m_motor.values[entered]);
    m_motor.values[other] = 0;
    ApplyChoice(m_motorSession, m_motor.ids[other], 0);
    QGDC_UpdateAllCompo(m_motorSession);
}

} // namespace cnavi
