// Readers of the catalogue list (see catx/res_bloc_cat.h). The six lists are tables of
// fixed entries whose offsets the 44-byte header gives; texts are counted from the start
// of the block and must lie in the string pool that the header places after the lists.
#include "catx/res_bloc_cat.h"

#include "block_view.h"

using namespace catx;

namespace {

enum List { Catalogues, Additionals, Standards, Chapters, ArticleBases, SymbolBases, ListCount };

// Where each list keeps its fields; 0 where a list has no such field.
struct ListShape {
    size_t entrySize, codeAt, nameAt, pathAt, visibleAt, datesAt;
};
constexpr ListShape shapes[ListCount] = {
    {32, 0, 4, 8, 24, 26},  // manufacturer catalogue
    {20, 0, 4, 8, 12, 14},  // additional catalogue
    {18, 0, 4, 8, 0, 12},   // standard catalogue
    {26, 0, 8, 12, 18, 20}, // chapter: owning catalogue code at 0, chapter code at 4
    {30, 2, 14, 18, 22, 24}, // article base: attachment at 0, chapter code at 6, base code at 10
    {30, 2, 14, 18, 22, 24}, // symbol base
};
constexpr size_t headerSize = 44;

// The list block taken apart and checked: every list and the pool lie inside the block.
struct CatalogueList {
    BlockView view;
    size_t listAt[ListCount] = {};
    size_t count[ListCount] = {};
    Pool pool;

    CatalogueList(const BYTE* block, DWORD size) : view(block, size) {}

    bool open()
    {
        if (!view.holds(0, headerSize) || view.u16(0) != RESBLOC_TAG_CAT || view.u16(2) != RESBLOC_VERSION)
            return view.fail();
        listAt[0] = headerSize;
        for (int l = 0; l < ListCount; ++l) {
            count[l] = view.u16(4 + 2 * l);
            if (l > 0) listAt[l] = view.u32(20 + 4 * (l - 1));
            view.table(listAt[l], count[l], shapes[l].entrySize);
        }
        pool = view.poolOfLength(view.u32(40), view.u32(16));
        return view.ok();
    }
    size_t entry(int list, size_t i) const { return listAt[list] + i * shapes[list].entrySize; }
    CString text(int list, size_t i, size_t field)
    {
        return view.blockText(pool, view.u32(entry(list, i) + field));
    }
    bool codeIs(int list, size_t i, size_t field, const char* code)
    {
        return view.codeIs(entry(list, i) + field, 4, code);
    }
    void dates(int list, size_t i, WORD& date3, WORD& date2, WORD& date1)
    {
        const size_t at = entry(list, i) + shapes[list].datesAt;
        date1 = view.u16(at);
        date2 = view.u16(at + 2);
        date3 = view.u16(at + 4);
    }
    BOOL isOne(int list, size_t i, size_t field) { return view.u16(entry(list, i) + field) == 1; }

    // First entry of a list whose code field holds `code`; -1 when none.
    long find(int list, const char* code, size_t codeAt = 0)
    {
        for (size_t i = 0; i < count[list]; ++i)
            if (codeIs(list, i, codeAt, code)) return long(i);
        return -1;
    }
    // Whether a base entry is selected by a query kind, catalogue and chapter.
    bool baseSelected(int list, size_t i, const char* catalogueCode, int kind, const char* chapterCode)
    {
        const WORD attachment = view.u16(entry(list, i));
        if (!codeIs(list, i, 2, catalogueCode)) return false;
        switch (kind) {
        case RESBLOC_BASE_OF_CATALOGUE: return attachment == 0;
        case RESBLOC_BASE_OF_CHAPTER: return attachment == 1 && chapterCode && codeIs(list, i, 6, chapterCode);
        case RESBLOC_BASE_GENERAL: return list == ArticleBases && attachment == 2;
        default: return false;
        }
    }
    // Code and name of every selected entry, in block order.
    template <class Selected>
    int collect(int list, size_t codeAt, CStringArray& codes, CStringArray& names, Selected selected)
    {
        size_t matches = 0;
        for (size_t i = 0; i < count[list]; ++i) matches += selected(i) ? 1 : 0;
        codes.SetSize(int(matches));
        names.SetSize(int(matches));
        int n = 0;
        for (size_t i = 0; i < count[list] && n < int(matches); ++i)
            if (selected(i)) {
                codes[n] = view.code(entry(list, i) + codeAt, 4);
                names[n++] = text(list, i, shapes[list].nameAt);
            }
        if (!view.ok()) return clearOutputs(codes, names), 0;
        return n;
    }
};

} // namespace

