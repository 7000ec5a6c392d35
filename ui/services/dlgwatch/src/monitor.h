// CMoniteur: one loaded grammar with its bound actions, the interpreter that runs it
// against the host's inputs, its tools, its variables and, in debug mode, its trace
// window. Loading is in loader.cpp, execution in interpreter*.cpp and input_pump.cpp,
// creation and the table of monitors in monitor.cpp.
#pragma once

#include "dlgwatch/dlgwatch.h"
#include "input_queue.h"
#include "tool_descriptor.h"
#include "variables.h"

#include <memory>
#include <string>
#include <vector>

class CRulesTraceDialog;

namespace dlgwatch {
struct GrammarFile;
}

// A rule's local cells; empty for a rule without locals.
struct MonitorLocals {
    std::unique_ptr<MonitorCell[]> cells;
    WORD count = 0;
};

struct MonitorCallFrame {
    SHORT returnPosition;
    WORD caller;
    WORD savedCommitted;
    MonitorLocals callerLocals;
};

// Everything the host hands over at creation.
struct MonitorHostParameters {
    MonitorEventCallback eventCallback = nullptr;
    MonitorResolver resolver = nullptr;
    void* dataBuffer = nullptr;
    WORD elementSize = 0;
    HINSTANCE resourceModule = nullptr;
    HWND hostWindow = nullptr;
    MonitorCell hostValue = 0;
};

class CMoniteur {
public:
    // Result codes of every execution step.
    enum { kError = -1, kFalse = 0, kTrue = 1, kReturn = 2, kBack = 3 };
    enum Hook { HookInitialise, HookActiveOutil, HookDesactiveOutil, HookRestaureOutil, HookSauvegardeOutil,
                HookActivationOutilSecours, HookAfficheBarreEtat, HookCount };
    static constexpr size_t kMaxCallDepth = 1000;
    static constexpr long kMaxCellsWithoutInput = 1000000;
    // Blocks, stars and calls nest through the interpreter's own calls; deeper than this a
    // cell is an error, so a crafted grammar cannot exhaust the stack (also with the larger
    // frames of a sanitizer build; the compiler refuses blocks deeper than 256).
    static constexpr int kMaxNesting = 1000;
    // What a sequence runs to: a rule's end ";", a block's next alternative or its end "+}",
    // a block's end "}".
    enum class Delimiters { Rule, Alternative, Block };

    CMoniteur(const MonitorHostParameters& host);
    ~CMoniteur();
    CMoniteur(const CMoniteur&) = delete;
    CMoniteur& operator=(const CMoniteur&) = delete;

    // Loading (loader.cpp).
    bool LoadGrammar(LPCSTR name, bool debug);
    void ResolveActions();
    void LoadActionLibrary(const std::string& name);
    // The names of the actions that nothing answered, in action order.
    std::vector<std::string> unresolvedActions() const;
    const std::string& grammarFileName() const { return m_fileName; }

    // Interpreter (interpreter.cpp, interpreter_calls.cpp, input_pump.cpp).
    void Run();
    int ExecuteCell();
    int RunSequence(Delimiters delimiters);
    bool SkipToDelimiter(Delimiters delimiters);
    int CallNonTerminal();
    int CallAction();
    int SelectTool();
    int ShowStatusText();
    void ReEmitInputs();
    void RunErrorHandler();
    bool MatchInput(WORD expected);

    // The hooks the monitor calls.
    MonitorStatusRecord* callHook(Hook hook);
    // Debug mode is the trace window's existence; both flags are the window's own.
    bool debugMode() const { return m_traceCreated && *m_traceCreated; }
    bool terminationRequested() const { return debugMode() && *m_traceTermination; }
    void clearTermination();
    void trace(const std::string& line);
    void enterStepMode();
    void showRuleName(WORD rule);
    std::string ruleName(WORD rule) const;
    std::string toolName(WORD tool) const;
    std::string inputName(WORD code, bool& known) const;

    // Identity and host.
    BYTE m_slot = 0;
    MonitorHostParameters m_host;
    MonitorStatusRecord m_status{0, 0, 0};
    LONG m_valid = 1;

