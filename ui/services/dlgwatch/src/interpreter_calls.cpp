// Calls made by the interpreter: rules with their parameters and locals, commit through
// callers, restarts after %back and errors; actions through the calling form; tool
// selection and the status text through the host's hooks.
#include "calling_form.h"
#include "grammar_file.h"
#include "monitor.h"

using namespace dlgwatch;

namespace {
// An action or hook answers through its status record; anything but 0 counts as true,
// and no record as false, so a careless host cannot fake a return or a back.
int resultOf(const MonitorStatusRecord* record)
{
    return record && record->result != 0 ? CMoniteur::kTrue : CMoniteur::kFalse;
}

const char* resultSuffix(int r)
{
    switch (r) {
    case CMoniteur::kFalse: return " [Faux]";
    case CMoniteur::kTrue: return " [Vrai]";
    case CMoniteur::kReturn: return " [Retour]";
    case CMoniteur::kError: return " [Erreur]";
    default: return "";
    }
}
} // namespace

MonitorStatusRecord* CMoniteur::callHook(Hook hook)
{
    FARPROC f = m_hooks[hook];
    return f ? callAction(f, nullptr, 0) : nullptr;
}

int CMoniteur::CallNonTerminal()
{
    if (m_frames.size() >= kMaxCallDepth) return kError;
    const WORD callee = m_values[m_position];
    const WORD parameters = m_parameterCounts[callee];
    MonitorLocals locals;
    if (m_localCounts[callee] != 0) {
        locals.count = m_localCounts[callee];
        locals.cells.reset(new MonitorCell[locals.count]());
        for (WORD p = 0; p < parameters; ++p) {
            ++m_position;
            const WORD kind = m_kinds[m_position];
            MonitorCell value = 0;
            if ((kind == kConstantRef || kind == kGlobalRef || kind == kLocalRef) && readReference(m_position, value))
                locals.cells[p] = value;
        }
    }
    m_frames.push_back(MonitorCallFrame{SHORT(m_position), m_rule, WORD(m_committed), std::move(m_locals)});
    m_locals = std::move(locals);
    m_rule = callee;
    m_position = m_ruleStarts[callee];
    if (debugMode()) {
        showRuleName(callee);
        trace(ruleName(callee) + " ->");
        ++m_traceDepth;
    }
    int r = RunSequence(Delimiters::Rule);
    while (!m_inGlobalRule && (r == kBack || (r == kError && m_committed == 1))) {
        if (r == kBack) {
            if (--m_backCounter != 0) {
                // A back over several levels leaves this one as a return from it would, so
                // the rule that many levels up restarts.
                if (debugMode()) --m_traceDepth;
                popFrame(callee);
                return kBack;
            }
            m_position = m_ruleStarts[callee];
            r = RunSequence(Delimiters::Rule);
        } else {
            RunErrorHandler();
            m_position = m_ruleStarts[callee];
            m_committed = 0;
            r = RunSequence(Delimiters::Rule);
        }
    }
    const bool callerCommitted = m_frames.back().savedCommitted != 0;
    if (m_committed == 0 && r != kReturn) r = callerCommitted ? kError : kFalse;
    if (debugMode()) {
        --m_traceDepth;
        std::string line = "<- " + ruleName(callee) + resultSuffix(r);
        const bool backtracking = m_committed == 0 && !terminationRequested() && !m_stop;
        if (backtracking) line += " backtracking";
        trace(line);
        if (backtracking) enterStepMode();
    }
    if (r == kReturn) return kReturn;
    popFrame(callee);
    if (m_committed == 1)
        ++m_position;
    else if (callerCommitted)
        m_committed = 1;
    return r;
}

// Leaves a call: parameters copied back into the caller's global and local cells, the
// caller's rule and locals current again.
void CMoniteur::popFrame(WORD callee)
{
    MonitorCallFrame frame = std::move(m_frames.back());
    m_frames.pop_back();
    const WORD parameters = m_parameterCounts[callee];
    m_position = frame.returnPosition - (m_locals.count != 0 ? parameters : 0);
    if (m_locals.count != 0) {
        for (WORD p = 0; p < parameters; ++p) {
            ++m_position;
            const WORD v = m_values[m_position];
            if (m_kinds[m_position] == kGlobalRef)
                m_globals[v] = m_locals.cells[p];
            else if (m_kinds[m_position] == kLocalRef && v < frame.callerLocals.count)
                frame.callerLocals.cells[v] = m_locals.cells[p];
        }
    }
    m_rule = frame.caller;
    m_locals = std::move(frame.callerLocals);
    if (debugMode()) showRuleName(m_rule);
}

int CMoniteur::CallAction()
{
    if (m_committed == 0) return kError;
    const WORD action = m_values[m_position];
    const WORD count = m_actionArgumentCounts[action];
    MonitorCell args[kMaxCallArguments] = {};
    for (WORD i = 0; i < count; ++i) {
        ++m_position;
        if (!readReference(m_position, args[i])) return kError;
    }
    FARPROC f = m_actions[action];
    if (!f) {
        if (debugMode()) trace("@" + m_actionNames[action] + " inconnue ! [Erreur]");
        return kFalse;
    }
    MonitorStatusRecord* record = callAction(f, args, count);
    int r = resultOf(record);
    if (record && record->hasValue) {
        m_lastValue = record->value;
        r = kTrue;
    }
    if (debugMode()) {
        trace("@" + m_actionNames[action] + (r ? "" : " [Faux]"));
        if (!r) enterStepMode();
    }
    return r;
}

int CMoniteur::SelectTool()
{
    const WORD tool = m_values[m_position];
    if (tool >= m_tools.size()) {
        if (debugMode()) trace("Selection d'outil ignore");
        return kTrue;
    }
    if (!m_hooks[HookActiveOutil]) {
        if (debugMode()) trace("#" + toolName(tool) + " ignore");
        return kTrue;
    }
    if (m_inGlobalRule && m_toolNotSaved) {
        m_savedTool = m_currentTool;
        callHook(HookSauvegardeOutil);
        m_toolNotSaved = 0;
    } else {
        callHook(HookDesactiveOutil);
        m_currentTool = nullptr;
    }
    m_currentTool = m_tools[tool].get();
    const int r = resultOf(callHook(HookActiveOutil));
    if (debugMode()) trace("#" + toolName(tool) + (r ? "" : " [Faux]"));
    return r;
}

int CMoniteur::ShowStatusText()
{
    if (!m_hooks[HookAfficheBarreEtat]) {
        if (debugMode()) trace("%affiche [Faux]");
        return kFalse;
    }
    const int at = m_position + 1;
    MonitorCell text = 0;
    // Without a constant, global or local reference there is no text to show.
    if (at >= int(m_kinds.size()) ||
        !(m_kinds[at] == kConstantRef || m_kinds[at] == kGlobalRef || m_kinds[at] == kLocalRef) ||
        !readReference(at, text))
        return kError;
    m_position = at + 1;
    MonitorCell args[1] = {text};
    const int r = resultOf(callAction(m_hooks[HookAfficheBarreEtat], args, 1));
    if (debugMode()) trace(r ? "%affiche" : "%affiche [Faux]");
    return r;
}
