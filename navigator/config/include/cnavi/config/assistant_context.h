// What one assistant run keeps beyond a single step: the choices of the steps taken, the
// value rules prepared for the next model, the template folder, the help and index files
// of the current catalogue, and the rating of the last calibration. The result builder
// owns one and hands it to every assistant dialog it opens.
#pragma once

#include <afx.h>

#include <memory>
#include <vector>

namespace cnavi {

// A characteristic and the value chosen for it in a step.
struct StepChoice {
    WORD caract;
    WORD value;
};

// A value rule for the next model: the characteristic and its value number.
struct PendingValueRule {
    WORD caract;
    WORD number;
};

class CAssistantContext {
public:
    // The help files: 0 the catalogue's general help, 1 the model dialogs' help.
    static constexpr int kHelpIndexes = 2;

    CAssistantContext() = default;
    virtual ~CAssistantContext() = default;
    CAssistantContext(const CAssistantContext&) = delete;
    CAssistantContext& operator=(const CAssistantContext&) = delete;

    // ---- Steps ----
    // A step's choices; null for a step without any.
    void AddStep(std::unique_ptr<std::vector<StepChoice>> choices) { m_steps.push_back(std::move(choices)); }
    size_t GetStepCount() const { return m_steps.size(); }
    const std::vector<StepChoice>* GetStep(size_t i) const { return i < m_steps.size() ? m_steps[i].get() : nullptr; }
    // Forgets the last step (nothing without steps).
    void DropLastStep();
    void FreeSteps() { m_steps.clear(); }

    // ---- Value rules for the next model ----
    std::vector<PendingValueRule>& PendingRules() { return m_pendingRules; }

    // ---- Template folder (always ends with a backslash once set) ----
    void SetTemplateFolder(LPCSTR folder);
    const CString& GetTemplateFolder() const { return m_templateFolder; }

    // ---- Calibration ----
    void SetCalibration(double rating) { m_calibration = rating; }
    double GetCalibration() const { return m_calibration; }

    // ---- Help files ----
    // The file name of help file `index` before it is resolved (empty: no help).
    void SetHelpFileName(int index, LPCSTR name);
    // Takes both names from the task's section of the catalogue ini file: "HELPG01" for
    // index 0, "HELPTL3" for index 1.
    void ReadHelpFileNames(LPCSTR task);
    // Puts the folder before the help file's name and names its index file (.idr).
    void ResolveHelpFiles(int index, LPCSTR folder);
    BOOL IsHelpResolved(int index) const;
    CString GetHelpFile(int index) const;
    CString GetIdrFile(int index) const;

private:
    static bool valid(int index) { return index >= 0 && index < kHelpIndexes; }

    std::vector<std::unique_ptr<std::vector<StepChoice>>> m_steps;
    std::vector<PendingValueRule> m_pendingRules;
    CString m_templateFolder;
    CString m_helpFile[kHelpIndexes];
    CString m_idrFile[kHelpIndexes];
    BOOL m_resolved[kHelpIndexes] = {};
    double m_calibration = 0;
};

} // namespace cnavi
