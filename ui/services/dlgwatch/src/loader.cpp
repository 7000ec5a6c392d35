// Loading a compiled grammar into a monitor: the file name, the read and the checks, the
// action library, the binding of actions and host hooks by name, the constant table and
// the tool descriptors. A file that does not pass its checks is refused like a missing
// one, before any library is loaded or any name is asked.
#include "grammar_file.h"
#include "monitor.h"

#include <win32/program_libraries.h>

#include <cstring>

namespace {

constexpr const char* kHookNames[CMoniteur::HookCount] = {
    "__Initialise",     "__ActiveOutil",           "__DesactiveOutil",  "__RestaureOutil",
    "__SauvegardeOutil", "__ActivationOutilSecours", "__AfficheBarreEtat",
};

// ".d32" is added when the last component of the name has no extension; '/' separates
// folders as '\' does.
std::string withGrammarExtension(const std::string& name)
{
    const size_t dot = name.rfind('.');
    const size_t folder = name.find_last_of("\\/");
    if (dot == std::string::npos || (folder != std::string::npos && dot < folder)) return name + ".d32";
    return name;
}

} // namespace

bool CMoniteur::LoadGrammar(LPCSTR name, bool debug)
{
    m_fileName = withGrammarExtension(name ? name : "");
    CFile file;
    if (!file.Open(m_fileName.c_str(), CFile::modeRead | CFile::shareDenyWrite)) return false;
    dlgwatch::GrammarFile grammar;
    std::string why;
    if (!dlgwatch::readGrammarFile(file, debug, grammar) || !dlgwatch::checkGrammar(grammar, why)) return false;
    file.Close();
    return bindGrammar(grammar);
}

bool CMoniteur::bindGrammar(dlgwatch::GrammarFile& g)
{
    m_kinds = std::move(g.kinds);
    m_values = std::move(g.values);
    for (std::vector<int>& targets : m_skipTargets) targets.clear();
    m_alternativeRunAt.clear();
    m_alternativeRuns.clear();
    LoadActionLibrary(g.libraryName);
    m_globals.assign(g.globalCount, 0);
    m_actionNames = std::move(g.actionNames);
    m_actionArgumentCounts = std::move(g.actionArgumentCounts);
    m_ruleStarts = std::move(g.ruleStarts);
    m_parameterCounts = std::move(g.parameterCounts);
    m_localCounts = std::move(g.localCounts);
    m_setMembers = std::move(g.setMembers);
    m_setStarts = std::move(g.setStarts);
    ResolveActions();
    buildConstants(g);
    buildTools(g);
    if (g.hasDebug) {
        m_ruleNames = std::move(g.ruleNames);
        m_extraNames1 = std::move(g.extraNames1);
        m_extraNames2 = std::move(g.extraNames2);
        m_toolNames = std::move(g.toolNames);
        m_inputNames = std::move(g.inputNames);
        m_inputCodes = std::move(g.inputCodes);
    }
    m_globalRule = m_ruleStarts.size() > 1 && m_ruleStarts[1] != dlgwatch::kNoGlobalRule ? m_ruleStarts[1] : -1;
    // Every rule can run to this %rien.
    m_kinds.push_back(dlgwatch::kKeyword);
    m_values.push_back(dlgwatch::kwRien);
    return true;
}

void CMoniteur::LoadActionLibrary(const std::string& name)
{
    m_library = nullptr;
    // The name comes from a data file and chooses code to run: only a bare file name is
    // taken, and only from the program's own folder (never through the system's search
    // path, which would offer the C library and its functions).
    if (name.empty() || !dlgwatch::isBareLibraryName(name)) return;
    const std::string file = name.find('.') == std::string::npos ? name + ".dll" : name;
    m_library = win32LoadProgramLibrary(file.c_str());
}

void CMoniteur::ResolveActions()
{
    m_actions.assign(m_actionNames.size(), nullptr);
    for (FARPROC& hook : m_hooks) hook = nullptr;
    // A callback taking the device context last is bound under its plain name.
    std::vector<std::string> bound(m_actionNames);
    for (std::string& name : bound)
        if (dlgwatch::takesDeviceContextLast(name)) name.resize(name.size() - std::strlen(dlgwatch::kDeviceContextLast));
    if (m_library)
        for (size_t i = 0; i < m_actions.size(); ++i) m_actions[i] = GetProcAddress(m_library, bound[i].c_str());
    if (!m_host.resolver) return;
    for (size_t i = 0; i < m_actions.size(); ++i)
        if (!m_actions[i]) m_actions[i] = m_host.resolver(bound[i].c_str());
    for (int h = 0; h < HookCount; ++h) m_hooks[h] = m_host.resolver(kHookNames[h]);
}

void CMoniteur::buildConstants(const dlgwatch::GrammarFile& g)
{
    m_numbers = g.numbers;
    m_strings = g.strings;
    m_constants.assign(std::max<size_t>(g.constantKinds.size(), 1), 0);
    size_t strings = 0;
    for (size_t j = 0; j < g.constantKinds.size(); ++j) {
        if (g.constantKinds[j] != 0) {
            LONG* number = &m_numbers[j - strings];
            m_constants[j] = reinterpret_cast<MonitorCell>(number);
            m_variables.registerConstant(number, MonitorVariableRegistry::Int, sizeof(LONG));
        } else {
            const std::string& text = m_strings[strings++];
            m_constants[j] = reinterpret_cast<MonitorCell>(text.c_str());
            m_variables.registerConstant(text.c_str(), MonitorVariableRegistry::String, DWORD(text.size() + 1));
        }
    }
    m_constants[0] = 0;
}

void CMoniteur::buildTools(const dlgwatch::GrammarFile& g)
{
    for (const dlgwatch::ToolRecord& r : g.tools) {
        auto tool = std::make_unique<MonitorToolDescriptor>();
        tool->kind = r.kind;
        tool->tracking = r.kind != 1 && r.feedback == 0;
        for (int s = 0; s < MonitorToolDescriptor::kSlots; ++s) {
            if (r.slots[s] == dlgwatch::kEmptySlot) continue;
            tool->callbacks[s] = m_actions[r.slots[s]];
            tool->deviceContextLast[s] = dlgwatch::takesDeviceContextLast(m_actionNames[r.slots[s]]);
            for (const dlgwatch::ToolArgument& a : r.arguments[s])
                tool->arguments[s].push_back(a.global ? &m_globals[a.index] : &m_constants[a.index]);
        }
        if (r.hasCursorFields) {
            tool->cursorSource = r.cursorSource;
            tool->cursorHasName = r.cursorHasName;
            tool->cursorName = r.cursorName;
            tool->cursorId = r.cursorId;
        }
        m_tools.push_back(std::move(tool));
    }
}

std::vector<std::string> CMoniteur::unresolvedActions() const
{
    std::vector<std::string> names;
    for (size_t i = 0; i < m_actions.size(); ++i)
        if (!m_actions[i]) names.push_back(m_actionNames[i]);
    return names;
}

std::string CMoniteur::ruleName(WORD rule) const
{
    return rule < m_ruleNames.size() ? m_ruleNames[rule] : std::string();
}

std::string CMoniteur::toolName(WORD tool) const
{
    return tool < m_toolNames.size() ? m_toolNames[tool] : std::string();
}

std::string CMoniteur::inputName(WORD code, bool& known) const
{
    for (size_t i = 0; i < m_inputCodes.size() && i < m_inputNames.size(); ++i)
        if (m_inputCodes[i] == code) {
            known = true;
            return m_inputNames[i];
        }
    known = false;
    return std::string();
}
