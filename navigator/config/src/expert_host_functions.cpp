// The expert assistant's host functions, its rule building for the next model, and its
// registration as the result builder's script assistant.
#include <cstdlib>
#include <cstring>

#include "cnavi/config/expert_dialog.h"
#include "cnavi/config/gest_result.h"
#include "cnavi/config/num_caract_edit.h"
#include "modgui/ihm.h"
#include "modlnk/modlnk.h"
#include "navres_expert_ids.h"
#include "host_function_entry.h"
#include "qryset/qryset.h"

namespace cnavi {
namespace {

constexpr WORD kAssistantModelWord = 3;
constexpr const char* kInternalError = "Internal Error : EXPERT_Erreur";

// The engine reads a host function's result after the call: each keeps its own.
void* answer(SHORT& kept, SHORT value) {
    kept = value;
    return &kept;
}

// "#ExpertErreur"(text): the text (or the internal error) in a message box.
void* ExpertErreur(WORD count, void** arguments) {
    static SHORT result;
    const char* text = count >= 1 && arguments && arguments[0] ? static_cast<const char*>(arguments[0]) : nullptr;
    if (text == nullptr || *text == '\0') text = kInternalError;
    CString caption;
    caption.LoadString(IDS_EXPERT_CAPTION);
    CExpertDialog* dialog = CExpertDialog::Active();
    return answer(result, SHORT(::MessageBox(dialog ? dialog->m_hWnd : nullptr, text, caption, MB_OK)));
}

// "#ExpertBuildRegle"(model code, model id, characteristic, target): BuildExpertRules
// with exactly four arguments, else 0.
void* ExpertBuildRegle(WORD count, void** arguments) {
    static SHORT result;
    if (count != 4 || arguments == nullptr) return answer(result, 0);
    for (int i = 0; i < 4; ++i)
        if (arguments[i] == nullptr) return answer(result, 0);
    const auto word = [&](int i) { return WORD(*static_cast<const SHORT*>(arguments[i])); };
    return answer(result, BuildExpertRules(static_cast<const char*>(arguments[0]), word(1), word(2), word(3)));
}

// "#ExpertClearRegle"(): ClearExpertRules; 1.
void* ExpertClearRegle(WORD, void**) {
    static SHORT result;
    ClearExpertRules();
    return answer(result, 1);
}

// A request of its own for the life of the object.
class TemporaryRequest {
public:
    TemporaryRequest() { QREQ_InitRequete(&request_); }
    ~TemporaryRequest() { QREQ_FreeRequete(&request_); }
    TemporaryRequest(const TemporaryRequest&) = delete;
    TemporaryRequest& operator=(const TemporaryRequest&) = delete;
    Requete* get() const { return request_; }

private:
    Requete* request_ = nullptr;
};

// The number the second characteristic's value `id` reads as; nothing when the
// characteristic has no such value.
std::optional<WORD> secondValueNumber(const std::vector<CaractValue>& values, WORD id) {
    for (const CaractValue& v : values)
        if (v.id == id) return WORD(std::atoi(v.text.c_str()));
    return std::nullopt;
}

struct ExpertHostRegistration {
    ExpertHostRegistration() { RegisteredExpertDialog() = RunExpertDialog; }
    ~ExpertHostRegistration() {
        if (RegisteredExpertDialog() == RunExpertDialog) RegisteredExpertDialog() = nullptr;
    }
} expertHostRegistration;

} // namespace

std::vector<HostFunctionTable> ExpertHostTable() {
    return {hostFunctionEntry(SCX_RETURN_INT16, "#ExpertErreur", ExpertErreur),
            hostFunctionEntry(SCX_RETURN_INT16, "#ExpertBuildRegle", ExpertBuildRegle),
            hostFunctionEntry(SCX_RETURN_INT16, "#ExpertClearRegle", ExpertClearRegle), HostFunctionTable{}};
}

SHORT BuildExpertRules(const char* modelCode, WORD modelId, WORD caract, WORD target) {
    CExpertDialog* dialog = CExpertDialog::Active();
    if (dialog == nullptr || modelCode == nullptr) return 0;
    const BLBXSESSION session = dialog->GetSession();
    CAssistantContext* context = dialog->GetContext();
    if (context == nullptr) return 0;

    TemporaryRequest model;
    if (!QREQ_SetModelInfo(model.get(), "", modelCode, modelId, kAssistantModelWord)) return 0;
    if (!QGDC_InitModelHwnd(session, model.get(), 1, dialog->m_hWnd)) return 0;
    WORD combinationCount = 0;
    IhmCombiRecord* combinations = nullptr;
    WORD caractCount = 0;
    GdcCaractRecord* caracts = nullptr;
    std::vector<CaractValue> secondValues;
    const bool read = QGDC_GetAllCombi(session, IhmValue(&combinationCount), IhmValue(&combinations)) &&
                      (combinationCount == 0 || combinations != nullptr) &&
                      QGDC_GetAllCaract(session, &caractCount, &caracts) && caracts != nullptr && caractCount >= 2 &&
                      ReadCaractValues(session, caracts[1].id, secondValues);
    if (read) {
        WORD recorded = 0;
        const bool isRecorded = dialog->RecordedChoice(caract, recorded);
        for (size_t s = 0; s < context->GetStepCount(); ++s) {
            const std::vector<StepChoice>* step = context->GetStep(s);
            if (step == nullptr) continue;
            for (const StepChoice& choice : *step) {
                if (choice.caract != caract) continue;
                const WORD reference = isRecorded ? recorded : choice.value;
                for (WORD c = 0; c < combinationCount; ++c) {
                    const IhmCombiRecord& combination = combinations[c];
                    if (combination.codes == nullptr || combination.count < 2) continue;
                    if (combination.codes[0] != reference) continue;
                    // A second value the characteristic does not list has no number: no rule.
                    if (const auto number = secondValueNumber(secondValues, combination.codes[1]))
                        context->PendingRules().push_back({target, *number});
                }
            }
        }
    }
    const bool closed = QGDC_EndModel(session, 1) != 0;
    return read && closed ? 1 : 0;
}

void ClearExpertRules() {
    if (CExpertDialog* dialog = CExpertDialog::Active())
        if (CAssistantContext* context = dialog->GetContext()) context->PendingRules().clear();
}

} // namespace cnavi
