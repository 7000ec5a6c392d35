// The result grid and the part-number grid as the window's views see them: thin adapters
// over the grid classes, registered in the outputs' services when the library loads.
#include "cnavi/grille_recherche.h"
#include "cnavi/grille_resultat.h"
#include "cnavi/output_services.h"
#include "cnavi/output_windows.h"

namespace cnavi {

namespace {

class ResultGridAdapter : public ResultGrid {
public:
    BOOL Create(CConfigur* settings, CWnd* parent, UINT id, BOOL userReferences, BOOL delays,
                ResultGridHost* host) override
    {
        m_grid.SetHost(host);
        return m_grid.Create(settings, parent, id, userReferences, delays);
    }
    CWnd* GetWnd() override { return m_grid.GetSafeHwnd() != nullptr ? &m_grid : nullptr; }
    void Remplir() override { m_grid.Remplir(); }
    BOOL IsUpToDate(BOOL expanded) const override { return m_grid.IsUpToDate(expanded); }
    void CopyRows(BOOL keep) override { m_grid.CopyRows(keep); }
    void Paste() override { m_grid.Paste(); }
    int Print() override { return m_grid.Print(); }
    void SetExpanded(BOOL expanded) override { m_grid.SetExpanded(expanded); }
    BOOL IsExpanded() const override { return m_grid.IsExpanded(); }
    int ImportText(LPCSTR path) override { return m_grid.ImportText(path); }
    int ExportText(LPCSTR path) override { return m_grid.ExportText(path); }
    int ExportXml(LPCSTR path) override { return m_grid.ExportXml(path); }
    int TransformXml(LPCSTR xmlPath, LPCSTR styleSheetPath, LPCSTR outputPath) override
    {
        return m_grid.TransformXml(xmlPath, styleSheetPath, outputPath);
    }
    void AddEntryRow() override { m_grid.AddEntryRow(); }
    void DeleteRows() override { m_grid.DeleteRows(); }
    void EditCurrentResult() override { m_grid.EditCurrentResult(); }
    void SetShowEan(BOOL ean) override { m_grid.SetShowEan(ean); }
    void SetGestResult(CGestResult* builder) override { m_grid.SetGestResult(builder); }
    void SetRefUtl(CRefUtl* table) override { m_grid.SetRefUtl(table); }
    int GetCurrentRow() const override
    {
        if (m_grid.GetSafeHwnd() == nullptr) return -1;
        const DWORD current = m_grid.GetCurrentCell();
        return current == DWORD(-1) ? 0 : int(LOWORD(current));
    }

private:
    mutable CGrilleResultat m_grid;
};

class ReferenceGridAdapter : public ReferenceGrid {
public:
    BOOL Create(CConfigur* settings, BOOL prices, BOOL delays, CWnd* parent, UINT id) override
    {
        return m_grid.Create(settings, prices, delays, parent, id);
    }
    void SetHost(ResultGridHost* host) override { m_grid.SetHost(host); }
    CWnd* GetWnd() override { return m_grid.GetSafeHwnd() != nullptr ? &m_grid : nullptr; }
    WORD Search(LPCSTR text, BOOL ean, BOOL available) override { return WORD(m_grid.Search(text, ean, available)); }
    void FillFromCode(const CStringArray& labels, const CWordArray& kinds, int brandIndex) override
    {
        m_grid.Fill(&labels, &kinds, brandIndex, 0);
    }
    CString GetRowCode(int row) const override { return m_grid.GetCode(row); }
    int GetRowKind(int row) const override
    {
        return m_grid.GetFlags(row) & (CGrilleRecherche::kPartNumberRow | CGrilleRecherche::kHeadingRow);
    }
    int GetRowBrandIndex(int row) const override
    {
        return row >= 1 && row <= m_grid.GetCount() ? m_grid.GetBrandIndex() : -1;
    }
    int GetCurrentRow() const override
    {
        if (m_grid.GetSafeHwnd() == nullptr) return -1;
        const DWORD current = m_grid.GetCurrentCell();
        return current == DWORD(-1) ? 0 : int(LOWORD(current));
    }

private:
    mutable CGrilleRecherche m_grid;
};

ResultGrid* createResultGrid() { return new ResultGridAdapter; }
ReferenceGrid* createReferenceGrid() { return new ReferenceGridAdapter; }

__attribute__((constructor)) void registerResultGrids()
{
    RegisteredOutputServices().createResultGrid = createResultGrid;
    RegisteredOutputServices().createReferenceGrid = createReferenceGrid;
}

__attribute__((destructor)) void unregisterResultGrids()
{
    RegisteredOutputServices().createResultGrid = nullptr;
    RegisteredOutputServices().createReferenceGrid = nullptr;
}

} // namespace

} // namespace cnavi
