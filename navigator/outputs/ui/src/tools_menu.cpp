// The tools menu: building it from [OUTILS], running a tool with its macros, the list files.
#include "cnavi/tools_menu.h"

#include "cnavi/configur.h"
#include "cnavi/document_launch.h"
#include "cnavi/file_names.h"
#include "cnavi/list_result.h"
#include "cnavi/output_services.h"
#include "cnavi/nav_utils.h"
#include "cnavi/result.h"
#include "cnavi/result_catalogue.h"
#include "cnavi/tools_dialog.h"

#include <navres_viewer_ids.h>
#include <win32/files.h>
#include <win32/process.h>

#include <fcntl.h>
#include <unistd.h>

namespace cnavi {
namespace {

constexpr char kToolsMenuSection[] = "OUTILS";
constexpr WORD kMaxListNumber = 0xFFFF;

CString ListFileName(const CString& folder, WORD number, LPCSTR extension)
{
    CString name;
    name.Format("%slist%u.%s", LPCSTR(folder), unsigned(number), extension);
    return name;
}

bool CreateExclusively(const CString& path)
{
    const int file = ::open(win32HostPath(path).c_str(), O_CREAT | O_EXCL | O_WRONLY, 0644);
    if (file < 0) return false;
    ::close(file);
    return true;
}

bool Exists(const CString& path)
{
    CFileStatus status;
    return CFile::GetStatus(path, status) != FALSE;
}

} // namespace

CToolsMenu::CToolsMenu(UINT firstId, CConfigur* settings, CMenu* menu, int position, CWnd* window)
    : m_nFirstId(firstId), m_pMenu(menu), m_nPosition(short(position)), m_pWindow(window), m_pSettings(settings)
{
    IniGetString(SettingsFile(), m_strListFolder, "PATH", "TMP", "");
    if (m_strListFolder.IsEmpty()) IniGetString(SettingsFile(), m_strListFolder, "PATH", "AFFAIRE", "");
    BuildMenu();
}

CToolsMenu::~CToolsMenu()
{
    for (int i = 0; i < m_arrMadeFiles.GetSize(); ++i) ::DeleteFile(m_arrMadeFiles[i]);
}

CString CToolsMenu::SettingsFile() const
{
    return m_pSettings != nullptr ? m_pSettings->GetIniFile() : CString();
}

void CToolsMenu::BuildMenu()
{
    m_arrNames.RemoveAll();
    m_arrCommands.RemoveAll();
    m_arrArguments.RemoveAll();
    const CString file = SettingsFile();
    CString countText;
    IniGetString(file, countText, kToolsMenuSection, "NBOUTILS", "0");
    // Only the first 50 have command ids of their own.
    const int count = std::min(std::max(atoi(countText), 0), kMaxTools);
    for (int i = 1; i <= count; ++i) {
        CString key, name, command, arguments;
        key.Format("NOM%d", i);
        IniGetString(file, name, kToolsMenuSection, key, "");
        name = WithoutText(name, "\"");
        key.Format("COMMANDE%d", i);
        IniGetString(file, command, kToolsMenuSection, key, "");
        key.Format("ARG%d", i);
        IniGetString(file, arguments, kToolsMenuSection, key, "");
        m_arrNames.Add(name);
        m_arrCommands.Add(command);
        m_arrArguments.Add(arguments);
    }
    CMenu* popup = m_pMenu != nullptr ? m_pMenu->GetSubMenu(m_nPosition) : nullptr;
    if (popup == nullptr) return;
    for (int i = 0; i < m_nAppended; ++i) {
        const int items = popup->GetMenuItemCount();
        if (items <= 0) break;
        popup->RemoveMenu(UINT(items - 1), MF_BYPOSITION);
    }
    m_nAppended = int(m_arrNames.GetSize());
    if (m_nAppended == 0) return;
    ++m_nAppended;
    popup->AppendMenu(MF_SEPARATOR);
    const CString separator = LoadNavigatorString(IDS_NAV_TOOL_SEPARATOR);
    for (int i = 0; i < m_arrNames.GetSize(); ++i) {
        if (m_arrNames[i] == separator) popup->AppendMenu(MF_SEPARATOR);
        else popup->AppendMenu(MF_STRING, m_nFirstId + UINT(i), m_arrNames[i]);
    }
}

UINT CToolsMenu::AddExtraTool(LPCSTR command, LPCSTR arguments)
{
    m_arrExtraCommands.Add(command != nullptr ? command : "");
    m_arrExtraArguments.Add(arguments != nullptr ? arguments : "");
    return m_nFirstId + kExtraOffset + UINT(m_arrExtraCommands.GetSize() - 1);
}

void CToolsMenu::EditTools()
{
    CToolsDialog dialog(m_pWindow);
    dialog.SetSettingsFile(SettingsFile());
    dialog.DoModal();
    BuildMenu();
}

bool CToolsMenu::FindMacro(std::vector<CString>& arguments, LPCSTR macro, size_t& argument, int& at)
{
    for (size_t i = 0; i < arguments.size(); ++i) {
        at = UpperCopy(arguments[i]).Find(macro);
        if (at < 0) continue;
        argument = i;
        return true;
    }
    return false;
}

CString CToolsMenu::ReserveListFiles(LPCSTR extension)
{
    for (unsigned number = m_nNextNumber; number <= kMaxListNumber; ++number) {
        const CString text = ListFileName(m_strListFolder, WORD(number), "txt");
        const CString binary = ListFileName(m_strListFolder, WORD(number), "bin");
        if (Exists(text) || Exists(binary)) continue;
        if (!CreateExclusively(text)) continue;
        if (!CreateExclusively(binary)) {
            ::DeleteFile(text);
            continue;
        }
        m_arrMadeFiles.Add(text);
        m_arrMadeFiles.Add(binary);
        m_nNextNumber = WORD(std::min<unsigned>(number + 1, kMaxListNumber));
        return CString(extension) == "txt" ? text : binary;
    }
    return CString();
}

CResult* CToolsMenu::CurrentResult() const
{
    CListResult* results = m_pSettings != nullptr ? m_pSettings->GetListResult() : nullptr;
    if (results == nullptr || m_pResultGrid == nullptr) return nullptr;
    const int index = m_pResultGrid->GetCurrentRow() - 1;
    return index >= 0 && index < results->GetCount() ? results->GetAt(index) : nullptr;
}

BOOL CToolsMenu::RunTool(UINT id)
{
    if (id < m_nFirstId || id > m_nFirstId + kLastOffset) return FALSE;
    const int index = int(id - m_nFirstId);
    CString command, argumentText;
    if (index < kExtraOffset) {
        if (index >= m_arrCommands.GetSize()) return FALSE;
        command = m_arrCommands[index];
        argumentText = m_arrArguments[index];
    } else {
        if (index - kExtraOffset >= m_arrExtraCommands.GetSize()) return FALSE;
        command = m_arrExtraCommands[index - kExtraOffset];
        argumentText = m_arrExtraArguments[index - kExtraOffset];
    }
    std::vector<CString> arguments;
    for (const std::string& argument : win32SplitArguments(LPCSTR(argumentText))) arguments.emplace_back(argument.c_str());

    CListResult* results = m_pSettings != nullptr ? m_pSettings->GetListResult() : nullptr;
    size_t argument = 0;
    int at = 0;
    auto replace = [&](const CString& value) {
        CString& text = arguments[argument];
        text = text.Left(at) + value + text.Mid(at + 2);
    };
    if (FindMacro(arguments, "$L", argument, at)) {
        const CString path = ReserveListFiles("txt");
        const bool written = !path.IsEmpty() && m_pResultGrid != nullptr && m_pResultGrid->ExportText(path) == 1;
        replace(written ? path : CString());
    }
    if (FindMacro(arguments, "$B", argument, at)) {
        const CString path = ReserveListFiles("bin");
        const bool written = !path.IsEmpty() && results != nullptr && results->SaveResFile(path) != -1;
        replace(written ? path : CString());
    }
    for (const char* macro : {"$R", "$Q"}) {
        if (!FindMacro(arguments, macro, argument, at)) continue;
        if (results == nullptr || results->GetCount() == 0) {
            replace(CString());
            continue;
        }
        CResult* result = CurrentResult();
        if (result == nullptr) return FALSE;
        const CatxRefEntry* line = result->GetRequete() != nullptr ? result->GetRequete()->GetPartModel(0) : nullptr;
        CString value;
        // The part number comes from a result file: its field need not hold a zero.
        if (macro[1] == 'R') value = line != nullptr ? FieldText(line->code, sizeof line->code) : CString();
        else value.Format("%d", line != nullptr ? int(line->globalQuantity) : 0);
        replace(value);
    }

    StartWaitCursor wait;
    CString pdfFolder;
    IniGetString(SettingsFile(), pdfFolder, "PATH", "PDF", "");
    std::vector<ProgramArgument> vector;
    for (const CString& text : arguments) {
        const bool sheet = UpperCopy(text).Find(".PDF") >= 0;
        vector.push_back({sheet ? pdfFolder + text : text, false});
    }
    if (command.IsEmpty()) return FALSE;
    UINT answer = 0;
    if (IsProgramCommand(command)) {
        if (FindProgramWindow(command) != nullptr) return TRUE;
        answer = StartProgram(command, vector);
    } else {
        const CString launcher = FindLauncher(SettingsFile());
        if (!launcher.IsEmpty()) {
            vector.insert(vector.begin(), ProgramArgument{command, true});
            answer = StartProgram(launcher, vector);
        } else {
            CString description;
            answer = StartDocumentFile(SettingsFile(), command, description);
        }
    }
    return answer >= 32 ? TRUE : FALSE;
}

} // namespace cnavi

namespace cnavi {
namespace {

ToolsMenu* CreateWindowToolsMenu(const ToolsMenuCall& call)
{
    return new CToolsMenu(call.firstId, call.settings, call.menu, call.position, call.window);
}

// Fills the table while the library is loaded.
struct Registration {
    Registration() { RegisteredOutputServices().createToolsMenu = &CreateWindowToolsMenu; }
    ~Registration() { RegisteredOutputServices().createToolsMenu = nullptr; }
} registration;

} // namespace
} // namespace cnavi
