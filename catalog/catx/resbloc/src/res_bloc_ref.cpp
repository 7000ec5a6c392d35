// Readers of the reference information (700), reference search (710), partial search
// (720) and characteristic information (800) blocks; see catx/res_bloc_hier.h.
#include "catx/res_bloc_hier.h"

#include "block_view.h"
#include "ref_search.h"

using namespace catx;

namespace {

struct Opened {
    explicit Opened(const CResBloc& holder) : view(holder.GetBlock(), holder.GetBlockSize()) {}
    bool header(WORD tag, size_t size)
    {
        if (!view.holds(0, size) || view.u16(0) != tag || view.u16(2) != RESBLOC_VERSION) return view.fail();
        return true;
    }
    BlockView view;
};

// Version and the three header words that the catalogue's answers carry.
BOOL headerWords(BlockView& v, bool opened, WORD& version, WORD& word4, WORD& word6, WORD& word8)
{
    clearOutputs(version, word4, word6, word8);
    if (!opened) return FALSE;
    version = v.u16(2), word4 = v.u16(4), word6 = v.u16(6), word8 = v.u16(8);
    return TRUE;
}

struct RefInfo : Opened {
    using Opened::Opened;
    bool open()
    {
        if (!header(RESBLOC_TAG_REFINFO, 32)) return false;
        view.table(view.u32(24), view.u16(18), 14);
        pool = view.poolToEnd(view.u32(28));
        return view.ok();
    }
    // The entry of the first reference with that text; 0 when none.
    size_t find(LPCSTR reference)
    {
        for (size_t i = 0; i < view.u16(18); ++i) {
            const size_t e = view.u32(24) + 14 * i;
            if (sameText(view.text(pool, view.u32(e + 6)), reference)) return e;
        }
        return 0;
    }
    Pool pool;
};

} // namespace

BOOL CResBlocRefInfo::IsValid() const
{
    RefInfo r(*this);
    return r.open();
}

BOOL CResBlocRefInfo::GetHeader(WORD& version, WORD& word4, WORD& word6, WORD& word8) const
{
    RefInfo r(*this);
    return headerWords(r.view, r.open(), version, word4, word6, word8);
}

BOOL CResBlocRefInfo::GetRefs(LPCSTR reference, WORD& word1, WORD& word2, CString& text) const
{
    clearOutputs(word1, word2, text);
    RefInfo r(*this);
    if (!r.open()) return FALSE;
    const size_t e = r.find(reference);
    if (!e) return FALSE;
    const CString found = r.view.text(r.pool, r.view.u32(e + 10));
    if (!r.view.ok()) return FALSE;
    word1 = r.view.u16(e + 2), word2 = r.view.u16(e + 4), text = found;
    return TRUE;
}

BOOL CResBlocRefInfo::GetRefWord(LPCSTR reference, WORD& word) const
{
    clearOutputs(word);
    RefInfo r(*this);
    if (!r.open()) return FALSE;
    const size_t e = r.find(reference);
    if (!e || !r.view.ok()) return FALSE;
    word = r.view.u16(e);
    return TRUE;
}

namespace {

const SearchLayout referenceSearch = {54, 22, 24, 34, 38, 42, 12};

struct RefSearch : Opened {
    using Opened::Opened;
    bool open()
    {
        if (!openSearch(view, referenceSearch, RESBLOC_TAG_REFSEARCH)) return false;
        references = view.poolToEnd(view.u32(46));
        designations = view.poolToEnd(view.u32(50));
        return view.ok();
    }
    Pool references, designations;
};

// Reference, designation and flag of an entry whose texts lie in the two pools.
template <class Search>
BOOL entryTexts(Search& s, size_t e, CString& reference, CString& designation, WORD& flag, size_t flagAt)
{
    const CString r = s.view.text(s.references, s.view.u32(e));
    const CString d = s.view.text(s.designations, s.view.u32(e + 4));
    if (!s.view.ok()) return FALSE;
    reference = r, designation = d, flag = s.view.u16(e + flagAt);
    return TRUE;
}

} // namespace

BOOL CResBlocRefSearch::IsValid() const
{
    RefSearch s(*this);
    return s.open();
}

BOOL CResBlocRefSearch::GetHeader(WORD& version, WORD& word4, WORD& word6, WORD& word8) const
{
    RefSearch s(*this);
    return headerWords(s.view, s.open(), version, word4, word6, word8);
}

