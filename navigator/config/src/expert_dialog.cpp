// The expert assistant's run: the script, its steps, Next, Back, Cancel, Reset and the
// choices of the current step (see expert_dialog.h; the controls are in
// expert_dialog_layout.cpp).
#include "cnavi/config/expert_dialog.h"

#include <algorithm>

#include "cnavi/config/calibration_dialog.h"
#include "cnavi/config/expert_properties.h"
#include "cnavi/config/template_model_dialog.h"
#include "cnavi/registered_messages.h"
#include "dialog_places.h"
#include "modlnk/modlnk.h"
#include "navres_config_ids.h"
#include "navres_expert_ids.h"
#include "qryset/qryset.h"

namespace cnavi {
namespace {

constexpr WORD kExpertAssistantModelWord = 3;
constexpr IhmValue kExpertResultArea = 1;

CExpertDialog*& activeDialog() {
    static CExpertDialog* active = nullptr;
    return active;
}

bool nonZeroNumber(Requete* request, const char* name) { return ReadPropertyNumber(request, name) != 0; }

} // namespace

IMPLEMENT_DYNAMIC(CExpertDialog, CAssistantDialog)

BEGIN_MESSAGE_MAP(CExpertDialog, CAssistantDialog)
    ON_COMMAND(ID_ASSISTANT_NEXT, OnNext)
    ON_COMMAND(ID_ASSISTANT_BACK, OnBack)
    ON_COMMAND(ID_ASSISTANT_RESET, OnResetChoices)
    ON_COMMAND(ID_ASSISTANT_HELP, OnHelp)
    ON_WM_DESTROY()
    ON_REGISTERED_MESSAGE(msgIhmChangeCaract, OnChangeCaract)
END_MESSAGE_MAP()

CExpertDialog::CExpertDialog(BLBXSESSION session, Requete* request, LPCSTR scriptFile, CAssistantContext* context,
                             CWnd* parent)
    : CAssistantDialog(session, request, IDD_CNAVI_EXPERT, "", context, parent), m_callerRequest(request),
      m_working(request), m_scriptFile(scriptFile ? scriptFile : "") {
    if (activeDialog() != nullptr) return;  // one expert assistant at a time
    if (SCX_DllIn(&m_engine) != SCX_OK) return;
    m_hostTable = ExpertHostTable();
    char message[SCX_MESSAGE_SIZE] = {};
    if (SCX_ScriptInit(m_engine, m_scriptFile, m_hostTable.data(), &m_script, message) != SCX_OK) return;
    activeDialog() = this;
}

CExpertDialog::~CExpertDialog() {
    if (m_script != 0) SCX_ScriptDel(m_engine, &m_script);
    if (m_engine != 0) SCX_DllOut(&m_engine);
    if (activeDialog() == this) activeDialog() = nullptr;
}

bool CExpertDialog::IsActive() const { return activeDialog() == this; }

CExpertDialog* CExpertDialog::Active() { return activeDialog(); }

Requete* CExpertDialog::FindScriptRequest(const char* name) { return cnavi::FindScriptRequest(m_engine, m_script, name); }

// ---- Start ----

BOOL CExpertDialog::OnInitDialog() {
    CAssistantDialog::OnInitDialog();
    CString text;
    text.LoadString(IDS_EXPERT_CAPTION);
    SetWindowText(text);
    text.LoadString(IDS_EXPERT_DESCRIPTION);
    SetDlgItemText(IDC_EXPERT_DESCRIPTION, text);
    WORD end = 0;
    if (!runScript(1, end) || end) return TRUE;  // an empty assistant
    readStepList();
    runTreatment();
    if (!BeginModel(m_session, m_working, 1, 0)) return TRUE;
    if (!CreateDistanceControls() || !InitControls()) return TRUE;
    SendMessage(DM_SETDEFID, ID_ASSISTANT_NEXT);
    return TRUE;
}

bool CExpertDialog::runScript(DWORD direction, WORD& end) {
    if (!IsActive()) return false;
    char message[SCX_MESSAGE_SIZE] = {};
    end = 0;
    if (SCX_ScriptExec(m_engine, m_script, direction, &m_working, &end, message) != SCX_OK) return false;
    m_request = m_working;  // the script may hand another request back
    return true;
}

void CExpertDialog::readStepList() {
    auto indexes = ReadNumberedProperties(m_working, "HISTORIQUE");
    m_stepLists.push_back(indexes ? std::make_unique<std::vector<WORD>>() : nullptr);
    if (indexes)
        for (int index : *indexes) m_stepLists.back()->push_back(WORD(index));
}

void CExpertDialog::runTreatment() {
    if (const auto command = ReadProperty(m_working, "TRAITEMENT")) LancerTraitement(*this, *command);
}

std::vector<WORD>* CExpertDialog::currentStepList() const {
    return m_stepLists.empty() ? nullptr : m_stepLists.back().get();
}

void CExpertDialog::dropCurrentStepList() {
    if (!m_stepLists.empty()) m_stepLists.pop_back();
}

// The history pairs a step added, never more than the history holds.
void CExpertDialog::removeAddedPairs(size_t count) {
    count = std::min(count, m_historyNames.size());
    m_historyNames.resize(m_historyNames.size() - count);
    m_historyValues.resize(m_historyValues.size() - count);
}

// ---- Steps ----

bool CExpertDialog::setAssistantModelWord() {
    char* catalogue = nullptr;
    char* model = nullptr;
    WORD id = 0, word = 0;
    if (!QREQ_GetModelInfo(m_working, &catalogue, &model, &id, &word)) return false;
    const CString catalogueCode(catalogue ? catalogue : ""), modelCode(model ? model : "");
    return QREQ_SetModelInfo(m_working, catalogueCode, modelCode, id, kExpertAssistantModelWord) != 0;
}

int CExpertDialog::RunCaractStep() {
    ReadProperty(m_working, "TEMPLATE");  // a characteristic step shows no template
    if (!setAssistantModelWord()) return kExpertCancelled;
    readStepList();
    runTreatment();
    if (BeginModel(m_session, m_working, 1, 0)) InitControls();
    return 0;
}

void CExpertDialog::undoCurrentStep() {
    if (const std::vector<WORD>* list = currentStepList()) removeAddedPairs(list->size());
    dropCurrentStepList();
    ClearExpertRules();
    if (m_context) m_context->DropLastStep();
}

int CExpertDialog::RunModelStep(bool afterUserDialog) {
    const auto templateText = ReadProperty(m_working, "TEMPLATE");
    m_templateText = templateText ? *templateText : CString();
    if (!setAssistantModelWord()) return kExpertCancelled;
    runTreatment();
    int end = 0;
    if (m_context == nullptr ||
        !RunTemplateDialog(m_session, *m_context, m_working, m_templateText, CWnd::FromHandle(m_parentWindow), end))
        return kExpertCancelled;
    switch (end) {
    case kExpertConfigured:
        return QREQ_CopyRequete(m_callerRequest, m_working) ? kExpertConfigured : kExpertCancelled;
    case kExpertBack:
        if (!afterUserDialog) undoCurrentStep();
        return kExpertBack;
    default:
        return kExpertCancelled;
    }
}

int CExpertDialog::RunUserDialog() {
    const auto name = ReadProperty(m_working, "DLG");
    enableParent(true);
    showAssistant(false);
    const int end = RunCalibrationDialog(m_context, name ? *name : CString(), CWnd::FromHandle(m_parentWindow));
    enableParent(true);
    showAssistant(true);
    return end;
}

void CExpertDialog::showAssistant(bool show) { ShowWindow(show ? SW_SHOW : SW_HIDE); }

void CExpertDialog::enableParent(bool enable) {
    if (m_parentWindow) ::EnableWindow(m_parentWindow, enable);
}

// After a script run: the end, a user dialog, a model step or a characteristic step.
void CExpertDialog::dispatch(DWORD direction) {
    WORD end = 0;
    if (!runScript(direction, end)) return;
    if (end) {
        if (direction == 1) EndDialog(kExpertConfigured);
        return;
    }
    if (ReadProperty(m_working, "DLG")) {
        m_state = kUserDialogStep;
        PostMessage(WM_COMMAND, WPARAM(RunUserDialog()));
        return;
    }
    m_configure = ReadPropertyNumber(m_working, "CONFIGURE");
    if (m_configure == 0) {
        m_state = kCaractStep;
        RunCaractStep();
        return;
    }
    const bool afterUserDialog = direction == 1 && m_state == kUserDialogStep;
    m_state = kModelStep;
    enableParent(true);
    showAssistant(false);
    const int result = RunModelStep(afterUserDialog);
    enableParent(false);
    switch (result) {
    case kExpertConfigured:
        PostMessage(WM_COMMAND, ID_ASSISTANT_NEXT);
        break;
    case kExpertBack:
        if (direction == 1) {
            PostMessage(WM_COMMAND, ID_ASSISTANT_BACK);
            showAssistant(true);
        } else {
            showAssistant(true);
            PostMessage(WM_COMMAND, ID_ASSISTANT_BACK);
        }
        break;
    default:
        PostMessage(WM_COMMAND, IDCANCEL);
    }
}

// ---- Next, Back, Cancel, Reset ----

// Closes the characteristic step: checks, the history of its choices, the model's result.
bool CExpertDialog::closeCaractStep() {
    SetFocus();
    CString text, caption;
    caption.LoadString(IDS_EXPERT_CAPTION);
    if (!nonZeroNumber(m_working, "NOCHECKCAR") && !QGDC_AreAllCarSelectedInRect(m_session, kExpertResultArea)) {
        text.LoadString(IDS_EXPERT_NOT_ALL_CHOSEN);
        ::MessageBox(m_hWnd, text, caption, MB_OK | MB_ICONSTOP);
        return false;
    }
    if (hasDistance()) {
        if (!m_distance.HasText() && m_distance.CurrentValueIsSet()) {
            const CString largest = m_distance.GetMaxAllowed();
            text.LoadString(IDS_EXPERT_OFFER_DISTANCE);
            if (::MessageBox(m_hWnd, text + largest, caption, MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
            m_distance.SetWindowText(largest);
        }
        if (!m_distance.CheckCurrentValue(TRUE)) return false;
    }
    if (const std::vector<WORD>* list = currentStepList()) {
        WORD count = 0;
        GdcCaractRecord* caracts = nullptr;
        if (!QGDC_GetAllCaract(m_session, &count, &caracts) || (count > 0 && caracts == nullptr)) return false;
        if (list->empty()) {
            if (m_context) m_context->AddStep(nullptr);
        } else {
            auto choices = std::make_unique<std::vector<StepChoice>>();
            // One history pair per listed index, so Back removes exactly what Next added; a
            // pair that names nothing (an index past the model, a current value the
            // characteristic does not list) stays empty and shows no label.
            for (WORD index : *list) {
                CString name, value;
                std::vector<CaractValue> values;
                if (index < count && ReadCaractValues(m_session, caracts[index].id, values)) {
                    const WORD id = caracts[index].id;
                    for (const CaractValue& v : values) choices->push_back({id, v.id});
                    const CaractValue* current = nullptr;
                    WORD code = 0;
                    if (QGDC_GetValCaractCur(m_session, id, IhmValue(&code)))
                        for (const CaractValue& v : values)
                            if (v.id == code) current = &v;
                    if (current) {
                        name = CString(caracts[index].text, int(strnlen(caracts[index].text, sizeof caracts[index].text)));
                        value = current->text.c_str();
                    }
                }
                m_historyNames.push_back(name);
                m_historyValues.push_back(value);
            }
            if (m_context) m_context->AddStep(std::move(choices));
        }
    }
    DWORD more = 0;
    WORD depth = 0;
    if (!QGDC_OnNextModel(m_session, &more, &depth) || !QGDC_GetResultat(m_session, m_working, 1)) return false;
    QGDC_EndModel(m_session, 1);
    showDistance(false);
    return true;
}

void CExpertDialog::OnNext() {
    if (m_state == kCaractStep && !closeCaractStep()) return;
    dispatch(1);
}

void CExpertDialog::OnBack() {
    if (m_state != kModelStep) {
        if (m_stepLists.size() == 1) {
            QGDC_EndModel(m_session, 1);
            EndDialog(kExpertCancelled);
            return;
        }
        if (m_state != kUserDialogStep) dropCurrentStepList();
        if (const std::vector<WORD>* list = currentStepList()) removeAddedPairs(list->size());
        dropCurrentStepList();
        if (m_context) m_context->DropLastStep();
        if (m_state == kCaractStep) {
            DWORD more = 0;
            WORD depth = 0;
            if (!QGDC_OnNextModel(m_session, &more, &depth)) return;
            QGDC_EndModel(m_session, 1);
            QREQ_RemoveReglesValCaract(m_working);
        }
    }
    dispatch(0);
}

void CExpertDialog::OnCancel() {
    if (m_state == kCaractStep) {
        DWORD more = 0;
        WORD depth = 0;
        QGDC_OnNextModel(m_session, &more, &depth);
        QGDC_EndModel(m_session, 1);
    }
    showDistance(false);
    EndDialog(kExpertCancelled);
}

void CExpertDialog::OnResetChoices() {
    WaitCursor wait;
    if (m_distance.GetSafeHwnd() && m_distance.IsShown()) m_distance.Clear();
    QGDC_OnResetChoice(m_session);
    m_choiceCaracts.clear();
    m_choiceValues.clear();
    m_distance.ApplyRules();
}

void CExpertDialog::OnHelp() { ShowHelp(0); }

void CExpertDialog::OnDestroy() {
    m_historyLabels.clear();
    CAssistantDialog::OnDestroy();
}

LRESULT CExpertDialog::OnChangeCaract(WPARAM caractParam, LPARAM valueParam) {
    const WORD caract = LOWORD(caractParam), value = LOWORD(valueParam);
    const auto found = std::find(m_choiceCaracts.begin(), m_choiceCaracts.end(), caract);
    if (found != m_choiceCaracts.end()) {
        const size_t i = size_t(found - m_choiceCaracts.begin());
        if (value == 0) {
            m_choiceCaracts.erase(found);
            m_choiceValues.erase(m_choiceValues.begin() + long(i));
        } else {
            m_choiceValues[i] = value;
        }
    } else {
        m_choiceCaracts.push_back(caract);
        m_choiceValues.push_back(value);
    }
    if (hasDistance() && m_distance.HasText()) m_distance.CheckCurrentValue(TRUE);
    return 0;
}

void CExpertDialog::ApplyChoices() {
    for (size_t i = 0; i < m_choiceCaracts.size(); ++i) {
        const GdcChoicePair pair{m_choiceCaracts[i], m_choiceValues[i]};
        QGDC_AddChoix(m_session, &pair);
    }
}

std::vector<std::pair<WORD, WORD>> CExpertDialog::GetRecordedChoices() const {
    std::vector<std::pair<WORD, WORD>> pairs;
    for (size_t i = 0; i < m_choiceCaracts.size(); ++i) pairs.emplace_back(m_choiceCaracts[i], m_choiceValues[i]);
    return pairs;
}

bool CExpertDialog::RecordedChoice(WORD caract, WORD& value) const {
    for (size_t i = 0; i < m_choiceCaracts.size(); ++i)
        if (m_choiceCaracts[i] == caract) {
            value = m_choiceValues[i];
            return true;
        }
    return false;
}

std::vector<CString> CExpertDialog::GetHistory() const {
    std::vector<CString> lines;
    for (size_t i = 0; i < m_historyNames.size(); ++i)
        lines.push_back(m_historyNames[i].IsEmpty() && m_historyValues[i].IsEmpty()
                            ? CString()
                            : m_historyNames[i] + " : " + m_historyValues[i]);
    return lines;
}

// ---- Running one ----

int RunExpertDialog(BLBXSESSION session, CAssistantContext& context, Requete* request, LPCSTR scriptFile,
                    CWnd* parent, int& end) {
    CExpertDialog dialog(session, request, scriptFile, &context, parent);
    // A script that did not load (or another assistant running) would leave the user an
    // empty dialog to cancel: it counts as cancelled at once.
    if (!dialog.IsActive()) {
        end = kExpertCancelled;
        return 1;
    }
    dialog.SetParentWindow(parent ? parent->GetSafeHwnd() : nullptr);
    end = int(dialog.DoModal());
    return 1;
}

} // namespace cnavi
