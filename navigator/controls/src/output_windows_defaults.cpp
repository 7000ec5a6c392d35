// The least stand-ins of the output windows, used while no output library registered its
// own: the result grid is a list box with a line per result, the part-number grid a list
// box with a product code's contents that finds nothing, the tools menu holds no tool and
// the dialogs answer Cancel.
#include "cnavi/output_services.h"

#include "cnavi/configur.h"
#include "cnavi/list_result.h"

namespace cnavi {
namespace {

constexpr DWORD kListStyle = WS_CHILD | WS_VSCROLL | WS_BORDER | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;

CRect ClientOf(CWnd* parent)
{
    CRect rect(0, 0, 0, 0);
    if (parent != nullptr && parent->GetSafeHwnd() != nullptr) parent->GetClientRect(&rect);
    return rect;
}

// The list box's selected line as a grid row (row 0 is the title row of a real grid).
int RowOf(const CListBox& box)
{
    if (box.GetSafeHwnd() == nullptr) return -1;
    return box.GetCurSel() + 1;
}

class ResultLineList : public ResultGrid {
public:
    BOOL Create(CConfigur* settings, CWnd* parent, UINT id, BOOL, BOOL, ResultGridHost* host) override
    {
        settings_ = settings;
        host_ = host;
        return box_.Create(kListStyle, ClientOf(parent), parent, id);
    }
    CWnd* GetWnd() override { return box_.GetSafeHwnd() != nullptr ? &box_ : nullptr; }
    void Remplir() override
    {
        if (box_.GetSafeHwnd() == nullptr) return;
        box_.ResetContent();
        lines_ = 0;
        if (CListResult* results = Results()) {
            for (int i = 0; i < results->GetCount(); ++i) box_.AddString(LineOf(*results->GetAt(i)));
            lines_ = results->GetCount();
        }
        shownExpanded_ = expanded_;
        if (host_ != nullptr) host_->ResetResultCommands();
    }
    BOOL IsUpToDate(BOOL expanded) const override
    {
        const CListResult* results = Results();
        return box_.GetSafeHwnd() != nullptr && results != nullptr && lines_ == results->GetCount() &&
               box_.GetCount() == lines_ && (shownExpanded_ != FALSE) == (expanded != FALSE);
    }
    void CopyRows(BOOL) override {}
    void Paste() override {}
    int Print() override { return 0; }
    void SetExpanded(BOOL expanded) override { expanded_ = expanded; }
    BOOL IsExpanded() const override { return expanded_; }
    int ImportText(LPCSTR) override { return 0; }
    int ExportText(LPCSTR) override { return 0; }
    int ExportXml(LPCSTR) override { return 0; }
    int TransformXml(LPCSTR, LPCSTR, LPCSTR) override { return 0; }
    void AddEntryRow() override {}
    void DeleteRows() override {}
    void EditCurrentResult() override
    {
        if (host_ != nullptr) host_->ModifyResult();
    }
    void SetShowEan(BOOL) override {}
    void SetGestResult(CGestResult*) override {}
    void SetRefUtl(CRefUtl*) override {}
    int GetCurrentRow() const override { return RowOf(box_); }

private:
    CListResult* Results() const { return settings_ != nullptr ? settings_->GetListResult() : nullptr; }

    static CString LineOf(const CResult& result)
    {
        CDWordArray quantities;
        CStringArray references, texts;
        result.GetReferences(quantities, references, texts, FALSE);
        CString line;
        if (references.GetSize() > 0 && quantities.GetSize() > 0)
            line.Format("%lu %s", static_cast<unsigned long>(quantities[0]), LPCSTR(references[0]));
        else
            line.Format("%ld", result.GetQuantity());
        return line;
    }

