// Blocks of alternatives that each begin by waiting for an input, as a command loop is
// written: most of them are tried against an input already pending and fail on their
// first cell. Such a run of alternatives is read once from the code into a table of
// (input code, first cell), so trying them is a walk down the table, with the outcome of
// running each failing cell (the cell counted, the scan on to the next alternative).
#include "grammar_file.h"
#include "monitor.h"

using namespace dlgwatch;

int CMoniteur::runAlternative()
{
    if (!m_pending || m_stop || m_nesting >= kMaxNesting || terminationRequested() || m_position < 0 ||
        size_t(m_position) >= m_kinds.size() || m_kinds[m_position] != kExpectInput)
        return RunSequence(Delimiters::Alternative);
    const AlternativeRun& run = alternativeRunAt(m_position);
    const WORD code = m_code;
    long counted = m_cellsSinceInput;
    for (const AlternativeRun::Entry& e : run.entries) {
        // The alternative that waits for this input, or the cell past the budget (which
        // ends the run when it executes), runs as itself.
        if (e.code == code || counted >= kMaxCellsWithoutInput) {
            m_cellsSinceInput = counted;
            m_position = e.start;
            return RunSequence(Delimiters::Alternative);
        }
        ++counted;
    }
    const int result = run.result;
    m_cellsSinceInput = counted;
    m_position = run.end;
    return result == kTrue ? RunSequence(Delimiters::Alternative) : result;
}

const CMoniteur::AlternativeRun& CMoniteur::alternativeRunAt(int position)
{
    if (m_alternativeRunAt.size() != m_kinds.size()) m_alternativeRunAt.assign(m_kinds.size(), -1);
    if (m_alternativeRunAt[position] >= 0) return m_alternativeRuns[m_alternativeRunAt[position]];
    const int saved = m_position;
    AlternativeRun run{{}, position, kTrue};
    for (;;) {
        if (size_t(run.end) >= m_kinds.size() || m_kinds[run.end] != kExpectInput) break;
        run.entries.push_back({m_values[run.end], run.end});
        m_position = run.end + 1;
        if (!SkipToDelimiter(Delimiters::Alternative)) {
            run.end = m_position;
            run.result = kError;
            break;
        }
        run.end = m_position;
        if (m_values[run.end] != '+') {
            run.result = kFalse;
            break;
        }
        ++run.end;
    }
    m_position = saved;
    m_alternativeRunAt[position] = int(m_alternativeRuns.size());
    m_alternativeRuns.push_back(std::move(run));
    return m_alternativeRuns.back();
}
