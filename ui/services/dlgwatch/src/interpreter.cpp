// The grammar interpreter's core: the launch, one cell, a sequence up to its delimiter,
// the scan for a delimiter, blocks of alternatives, star loops and the keywords. Calls of
// rules and actions, tools and the status text are in interpreter_calls.cpp; inputs in
// input_pump.cpp.
//
// Two guards keep a damaged or careless grammar from hanging the program: the position
// never leaves the code, and a run that executes a million cells without waiting for an
// input ends as a termination would.
#include "grammar_file.h"
#include "monitor.h"

#include <cstring>

using namespace dlgwatch;

namespace {
using Delimiters = CMoniteur::Delimiters;

// The characters of a delimiter set, in the order a scan seeks them.
const char* delimiterText(Delimiters set)
{
    switch (set) {
    case Delimiters::Rule: return ";";
    case Delimiters::Alternative: return "+}";
    case Delimiters::Block: return "}";
    }
    return ";";
}

bool isDelimiter(Delimiters set, WORD c)
{
    switch (set) {
    case Delimiters::Rule: return c == ';';
    case Delimiters::Alternative: return c == '+' || c == '}';
    case Delimiters::Block: return c == '}';
    }
    return false;
}
} // namespace

void CMoniteur::Run()
{
    if (!m_valid) return;
    // A second launch starts from nothing the first one left.
    m_frames.clear();
    m_locals = MonitorLocals();
    m_inGlobalRule = 0;
    m_committed = 1;
    m_toolNotSaved = 1;
    m_backCounter = 0;
    m_pending = 0;
    m_rule = 0;
    m_position = m_ruleStarts[0];
    if (m_localCounts[0] != 0) {
        m_locals.cells.reset(new MonitorCell[m_localCounts[0]]());
        m_locals.count = m_localCounts[0];
    }
    m_lastValue = 0;
    m_pushBackPresent = 0;
    m_pushBack.clear();
    m_history.clear();
    m_keepHistory = 0;
    m_stop = false;
    m_cellsSinceInput = 0;
    m_nesting = 0;
    if (debugMode()) m_traceDepth = 0;
    clearTermination();
    RunSequence(Delimiters::Rule);
    callHook(HookDesactiveOutil);
}

int CMoniteur::ExecuteCell()
{
    if (m_nesting >= kMaxNesting) return kError;
    ++m_nesting;
    const int r = executeCell();
    --m_nesting;
    return r;
}

int CMoniteur::executeCell()
{
    for (;;) {
        if (m_stop || terminationRequested()) {
            m_pending = 1;
            m_committed = 1;
            return kReturn;
        }
        if (++m_cellsSinceInput > kMaxCellsWithoutInput) {
            m_stop = true;
            continue;
        }
        if (m_position < 0 || size_t(m_position) >= m_kinds.size()) return kError;
        if (m_kinds[m_position] == kKeyword && m_values[m_position] == kwBreakpoint) {
            if (debugMode()) {
                enterStepMode();
                trace("Point d'arret dans la grammaire");
            }
            ++m_position;
            continue;
        }
        break;
    }
    const WORD value = m_values[m_position];
    switch (m_kinds[m_position]) {
    case kCallRule: return CallNonTerminal();
    case kKeyword: return runKeyword();
    case kCallAction: {
        const int r = CallAction();
        ++m_position;
        return r;
    }
    case kPunctuation:
        switch (value) {
        case '*': return runStar();
        case '{': return runBlock();
        case '+':
        case ';':
        case '}': return kTrue;
        default: return kError;
        }
    case kExpectInput: {
        const bool matched = MatchInput(value);
        if (matched) {
            commit();
            consume();
        }
        ++m_position;
        return matched ? kTrue : kFalse;
    }
    case kSelectTool: {
        const int r = SelectTool();
        ++m_position;
        return r;
    }
    case kGlobalRef:
        m_globals[value] = m_lastValue;
        ++m_position;
        return kTrue;
    case kLocalRef: {
        MonitorCell* cell = localCell(value);
        if (!cell) return kError;
        *cell = m_lastValue;
        ++m_position;
        return kTrue;
    }
    case kInputFromSet: return runInputFromSet();
    case kInputSequence: return runInputSequence();
    default: return kError;
    }
}

int CMoniteur::RunSequence(Delimiters delimiters)
{
    int r = ExecuteCell();
    if (r == kFalse) return SkipToDelimiter(delimiters) ? kFalse : kError;
    while (r == kTrue) {
        if (size_t(m_position) >= m_kinds.size()) return kError;
        if (m_kinds[m_position] == kPunctuation && isDelimiter(delimiters, m_values[m_position])) break;
        r = ExecuteCell();
    }
    return r == kFalse ? kError : r;
}

bool CMoniteur::SkipToDelimiter(Delimiters delimiters)
{
    const std::vector<int>& targets = m_skipTargets[int(delimiters)];
    if (size_t(m_position) < targets.size()) {
        const int target = targets[m_position];
        if (target >= 0) {
            m_position = target >> 1;
            return (target & 1) != 0;
        }
    }
    return learnSkipTarget(delimiters);
}

bool CMoniteur::learnSkipTarget(Delimiters delimiters)
{
    std::vector<int>& targets = m_skipTargets[int(delimiters)];
    if (targets.size() != m_kinds.size()) targets.assign(m_kinds.size(), -1);
    const int from = m_position;
    const bool found = scanToDelimiter(delimiters);
    if (from >= 0 && size_t(from) < targets.size()) targets[from] = m_position * 2 + (found ? 1 : 0);
    return found;
}