    // Grammar tables.
    std::string m_fileName;
    std::vector<WORD> m_kinds, m_values;
    std::vector<std::string> m_actionNames;
    std::vector<WORD> m_actionArgumentCounts;
    std::vector<WORD> m_ruleStarts, m_parameterCounts, m_localCounts;
    std::vector<MonitorCell> m_globals;
    std::vector<LONG> m_numbers;
    std::vector<std::string> m_strings;
    std::vector<MonitorCell> m_constants;
    std::vector<WORD> m_setMembers, m_setStarts;
    std::vector<std::unique_ptr<MonitorToolDescriptor>> m_tools;
    std::vector<std::string> m_ruleNames, m_extraNames1, m_extraNames2, m_toolNames, m_inputNames;
    std::vector<WORD> m_inputCodes;
    std::vector<FARPROC> m_actions;
    FARPROC m_hooks[HookCount] = {};
    HMODULE m_library = nullptr;
    int m_globalRule = -1;

    // Interpreter state.
    int m_position = 0;
    WORD m_rule = 0;
    std::vector<MonitorCallFrame> m_frames;
    MonitorLocals m_locals;
    LONG m_committed = 1;
    WORD m_code = 0;
    WORD m_pending = 0;
    LONG m_inGlobalRule = 0;
    LONG m_toolNotSaved = 1;
    WORD m_backCounter = 0;
    MonitorInputQueue m_history, m_pushBack;
    LONG m_pushBackPresent = 0;
    LONG m_keepHistory = 0;
    MonitorCell m_lastValue = 0;
    WORD m_traceDepth = 0;
    // Set when the run must end: the host delivered no input, or the grammar ran a million
    // cells without waiting for one.
    bool m_stop = false;
    long m_cellsSinceInput = 0;
    int m_nesting = 0;
    // Where a scan for each delimiter set stops from each cell, filled as the scans run:
    // the code never changes once bound, so a block's alternatives are skipped in one step.
    // Twice the stop cell, plus 1 when a delimiter was found; -1 not yet known.
    std::vector<int> m_skipTargets[3];
    // Runs of alternatives that each wait for an input first, read once from the code: the
    // index of the run that starts at a cell (-1 not yet read), and the runs.
    struct AlternativeRun {
        struct Entry {
            WORD code;
            int start;
        };
        std::vector<Entry> entries;
        int end;     // where the interpreter goes on when no entry takes the input
        int result;  // kFalse (all failed), kError (no delimiter), kTrue (run the one at end)
    };
    std::vector<int> m_alternativeRunAt;
    std::vector<AlternativeRun> m_alternativeRuns;

    MonitorToolDescriptor* m_currentTool = nullptr;
    MonitorToolDescriptor* m_savedTool = nullptr;
    MonitorVariableRegistry m_variables;
    CRulesTraceDialog* m_trace = nullptr;
    const LONG* m_traceCreated = nullptr;
    LONG* m_traceTermination = nullptr;

private:
    bool bindGrammar(dlgwatch::GrammarFile& file);
    void buildConstants(const dlgwatch::GrammarFile& file);
    void buildTools(const dlgwatch::GrammarFile& file);
    void commit();
    void consume();
    bool readReference(int at, MonitorCell& value) const;
    MonitorCell* localCell(WORD index);
    int executeCell();
    bool learnSkipTarget(Delimiters delimiters);
    bool scanToDelimiter(Delimiters delimiters);
    int runBlock();
    int runAlternative();
    const AlternativeRun& alternativeRunAt(int position);
    int runStar();
    int runKeyword();
    int runInputFromSet();
    int runInputSequence();
    void popFrame(WORD callee);
    std::string inputList(const MonitorInputQueue& queue) const;
};

namespace dlgwatch {
// The table of registered monitors and the active monitor (monitor.cpp).
CMoniteur* activeMonitor();
void setActiveMonitor(CMoniteur* monitor);
bool isRegistered(const CMoniteur* monitor);
bool isLive(const CMoniteur* monitor);
} // namespace dlgwatch
