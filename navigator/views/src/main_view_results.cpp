// Result editing in the main view: re-opening a chosen result, adding a result for a part
// number, the validation dialog on a new result, and the composed entries of the drawing
// dialog.
#include "cnavi/main_view.h"

#include "cnavi/config/gest_result.h"
#include "cnavi/configur.h"
#include "cnavi/consult_catx.h"
#include "cnavi/hier_view.h"
#include "cnavi/list_favoris.h"
#include "cnavi/list_result.h"
#include "cnavi/mm_base.h"
#include "cnavi/mm_node.h"
#include "cnavi/nav_utils.h"
#include "cnavi/navigator_parts.h"
#include "cnavi/pane_links.h"
#include "cnavi/ref_search_dialogs.h"
#include "cnavi/result.h"
#include "cnavi/tab_valid.h"

#include <catx/catx_maker.h>

#include <cstring>

namespace cnavi {

namespace {

constexpr UINT kComposedDesignation = 509;
constexpr WORD kResultsModelessFlag = 4;

// A fixed text field of a catalogue record, read up to its end at most.
template <size_t N>
CString fieldText(const char (&field)[N])
{
    return CString(field, int(strnlen(field, N)));
}

// The designation of a result's first part line; empty without one.
CString firstPartDesignation(const CResult& result, CString& code)
{
    CRequete* request = result.GetRequest();
    const CatxRefEntry* line = request != nullptr ? request->GetPartModel(0) : nullptr;
    if (line == nullptr) return CString();
    code = fieldText(line->code);
    return fieldText(line->designation);
}

// The candidate codes of the composed entry whose part is `code`: the text between '(' and
// ')' of the first entry whose part (after '&', before '(') equals it, split at ';'.
void candidatesOf(const CStringArray& entries, const CString& code, CStringArray& candidates)
{
    for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
        const CString& entry = entries[i];
        const int amp = entry.Find('&');
        const int open = entry.Find('(', amp + 1);
        const CString part = open >= 0 ? entry.Mid(amp + 1, open - amp - 1) : entry.Mid(amp + 1);
        if (part != code) continue;
        const int close = open >= 0 ? entry.Find(')', open + 1) : -1;
        if (close < 0) return;
        CString list = entry.Mid(open + 1, close - open - 1);
        while (!list.IsEmpty()) {
            const int semicolon = list.Find(';');
            const CString piece = semicolon >= 0 ? list.Left(semicolon) : list;
            if (!piece.IsEmpty()) candidates.Add(piece);
            list = semicolon >= 0 ? list.Mid(semicolon + 1) : CString();
        }
        return;
    }
}

} // namespace

CMMNode* CMainView::FindNodeOfCode(const CString& code) const
{
    CObArray* bases = m_pSettings != nullptr ? m_pSettings->GetBases() : nullptr;
    for (INT_PTR i = 0; bases != nullptr && i < bases->GetSize(); ++i) {
        auto* node = new CMMNode(static_cast<CMMBase*>(bases->GetAt(i))->GetHandle(), LPCSTR(code));
        if (node->IsValid()) return node;
        delete node;
    }
    return nullptr;
}

void CMainView::ModifyResult()
{
    CListResult* results = m_pSettings != nullptr ? m_pSettings->GetListResult() : nullptr;
    const int row = ResultGridCurrentRow() - 1;
    if (results == nullptr || row < 0 || row >= results->GetCount()) return;
    CResult* result = results->GetAt(row);
    CString code;
    if (firstPartDesignation(*result, code) == LoadNavigatorString(kComposedDesignation)) {
        ModifyComposedResult(row, code);
        return;
    }
    int changed = 0;
    if (m_pBuilder == nullptr || m_pBuilder->ModifyResult(this, result, changed, nullptr, 0, nullptr) == 0 || changed == 0)
        return;
    {
        CTaskCATX task;
        task.Open(m_pSettings->GetTask(), CTaskCATX::kDatabase, WORD(m_pSettings->GetQtyVisMode()),
                  WORD(m_pSettings->GetCatInterfaceMode()));
        result->LoadRefData();
        result->GetRefLists().RemoveAll();
        task.Close();
    }
    results->SetModified(TRUE);
    RefillResults();
    SetResultGridCurrentCell(UINT(row + 1), 1);
    GRIDCELLMSG cell{};
    cell.wRow = WORD(row + 1);
    cell.wCol = 1;
    OnSelChange(kResultGridId, LPARAM(&cell));
    if ((m_pSettings->GetFlags() & kResultsModelessFlag) != 0)
        if (INavigatorWindowLink* link = WindowLinkOf(this)) link->SendResultToClient(row);
}

