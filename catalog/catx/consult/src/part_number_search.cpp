// The part-number search of the picking dialog: one page of the reference search in the
// grid, forward or backward, from the catalogue or, for a catalogue with chapters, from
// its first chapter checked part number by part number; typing, paging and the search
// field that follows the grid.
#include "consult/part_number_dlg.h"

#include <blobex/blobex.h>

using namespace catx::consult;

namespace {

enum : UINT { idBegin = 609, idEnd = 610, idNext = 611, idPrev = 612, idSearchField = 1100 };

// A key after every part number: the last page is read backward from it.
constexpr char afterEveryKey[] = "\xAD\xAD\xAD";

CString upper(CString text)
{
    text.MakeUpper();
    return text;
}

bool beginsWith(const CString& text, const CString& start)
{
    return upper(text).Left(start.GetLength()) == upper(start);
}

} // namespace

CString CGetPartNumberDlg::CellText(int row, int col)
{
    CString text;
    if (m_pGrid) m_pGrid->GetCellText(UINT(row), UINT(col), text);
    return text;
}

BOOL CGetPartNumberDlg::FirstRowFilled() { return !CellText(1, 1).IsEmpty(); }
BOOL CGetPartNumberDlg::LastRowFilled() { return m_pGrid && !CellText(m_pGrid->GetRowCount() - 1, 1).IsEmpty(); }

void CGetPartNumberDlg::ClearGrid()
{
    if (!m_pGrid) return;
    const UINT rows = m_pGrid->GetRowCount(), cols = m_pGrid->GetColCount();
    for (UINT row = 1; row < rows; ++row)
        for (UINT col = 1; col < cols; ++col) m_pGrid->SetCellText(row, col, "", FALSE);
    m_pGrid->SetCurrentCell(0, 1, FALSE);
    m_pGrid->Invalidate();
}

short CGetPartNumberDlg::SearchRefs(LPCSTR code, LPCSTR code2, LPCSTR text, WORD before, WORD after,
                                    DWORD continuation)
{
    m_pRefSearch = std::make_unique<CResBlocRefSearch>();
    return BLBX_CstrSearchRef(m_pTask->GetDbaSession(), code, code2, text, m_wSearchMode, before, after, continuation,
                              BLBX_ALLOCATE, m_pRefSearch->GetResultSizePtr(), m_pRefSearch->GetResultPtr());
}

void CGetPartNumberDlg::EndFill()
{
    m_nRowCounter = 0;
    m_pGrid->Invalidate();
    m_pGrid->UpdateWindow();
}

BOOL CGetPartNumberDlg::FillGrid(BOOL bForward, BOOL bExact)
{
    ClearGrid();
    const CString text = m_strSearch;
    if (!m_pTask || !m_pGrid) return FALSE;
    CString chapter;
    if (m_pTask->FindFirstChapter(m_strCatCode, chapter) <= 0) return FALSE;
    return chapter == m_strCatCode ? FillFromCatalogue(text, bForward, bExact)
                                   : FillFromChapter(chapter, text, bForward, bExact);
}

BOOL CGetPartNumberDlg::FillFromCatalogue(const CString& text, BOOL bForward, BOOL bExact)
{
    const int rows = m_pGrid->GetRowCount();
    const WORD before = bForward ? 0 : WORD(rows - 1), after = bForward ? WORD(rows - 1) : 0;
    if (SearchRefs(m_strCatCode, "", text, before, after, 0) < 0) return FALSE;
    BOOL hasExact = FALSE;
    int first = 0, last = 0;
    WORD word = 0;
    m_pRefSearch->GetRange(hasExact, first, last, word);
    int index;
    if (bForward) {
        if (last == 0 && !hasExact) return FALSE;
        m_bAtEnd = last == 0 || (last == 1 && !hasExact);
        index = bExact && hasExact ? 0 : 1;
    } else {
        if (first == 0) return FALSE;
        index = first; // the farthest before the text: rows come out in catalogue order
    }
    m_bNoMatch = FALSE;
    for (int row = 1; row < rows; ++row, ++index) {
        ++m_nRowCounter;
        CString reference, designation;
        WORD flag = 0;
        if (!m_pRefSearch->GetRef(index, reference, designation, flag)) continue;
        if (row == 1 && !m_bPaging && !beginsWith(reference, text)) {
            m_bNoMatch = TRUE;
            m_strSearch = upper(text);
        }
        if (row == 1 && m_nRowCounter == 1) m_strPageKey = upper(text);
        if (row == rows - 1) m_nRowCounter = 0;
        m_pGrid->SetCellText(UINT(row), 1, reference, FALSE);
        m_pGrid->SetCellText(UINT(row), 2, designation, FALSE);
        if (!m_bNoMatch) m_strSearch = reference;
    }
    EndFill();
    return TRUE;
}

