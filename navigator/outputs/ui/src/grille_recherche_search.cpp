// The part-number list's contents: a search through the brand catalogues (by prefix or by
// EAN code), a list handed over by the hierarchy view, and the rows built from them.
#include "cnavi/grille_recherche.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "cnavi/configur.h"
#include "cnavi/consult_catx.h"
#include "cnavi/mm_base.h"
#include "cnavi/mm_node.h"
#include "cnavi/nav_utils.h"
#include "cnavi/output_windows.h"
#include "cnavi/program_start.h"
#include "cnavi/result_catalogue.h"
#include "cnavi/result_prices.h"
#include "navres_resultgrid_ids.h"

namespace cnavi {

// One search's answers: the catalogue records, the EAN code of each (EAN searches), how many
// the catalogue counted, and the brand that answered.
struct CGrilleRecherche::Found {
    std::vector<CatxRefSearchRecord> records;
    std::vector<CString> eans;
    int counted = 0;
    int brand = -1;
};

int CGrilleRecherche::searchCatalogue(const CString& pattern, BOOL ean, Found& found)
{
    const CStringArray& brands = GetSettings()->GetBrandCodes();
    found.records.assign(size_t(kMaxRows), CatxRefSearchRecord{});
    for (int i = 0; i < brands.GetSize(); ++i) {
        if (!ean) {
            WORD count = 0;
            if (FindBrandReferences(brands[i], pattern, "*", "0", WORD(kMaxRows), &count, found.records.data()) != 0 ||
                count == 0)
                continue;
            found.counted = count;
            found.brand = i;
            break;
        }
        CString eanPattern = GetSettings()->GetDebEan(i) + pattern;
        eanPattern = eanPattern.Left(eanPattern.GetLength() - 1);
        std::vector<CatxSearchResultRecord> matches(static_cast<size_t>(kMaxRows));
        WORD count = 0;
        if (CatalogueCalls().searchRefData(brands[i], kTradeBase, WORD(kEanData), 9, 8, LPCSTR(eanPattern), 1,
                                           WORD(kMaxRows), matches.data(), &count) != 0 ||
            count == 0)
            continue;
        found.counted = count;
        found.brand = i;
        const int kept = std::min<int>(count, kMaxRows);
        for (int k = 0; k < kept; ++k) {
            const CString reference = FieldText(matches[size_t(k)].reference, sizeof matches[size_t(k)].reference);
            char code[64] = {};
            CatalogueCalls().getRefOneData(brands[i], kTradeBase, brands[i], reference, kEanData, code);
            found.eans.push_back(FieldText(code, sizeof code));
            WORD one = 0;
            CatxRefSearchRecord& record = found.records[size_t(k)];
            if (FindBrandReferences(brands[i], reference, "", "0", 1, &one, &record) != 0 || one == 0) {
                std::memset(&record, 0, sizeof record);
                PutField(record.reference, sizeof record.reference, reference);
            }
        }
        break;
    }
    return found.counted;
}

bool CGrilleRecherche::isAvailable(const CString& brand, const CString& partNumber)
{
    CStringArray catalogues;
    BrandCatalogues(brand, catalogues);
    CObArray& bases = *GetSettings()->GetBases();
    for (int c = 0; c < catalogues.GetSize(); ++c) {
        const CString& code = catalogues[c];
        CatxRefCheckRecord check{};
        PutField(check.reference, sizeof check.reference, partNumber);
        if (CatalogueCalls().modRefRes(code, "0", 1, &check) != 0 || check.state != 0) continue;
        for (int b = 0; b < bases.GetSize(); ++b) {
            CMMNode node(static_cast<CMMBase*>(bases[b])->GetHandle(), code, check.model);
            if (node.IsValid()) return true;
        }
    }
    return false;
}

void CGrilleRecherche::readTradeData(const CString& brand, const CString& partNumber, CString& price, CString& delay)
{
    DWORD hundredths = 0;
    char text[256] = {};
    price.Empty();
    delay.Empty();
    if (CatalogueCalls().getRefTwoData(brand, kTradeBase, brand, partNumber, kPriceData, kDelayData, &hundredths,
                                       text) != 0)
        return;
    price = FormatPrice(UnitPrice(hundredths, 1));
    delay = FieldText(text, sizeof text);
}

int CGrilleRecherche::Search(LPCSTR text, BOOL ean, BOOL available)
{
    if (GetSettings() == nullptr || !m_hWnd) return 0;
    CString pattern = text != nullptr ? text : "";
    if (pattern.Find('*') < 0) pattern += "*";
    Clear();
    ShowAllColumns();
    const HCURSOR oldCursor = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
    CTaskCATX task;
    task.Open(GetSettings()->GetTask(), CTaskCATX::kDatabase, WORD(GetSettings()->GetQtyVisMode()),
              WORD(GetSettings()->GetCatInterfaceMode()));
    Found found;
    if (searchCatalogue(pattern, ean, found) == 0) {
        task.Close();
        ::SetCursor(oldCursor);
        return 0;
    }
    m_nBrandIndex = found.brand;
    const CString brand = GetSettings()->GetBrandCodes()[found.brand];
    CString status;
    status.Format("%d", found.counted > kMaxRows ? kMaxRows : found.counted);
    const UINT format = found.counted > kMaxRows ? IDS_NAV_SEARCH_TOO_MANY : IDS_NAV_SEARCH_COUNT;
    CString message = LoadNavigatorString(format);
    const int at = message.Find("%d");
    if (at >= 0) message = message.Left(at) + status + message.Mid(at + 2);
    if (m_pHost != nullptr) m_pHost->SetStatusText(message);
    const int kept = std::min(found.counted, kMaxRows);
    for (int k = 0; k < kept; ++k) {
        const CatxRefSearchRecord& record = found.records[size_t(k)];
        const CString reference = FieldText(record.reference, sizeof record.reference);
        if (available && !isAvailable(brand, reference)) continue;
        CString code = reference;
        if (ean && size_t(k) < found.eans.size()) code += " - " + found.eans[size_t(k)] + " - ";
        CString price, delay;
        if (m_bPriceColumn || m_bDelayColumn) readTradeData(brand, reference, price, delay);
        m_codes.Add(code);
        m_designations.Add(FieldText(record.text, sizeof record.text));
        m_prices.Add(price);
        m_delays.Add(delay);
        m_rowFlags.Add(kPartNumberRow);
    }
    task.Close();
    rebuildRows(0);
    ::SetCursor(oldCursor);
    return GetCount();
}

void CGrilleRecherche::Fill(const CStringArray* texts, const CWordArray* flags, int brandIndex, int row)
{
    if (!m_hWnd) return;
    if (texts == nullptr || flags == nullptr) {
        rebuildRows(row);
        return;
    }
    Clear();
    m_nBrandIndex = brandIndex;
    const CStringArray& brands = GetSettings()->GetBrandCodes();
    const CString brand = brandIndex >= 0 && brandIndex < brands.GetSize() ? brands[brandIndex] : CString();
    const bool tradeData = m_bPriceColumn || m_bDelayColumn || !m_strNew.IsEmpty() || !m_strBold.IsEmpty();
    CTaskCATX task;
    bool taskOpen = false;
    const INT_PTR count = std::min(texts->GetSize(), flags->GetSize());
    for (INT_PTR i = 0; i < count; ++i) {
        WORD rowFlags = (*flags)[i];
        const CString& text = (*texts)[i];
        CString designation, price, delay;
        if (rowFlags & kHeadingRow) {
            ShowCodeOnly();
        } else {
            ShowAllColumns();
            if (!taskOpen) {
                task.Open(GetSettings()->GetTask(), CTaskCATX::kDatabase, WORD(GetSettings()->GetQtyVisMode()),
                          WORD(GetSettings()->GetCatInterfaceMode()));
                taskOpen = true;
            }
            CatxRefSearchRecord record{};
            WORD found = 0;
            if (FindBrandReferences(brand, text, "*", "0", 1, &found, &record) == 0 && found > 0) {
                designation = FieldText(record.text, sizeof record.text);
                // An entry the bases do not confirm is left out (its text and flags alike)
                // when the settings ask for the international check.
                if (GetSettings()->IsInternational() && !isAvailable(brand, text)) continue;
            }
            if (tradeData) readTradeData(brand, text, price, delay);
            markerFlags(delay, rowFlags);
            if (!m_bPriceColumn) price.Empty();
            if (!m_bDelayColumn) delay.Empty();
        }
        m_codes.Add(text);
        m_designations.Add(designation);
        m_prices.Add(price);
        m_delays.Add(delay);
        m_rowFlags.Add(rowFlags);
    }
    if (taskOpen) task.Close();
    rebuildRows(row);
}

void CGrilleRecherche::rebuildRows(int row)
{
    SetRedraw(FALSE);
    SetRowCount(UINT(GetCount()) + 1);
    for (int i = 0; i < GetCount(); ++i) {
        const UINT r = UINT(i + 1);
        SetCellText(r, UINT(m_nColCode + 1), m_codes[i], FALSE);
        SetCellText(r, UINT(m_nColDesignation + 1), m_designations[i], FALSE);
        if (m_bPriceColumn) SetCellText(r, UINT(m_nColPrice + 1), m_prices[i], FALSE);
        if (m_bDelayColumn) SetCellText(r, UINT(m_nColDelay + 1), m_delays[i], FALSE);
    }
    setAlignments();
    if (GetCount() > 0) SetCurrentCell(UINT(row > 0 && row <= GetCount() ? row : 1), 1, FALSE);
    SetRedraw(TRUE);
    Invalidate(TRUE);
}

} // namespace cnavi
