// What the user types into the result grid: a quantity changes a result's quantity (or
// prepares the entry row), a part number makes a new result from the brand catalogues.
#include "cnavi/grille_resultat.h"

#include <cstdlib>

#include "cnavi/config/gest_result.h"
#include "cnavi/configur.h"
#include "cnavi/consult_catx.h"
#include "cnavi/list_result.h"
#include "cnavi/ref_utl.h"
#include "cnavi/result_catalogue.h"
#include "cnavi/output_windows.h"
#include "cnavi/result_prices.h"
#include "navres_resultgrid_ids.h"

namespace cnavi {

namespace {

constexpr UINT kEntryLeft = 0;
constexpr UINT kEntryCentre = 1;
constexpr UINT kEntryRight = 2;
// The typed part number is cut to the catalogue's field.
constexpr int kTypedReferenceLength = 18;
// The kind of the typed row's user-reference cell.
constexpr UINT kUserReferenceKind = 0x40;
// The option bit that has the window record each typed result in the project folder.
constexpr WORD kRecordTypedResults = 0x10;
// Sent to the parent frame once a typed result is in the list.
constexpr UINT kResultTypedMessage = WM_USER + 16;

} // namespace

void CGrilleResultat::openTask(CTaskCATX& task)
{
    if (m_pSettings == nullptr) return;
    task.Open(m_pSettings->GetTask(), CTaskCATX::kDatabase, WORD(m_pSettings->GetQtyVisMode()),
              WORD(m_pSettings->GetCatInterfaceMode()));
}

BOOL CGrilleResultat::OnCellChange(UINT row, UINT col, LPCTSTR text)
{
    if (text != nullptr && row >= 1) {
        if (col == UINT(m_nColQuantity)) changeQuantity(row, text);
        else if (col == UINT(m_nColReference)) changeReference(row, text);
    }
    Invalidate(TRUE);
    UpdateWindow();
    return TRUE;
}

void CGrilleResultat::changeQuantity(UINT row, LPCTSTR text)
{
    const long quantity = std::atol(text);
    if (quantity <= 0) return;
    SetCellType(row, UINT(m_nColQuantity), 2, kEntryRight, nullptr, FALSE);
    SetCellText(row, UINT(m_nColQuantity), text, FALSE);
    CListResult* list = results();
    if (list != nullptr && int(row) <= list->GetCount()) {
        list->GetAt(int(row) - 1)->SetQuantity(quantity);
        Remplir();
    } else {
        SetCurrentCell(row, UINT(m_nColReference), FALSE);
    }
}

bool CGrilleResultat::findTypedReference(const CString& typed, CString& partNumber, CString& brand)
{
    if (m_pBrandCodes == nullptr || m_pSettings == nullptr) return false;
    const CStringArray& brands = *m_pBrandCodes;
    CatxRefSearchRecord record{};
    if (!m_bEan) {
        const int index = FindReferenceInBrands(brands, typed, "", record);
        if (index < 0) return false;
        brand = brands[index];
        partNumber = FieldText(record.reference, sizeof record.reference);
        return true;
    }
    const CStringArray& prefixes = m_pSettings->GetDebEanList();
    for (int i = 0; i < brands.GetSize() && i < prefixes.GetSize(); ++i) {
        const CString& prefix = prefixes[i];
        if (prefix.GetLength() >= typed.GetLength() || typed.Left(prefix.GetLength()) != prefix) continue;
        const CString found = FindReferenceByEan(brands[i], typed);
        if (found.IsEmpty()) return false;
        WORD count = 0;
        if (CatalogueCalls().findRefRes(brands[i], found, "", "0", 1, &count, &record) != 0 || count == 0)
            return false;
        brand = brands[i];
        partNumber = FieldText(record.reference, sizeof record.reference);
        return true;
    }
    return false;
}

void CGrilleResultat::changeReference(UINT row, const CString& typed)
{
    CString text = typed.Left(kTypedReferenceLength);
    text.MakeUpper();
    CListResult* list = results();
    if (list == nullptr) return;
    const bool entryRow = int(row) > list->GetCount();
    if (text.Find('*') >= 0) {
        warn(IDS_NAV_STAR_IN_REFERENCE);
        if (entryRow) SetCellText(row, UINT(m_nColReference), text, FALSE);
        return;
    }
    CString partNumber, brand;
    bool found;
    {
        CTaskCATX task;
        openTask(task);
        found = findTypedReference(text, partNumber, brand);
        task.Close();
    }
    if (!found || m_pGestResult == nullptr) {
        warn(IDS_NAV_UNKNOWN_REFERENCE);
        if (entryRow) SetCellText(row, UINT(m_nColReference), text, FALSE);
        return;
    }
    const long typedQuantity = GetCellLong(row, UINT(m_nColQuantity));
    const long quantity = typedQuantity < 1 ? 1 : typedQuantity;
    CResult* result = m_pGestResult->CreateFromReference(int(quantity), partNumber, brand);
    if (result == nullptr) return;
    m_pGestResult->UpdateResult(result, nullptr, 0, nullptr);
    {
        CTaskCATX task;
        openTask(task);
        result->LoadRefData();
        task.Close();
    }
    const int index = int(row) - 1;
    if (entryRow) {
        list->Add(result);
    } else {
        list->RemoveAt(index);
        list->InsertAt(result, index);
    }
    if (m_pHost != nullptr) {
        if (m_pSettings->GetFlags() & kRecordTypedResults) m_pHost->RecordResult(entryRow ? list->GetCount() - 1 : index);
        m_pHost->UpdateStatusTotals(nullptr);
    }
    fillTypedRow(row, text, *result, quantity, typedQuantity == 0);
    if (CWnd* frame = GetParentFrame() != nullptr ? GetParentFrame() : GetParent())
        frame->SendMessage(kResultTypedMessage, 0, 0);
    SetCurrentCell(row, 0, FALSE);
    if (typedQuantity == 0 && entryRow) AddEntryRow();
}

void CGrilleResultat::fillTypedRow(UINT row, const CString& typed, CResult& result, long quantity,
                                   bool quantityWasEmpty)
{
    if (quantityWasEmpty) SetCellText(row, UINT(m_nColQuantity), "1", FALSE);
    SetCellText(row, UINT(m_nColReference), typed, FALSE);
    const CatxRefEntry* part = result.GetRequete() != nullptr ? result.GetRequete()->GetPartModel(0) : nullptr;
    SetCellText(row, UINT(m_nColDesignation),
                part != nullptr ? FieldText(part->designation, sizeof part->designation) : CString(), FALSE);
    if (m_bUserReferences) {
        CString user;
        if (m_pRefUtl != nullptr) m_pRefUtl->Lookup(typed, user);
        SetCellType(row, UINT(m_nColUserReference), kUserReferenceKind, kEntryLeft, nullptr, FALSE);
        SetCellText(row, UINT(m_nColUserReference), user, FALSE);
    }
    if (m_bDelayPictureColumn) {
        SetCellType(row, UINT(m_nColPicture), 0, kEntryCentre, nullptr, FALSE);
        SetCellText(row, UINT(m_nColPicture), "", FALSE);
    }
    if (m_bPrices) {
        CString unit, total;
        priceTexts(result, 0, quantity, unit, total);
        SetCellText(row, UINT(m_nColUnitPrice), unit, FALSE);
        SetCellText(row, UINT(m_nColUnitPrice + 1), total, FALSE);
    }
    if (m_bDelayTextColumn) {
        CString delay;
        result.GetFirstRefInfo(delay);
        SetCellType(row, UINT(m_nColDelayText), 0, kEntryCentre, nullptr, FALSE);
        SetCellText(row, UINT(m_nColDelayText), delay, FALSE);
    }
}

} // namespace cnavi
