// Readers of the symbol reference search (tag 3060) and the symbol characteristic
// information (tag 3080); see catx/res_bloc_symb.h.
#include "catx/res_bloc_symb.h"

#include "ref_search.h"

using namespace catx;

namespace {

const SearchLayout symbolSearch = {44, 16, 18, 28, 32, 36, 10};

struct SymbolSearch {
    explicit SymbolSearch(const CResBloc& holder) : view(holder.GetBlock(), holder.GetBlockSize()) {}
    bool open()
    {
        if (!openSearch(view, symbolSearch, RESBLOC_TAG_SYMBREF)) return false;
        pool = view.poolToEnd(view.u32(40));
        return view.ok();
    }
    BlockView view;
    Pool pool;
};

} // namespace

BOOL CResBlocSymbRef::IsValid() const
{
    SymbolSearch s(*this);
    return s.open();
}

BOOL CResBlocSymbRef::GetRange(BOOL& hasExact, int& first, int& last) const
{
    hasExact = FALSE, first = last = 0;
    SymbolSearch s(*this);
    if (!s.open()) return FALSE;
    hasExact = s.view.u32(28) != 0;
    first = -int(s.view.u16(16));
    last = s.view.u16(18);
    return TRUE;
}

BOOL CResBlocSymbRef::GetRef(int index, CString& reference, CString& text) const
{
    clearOutputs(reference, text);
    SymbolSearch s(*this);
    if (!s.open()) return FALSE;
    const size_t e = searchEntry(s.view, symbolSearch, index);
    if (!e) return FALSE;
    const CString foundReference = s.view.text(s.pool, s.view.u32(e));
    const CString foundText = s.view.text(s.pool, s.view.u32(e + 4));
    if (!s.view.ok()) return FALSE;
    reference = foundReference, text = foundText;
    return TRUE;
}

BOOL CResBlocSymbRef::GetRefWord(int index, WORD& word) const
{
    clearOutputs(word);
    SymbolSearch s(*this);
    if (!s.open()) return FALSE;
    const size_t e = searchEntry(s.view, symbolSearch, index);
    if (!e) return FALSE;
    word = s.view.u16(e + 8);
    return TRUE;
}

namespace {

struct SymbolCarInfo {
    explicit SymbolCarInfo(const CResBloc& holder) : view(holder.GetBlock(), holder.GetBlockSize()) {}
    bool open()
    {
        if (!view.holds(0, 38) || view.u16(0) != RESBLOC_TAG_SYMBCARINFO || view.u16(2) != RESBLOC_VERSION)
            return view.fail();
        view.table(view.u32(26), view.u16(20), 6);
        pool = view.poolToEnd(view.u32(30));
        return view.ok();
    }
    BlockView view;
    Pool pool;
};

} // namespace

BOOL CResBlocSymbCarInfo::IsValid() const
{
    SymbolCarInfo c(*this);
    return c.open();
}

BOOL CResBlocSymbCarInfo::GetCaractInfo(WORD& word1, WORD& word2, CString& name) const
{
    clearOutputs(word1, word2, name);
    SymbolCarInfo c(*this);
    if (!c.open()) return FALSE;
    const CString found = c.view.text(c.pool, c.view.u32(34));
    if (!c.view.ok()) return FALSE;
    word1 = c.view.u16(16), word2 = c.view.u16(18), name = found;
    return TRUE;
}

int CResBlocSymbCarInfo::GetValues(CWordArray& ids, CStringArray& texts) const
{
    clearOutputs(ids, texts);
    SymbolCarInfo c(*this);
    if (!c.open()) return 0;
    const int n = c.view.u16(20);
    const size_t values = c.view.u32(26);
    ids.SetSize(n), texts.SetSize(n);
    for (int i = 0; i < n; ++i) {
        ids[i] = c.view.u16(values + 6 * i);
        texts[i] = c.view.text(c.pool, c.view.u32(values + 6 * i + 2));
    }
    if (!c.view.ok()) return clearOutputs(ids, texts), 0;
    return n;
}
