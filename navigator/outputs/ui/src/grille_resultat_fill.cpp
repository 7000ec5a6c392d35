// The result grid's rows, rebuilt from the session's result list: lines of each result,
// prices and totals, cell kinds and row heights.
#include "cnavi/grille_resultat.h"

#include <charconv>

#include "cnavi/configur.h"
#include "cnavi/list_result.h"
#include "cnavi/ref_utl.h"
#include "cnavi/output_windows.h"
#include "cnavi/result_prices.h"

namespace cnavi {

namespace {

constexpr UINT kFillLeft = 0;
constexpr UINT kFillCentre = 1;
constexpr UINT kFillRight = 2;
// The lines a result shows when the grid is not expanded and it has more.
constexpr int kFoldedLines = 2;
// The part number of an EAN line without a code.
const CString kDash("-");

// Empties a text and keeps its room, so that the next row's text is written in place.
void clearKeepingRoom(CString& text)
{
    if (text.IsEmpty()) return;
    text.GetBuffer(0);
    text.ReleaseBuffer(0);
}

} // namespace

// One refill's texts of a row and the pieces they are made of, kept from row to row: each
// text is written where the row before left its room instead of being allocated again.
struct CGrilleResultat::RowTexts {
    CString quantity, reference, designation, userReference, unitPrice, total, delay;
    CString user, unit, lineTotal;
    CDWordArray quantities;
    CStringArray references, designations;

    void clear()
    {
        for (CString* text : {&quantity, &reference, &designation, &userReference, &unitPrice, &total, &delay})
            clearKeepingRoom(*text);
    }
};

int CGrilleResultat::textLineHeight()
{
    if (m_nLineHeight > 0) return m_nLineHeight;
    // Measured in the memory context's own font, whose line is taller than the grid's: the
    // rows keep room for each line although (height - 3) per line is counted.
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    const CSize size = memory.GetTextExtent("abcdeFGHIJp,", 12);
    m_nLineHeight = size.cy;
    return m_nLineHeight;
}

void CGrilleResultat::priceTexts(CResult& result, int line, long quantity, CString& unit, CString& total) const
{
    LONG price = 0;
    WORD second = 0, priceUnit = 1;
    result.GetRefValues(line, price, second, priceUnit);
    FormatPriceInto(UnitPrice(DWORD(price), priceUnit), unit);
    if (unit == "0.00" && !m_strPriceOnApplication.IsEmpty()) unit = total = m_strPriceOnApplication;
    else FormatPriceInto(LineTotal(quantity, DWORD(price), priceUnit), total);
}

void CGrilleResultat::fillRow(UINT row, CResult& result, int lineHeight, RowTexts& texts)
{
    CDWordArray& quantities = texts.quantities;
    CStringArray& references = texts.references;
    CStringArray& designations = texts.designations;
    result.GetReferences(quantities, references, designations, m_bEan);
    const int count = int(references.GetSize());
    const bool folded = !m_bExpanded && count > kFoldedLines;
    const int shown = folded ? kFoldedLines : count;
    CString delay;
    result.GetFirstRefInfo(delay);

    // Each text grows in place: a refill appends a dozen pieces a line, and a temporary per
    // piece cost more than the cells themselves.
    texts.clear();
    CString &user = texts.user, &unit = texts.unit, &total = texts.lineTotal;
    for (int line = 0; line < shown; ++line) {
        const CString& reference = m_bEan && line == 0 && references[line].IsEmpty() ? kDash : references[line];
        if (line > 0) {
            texts.quantity += "\n+ ";
            for (CString* cell : {&texts.reference, &texts.designation, &texts.userReference, &texts.delay,
                                  &texts.unitPrice, &texts.total})
                *cell += '\n';
        }
        char digits[24];
        const auto written = std::to_chars(digits, digits + sizeof digits - 1, long(quantities[line]));
        *written.ptr = '\0';
        texts.quantity += digits;
        texts.reference += reference;
        texts.designation += designations[line];
        clearKeepingRoom(user);
        if (m_pRefUtl != nullptr) m_pRefUtl->Lookup(reference, user);
        texts.userReference += user;
        texts.delay += delay;
        clearKeepingRoom(unit);
        clearKeepingRoom(total);
        if (m_bPrices && reference != kPlaceholderReference) priceTexts(result, line, long(quantities[line]), unit, total);
        texts.unitPrice += unit;
        texts.total += total;
    }
    int lines = shown;
    if (folded) {
        for (CString* cell : {&texts.quantity, &texts.reference, &texts.designation, &texts.userReference,
                              &texts.unitPrice, &texts.total, &texts.delay})
            *cell += "\n...";
        ++lines;
    }
    setRowCells(row, texts, lines);
    // The layout is made once for all rows, after the last one.
    const int height = (lineHeight - 3) * (lines > 0 ? lines : 1) + 5;
    if (m_pView != nullptr) m_pView->SetRowHeight(row, height, FALSE);
}

void CGrilleResultat::setRowCells(UINT row, const RowTexts& texts, int lines)
{
    auto cell = [&](int column, UINT kind, UINT align, const CString& text) {
        SetCellType(row, UINT(column), kind, align, nullptr, FALSE);
        SetCellText(row, UINT(column), text, FALSE);
    };
    cell(m_nColQuantity, lines == 1 ? 2 : 0, kFillRight, texts.quantity);
    cell(m_nColReference, lines == 1 ? 1 : 0, kFillLeft, texts.reference);
    cell(m_nColDesignation, 0, kFillLeft, texts.designation);
    if (m_bDelayPictureColumn) cell(m_nColPicture, 0, kFillCentre, CString());
    if (m_bUserReferences) cell(m_nColUserReference, 0, kFillLeft, texts.userReference);
    if (m_bPrices) {
        cell(m_nColUnitPrice, 0, kFillRight, texts.unitPrice);
        cell(m_nColUnitPrice + 1, 0, kFillRight, texts.total);
    }
    if (m_bDelayTextColumn) cell(m_nColDelayText, 0, kFillCentre, texts.delay);
}

void CGrilleResultat::Remplir()
{
    if (!m_hWnd) return;
    const HCURSOR oldCursor = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
    SetRedraw(FALSE);
    const DWORD current = GetCurrentCell();
    CListResult* list = results();
    if (list == nullptr) {
        SetRowCount(1);
    } else {
        // Every row is made anew, so no cell keeps a kind or text of the row before; the
        // records are renewed in place, their texts keeping room for the new ones.
        RenewRows(UINT(list->GetCount()) + 1);
        const int lineHeight = textLineHeight();
        RowTexts texts;
        for (int i = 0; i < list->GetCount(); ++i) fillRow(UINT(i + 1), *list->GetAt(i), lineHeight, texts);
        if (m_pView != nullptr) m_pView->RecalcWidthsAndLayout();
        AddEntryRow();
    }
    if (m_pHost != nullptr) m_pHost->ResetResultCommands();
    const UINT row = LOWORD(current), col = HIWORD(current);
    if (current != DWORD(-1) && row < GetRowCount() && col < GetColCount()) SetCurrentCell(row, col, FALSE);
    AdjustColumnWidths(-1, -1);
    SetRedraw(TRUE);
    Invalidate(TRUE);
    ::SetCursor(oldCursor);
}

} // namespace cnavi
