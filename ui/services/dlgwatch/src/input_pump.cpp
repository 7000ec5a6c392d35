// The input pump: every wait for a user input is a call of the host's event callback from
// here. Unexpected inputs go to the grammar's global rule; input sequences keep a history
// and push back what they took when they fail; re-emission delivers inputs again.
#include "grammar_file.h"
#include "monitor.h"

using namespace dlgwatch;

bool CMoniteur::MatchInput(WORD expected)
{
    if (m_pending) return m_code == expected;
    if (m_pushBackPresent) {
        m_pending = 1;
        m_pushBack.takeFront(m_code, m_host.dataBuffer);
        if (m_pushBack.empty()) m_pushBackPresent = 0;
        return m_code == expected;
    }
    for (;;) {
        if (m_stop || !m_host.eventCallback) return false;
        m_cellsSinceInput = 0;
        m_host.eventCallback(LONG(SHORT(expected)), &m_pending, &m_code, m_host.dataBuffer, m_host.hostValue);
        if (!m_pending) {
            // The host had no input to give (its message loop met the quit message): the
            // run ends as on a termination request, so the program can close.
            m_stop = true;
            return false;
        }
        if (!m_keepHistory) m_history.clear();
        if (m_code == expected) return true;
        if (m_inGlobalRule || m_committed != 1 || m_globalRule < 0) return false;
        const int saved = m_position;
        m_inGlobalRule = 1;
        m_position = m_globalRule;
        RunSequence(Delimiters::Rule);
        m_position = saved;
        m_inGlobalRule = 0;
        if (!m_toolNotSaved) {
            m_toolNotSaved = 1;
            callHook(HookDesactiveOutil);
            m_currentTool = m_savedTool;
            m_savedTool = nullptr;
            callHook(HookRestaureOutil);
        }
        if (m_pending) return m_code == expected;
    }
}

int CMoniteur::runInputFromSet()
{
    const int set = SHORT(m_values[m_position]);
    if (set < 0 || size_t(set) + 2 > m_setStarts.size()) return kFalse;
    MatchInput(0);
    for (WORD m = m_setStarts[set]; m < m_setStarts[set + 1]; ++m)
        if (m_setMembers[m] == m_code) {
            commit();
            consume();
            ++m_position;
            return kTrue;
        }
    return kFalse;
}

int CMoniteur::runInputSequence()
{
    const WORD n = m_values[m_position];
    m_keepHistory = 1;
    m_history.clear();
    ++m_position;
    WORD matched = 0;
    for (; matched < n; ++matched) {
        if (!MatchInput(m_values[m_position])) break;
        m_history.append(m_code, m_host.dataBuffer);
        ++m_position;
        m_pending = 0;
    }
    m_keepHistory = 0;
    if (matched == n) {
        if (debugMode()) trace(inputList(m_history) + " consommee");
        return kTrue;
    }
    if (m_pending) {
        m_pushBack.insertFront(m_code, m_host.dataBuffer);
        m_pending = 0;
    }
    for (auto e = m_history.entries().rbegin(); e != m_history.entries().rend(); ++e) m_pushBack.insertFront(*e);
    m_history.clear();
    m_pushBackPresent = !m_pushBack.empty();
    return kFalse;
}

void CMoniteur::ReEmitInputs()
{
    if (!m_history.empty()) {
        for (auto e = m_history.entries().rbegin(); e != m_history.entries().rend(); ++e) m_pushBack.insertFront(*e);
        m_pushBackPresent = 1;
        if (debugMode()) trace("? -> " + inputList(m_history) + " declaree");
        m_history.clear();
        return;
    }
    m_pending = 1;
    if (debugMode()) {
        bool known;
        const std::string name = inputName(m_code, known);
        trace("? -> " + (known ? name : std::string("inconnu")) + " declaree");
    }
}

// "(a,b,c)": the names of the queued inputs; a code without a name is "inconnu".
std::string CMoniteur::inputList(const MonitorInputQueue& queue) const
{
    std::string list = "(";
    for (const MonitorInputQueue::Entry& e : queue.entries()) {
        bool known;
        const std::string name = inputName(e.code, known);
        list += (known ? name : std::string("inconnu")) + ",";
    }
    if (list.size() > 1) list.back() = ')';
    else list += ')';
    return list;
}