BOOL CResBlocCat::IsValid() const
{
    BlockView v(GetBlock(), GetBlockSize());
    return v.holds(0, 4) && v.u16(0) == RESBLOC_TAG_CAT && v.u16(2) == RESBLOC_VERSION;
}

int CResBlocCat::GetCatList(CStringArray& codes, CStringArray& names) const
{
    clearOutputs(codes, names);
    CatalogueList l(GetBlock(), GetBlockSize());
    if (!l.open()) return 0;
    return l.collect(Catalogues, 0, codes, names, [](size_t) { return true; });
}

BOOL CResBlocCat::GetCatInfo(LPCSTR code, CString& name, CString& path, BOOL& visible, WORD& date3,
                             WORD& date2, WORD& date1, BOOL& hasAddOn, BOOL& flag) const
{
    clearOutputs(name, path, visible, date3, date2, date1, hasAddOn, flag);
    CatalogueList l(GetBlock(), GetBlockSize());
    if (!l.open()) return FALSE;
    const long i = l.find(Catalogues, code);
    if (i < 0) return FALSE;
    name = l.text(Catalogues, i, 4);
    path = l.text(Catalogues, i, 8);
    visible = l.isOne(Catalogues, i, 24);
    l.dates(Catalogues, i, date3, date2, date1);
    hasAddOn = l.isOne(Catalogues, i, 22);
    flag = l.isOne(Catalogues, i, 20);
    if (!l.view.ok()) return clearOutputs(name, path, visible, date3, date2, date1, hasAddOn, flag), FALSE;
    return TRUE;
}

// An entry without add-on (offsets 0) hands out two empty texts.
BOOL CResBlocCat::GetCatAddOn(LPCSTR code, CString& addOnPath, CString& addOnName) const
{
    clearOutputs(addOnPath, addOnName);
    CatalogueList l(GetBlock(), GetBlockSize());
    if (!l.open()) return FALSE;
    const long i = l.find(Catalogues, code);
    if (i < 0) return FALSE;
    addOnPath = l.text(Catalogues, i, 12);
    addOnName = l.text(Catalogues, i, 16);
    if (!l.view.ok()) return clearOutputs(addOnPath, addOnName), FALSE;
    return TRUE;
}

BOOL CResBlocCat::SetCatVis(LPCSTR code, BOOL visible)
{
    CatalogueList l(GetBlock(), GetBlockSize());
    if (!l.open()) return FALSE;
    return setVisibility(Catalogues, l.find(Catalogues, code), 24, visible);
}

int CResBlocCat::GetAddList(CStringArray& codes, CStringArray& names) const
{
    clearOutputs(codes, names);
    CatalogueList l(GetBlock(), GetBlockSize());
    if (!l.open()) return 0;
    return l.collect(Additionals, 0, codes, names, [](size_t) { return true; });
}

BOOL CResBlocCat::GetAddInfo(LPCSTR code, CString& name, CString& path, BOOL& visible, WORD& date3,
                             WORD& date2, WORD& date1) const
{
    clearOutputs(name, path, visible, date3, date2, date1);
    CatalogueList l(GetBlock(), GetBlockSize());
    if (!l.open()) return FALSE;
    const long i = l.find(Additionals, code);
    if (i < 0) return FALSE;
    name = l.text(Additionals, i, 4);
    path = l.text(Additionals, i, 8);
    visible = l.isOne(Additionals, i, 12);
    l.dates(Additionals, i, date3, date2, date1);
    if (!l.view.ok()) return clearOutputs(name, path, visible, date3, date2, date1), FALSE;
    return TRUE;
}

BOOL CResBlocCat::SetAddVis(LPCSTR code, BOOL visible)
{
    CatalogueList l(GetBlock(), GetBlockSize());
    if (!l.open()) return FALSE;
    return setVisibility(Additionals, l.find(Additionals, code), 12, visible);
}

int CResBlocCat::GetStdList(CStringArray& codes, CStringArray& names) const
{
    clearOutputs(codes, names);
    CatalogueList l(GetBlock(), GetBlockSize());
    if (!l.open()) return 0;
    return l.collect(Standards, 0, codes, names, [](size_t) { return true; });
}