BOOL CGetPartNumberDlg::FillFromChapter(const CString& chapter, const CString& text, BOOL bForward, BOOL bExact)
{
    const int rows = m_pGrid->GetRowCount();
    const WORD before = bForward ? 0 : WORD(rows - 1), after = bForward ? WORD(rows - 1) : 0;
    CString passText = text;
    DWORD continuation = 0;
    bool firstEntry = true;
    int row = 1;
    for (bool end = false; row < rows && !end;) {
        if (SearchRefs(m_strCatCode, chapter, passText, before, after, continuation) < 0) return EndFill(), FALSE;
        BOOL hasExact = FALSE;
        int first = 0, last = 0;
        WORD word = 0;
        m_pRefSearch->GetRange(hasExact, first, last, word);
        int index, count;
        if (bForward) {
            index = bExact && hasExact ? 0 : 1;
            count = last + (index == 0 ? 1 : 0);
            bExact = FALSE;
            end = last < after;
        } else {
            index = -1;
            count = -first;
            end = -first < before;
        }
        // Every entry of the block is read once at most: the walk is bounded by its counts.
        int read = 0;
        for (; read < count && read < rows - 1 && row < rows; ++read, index += bForward ? 1 : -1) {
            CString reference, designation;
            WORD flag = 0;
            if (!m_pRefSearch->GetRef(index, reference, designation, flag)) break;
            ++m_nRowCounter;
            if (firstEntry && !m_bPaging && !beginsWith(reference, text)) {
                ClearGrid();
                m_nRowCounter = 0;
                m_strShownRef.Empty();
                EndFill();
                return FALSE;
            }
            if (firstEntry && m_nRowCounter == 1) m_strPageKey = upper(text);
            firstEntry = false;
            passText = reference;
            continuation = flag;
            char key[18] = {};
            strncpy(key, reference, sizeof key - 1);
            const short status = m_pTask->LoadRefInfo(m_strCatCode, chapter, m_wSearchMode, 1, key);
            if (status < 0) return EndFill(), FALSE;
            WORD batch = 0, second = 0;
            CResBlocRefInfo* info = m_pTask->GetRefInfoBloc();
            if (status != 0 || info == nullptr || !info->GetRefs(reference, batch, second, designation)) continue;
            const UINT target = UINT(bForward ? row : rows - row);
            m_pGrid->SetCellText(target, 1, reference, FALSE);
            m_pGrid->SetCellText(target, 2, designation, FALSE);
            m_strSearch = reference;
            ++row;
        }
        m_nRowCounter = 0;
        // A pass that brings no new part number would bring none the next time either.
        if (read == 0) break;
    }
    EndFill();
    return TRUE;
}

void CGetPartNumberDlg::EnablePaging(BOOL bBegin, BOOL bEnd)
{
    for (UINT id : {UINT(idBegin), UINT(idPrev)})
        if (CWnd* button = GetDlgItem(id)) button->EnableWindow(bBegin);
    for (UINT id : {UINT(idNext), UINT(idEnd)})
        if (CWnd* button = GetDlgItem(id)) button->EnableWindow(bEnd);
}

void CGetPartNumberDlg::OnSearch()
{
    UpdateData(TRUE);
    FillGrid(TRUE, TRUE);
    if (m_pGrid) m_pGrid->SetCurrentCell(1, 0, FALSE);
    EnablePaging(TRUE, LastRowFilled());
}

void CGetPartNumberDlg::OnBegin()
{
    m_strSearch.Empty();
    FillGrid(TRUE, FALSE);
    if (m_pGrid) m_pGrid->SetCurrentCell(1, 0, FALSE);
    EnablePaging(FALSE, TRUE);
}

void CGetPartNumberDlg::OnEnd()
{
    m_strSearch = afterEveryKey;
    m_bPaging = TRUE;
    FillGrid(FALSE, FALSE);
    m_bPaging = FALSE;
    if (m_pGrid) m_pGrid->SetCurrentCell(1, 0, FALSE);
    EnablePaging(TRUE, FALSE);
}

void CGetPartNumberDlg::OnPrev()
{
    if (FirstRowFilled()) {
        m_strSearch = CellText(1, 1);
        m_bPaging = TRUE;
        FillGrid(FALSE, FALSE);
        m_bPaging = FALSE;
        if (!FirstRowFilled()) {
            OnBegin();
            return;
        }
    }
    if (m_pGrid) m_pGrid->SetCurrentCell(1, 0, FALSE);
    EnablePaging(FirstRowFilled(), TRUE);
}

void CGetPartNumberDlg::OnNext()
{
    if (LastRowFilled()) {
        m_strSearch = CellText(m_pGrid->GetRowCount() - 1, 1);
        m_bPaging = TRUE;
        FillGrid(TRUE, FALSE);
        m_bPaging = FALSE;
        if (!FirstRowFilled()) {
            OnEnd();
            return;
        }
    }
    if (m_pGrid) m_pGrid->SetCurrentCell(1, 0, FALSE);
    EnablePaging(TRUE, LastRowFilled());
}

void CGetPartNumberDlg::OnChangeSearch()
{
    if (!m_bReady) return;
    UpdateData(TRUE);
    if (!m_strLastTyped.IsEmpty() && m_strLastTyped == m_strSearch) return;
    if (m_strLastTyped.IsEmpty() || !m_bNoMatch) m_strLastTyped = m_strSearch;
    if (m_bDeleting) {
        m_bDeleting = FALSE;
        return;
    }
    if (m_bTyped) {
        m_bTyped = FALSE;
        OnSearch();
        m_editSearch.SetFocus();
    }
}

void CGetPartNumberDlg::ShowSelectedRef(LPCSTR text)
{
    const CString shown(text);
    if (shown.IsEmpty()) return;
    if ((shown != m_strSearch && !m_bNoMatch) || m_bAtEnd) {
        m_editSearch.SetWindowText(shown);
        m_strShownRef = shown;
        m_editSearch.SetSel(m_strPageKey.GetLength(), -1);
    }
    if (m_bNoMatch) m_strShownRef = shown;
}
