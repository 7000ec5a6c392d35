// The expert assistant: a compiled catalogue script decides its steps. After each step the
// assistant runs the script once more, forward or back, and the script says through the
// working request's properties what comes next: a characteristic step shown inside the
// assistant (with its history and an optional distance entry), a full model dialog, a
// calibration dialog, or the end. Only one expert assistant runs at a time; the script's
// host functions reach its session, context and window while it runs.
#pragma once

#include <afxwin.h>

#include <memory>
#include <optional>
#include <vector>

#include "cnavi/config/assistant_dialog.h"
#include "cnavi/config/expert_commands.h"
#include "cnavi/config/num_caract_edit.h"
#include "scx/scx.h"

namespace cnavi {

// End codes of the expert assistant and of its steps.
constexpr int kExpertConfigured = 4;
constexpr int kExpertBack = 8;
constexpr int kExpertCancelled = IDCANCEL;

class CExpertDialog : public CAssistantDialog, public ExpertCommandHost {
    DECLARE_DYNAMIC(CExpertDialog)
public:
    // Step states.
    enum { kCaractStep = 1, kModelStep = 2, kUserDialogStep = 3 };

    CExpertDialog(BLBXSESSION session, Requete* request, LPCSTR scriptFile, CAssistantContext* context,
                  CWnd* parent);
    ~CExpertDialog() override;

    // Whether this dialog is the active expert assistant (its script loaded).
    bool IsActive() const;
    // The active expert assistant, its session and its context; null when none runs.
    static CExpertDialog* Active();

    void SetParentWindow(HWND parent) { m_parentWindow = parent; }
    // Sends every recorded choice of the step back to the choice guide.
    void ApplyChoices();

    int CreateStepControls() override;
    int LayoutControls() override;

    // ---- What tests and the host functions read ----
    BLBXSESSION GetSession() const { return m_session; }
    CAssistantContext* GetContext() const { return m_context; }
    int GetState() const { return m_state; }
    Requete* GetWorkingRequest() const { return m_working; }
    size_t GetStepListCount() const { return m_stepLists.size(); }
    // The history as "name : value" lines (an empty pair gives an empty line).
    std::vector<CString> GetHistory() const;
    // The recorded choices of the current step, as {characteristic, value} pairs.
    std::vector<std::pair<WORD, WORD>> GetRecordedChoices() const;
    // The value recorded for `caract` in the current step; false when it has none.
    bool RecordedChoice(WORD caract, WORD& value) const;
    CNumCaractEdit& GetDistanceEntry() { return m_distance; }
    CWnd& GetHistoryLabel(size_t i) { return *m_historyLabels.at(i); }
    size_t GetHistoryLabelCount() const { return m_historyLabels.size(); }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}  // Enter: no implicit Next
    afx_msg void OnNext();
    afx_msg void OnBack();
    afx_msg void OnCancel() override;
    afx_msg void OnResetChoices();
    afx_msg void OnHelp();
    afx_msg void OnDestroy();
    afx_msg LRESULT OnChangeCaract(WPARAM caract, LPARAM value);
    DECLARE_MESSAGE_MAP()

private:
    // ExpertCommandHost.
    BLBXSESSION CommandSession() override { return m_session; }
    Requete* WorkingRequest() override { return m_working; }
    CAssistantContext* CommandContext() override { return m_context; }
    double Distance() override { return m_distance.GetValue(); }
    void SetDistance(double value) override { m_distance.SetValue(value); }
    int OpenModel(Requete* request) override { return BeginModel(m_session, request, 1, 0); }
    Requete* FindScriptRequest(const char* name) override;
    HWND MessageOwner() override { return m_hWnd; }

    bool runScript(DWORD direction, WORD& end);
    void dispatch(DWORD direction);
    int RunCaractStep();
    int RunModelStep(bool afterUserDialog);
    int RunUserDialog();
    bool closeCaractStep();
    void readStepList();
    void runTreatment();
    bool setAssistantModelWord();
    void undoCurrentStep();
    void removeAddedPairs(size_t count);
    std::vector<WORD>* currentStepList() const;
    void dropCurrentStepList();
    bool CreateCaractControls();
    bool CreateHistory();
    bool CreateDistanceControls();
    bool bindDistance();
    bool hasDistance() const;
    void showDistance(bool show);
    int caractCount() const;
    void showAssistant(bool show);
    void enableParent(bool enable);

    Requete* m_callerRequest;
    Requete* m_working;
    CString m_scriptFile;
    std::vector<WORD> m_choiceCaracts, m_choiceValues;
    SCXENGINE m_engine = 0;
    SCXSCRIPT m_script = 0;
    int m_configure = 0;
    CNumCaractEdit m_distance;
    CStatic m_distanceLabel;
    std::vector<CString> m_historyNames, m_historyValues;
    std::vector<std::unique_ptr<CStatic>> m_historyLabels;
    std::vector<std::unique_ptr<std::vector<WORD>>> m_stepLists;
    int m_state = kCaractStep;
    HWND m_parentWindow = nullptr;
    std::vector<HostFunctionTable> m_hostTable;
};

// Runs the expert assistant on the script file over the request: 1, with the end code
// (4 configured, 2 cancelled) in `end`.
int RunExpertDialog(BLBXSESSION session, CAssistantContext& context, Requete* request, LPCSTR scriptFile,
                    CWnd* parent, int& end);

// The value rules the active assistant prepares for its next model: for each choice of
// characteristic K in the context's steps, every combination of model (code, id) whose
// first value is that choice gives characteristic T the number its second value reads as.
// 1 when the model could be read and closed.
SHORT BuildExpertRules(const char* modelCode, WORD modelId, WORD caract, WORD target);
// Forgets the prepared value rules.
void ClearExpertRules();

// The expert assistant's host-function table as the script engine takes it: "#ExpertErreur",
// "#ExpertBuildRegle", "#ExpertClearRegle", then an all-zero entry.
std::vector<HostFunctionTable> ExpertHostTable();

} // namespace cnavi