void CMainView::ModifyComposedResult(int row, const CString& code)
{
    CListResult* results = m_pSettings->GetListResult();
    CStringArray candidates;
    candidatesOf(m_arrComposed, code, candidates);
    if (candidates.GetSize() == 1) {
        // A code no base knows activates nothing: the entry stays as it is.
        CMMNode* node = FindNodeOfCode(candidates[0]);
        if (node == nullptr) return;
        const int count = results->GetCount();
        const int code = ActivateNode(node, 0, -1);
        delete node;
        results->SetModified(TRUE);
        // The replacement was appended: the old entry goes.
        if (code == 1 && results->GetCount() > count && row < results->GetCount()) results->RemoveAt(row);
    } else {
        CRefChoiceDialog dialog(m_pSettings, results->GetAt(row), &candidates, this);
        if (dialog.DoModal() == IDOK) {
            if (CMMNode* chosen = dialog.GetChosenNode()) {
                ActivateNode(chosen, 0, row);
            } else if (!dialog.GetChosenReference().IsEmpty()) {
                const CStringArray& brands = m_pSettings->GetBrandCodes();
                const int brand = dialog.GetAnsweringCode();
                if (brand >= 0 && brand < brands.GetSize())
                    AddReference(brands[brand], dialog.GetChosenReference(), 1, FALSE, row);
            }
        }
        results->SetModified(TRUE);
    }
    RefillResults();
}

int CMainView::AddReference(LPCSTR brandCode, LPCSTR partNumber, int kind, BOOL modify, int index)
{
    if (m_pBuilder == nullptr || m_pSettings == nullptr) return 0;
    CString part = partNumber != nullptr ? partNumber : "";
    CString brand = brandCode != nullptr ? brandCode : "";
    CResult* result = m_pBuilder->CreateFromReference(kind, part, brand);
    if (result == nullptr) return 0;
    int done = 0, changed = 0;
    if (modify) {
        done = m_pBuilder->ModifyResult(this, result, changed, nullptr, 0, brand);
    } else {
        ULONG_PTR records = 0;
        DWORD count = 0;
        if (m_pSettings->GetUseStandard() != 0) m_pSettings->GetStdAttr(records, count);
        done = m_pBuilder->UpdateResult(result, reinterpret_cast<CatxStdAttrEntry*>(records), int(count), nullptr);
        changed = done;
    }
    if (done == 0 || changed == 0) {
        delete result;
        return 0;
    }
    const CString modelCode = result->GetModelCode();
    const short modelNumber = result->GetModelNumber();
    if (ValidateResult(result, index, m_pBuilder.get()) != 1) return 0;
    NoteLastChoice(modelCode, modelNumber);
    return 1;
}

void CMainView::NoteLastChoice(const CString& modelCode, short modelNumber)
{
    CHierView* hier = HierView();
    CObArray* bases = m_pSettings->GetBases();
    for (INT_PTR i = 0; hier != nullptr && bases != nullptr && i < bases->GetSize(); ++i) {
        auto* base = static_cast<CMMBase*>(bases->GetAt(i));
        CMMNode node(base->GetHandle(), modelCode, WORD(modelNumber));
        if (!node.IsValid()) continue;
        hier->GetFavouritesList().AddLastChoice(base->GetAccessKey(node.GetNodeNumber(), TRUE));
        hier->UpdateFavouriteMode();
        return;
    }
}