bool CMoniteur::scanToDelimiter(Delimiters set)
{
    const char* delimiters = delimiterText(set);
    size_t last = 0;
    while (delimiters[last + 1] != '\0') ++last;
    const int start = m_position - 1;
    m_position = start;
    int depth = 0;
    size_t k = 0;
    for (;;) {
        if (size_t(++m_position) >= m_kinds.size()) {
            m_position = int(m_kinds.size()) - 1;
            return false;
        }
        if (m_kinds[m_position] != kPunctuation) continue;
        const WORD c = m_values[m_position];
        if ((depth == 0 || delimiters[k] == ';') && c == WORD(BYTE(delimiters[k]))) return true;
        if (c == ';') {
            if (k == last) return true;
            ++k;
            m_position = start;
            depth = 0;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}') {
            if (depth > 0)
                --depth;
            else if (isDelimiter(set, '}'))
                return true;
        }
    }
}

int CMoniteur::runBlock()
{
    if (debugMode()) trace("{");
    ++m_position;
    int r = runAlternative();
    while (r == kFalse && size_t(m_position) < m_kinds.size() && m_kinds[m_position] == kPunctuation && m_values[m_position] == '+') {
        ++m_position;
        r = runAlternative();
    }
    if (r == kTrue) {
        if (!SkipToDelimiter(Delimiters::Block)) return kError;
        ++m_position;
        return kTrue;
    }
    if (r == kFalse) {
        ++m_position;
        return kFalse;
    }
    return r;
}

int CMoniteur::runStar()
{
    if (debugMode()) trace("*");
    const int body = m_position + 1;
    int r;
    do {
        m_position = body;
        r = ExecuteCell();
    } while (r == kTrue);
    return r == kFalse ? kError : r;
}

int CMoniteur::runKeyword()
{
    switch (m_values[m_position]) {
    case kwTout:
        MatchInput(0);
        if (m_committed == 0) m_committed = 1;
        if (debugMode()) trace("%tout");
        consume();
        ++m_position;
        return kTrue;
    case kwRien:
        if (debugMode()) trace("%rien");
        ++m_position;
        return kTrue;
    case kwBack: {
        ++m_position;
        // %back 0 counts as 1.
        const bool counted = size_t(m_position) < m_kinds.size() && m_kinds[m_position] == kNumber;
        m_backCounter = counted && m_values[m_position] != 0 ? m_values[m_position] : 1;
        if (debugMode()) trace("%back");
        return kBack;
    }
    case kwRepete:
        m_backCounter = 1;
        if (debugMode()) trace("%repete");
        return kBack;
    case kwFalse:
        ++m_position;
        if (debugMode()) trace("%false");
        return kFalse;
    case kwRetour:
        if (debugMode()) trace("%retour");
        return kReturn;
    case kwReEmit:
        ReEmitInputs();
        ++m_position;
        return kTrue;
    case kwEtoileTrue: {
        if (debugMode()) trace("%etoiletrue");
        const int body = m_position + 1;
        int r;
        do {
            m_position = body;
            r = ExecuteCell();
        } while (r == kTrue);
        return r == kFalse ? kTrue : r;
    }
    case kwAffiche: return ShowStatusText();
    default: return kError;
    }
}

void CMoniteur::RunErrorHandler()
{
    const int saved = m_position;
    if (SkipToDelimiter(Delimiters::Rule) && size_t(m_position + 1) < m_kinds.size()) {
        ++m_position;
        if (m_kinds[m_position] == kKeyword && m_values[m_position] == kwErrorHandler) {
            if (debugMode()) trace("Execution du dialogue rompu");
            ++m_position;
            RunSequence(Delimiters::Rule);
            if (debugMode()) trace("Fin de l'execution");
        }
    }
    m_position = saved;
}

void CMoniteur::commit()
{
    if (m_committed != 0) return;
    m_committed = 1;
    for (MonitorCallFrame& f : m_frames) f.savedCommitted = 1;
}

void CMoniteur::consume()
{
    m_pending = 0;
    if (!debugMode()) return;
    bool known;
    const std::string name = inputName(m_code, known);
    trace(known ? name + " consommee" : "Entree inconnue consommee");
}

MonitorCell* CMoniteur::localCell(WORD index)
{
    return index < m_locals.count ? &m_locals.cells[index] : nullptr;
}

// The value a reference cell designates: a constant table entry, a global cell or a local
// cell of the running call, an action's address, or (action arguments) the cell held by the
// variable a global or local designates (null when it designates none). False for any
// other cell and for a local outside the call's.
bool CMoniteur::readReference(int at, MonitorCell& value) const
{
    if (at < 0 || size_t(at) >= m_kinds.size()) return false;
    const WORD v = m_values[at];
    switch (m_kinds[at]) {
    case kConstantRef: value = m_constants[v]; return true;
    case kGlobalRef: value = m_globals[v]; return true;
    case kLocalRef:
        if (v >= m_locals.count) return false;
        value = m_locals.cells[v];
        return true;
    case kCallAction: value = reinterpret_cast<MonitorCell>(m_actions[v]); return true;
    // Only a live variable is read through: a global or local that holds anything else (a
    // number, a freed variable, a constant, null) hands the action null, which it refuses.
    case kGlobalContent:
        if (!m_variables.cellHeldBy(reinterpret_cast<const void*>(m_globals[v]), value)) value = 0;
        return true;
    case kLocalContent:
        if (v >= m_locals.count) return false;
        if (!m_variables.cellHeldBy(reinterpret_cast<const void*>(m_locals.cells[v]), value)) value = 0;
        return true;
    default: return false;
    }
}
