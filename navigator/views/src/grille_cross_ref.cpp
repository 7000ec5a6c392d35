// The cross-reference grid: the table it owns, the rows it shows, the reference of the
// current row and the brand whose catalogue knows the table.
#include "cnavi/grille_cross_ref.h"

#include <catx/catx_maker.h>

#include "cnavi/configur.h"
#include "cnavi/consult_catx.h"

namespace cnavi {

namespace {

// The task the brand lookup opens: quantities shown, plain interface.
constexpr WORD kLookupQuantityVisibility = 1371;
constexpr WORD kLookupInterfaceMode = 1280;
constexpr int kFirstReferenceField = 1;

} // namespace

void SplitCrossRefLine(const CString& line, CStringArray& fields)
{
    fields.RemoveAll();
    const int length = line.GetLength();
    if (length > 0 && line[0] == '\t') fields.Add("");
    int i = 0;
    while (i < length) {
        while (i < length && line[i] == '\t') ++i;
        if (i >= length) break;
        const int start = i;
        while (i < length && line[i] != '\t') ++i;
        fields.Add(line.Mid(start, i - start));
    }
    while (fields.GetSize() < CGrilleCrossRef::kShownFields) fields.Add("");
}

BEGIN_MESSAGE_MAP(CGrilleCrossRef, CDataGridWnd)
    ON_WM_CHAR()
END_MESSAGE_MAP()

CGrilleCrossRef::CGrilleCrossRef() = default;
CGrilleCrossRef::~CGrilleCrossRef() = default;

void CGrilleCrossRef::Remplir(const CStringArray& lines)
{
    if (m_pView != nullptr) m_pView->SetRedraw(FALSE);
    m_arrRefs.RemoveAll();
    const INT_PTR count = lines.GetSize();
    SetRowCount(count > 0 ? UINT(count + 1) : 1U);
    // Rows are two lines of the screen's default font high: field 0's extent, which for a
    // line of text is the font's height, so it is measured once for an empty field and once
    // for any other.
    CDC measure;
    measure.CreateCompatibleDC(nullptr);
    int lineHeight[2] = {-1, -1};
    CStringArray fields;
    for (INT_PTR i = 0; i < count; ++i) {
        const UINT row = UINT(i + 1);
        SplitCrossRefLine(lines[i], fields);
        m_arrRefs.Add(fields[kReferenceField]);
        SetCellType(row, 1, kActionKind, 0, nullptr, TRUE);
        SetCellType(row, 2, kActionKind, 0, nullptr, TRUE);
        SetCellText(row, 1, fields[1] + " ( " + fields[0] + " )\n => " + fields[3] + "\n", TRUE);
        SetCellText(row, 2, fields[2] + "\n => " + fields[4] + "\n", TRUE);
        int& height = lineHeight[fields[0].IsEmpty() ? 0 : 1];
        if (height < 0) height = measure.GetTextExtent(fields[0], fields[0].GetLength()).cy;
        SetRowHeight(row, 2 * height + 2);
    }
    AdjustColumnWidths(-1, -1);
    if (m_pView != nullptr) m_pView->SetRedraw(TRUE);
    if (GetSafeHwnd() != nullptr) {
        Invalidate();
        UpdateWindow();
    }
}

int CGrilleCrossRef::Search(LPCSTR text, CStringArray& lines) { return m_crossRef.FindByPrefix(text, lines); }

int CGrilleCrossRef::ImportFiles(const CStringArray& files) { return m_crossRef.LoadFiles(files); }

BOOL CGrilleCrossRef::HasData() const { return m_crossRef.GetChunkCount() > 0 && m_crossRef.GetChunk(0)->GetSize() > 0; }

int CGrilleCrossRef::LoadData(LPCSTR path)
{
    if (HasData()) return 1;
    // A damaged file reads as a missing one: the table stays empty and is imported again.
    return LoadCrossRef(path, m_crossRef) ? 1 : 0;
}

int CGrilleCrossRef::SaveData(LPCSTR path) { return SaveCrossRef(path, m_crossRef) ? 1 : 0; }

int CGrilleCrossRef::GetSelectedRef(CString& reference)
{
    const DWORD current = GetCurrentCell();
    const INT_PTR row = LOWORD(current);
    if (row == 0 || m_arrRefs.GetSize() == 0 || row > m_arrRefs.GetSize()) return 0;
    const CString& whole = m_arrRefs[row - 1];
    reference.Empty();
    for (int i = 0; i < whole.GetLength(); ++i)
        if (whole[i] != ' ' && whole[i] != '-') reference += whole[i];
    return reference.IsEmpty() ? 0 : 1;
}

int CGrilleCrossRef::FindBrand()
{
    if (m_pSettings == nullptr) return 0;
    CString first, second;
    m_crossRef.GetHeader(first, second);
    const CString references[] = {second, first};  // field 2, then field 1
    static_assert(kReferenceField == 2 && kFirstReferenceField == 1, "the lookup tries field 2 first");
    // A task the process already runs stays in use when this one does not open; without
    // any, the catalogue calls find nothing.
    CTaskCATX task;
    task.Open(m_pSettings->GetTask(), CTaskCATX::kDatabase, kLookupQuantityVisibility, kLookupInterfaceMode);
    const CStringArray& brands = m_pSettings->GetBrandCodes();
    int found = -1;
    for (const CString& reference : references) {
        for (INT_PTR i = 0; i < brands.GetSize() && found < 0; ++i) {
            WORD hits = 0;
            CatxRefSearchRecord record{};
            CATX_CstrFindRefRes(brands[i], reference, "*", "0", 1, &hits, &record);
            if (hits != 0) found = int(i);
        }
        if (found >= 0) break;
    }
    task.Close();
    return found >= 0 ? found : 0;
}

void CGrilleCrossRef::OnSelChange(UINT row, UINT col, DWORD* pFlags, DWORD* pCount, DWORD* pIndex)
{
    CDataGridWnd::OnSelChange(row, col, pFlags, pCount, pIndex);
    if (pFlags != nullptr) *pFlags = kActionKind;
}

void CGrilleCrossRef::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Enter (a double click arrives as Enter too) reports the current cell without text,
    // whether or not the grid has an editor.
    constexpr UINT kEnter = 13;
    if (nChar != kEnter) {
        CDataGridWnd::OnChar(nChar, nRepCnt, nFlags);
        return;
    }
    const DWORD current = GetCurrentCell();
    const UINT row = LOWORD(current), col = HIWORD(current);
    if (current == DWORD(-1) || row == 0 || row >= GetRowCount()) return;
    OnCellChange(row, col, nullptr, -1);
}

} // namespace cnavi
