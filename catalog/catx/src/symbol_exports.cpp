// The CATXSYMB_ exports: the symbol state and heritage lists of the task, and the
// queries on symbol bases.
#include "catx/catx_symbol.h"

#include "catx/catx_app.h"
#include "catx/res_bloc_symb.h"
#include "model_access.h"
#include "record_fields.h"
#include "symbol_state.h"
#include "task_prologue.h"

#include <blobex/blobex.h>

#include <array>
#include <cstring>
#include <vector>

using catx::SymbolHeritage;
using catx::SymbolState;

namespace {

// What a catalogue code of the state exports names in the catalogue list.
struct CodeTarget {
    enum Kind { Every, Catalogue, Chapter, Neither } kind = Neither;
    CStringArray owners;  // the catalogues of a chapter
};

void targetOf(const CResBlocCat& list, const CString& code, CodeTarget& target)
{
    target.kind = CodeTarget::Neither;
    target.owners.RemoveAll();
    if (code.IsEmpty()) {
        target.kind = CodeTarget::Every;
        return;
    }
    CString name, path;
    BOOL visible = FALSE, hasAddOn = FALSE, flag = FALSE;
    WORD d1 = 0, d2 = 0, d3 = 0;
    if (list.GetCatInfo(code, name, path, visible, d3, d2, d1, hasAddOn, flag)) {
        target.kind = CodeTarget::Catalogue;
        return;
    }
    list.GetChapCodes(code, target.owners);
    if (target.owners.GetSize() > 0) target.kind = CodeTarget::Chapter;
}

void mainCatalogues(const CResBlocCat& list, CStringArray& codes)
{
    CStringArray names;
    list.GetCatList(codes, names);
}

void chaptersOf(const CResBlocCat& list, const CString& catalogue, CStringArray& chapters)
{
    CStringArray names;
    list.GetChapList(catalogue, chapters, names);
}

// The symbol bases of a catalogue (chapter empty) or of one of its chapters.
void basesOf(const CResBlocCat& list, const CString& catalogue, const CString& chapter, CStringArray& bases)
{
    CStringArray names;
    if (chapter.IsEmpty()) list.GetSymbList(bases, names, catalogue, RESBLOC_BASE_OF_CATALOGUE, "");
    else list.GetSymbList(bases, names, catalogue, RESBLOC_BASE_OF_CHAPTER, chapter);
}

void activate(const CResBlocCat& list, const CodeTarget& target, const CString& code, const CString& base,
              SymbolState& state)
{
    CStringArray catalogues, chapters, bases;
    switch (target.kind) {
    case CodeTarget::Every:
        mainCatalogues(list, catalogues);
        for (INT_PTR m = 0; m < catalogues.GetSize(); ++m) {
            const CString& main = catalogues[m];
            if (!base.IsEmpty()) state.Add(main, main, base);
            else {
                basesOf(list, main, "", bases);
                for (INT_PTR b = 0; b < bases.GetSize(); ++b) state.Add(main, main, bases[b]);
            }
            chaptersOf(list, main, chapters);
            for (INT_PTR h = 0; h < chapters.GetSize(); ++h) {
                if (!base.IsEmpty()) state.Add(main, chapters[h], base);
                else {
                    basesOf(list, main, chapters[h], bases);
                    for (INT_PTR b = 0; b < bases.GetSize(); ++b) state.Add(main, chapters[h], bases[b]);
                }
            }
        }
        break;
    case CodeTarget::Catalogue:
        chaptersOf(list, code, chapters);
        for (INT_PTR h = 0; h < chapters.GetSize(); ++h) {
            if (!base.IsEmpty()) state.Add(code, chapters[h], base);
            else {
                basesOf(list, code, chapters[h], bases);
                for (INT_PTR b = 0; b < bases.GetSize(); ++b) state.Add(code, chapters[h], bases[b]);
            }
        }
        break;
    case CodeTarget::Chapter:
        for (INT_PTR g = 0; g < target.owners.GetSize(); ++g) {
            const CString& owner = target.owners[g];
            if (!base.IsEmpty()) state.Add(owner, code, base);
            else {
                basesOf(list, owner, "", bases);
                for (INT_PTR b = 0; b < bases.GetSize(); ++b) state.Add(owner, owner, bases[b]);
            }
        }
        break;
    case CodeTarget::Neither: break;
    }
}

bool isChapterOf(const CResBlocCat& list, const CString& catalogue, const CString& owner)
{
    CStringArray chapters;
    chaptersOf(list, catalogue, chapters);
    for (INT_PTR h = 0; h < chapters.GetSize(); ++h)
        if (chapters[h] == owner) return true;
    return false;
}

void deactivate(const CResBlocCat& list, const CodeTarget& target, const CString& code, const CString& base,
                SymbolState& state)
{
    using Entry = catx::CSymbStateEntry;
    switch (target.kind) {
    case CodeTarget::Every:
        if (base.IsEmpty()) state.RemoveIf([](const Entry&) { return true; });
        else {
            CStringArray catalogues;
            mainCatalogues(list, catalogues);
            state.RemoveIf([&](const Entry& e) {
                if (e.m_base != base) return false;
                for (INT_PTR m = 0; m < catalogues.GetSize(); ++m)
                    if (e.m_catalogue == catalogues[m] && isChapterOf(list, catalogues[m], e.m_owner)) return true;
                return false;
            });
        }
        break;
    case CodeTarget::Catalogue:
        state.RemoveIf([&](const Entry& e) {
            return e.m_catalogue == code && (base.IsEmpty() || e.m_base == base) && isChapterOf(list, code, e.m_owner);
        });
        break;
    case CodeTarget::Chapter:
        state.RemoveIf([&](const Entry& e) {
            if (e.m_owner != code || (!base.IsEmpty() && e.m_base != base)) return false;
            for (INT_PTR g = 0; g < target.owners.GetSize(); ++g)
                if (e.m_catalogue == target.owners[g]) return true;
            return false;
        });
        break;
    case CodeTarget::Neither: break;
    }
}

// Whether every entry that activating `base` adds at chapter level is there.
bool isActive(const CResBlocCat& list, const CodeTarget& target, const CString& code, const CString& base,
              const SymbolState& state)
{
    CStringArray catalogues, chapters;
    switch (target.kind) {
    case CodeTarget::Every:
        mainCatalogues(list, catalogues);
        for (INT_PTR m = 0; m < catalogues.GetSize(); ++m) {
            chaptersOf(list, catalogues[m], chapters);
            for (INT_PTR h = 0; h < chapters.GetSize(); ++h)
                if (!state.Has(catalogues[m], chapters[h], base)) return false;
        }
        return true;
    case CodeTarget::Catalogue:
        chaptersOf(list, code, chapters);
        for (INT_PTR h = 0; h < chapters.GetSize(); ++h)
            if (!state.Has(code, chapters[h], base)) return false;
        return true;
    case CodeTarget::Chapter:
        for (INT_PTR g = 0; g < target.owners.GetSize(); ++g)
            if (!state.Has(target.owners[g], code, base)) return false;
        return true;
    case CodeTarget::Neither: return false;
    }
    return false;
}

// The prologue, the catalogue list (-201) and the code's catalogue and chapter.
short resolveSymbolCode(LPCSTR code, CAdminTask*& task, CString& catalogue, CString& chapter)
{
    const short status = catx::activeTask(task);
    if (status != 0) return status;
    if (task->GetCatList() == nullptr) return -201;
    task->ResolveCode(code, catalogue, chapter);
    return 0;
}

// The values of a symbol characteristic; -304 over capacity (nothing written).
short inqSymbolValues(LPCSTR code, LPCSTR base, WORD caract, WORD capacity, WORD* count, CatxSymbValueRecord* records)
{
    if (count != nullptr) *count = 0;
    CAdminTask* task = nullptr;
    CString catalogue, chapter;
    short status = resolveSymbolCode(code, task, catalogue, chapter);
    if (status != 0) return status;
    CResBlocSymbCarInfo info;
    if (BLBX_SymbGetCarInfo(task->GetDbaSession(), catalogue, chapter, base, caract, BLBX_ALLOCATE,
                            info.GetResultSizePtr(), info.GetResultPtr()) != 0)
        return -310;
    CWordArray ids;
    CStringArray texts;
    const int n = info.GetValues(ids, texts);
    if (count != nullptr) *count = WORD(n);
    if (n > capacity) return -304;
    for (int i = 0; records != nullptr && i < n; ++i) {
        records[i].id = ids[i];
        catx::putField(records[i].text, texts[i]);
    }
    return 0;
}

} // namespace