    CListBox box_;
    CConfigur* settings_ = nullptr;
    ResultGridHost* host_ = nullptr;
    BOOL expanded_ = FALSE;
    BOOL shownExpanded_ = FALSE;
    int lines_ = -1;
};

class CodeContentsList : public ReferenceGrid {
public:
    BOOL Create(CConfigur*, BOOL, BOOL, CWnd* parent, UINT id) override
    {
        return box_.Create(kListStyle, ClientOf(parent), parent, id);
    }
    CWnd* GetWnd() override { return box_.GetSafeHwnd() != nullptr ? &box_ : nullptr; }
    WORD Search(LPCSTR, BOOL, BOOL) override
    {
        Show(CStringArray(), CWordArray(), -1);
        return 0;
    }
    void FillFromCode(const CStringArray& labels, const CWordArray& kinds, int brandIndex) override
    {
        Show(labels, kinds, brandIndex);
    }
    CString GetRowCode(int row) const override { return Holds(row) ? labels_[row - 1] : CString(); }
    int GetRowKind(int row) const override
    {
        return Holds(row) && row - 1 < kinds_.GetSize() ? int(kinds_[row - 1]) : ReferenceRowNone;
    }
    int GetRowBrandIndex(int row) const override { return Holds(row) ? brandIndex_ : -1; }
    int GetCurrentRow() const override { return RowOf(box_); }

private:
    bool Holds(int row) const { return row >= 1 && row <= labels_.GetSize(); }

    void Show(const CStringArray& labels, const CWordArray& kinds, int brandIndex)
    {
        labels_.Copy(labels);
        kinds_.Copy(kinds);
        brandIndex_ = brandIndex;
        if (box_.GetSafeHwnd() == nullptr) return;
        box_.ResetContent();
        for (int i = 0; i < labels_.GetSize(); ++i) box_.AddString(labels_[i]);
    }

    CListBox box_;
    CStringArray labels_;
    CWordArray kinds_;
    int brandIndex_ = -1;
};

class EmptyToolsMenu : public ToolsMenu {
public:
    explicit EmptyToolsMenu(const ToolsMenuCall& call) : firstId_(call.firstId), position_(call.position) {}
    // Keeps the ids the real menu gives, so the window's own entries stay apart.
    UINT AddExtraTool(LPCSTR, LPCSTR) override { return firstId_ + 50 + extras_++; }
    BOOL RunTool(UINT) override { return FALSE; }
    void EditTools() override {}
    int GetMenuPosition() const override { return position_; }
    void SetMenuPosition(int position) override { position_ = position; }

private:
    UINT firstId_;
    int position_;
    UINT extras_ = 0;
};

} // namespace

ResultGrid* CreateResultGrid()
{
    if (auto create = RegisteredOutputServices().createResultGrid)
        if (ResultGrid* grid = create()) return grid;
    return new ResultLineList;
}

ReferenceGrid* CreateReferenceGrid()
{
    if (auto create = RegisteredOutputServices().createReferenceGrid)
        if (ReferenceGrid* grid = create()) return grid;
    return new CodeContentsList;
}

ToolsMenu* CreateToolsMenu(const ToolsMenuCall& call)
{
    if (auto create = RegisteredOutputServices().createToolsMenu)
        if (ToolsMenu* menu = create(call)) return menu;
    return new EmptyToolsMenu(call);
}

INT_PTR RunDrawingViewer(const DrawingViewerCall& call)
{
    auto run = RegisteredOutputServices().runDrawingViewer;
    return run != nullptr ? run(call) : IDCANCEL;
}

INT_PTR RunEcadExportDialog(LPCSTR configureText, CConfigur& settings, CWnd* parent, LPCSTR settingsFile)
{
    auto run = RegisteredOutputServices().runEcadExportDialog;
    return run != nullptr ? run(configureText, settings, parent, settingsFile) : IDCANCEL;
}

int RunRangeAssistant(CWnd* window, LPCSTR task, LPCSTR script, CListResult* results, CConfigur& settings)
{
    auto run = RegisteredOutputServices().runRangeAssistant;
    return run != nullptr ? run(window, task, script, results, settings) : 0;
}

} // namespace cnavi