int CMainView::ValidateResult(CResult* result, int index, CGestResult* builder)
{
    if (result == nullptr || m_pSettings == nullptr) return 0;
    CListResult* results = m_pSettings->GetListResult();
    if (results == nullptr) {
        delete result;
        return 0;
    }
    // The panes are painted again with the frame, or they stay blank behind the dialog.
    RepaintWithChildren(GetParentFrame());
    const int before = results->GetCount();
    std::unique_ptr<ResultBuilder> manager(builder != nullptr ? CreateResultBuilder(*m_pSettings) : nullptr);
    INT_PTR answer = IDCANCEL;
    {
        CTabValid dialog(m_pSettings, result, this, BOOL(m_pSettings->IsQuotation()));
        dialog.SetOutputList(results);
        dialog.SetProductTable(&m_prodEnv);
        dialog.SetQtyVisible(m_pSettings->IsQtyVisible());
        if (m_pSettings->IsConfigureMode()) dialog.SetMode(CTabValid::kModeValidation);
        dialog.SetResultManager(manager.get());
        answer = dialog.DoModal();
    }
    const bool appended = results->GetCount() > before;
    if (!appended) delete result;
    if (answer != IDOK || results->GetCount() == 0) return 0;
    // Only what the dialog appended moves to the index; the result standing there goes.
    if (appended && index >= 0 && index < before) {
        CResult* moved = results->GetAt(results->GetCount() - 1);
        results->Extract(results->GetCount() - 1);
        results->RemoveAt(index);
        results->InsertAt(moved, index);
    }
    results->SetModified(TRUE);
    return 1;
}

void CMainView::AddComposedEntry(LPCSTR baseCodes, LPCSTR entryText)
{
    if (m_pSettings == nullptr || m_pBuilder == nullptr) return;
    CListResult* results = m_pSettings->GetListResult();
    if (results == nullptr) return;
    CString entry;
    for (const char* c = entryText != nullptr ? entryText : ""; *c != 0; ++c)
        if (*c != ' ') entry += *c;
    CString modelCode;
    const int open = entry.Find('(');
    if (open >= 0 && entry.Find(')', open + 1) >= 0) {
        CString first = entry.Mid(open + 1, entry.Find(')', open + 1) - open - 1);
        if (first.Find(';') >= 0) first = first.Left(first.Find(';'));
        FindNodeInBases(first, modelCode);
    }
    const CString composed = CString(baseCodes != nullptr ? baseCodes : "") + "&" + entry;
    const CString part = open >= 0 ? entry.Left(open) : entry;
    if (part.Find('*') < 0) {
        CString answering;
        {
            CTaskCATX task;
            task.Open(m_pSettings->GetTask(), CTaskCATX::kDatabase, WORD(m_pSettings->GetQtyVisMode()),
                      WORD(m_pSettings->GetCatInterfaceMode()));
            const CStringArray& brands = m_pSettings->GetBrandCodes();
            for (INT_PTR i = 0; i < brands.GetSize() && answering.IsEmpty(); ++i) {
                WORD found = 0;
                CatxRefSearchRecord record{};
                if (CATX_CstrFindRefRes(brands[i], part, "*", "0", 1, &found, &record) == 0) answering = brands[i];
            }
            task.Close();
        }
        if (!answering.IsEmpty()) {
            CString number = part;
            if (CResult* result = m_pBuilder->CreateFromReference(1, number, answering)) {
                ULONG_PTR records = 0;
                DWORD count = 0;
                if (m_pSettings->GetUseStandard() != 0) m_pSettings->GetStdAttr(records, count);
                if (m_pBuilder->UpdateResult(result, reinterpret_cast<CatxStdAttrEntry*>(records), int(count), nullptr) == 0) {
                    delete result;
                } else {
                    ReadCatalogueData(*result);
                    results->Add(result);
                }
            }
            return;
        }
    }
    m_arrComposed.Add(composed);
    auto* result = new CResultReference(1, part, modelCode);
    if (CRequete* request = result->GetRequest()) {
        const CString designation = LoadNavigatorString(kComposedDesignation);
        for (int i = 0; CatxRefEntry* line = request->GetPartModel(i); ++i)
            if (fieldText(line->code) == part) {
                std::memset(line->designation, 0, sizeof line->designation);
                std::strncpy(line->designation, designation, sizeof line->designation - 1);
            }
    }
    ReadCatalogueData(*result);
    results->Add(result);
}

} // namespace cnavi
