// What an activated entry of the main view does: a folder node opens in the hierarchy view,
// a standard table opens its window, a model becomes a result, and a document, film, guide
// or table opens (program starts go through the launcher, command 1025).
#include "cnavi/main_view.h"

#include "cnavi/config/dpm_runner.h"
#include "cnavi/config/gest_result.h"
#include "cnavi/configur.h"
#include "cnavi/consult_catx.h"
#include "cnavi/cross_ref_dialog.h"
#include "cnavi/hier_view.h"
#include "cnavi/list_favoris.h"
#include "cnavi/list_pm3_hier.h"
#include "cnavi/list_result.h"
#include "cnavi/mm_base.h"
#include "cnavi/mm_node.h"
#include "cnavi/nav_utils.h"
#include "cnavi/pane_links.h"
#include "cnavi/ref_search_dialogs.h"
#include "cnavi/result.h"
#include "navdata/std_query_dialog.h"

#include <widgetry/grid_wnd.h>

namespace cnavi {

namespace {

constexpr UINT kActivationCmdRunCommand = 1025;
// Bit 0 of a node's status word: a model the market hides is refused.
constexpr WORD kRefusedStatus = CMMNode::kHiddenModel;
constexpr char kPageMark = char(0xA7);
constexpr char kLabelEnd = char(0xA4);
// Bit of the settings' option word of a modeless navigator.
constexpr WORD kModelessFlag = 4;

// The text before the first `mark` (all of it without one).
CString before(const CString& text, char mark)
{
    const int at = text.Find(mark);
    return at >= 0 ? text.Left(at) : text;
}

} // namespace

CString CMainView::SettingsFolder(LPCSTR key) const
{
    return ReadSetting("PATH", key, "");
}

LRESULT CMainView::OnCellChange(WPARAM gridId, LPARAM cellParam)
{
    const auto* cell = reinterpret_cast<const GRIDCELLMSG*>(cellParam);
    if (cell == nullptr) return 0;
    if (gridId == kIconGridId || gridId == kListGridId) {
        CWnd& grid = gridId == kIconGridId ? static_cast<CWnd&>(m_gridIcons) : m_gridList;
        if (grid.GetSafeHwnd() == nullptr || !grid.IsWindowVisible()) return 1;
        const int index = NodeIndexOfCell(UINT(gridId), cell->wRow, cell->wCol);
        m_pCurrentNode = NodeAt(index);
        if (m_pCurrentNode != nullptr) ActivateEntry(*m_pCurrentNode, index);
        return 0;
    }
    if (gridId == kResultGridId) {
        ModifyResult();
    } else if (gridId == kReferenceGridId) {
        ActivateReferenceRow(int(cell->wRow) - 1);
    }
    return 0;
}

void CMainView::ActivateEntry(CMMNode& node, int index)
{
    CString table, label, heading;
    if (!node.HasModel()) {
        OpenFolderNode(node);
    } else if (node.GetStandardTable(table, label)) {
        OpenStdTable(table);
    } else if (!node.GetHeadingText(heading)) {
        CListResult* results = m_pSettings != nullptr ? m_pSettings->GetListResult() : nullptr;
        const int before = results != nullptr ? results->GetCount() : 0;
        const int code = ActivateNode(&node, index, -1);
        // The cross-reference dialog may end without adding anything: only a changed result
        // list makes its run a choice.
        const bool chose = code == kCrossRefRan ? results != nullptr && results->GetCount() != before : code != 0;
        if (chose) AfterChoice(node);
    } else {
        CString modelCode;
        node.GetModelCode(modelCode);
        node.GetLabel(label);
        CRefMMDialog dialog(heading, m_pSettings, this);
        dialog.SetTitle(label);
        dialog.SetCatalogueCode(modelCode);
        dialog.SetListResult(m_pSettings != nullptr ? m_pSettings->GetListResult() : nullptr);
        if (m_pSettings != nullptr)
            dialog.SetFlags(DWORD(m_pSettings->IsQuotation()), DWORD(m_pSettings->IsVisuEan()),
                            DWORD(m_pSettings->IsRefUtl()));
        dialog.DoModal();
    }
}

void CMainView::AfterChoice(CMMNode& node)
{
    CHierView* hier = HierView();
    CMMBase* base = hier != nullptr ? hier->GetCurrentBase() : nullptr;
    if (hier != nullptr && base != nullptr) {
        hier->GetFavouritesList().AddLastChoice(base->GetAccessKey(node.GetNodeNumber(), TRUE));
        hier->UpdateFavouriteMode();
    }
    EndOrSendChoice();
}

void CMainView::EndOrSendChoice()
{
    if (m_pSettings == nullptr) return;
    INavigatorWindowLink* link = WindowLinkOf(this);
    if (m_pSettings->IsConfigureMode()) {
        m_pSettings->SetEndCode(0);
        if (link != nullptr) link->Exit();
    }
    if ((m_pSettings->GetFlags() & kModelessFlag) != 0 && link != nullptr) link->SendResultToClient(-1);
}

void CMainView::OnCopyPath()
{
    CopyTextToClipboard(GetNodePath(FALSE));
}

void CMainView::OpenFolderNode(CMMNode& node)
{
    CHierView* hier = HierView();
    if (hier == nullptr) return;
    const WORD type = node.GetType();
    DWORD mode = m_dwMode;
    if (node.GetNodeNumber() == 1 && type > 99) mode = m_dwMode;
    else if (type >= 101 && type <= 104) mode = CHierView::ModeOfEntryType(type);
    // Headings of the search hits and of the favourites (their number names a list line)
    // are selected in the list shown, without a change of mode.
    else if (type == kSearchHeadingType || type == kFavouriteHeadingType) mode = 0;
    hier->GoToNode(node.GetNodeNumber(), mode, 0);
}

int CMainView::ActivateNode(CMMNode* node, int index, int resultIndex)
{
    if (node == nullptr || m_pSettings == nullptr) return 0;
    CString modelCode, file;
    node->GetModelCode(modelCode);
    if ((node->GetFlags() & kRefusedStatus) != 0) {
        ShowMessage(kRefusedNodeText, MB_OK);
        return 0;
    }
    CListResult* results = m_pSettings->GetListResult();
    const CString task = m_pSettings->GetTask();
    const CString scripts = SettingsFolder("GDC_SCRIPT");
    // The catalogue names the guide scripts: a name that leaves the script folder runs nothing.
    if (node->GetLumoraGuide(file)) return NameStaysInFolder(file) ? RunRangeGuide(task, scripts + file) : 0;
    if (node->GetProductGuide(file))
        return results != nullptr && NameStaysInFolder(file)
                   ? RunDPMProductAssistant(GetSafeHwnd(), scripts + file, *results, *m_pSettings)
                   : 0;
    if (node->GetAssistantGuide(file))
        return results != nullptr && NameStaysInFolder(file)
                   ? RunDPMAssistant(GetSafeHwnd(), scripts + file, *results, *m_pSettings)
                   : 0;
    CString crossRefText;
    if (node->GetCrossRef(crossRefText, file)) {
        if (!NameStaysInFolder(file)) return 0;
        CString label;
        node->GetLabel(label);
        CCrossRefDialog dialog(m_pSettings, this);
        dialog.SetSubFolder(crossRefText);
        dialog.SetTitle(label);
        dialog.SetGuideFile(scripts + file);
        dialog.DoModal();
        return kCrossRefRan;
    }
    if (m_pBuilder != nullptr)
        if (CResult* result = m_pBuilder->CreateFromNode(*node)) return ChooseModel(*node, result, index, resultIndex);
    if (modelCode.Find('*') < 0) {
        if (node->IsType5()) OpenSingleDataSheet(*node);
        return 0;
    }
    return OpenLinkedFile(*node);
}

int CMainView::ChooseModel(CMMNode& node, CResult* result, int index, int resultIndex)
{
    StdAttrEntry* attributes = nullptr;
    WORD count = 0;
    if (m_bStdTableInUse && m_pStdTable != nullptr) {
        CString modelCode;
        node.GetModelCode(modelCode);
        CTaskCATX task;
        task.Open(m_pSettings->GetTask(), CTaskCATX::kDatabase, WORD(m_pSettings->GetQtyVisMode()),
                  WORD(m_pSettings->GetCatInterfaceMode()));
        count = m_pStdTable->GetStdAttributes(index, &attributes, modelCode);
        task.Close();
    }
    int changed = 0;
    // The standard-table window and the catalogue give one record layout under two names.
    static_assert(sizeof(StdAttrEntry) == sizeof(CatxStdAttrEntry));
    const int done =
        m_pBuilder->ModifyResult(this, result, changed, reinterpret_cast<CatxStdAttrEntry*>(attributes), count, nullptr);
    free(attributes);
    if (done == 0 || changed == 0) {
        delete result;
        return 0;
    }
    if (!m_pSettings->IsConfigureMode() || m_pSettings->GetUseValidation() != 0)
        return ValidateResult(result, resultIndex, m_pBuilder.get());
    CListResult* results = m_pSettings->GetListResult();
    if (results == nullptr) {
        delete result;
        return 0;
    }
    ReadCatalogueData(*result);
    if (resultIndex >= 0 && resultIndex < results->GetCount()) {
        results->RemoveAt(resultIndex);
        results->InsertAt(result, resultIndex);
    } else {
        results->Add(result);
    }
    return 1;
}

void CMainView::ReadCatalogueData(CResult& result)
{
    CTaskCATX task;
    task.Open(m_pSettings->GetTask(), CTaskCATX::kDatabase, WORD(m_pSettings->GetQtyVisMode()),
              WORD(m_pSettings->GetCatInterfaceMode()));
    result.LoadRefData();
    task.Close();
}

void CMainView::OpenSingleDataSheet(CMMNode& node)
{
    CStringArray labels, files;
    CWordArray types;
    node.GetDocuments(labels, files, types, nullptr, m_strIniFile);
    int found = -1, count = 0;
    for (INT_PTR i = 0; i < files.GetSize(); ++i)
        if (types[i] > 19 && files[i].Find(".PDF") >= 0) {
            found = int(i);
            ++count;
        }
    if (count == 1) OpenPdf(files[found]);
}

int CMainView::OpenLinkedFile(CMMNode& node)
{
    CString file, label;
    node.GetLinkedFile(file, label);
    label = before(label, kLabelEnd);
    CStringArray labels, files;
    CWordArray types;
    node.GetDocuments(labels, files, types, nullptr, m_strIniFile);
    file.MakeUpper();
    if (file.IsEmpty()) {
        if (files.GetSize() == 0) return 0;
        for (INT_PTR i = 0; i < files.GetSize(); ++i)
            if (files[i].Find('&') >= 0) return RunDrawingDialog(node, labels, files, types);
        OpenSingleDataSheet(node);
        return 0;
    }
    if (file.Find(".MOV") >= 0) {
        OpenFilm(file);
    } else if (file.Find("GDCSTD") >= 0) {
        OpenStdTable(StdTableNameOf(file, label));
    } else {
        OpenGuideProgram(file, label);
    }
    return 0;
}

CString CMainView::StdTableNameOf(const CString& file, const CString& label)
{
    CString name = "DIS_DJECO";
    if (file.Find('$') >= 0) {
        name = file.Mid(file.Find('$') + 1);
    } else if (label.Find('[') >= 0) {
        const int open = label.Find('[');
        const int close = label.Find(']', open + 1);
        name = close >= 0 ? label.Mid(open + 1, close - open - 1) : label.Mid(open + 1);
    }
    if (file.Find('@') >= 0) name = file.Mid(file.Find('@') + 1);
    return name;
}

void CMainView::OpenFilm(const CString& file)
{
    if (!NameStaysInFolder(file)) return;
    ProgramLaunch launch;
    launch.program = ReadSetting("READERS", "MOV", "");
    launch.arguments.push_back({SettingsFolder("MOV") + file, true});
    if (CWnd* running = FindProgramWindow(launch.program)) running->SendMessage(WM_CLOSE, 0, 0);
    LaunchLater(std::move(launch));
}

void CMainView::OpenGuideProgram(const CString& file, const CString& label)
{
    if (!NameStaysInFolder(file)) return;
    const CString program = SettingsFolder("GUIDE") + file;
    if (CWnd* running = FindProgramWindow(program)) {
        running->ShowWindow(SW_RESTORE);
        running->SetActiveWindow();
        running->SetFocus();
        return;
    }
    ProgramLaunch launch;
    // The navigator's current folder stays as it is: the guide gets its files by their paths.
    launch.program = program;
    if (program.Find("DETECTI") >= 0) {
        const CString resultSetting = ReadSetting("PARAM", "RESULT", "GUIDE.RES");
        const CString resultFile =
            resultSetting.Find('\\') >= 0 ? resultSetting.Left(resultSetting.ReverseFind('\\')) + "\\GUIDE.RES" : CString("GUIDE.RES");
        CString handle;
        handle.Format("%d", int(reinterpret_cast<INT_PTR>(GetSafeHwnd())));
        launch.arguments.push_back({resultFile, true});
        launch.arguments.push_back({handle, false});
    } else {
        launch.arguments.push_back({label, false});
    }
    LaunchLater(std::move(launch));
}

void CMainView::OpenPdf(LPCSTR documentText)
{
    CWaitCursor wait;
    CString text = documentText != nullptr ? documentText : "";
    const int dash = text.Find('-');
    if (dash >= 0) text.SetAt(dash, '_');
    text = before(text, kLabelEnd);
    ProgramLaunch launch;
    const int page = text.Find(kPageMark);
    if (page < 0) {
        if (!NameStaysInFolder(text)) return;
        launch.program = ReadSetting("READERS", "PDF", "ACROREAD.EXE");
        launch.arguments.push_back({SettingsFolder("PDF") + text, true});
    } else {
        CString pageText = text.Mid(page + 1);
        if (pageText.Find(".PDF") >= 0) pageText = pageText.Left(pageText.Find(".PDF"));
        const CString name = text.Left(page) + ".PDF";
        if (!NameStaysInFolder(name)) return;
        CString path = SettingsFolder("PDF") + name;
        CString reader = ReadSetting("READERS", "DIRECT_PDF", "ACROPEN.EXE");
        path.MakeLower();
        reader.MakeLower();
        launch.program = reader;
        launch.arguments = {{"-F", false}, {path, true}, {"-P", false}, {pageText, false}};
    }
    LaunchLater(std::move(launch));
}

void CMainView::LaunchLater(ProgramLaunch launch)
{
    m_pendingLaunch = std::move(launch);
    PostMessage(WM_COMMAND, kActivationCmdRunCommand, 0);
}

void CMainView::OnRunCommand()
{
    if (m_pendingLaunch.IsEmpty()) return;
    CWaitCursor wait;
    const ProgramLaunch launch = std::move(m_pendingLaunch);
    m_pendingLaunch = ProgramLaunch();
    if (launch.Start() < 32) ReportFailedStart(launch.Describe());
}

void CMainView::OpenStdTable(LPCSTR tableName)
{
    const CString name = tableName != nullptr ? tableName : "";
    if (name.IsEmpty() || ReadSetting(name, "PATH", "").IsEmpty()) return;
    m_bStdTableInUse = TRUE;
    if (m_pStdTable != nullptr && m_pStdTable->GetTableName() != name) {
        if (m_pStdTable->GetSafeHwnd() != nullptr) m_pStdTable->DestroyWindow();
        delete m_pStdTable;
        m_pStdTable = nullptr;
    }
    if (m_pStdTable == nullptr) m_pStdTable = new CStdQueryDialog(m_strIniFile, name, m_pCurrentBase, this);
    if (m_pStdTable->GetSafeHwnd() != nullptr) m_pStdTable->ShowWindow(SW_SHOW);
}

int CMainView::FindNodeInBases(LPCSTR code, CString& modelCode)
{
    CObArray* bases = m_pSettings != nullptr ? m_pSettings->GetBases() : nullptr;
    for (INT_PTR i = 0; bases != nullptr && i < bases->GetSize(); ++i) {
        CMMNode node(static_cast<CMMBase*>(bases->GetAt(i))->GetHandle(), code);
        if (!node.IsValid()) continue;
        if (node.GetNodeNumber() == 0) return -1;
        node.GetModelCode(modelCode);
        return int(i);
    }
    return -1;
}

} // namespace cnavi