BOOL CResBlocCat::GetStdInfo(LPCSTR code, CString& name, CString& path, WORD& date3, WORD& date2,
                             WORD& date1) const
{
    clearOutputs(name, path, date3, date2, date1);
    CatalogueList l(GetBlock(), GetBlockSize());
    if (!l.open()) return FALSE;
    const long i = l.find(Standards, code);
    if (i < 0) return FALSE;
    name = l.text(Standards, i, 4);
    path = l.text(Standards, i, 8);
    l.dates(Standards, i, date3, date2, date1);
    if (!l.view.ok()) return clearOutputs(name, path, date3, date2, date1), FALSE;
    return TRUE;
}

void CResBlocCat::GetChapCodes(LPCSTR chapterCode, CStringArray& catalogueCodes) const
{
    CatalogueList l(GetBlock(), GetBlockSize());
    if (!l.open()) return;
    for (size_t i = 0; i < l.count[Chapters]; ++i)
        if (l.codeIs(Chapters, i, 4, chapterCode)) catalogueCodes.Add(l.view.code(l.entry(Chapters, i), 4));
}

int CResBlocCat::GetChapList(LPCSTR catalogueCode, CStringArray& chapterCodes, CStringArray& names) const
{
    clearOutputs(chapterCodes, names);
    CatalogueList l(GetBlock(), GetBlockSize());
    if (!l.open()) return 0;
    return l.collect(Chapters, 4, chapterCodes, names,
                     [&](size_t i) { return l.codeIs(Chapters, i, 0, catalogueCode); });
}

namespace {

long findChapter(CatalogueList& l, LPCSTR catalogueCode, LPCSTR chapterCode)
{
    for (size_t i = 0; i < l.count[Chapters]; ++i)
        if (l.codeIs(Chapters, i, 0, catalogueCode) && l.codeIs(Chapters, i, 4, chapterCode)) return long(i);
    return -1;
}

long findBase(CatalogueList& l, int list, LPCSTR baseCode, LPCSTR catalogueCode, int kind, LPCSTR chapterCode)
{
    for (size_t i = 0; i < l.count[list]; ++i)
        if (l.codeIs(list, i, 10, baseCode) && l.baseSelected(list, i, catalogueCode, kind, chapterCode))
            return long(i);
    return -1;
}

} // namespace

BOOL CResBlocCat::GetChapInfo(LPCSTR catalogueCode, LPCSTR chapterCode, CString& name, CString& path,
                              BOOL& visible, WORD& date3, WORD& date2, WORD& date1, BOOL& flag) const
{
    clearOutputs(name, path, visible, date3, date2, date1, flag);
    CatalogueList l(GetBlock(), GetBlockSize());
    if (!l.open()) return FALSE;
    const long i = findChapter(l, catalogueCode, chapterCode);
    if (i < 0) return FALSE;
    name = l.text(Chapters, i, 8);
    path = l.text(Chapters, i, 12);
    visible = l.isOne(Chapters, i, 18);
    l.dates(Chapters, i, date3, date2, date1);
    flag = l.isOne(Chapters, i, 16);
    if (!l.view.ok()) return clearOutputs(name, path, visible, date3, date2, date1, flag), FALSE;
    return TRUE;
}

BOOL CResBlocCat::SetChapVis(LPCSTR catalogueCode, LPCSTR chapterCode, BOOL visible)
{
    CatalogueList l(GetBlock(), GetBlockSize());
    if (!l.open()) return FALSE;
    return setVisibility(Chapters, findChapter(l, catalogueCode, chapterCode), 18, visible);
}

int CResBlocCat::getBaseList(int list, CStringArray& baseCodes, CStringArray& names, LPCSTR catalogueCode,
                             int kind, LPCSTR chapterCode) const
{
    clearOutputs(baseCodes, names);
    CatalogueList l(GetBlock(), GetBlockSize());
    if (!l.open()) return 0;
    return l.collect(list, 10, baseCodes, names,
                     [&](size_t i) { return l.baseSelected(list, i, catalogueCode, kind, chapterCode); });
}