extern "C" {

short CATXSYMB_SetCatState(LPCSTR code, LPCSTR base, WORD state)
{
    CAdminTask* task = nullptr;
    const short status = catx::activeTask(task);
    if (status != 0) return status;
    if (state != CATXSYMB_ACTIVE && state != CATXSYMB_INACTIVE) return -803;
    CResBlocCat* list = task->GetCatList();
    if (list == nullptr) return -201;
    const CString codeText = code != nullptr ? code : "", baseText = base != nullptr ? base : "";
    CodeTarget target;
    targetOf(*list, codeText, target);
    if (target.kind == CodeTarget::Neither) return -201;
    SymbolState symbols(*task);
    if (state == CATXSYMB_ACTIVE) activate(*list, target, codeText, baseText, symbols);
    else deactivate(*list, target, codeText, baseText, symbols);
    return 0;
}

short CATXSYMB_InqCatState(LPCSTR code, LPCSTR base, WORD* state)
{
    CAdminTask* task = nullptr;
    const short status = catx::activeTask(task);
    if (status != 0) return status;
    CResBlocCat* list = task->GetCatList();
    const CString codeText = code != nullptr ? code : "", baseText = base != nullptr ? base : "";
    CodeTarget target;
    if (list != nullptr) targetOf(*list, codeText, target);
    const bool active = list != nullptr && isActive(*list, target, codeText, baseText, SymbolState(*task));
    if (state != nullptr) *state = active ? CATXSYMB_ACTIVE : CATXSYMB_INACTIVE;
    return 0;
}

short CATXSYMB_SetHerit(WORD mode, WORD caractCount, WORD variableCount, const CatxSymbHeritCharRecord* caracts,
                        const CatxSymbHeritVarRecord* variables)
{
    CAdminTask* task = nullptr;
    const short status = catx::activeTask(task);
    if (status != 0) return status;
    if (mode != CATXSYMB_HERIT_ADD && mode != CATXSYMB_HERIT_ADD2) return -801;
    SymbolHeritage(*task, catx::symbolHeritVarArray, sizeof(CatxSymbHeritVarRecord)).Add(variables, variableCount);
    SymbolHeritage(*task, catx::symbolHeritCharArray, sizeof(CatxSymbHeritCharRecord)).Add(caracts, caractCount);
    return 0;
}

short CATXSYMB_DelHerit(WORD mode, WORD caractCount, WORD variableCount, const CatxSymbHeritCharRecord* caracts,
                        const CatxSymbHeritVarRecord* variables)
{
    CAdminTask* task = nullptr;
    const short status = catx::activeTask(task);
    if (status != 0) return status;
    SymbolHeritage vars(*task, catx::symbolHeritVarArray, sizeof(CatxSymbHeritVarRecord));
    SymbolHeritage chars(*task, catx::symbolHeritCharArray, sizeof(CatxSymbHeritCharRecord));
    if (mode == CATXSYMB_HERIT_REMOVE) {
        vars.Remove(variables, variableCount);
        chars.Remove(caracts, caractCount);
    } else if (mode == CATXSYMB_HERIT_CLEAR) {
        vars.Clear();
        chars.Clear();
    } else {
        return -801;
    }
    return 0;
}

short CATXSYMB_InqCaractVal(LPCSTR code, LPCSTR base, WORD caract, WORD capacity, WORD* count,
                            CatxSymbValueRecord* records)
{
    return inqSymbolValues(code, base, caract, capacity, count, records);
}

short CATXSYMB_InqNbCaractVal(LPCSTR code, LPCSTR base, WORD caract, WORD* count)
{
    const short status = inqSymbolValues(code, base, caract, 0, count, nullptr);
    return status == -304 ? 0 : status;
}

short CATXSYMB_InqModCombi(LPCSTR code, LPCSTR base, WORD model, WORD fixedCount, WORD caractCapacity,
                           WORD* caractCount, CatxSymbCaractRecord* caracts, WORD combiCapacity, WORD* combiCount,
                           CatxSymbCombiRecord* combis)
{
    if (caractCount != nullptr) *caractCount = 0;
    if (combiCount != nullptr) *combiCount = 0;
    CAdminTask* task = nullptr;
    CString catalogue, chapter;
    short status = resolveSymbolCode(code, task, catalogue, chapter);
    if (status != 0) return status;
    // A failed query leaves the block empty: a model without characteristics.
    CResBlocSymbMod symbol;
    BLBX_SymbGetAcm(task->GetDbaSession(), catalogue, chapter, base, 0, "", model, 2, 2, BLBX_ALLOCATE,
                    symbol.GetResultSizePtr(), symbol.GetResultPtr());
    CWordArray kinds, ids, types, states;
    CStringArray names;
    const int k = symbol.GetCaracts(kinds, ids, types, states, names);
    if (caractCount != nullptr) *caractCount = WORD(k);
    // A combination record holds 16 values.
    if (k < fixedCount || k > caractCapacity || k > catx::maxModelCaracts) return -319;

    std::array<int, 16> fixed;
    fixed.fill(-1);
    if (caracts != nullptr) {
        for (WORD j = 0; j < fixedCount; ++j) {
            for (int i = 0; i < k; ++i)
                if (ids[i] == caracts[j].id) fixed[size_t(i)] = BYTE(caracts[j].value);
        }
        for (int i = 0; i < k; ++i) {
            CatxSymbCaractRecord& record = caracts[i];
            record = CatxSymbCaractRecord{};
            catx::putField(record.code, kinds[i] == 0 ? code : base);
            record.id = ids[i];
            catx::putField(record.name, names[i]);
            if (fixed[size_t(i)] < 0) continue;
            record.value = short(static_cast<signed char>(fixed[size_t(i)]));
            CWordArray valueIds, flags;
            CStringArray texts;
            const int n = symbol.GetCaractValues(ids[i], valueIds, flags, texts);
            for (int v = 0; v < n; ++v)
                if (valueIds[v] == fixed[size_t(i)]) catx::putField(record.valueText, texts[v]);
        }
    }
    if (combis == nullptr) return 0;
    std::vector<CombiRecord> all(size_t(symbol.GetCombiCount()));
    all.resize(size_t(symbol.GetCombis(int(all.size()), all.data())));
    int count = 0;
    for (const CombiRecord& combi : all) {
        bool match = true;
        for (int i = 0; i < k && match; ++i) match = fixed[size_t(i)] < 0 || combi.values[i] == fixed[size_t(i)];
        if (!match) continue;
        if (count < combiCapacity) {
            CatxSymbCombiRecord& record = combis[count];
            record = CatxSymbCombiRecord{};
            record.word1 = combi.row;
            record.word2 = combi.id;
            catx::putField(record.reference, combi.reference);
            for (int i = 0; i < k; ++i) record.values[i] = combi.values[i];
        }
        ++count;
    }
    if (combiCount != nullptr) *combiCount = WORD(count);
    return count > combiCapacity ? -318 : 0;
}

short CATXSYMB_InqRefLib(LPCSTR code, LPCSTR base, LPCSTR reference, LPSTR library)
{
    if (library != nullptr) memset(library, 0, 4);
    CAdminTask* task = nullptr;
    const short status = catx::activeTask(task);
    if (status != 0) return status;
    CString group;
    const int found = task->FindChapCat(code, group);
    if (found != 1) return -302;
    const CString chapter = group != code ? CString(code) : CString();
    CCatxWait wait;
    CResBlocSymbRef refs;
    if (BLBX_SymbSearchRef(task->GetDbaSession(), group, chapter, base, reference, 0, 0, BLBX_ALLOCATE,
                           refs.GetResultSizePtr(), refs.GetResultPtr()) != 0)
        return -302;
    BOOL exact = FALSE;
    int first = 0, last = 0;
    CString name, text;
    if (!refs.GetRange(exact, first, last) || !exact || !refs.GetRef(0, name, text)) return -601;
    if (library != nullptr) catx::putField(library, CATXSYMB_LIBRARY_SIZE, text);
    return 0;
}

} // extern "C"