BOOL CResBlocRefSearch::GetRange(BOOL& hasExact, int& first, int& last, WORD& searchWord) const
{
    hasExact = FALSE, first = last = 0, searchWord = 0;
    RefSearch s(*this);
    if (!s.open()) return FALSE;
    hasExact = s.view.u32(34) != 0;
    first = -int(s.view.u16(22)), last = s.view.u16(24), searchWord = s.view.u16(18);
    return TRUE;
}

BOOL CResBlocRefSearch::GetRef(int index, CString& reference, CString& designation, WORD& flag) const
{
    clearOutputs(reference, designation, flag);
    RefSearch s(*this);
    if (!s.open()) return FALSE;
    const size_t e = searchEntry(s.view, referenceSearch, index);
    return e && entryTexts(s, e, reference, designation, flag, 10);
}

BOOL CResBlocRefSearch::GetRefWord(int index, WORD& word) const
{
    clearOutputs(word);
    RefSearch s(*this);
    if (!s.open()) return FALSE;
    const size_t e = searchEntry(s.view, referenceSearch, index);
    if (!e) return FALSE;
    word = s.view.u16(e + 8);
    return TRUE;
}

namespace {

struct RefPart : Opened {
    using Opened::Opened;
    bool open()
    {
        if (!header(RESBLOC_TAG_REFPART, 64)) return false;
        view.table(view.u32(52), view.u16(42), 10);
        references = view.poolToEnd(view.u32(56));
        designations = view.poolToEnd(view.u32(60));
        return view.ok();
    }
    Pool references, designations;
};

} // namespace

BOOL CResBlocRefPart::IsValid() const
{
    RefPart p(*this);
    return p.open();
}

BOOL CResBlocRefPart::GetHeader(WORD& version, WORD& word4, WORD& word6, WORD& word8) const
{
    RefPart p(*this);
    return headerWords(p.view, p.open(), version, word4, word6, word8);
}

int CResBlocRefPart::GetCount() const
{
    RefPart p(*this);
    return p.open() ? p.view.u16(42) : 0;
}

BOOL CResBlocRefPart::GetRef(int index, CString& reference, CString& designation, WORD& flag) const
{
    clearOutputs(reference, designation, flag);
    RefPart p(*this);
    if (!p.open() || index < 0 || index >= p.view.u16(42)) return FALSE;
    return entryTexts(p, p.view.u32(52) + 10 * size_t(index), reference, designation, flag, 8);
}

namespace {

struct CarInfo : Opened {
    using Opened::Opened;
    bool open()
    {
        if (!header(RESBLOC_TAG_CARINFO, 44)) return false;
        view.table(view.u32(32), view.u16(22), 14);
        pool = view.poolToEnd(view.u32(40));
        return view.ok();
    }
    size_t value(size_t i) { return view.u32(32) + 14 * i; }
    Pool pool;
};

} // namespace

BOOL CResBlocCarInfo::IsValid() const
{
    CarInfo c(*this);
    return c.open();
}

BOOL CResBlocCarInfo::GetCaractInfo(WORD& type, WORD& word, WORD& flag, CString& name) const
{
    clearOutputs(type, word, flag, name);
    CarInfo c(*this);
    if (!c.open()) return FALSE;
    const CString found = c.view.text(c.pool, c.view.u32(16));
    if (!c.view.ok()) return FALSE;
    type = c.view.u16(14), word = c.view.u16(20), flag = c.view.u16(12) == 1 ? 1 : 0, name = found;
    return TRUE;
}

int CResBlocCarInfo::GetValues(CWordArray& ids, CStringArray& texts) const
{
    clearOutputs(ids, texts);
    CarInfo c(*this);
    if (!c.open()) return 0;
    const int n = c.view.u16(22);
    ids.SetSize(n), texts.SetSize(n);
    for (int i = 0; i < n; ++i) {
        ids[i] = c.view.u16(c.value(i));
        texts[i] = c.view.text(c.pool, c.view.u32(c.value(i) + 6));
    }
    if (!c.view.ok()) return clearOutputs(ids, texts), 0;
    return n;
}

BOOL CResBlocCarInfo::GetGraphicValue(WORD id, CString& text) const
{
    clearOutputs(text);
    CarInfo c(*this);
    if (!c.open()) return FALSE;
    for (size_t i = 0; i < c.view.u16(22); ++i) {
        if (c.view.u16(c.value(i)) != id) continue;
        if (c.view.u32(c.value(i) + 2) != 1) return FALSE;
        const CString found = c.view.text(c.pool, c.view.u32(c.value(i) + 10));
        if (!c.view.ok()) return FALSE;
        text = found;
        return TRUE;
    }
    return FALSE;
}