BOOL CResBlocCat::getBaseInfo(int list, CString& name, CString& path, BOOL& visible, WORD& date3,
                              WORD& date2, WORD& date1, LPCSTR baseCode, LPCSTR catalogueCode, int kind,
                              LPCSTR chapterCode) const
{
    clearOutputs(name, path, visible, date3, date2, date1);
    CatalogueList l(GetBlock(), GetBlockSize());
    if (!l.open()) return FALSE;
    const long i = findBase(l, list, baseCode, catalogueCode, kind, chapterCode);
    if (i < 0) return FALSE;
    name = l.text(list, i, 14);
    path = l.text(list, i, 18);
    visible = l.isOne(list, i, 22);
    l.dates(list, i, date3, date2, date1);
    if (!l.view.ok()) return clearOutputs(name, path, visible, date3, date2, date1), FALSE;
    return TRUE;
}

BOOL CResBlocCat::setBaseVis(int list, LPCSTR baseCode, LPCSTR catalogueCode, int kind, LPCSTR chapterCode,
                             BOOL visible)
{
    CatalogueList l(GetBlock(), GetBlockSize());
    if (!l.open()) return FALSE;
    return setVisibility(list, findBase(l, list, baseCode, catalogueCode, kind, chapterCode), 22, visible);
}

// The one write a reader makes into a block: a visibility flag, 1 or 0, of an entry
// that open() has already placed inside the block.
BOOL CResBlocCat::setVisibility(int list, long entry, size_t field, BOOL visible)
{
    if (entry < 0) return FALSE;
    CatalogueList l(GetBlock(), GetBlockSize());
    if (!l.open()) return FALSE;
    BYTE* at = GetWritableBlock() + l.entry(list, size_t(entry)) + field;
    at[0] = visible ? 1 : 0;
    at[1] = 0;
    return TRUE;
}

int CResBlocCat::GetArtList(CStringArray& baseCodes, CStringArray& names, LPCSTR catalogueCode, int kind,
                            LPCSTR chapterCode) const
{
    return getBaseList(ArticleBases, baseCodes, names, catalogueCode, kind, chapterCode);
}

BOOL CResBlocCat::GetArtInfo(CString& name, CString& path, BOOL& visible, WORD& date3, WORD& date2,
                             WORD& date1, LPCSTR baseCode, LPCSTR catalogueCode, int kind,
                             LPCSTR chapterCode) const
{
    return getBaseInfo(ArticleBases, name, path, visible, date3, date2, date1, baseCode, catalogueCode, kind,
                       chapterCode);
}

BOOL CResBlocCat::SetArtVis(LPCSTR baseCode, LPCSTR catalogueCode, int kind, LPCSTR chapterCode, BOOL visible)
{
    return setBaseVis(ArticleBases, baseCode, catalogueCode, kind, chapterCode, visible);
}

int CResBlocCat::GetSymbList(CStringArray& baseCodes, CStringArray& names, LPCSTR catalogueCode, int kind,
                             LPCSTR chapterCode) const
{
    return getBaseList(SymbolBases, baseCodes, names, catalogueCode, kind, chapterCode);
}

BOOL CResBlocCat::GetSymbInfo(CString& name, CString& path, BOOL& visible, WORD& date3, WORD& date2,
                              WORD& date1, LPCSTR baseCode, LPCSTR catalogueCode, int kind,
                              LPCSTR chapterCode) const
{
    return getBaseInfo(SymbolBases, name, path, visible, date3, date2, date1, baseCode, catalogueCode, kind,
                       chapterCode);
}

BOOL CResBlocCat::SetSymbVis(LPCSTR baseCode, LPCSTR catalogueCode, int kind, LPCSTR chapterCode, BOOL visible)
{
    return setBaseVis(SymbolBases, baseCode, catalogueCode, kind, chapterCode, visible);
}

int CResBlocCat::FindKinds(LPCSTR code, CWordArray& kinds) const
{
    clearOutputs(kinds);
    CatalogueList l(GetBlock(), GetBlockSize());
    if (!l.open()) return 0;
    const struct { int list; size_t codeAt; WORD kind; } lookups[] = {
        {Catalogues, 0, 1}, {Additionals, 0, 3}, {Standards, 0, 4},
        {Chapters, 4, 2},   {ArticleBases, 10, 5}, {SymbolBases, 10, 6},
    };
    for (const auto& lookup : lookups)
        if (l.find(lookup.list, code, lookup.codeAt) >= 0) kinds.Add(lookup.kind);
    return kinds.GetSize();
}
