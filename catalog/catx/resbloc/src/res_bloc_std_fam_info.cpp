// Readers of the standard catalogue's family information (tag 2001): the family, its
// attributes with their values and links, its sub-families and their entries; see
// catx/res_bloc_std.h.
#include "catx/res_bloc_std.h"

#include "std_tables.h"

using namespace catx;

namespace {

enum FamTable { FamAttributes, FamValues, FamLinks, FamSubFamilies, FamSubEntries, FamTableCount };
constexpr size_t countAt[FamTableCount] = {18, 20, 22, 24, 26};
constexpr size_t offsetAt[FamTableCount] = {36, 40, 44, 48, 52};
constexpr size_t entrySize[FamTableCount] = {28, 12, 12, 18, 14};
constexpr size_t famHeaderSize = 60, familySize = 18;

struct FamInfo {
    explicit FamInfo(const CResBloc& holder) : view(holder.GetBlock(), holder.GetBlockSize()) {}
    bool open()
    {
        if (!openStd(view, RESBLOC_TAG_STDFAMINFO, famHeaderSize)) return false;
        for (int t = 0; t < FamTableCount; ++t) view.table(view.u32(offsetAt[t]), count(FamTable(t)), entrySize[t]);
        view.table(view.u32(28), 1, familySize);
        pool = view.poolToEnd(view.u32(56));
        return view.ok();
    }
    size_t count(FamTable t) { return view.u16(countAt[t]); }
    size_t entry(FamTable t, size_t i) { return view.u32(offsetAt[t]) + i * entrySize[t]; }
    const char* text(size_t field) { return view.text(pool, view.u32(field)); }
    // First entry of a table whose code (10 bytes at 0) is `code`; -1 when none.
    long find(FamTable t, LPCSTR code)
    {
        for (size_t i = 0; i < count(t); ++i)
            if (view.codeIs(entry(t, i), 10, code)) return long(i);
        return -1;
    }
    WORD attrKind(size_t a) { return view.u16(entry(FamAttributes, a) + 10); }
    WORD attrType(size_t a) { return view.u16(entry(FamAttributes, a) + 14); }
    // An attribute index read from an entry; one the table does not have refuses the block.
    long attributeAt(size_t field)
    {
        const WORD a = view.u16(field);
        if (a >= count(FamAttributes)) return view.fail(), -1;
        return a;
    }

    BlockView view;
    Pool pool;
};

WORD mappedKind(WORD kind, WORD last) { return kind <= last ? kind : 65535; }

} // namespace

BOOL CResBlocStdFamInfo::IsValid() const
{
    FamInfo f(*this);
    return f.open();
}

BOOL CResBlocStdFamInfo::GetFamily(CString& name, CString& text) const
{
    clearOutputs(name, text);
    FamInfo f(*this);
    if (!f.open()) return FALSE;
    const size_t own = f.view.u32(28);
    const CString foundName = f.text(own + 10), foundText = f.text(own + 14);
    if (!f.view.ok()) return FALSE;
    name = foundName, text = foundText;
    return TRUE;
}

int CResBlocStdFamInfo::GetAttrs(CStringArray& codes, CWordArray& kinds, CWordArray& words, CWordArray& types,
                                 CStringArray& names, CStringArray& texts, CStringArray& thirdTexts) const
{
    clearOutputs(codes, kinds, words, types, names, texts, thirdTexts);
    FamInfo f(*this);
    if (!f.open()) return 0;
    const int n = int(f.count(FamAttributes));
    for (CStringArray* a : {&codes, &names, &texts, &thirdTexts}) a->SetSize(n);
    kinds.SetSize(n), words.SetSize(n), types.SetSize(n);
    for (int i = 0; i < n; ++i) {
        const size_t e = f.entry(FamAttributes, i);
        codes[i] = f.view.code(e, 10);
        kinds[i] = mappedKind(f.view.u16(e + 10), 2);
        words[i] = f.view.u16(e + 12);
        types[i] = mappedStdType(f.view.u16(e + 14));
        names[i] = f.text(e + 16), texts[i] = f.text(e + 20), thirdTexts[i] = f.text(e + 24);
    }
    if (!f.view.ok()) return clearOutputs(codes, kinds, words, types, names, texts, thirdTexts), 0;
    return n;
}

int CResBlocStdFamInfo::GetAttrValues(LPCSTR attributeCode, CWordArray& valueIds, CStringArray& texts) const
{
    clearOutputs(valueIds, texts);
    FamInfo f(*this);
    if (!f.open()) return 0;
    const long a = f.find(FamAttributes, attributeCode);
    if (a < 0 || f.attrType(size_t(a)) >= 10) return 0;
    return attributeTextValues(f.view, f.pool, f.view.u32(offsetAt[FamValues]), f.count(FamValues), WORD(a), valueIds,
                               texts);
}

int CResBlocStdFamInfo::GetAttrNumValues(LPCSTR attributeCode, CDWordArray& values) const
{
    clearOutputs(values);
    FamInfo f(*this);
    if (!f.open()) return 0;
    const long a = f.find(FamAttributes, attributeCode);
    if (a < 0 || f.attrType(size_t(a)) < 10) return 0;
    return attributeNumValues(f.view, f.view.u32(offsetAt[FamValues]), f.count(FamValues), WORD(a), values);
}

int CResBlocStdFamInfo::GetAttrLinks(LPCSTR attributeCode, CString& linkedCode, WORD& linkedType,
                                     CWordArray& valueIds, CDWordArray& lows, CDWordArray& highs) const
{
    clearOutputs(linkedCode, valueIds, lows, highs);
    linkedType = 65535;
    FamInfo f(*this);
    if (!f.open()) return 0;
    const long a = f.find(FamAttributes, attributeCode);
    if (a < 0 || f.attrKind(size_t(a)) != 1) return 0;
    bool numeric = false;
    for (size_t i = 0; i < f.count(FamLinks); ++i) {
        const size_t e = f.entry(FamLinks, i);
        if (f.view.u16(e) != a) continue;
        const long linked = f.attributeAt(e + 2);
        if (linked < 0) break;
        if (valueIds.GetSize() + lows.GetSize() == 0) {
            linkedCode = f.view.code(f.entry(FamAttributes, size_t(linked)), 10);
            linkedType = mappedStdType(f.attrType(size_t(linked)));
            numeric = f.attrType(size_t(linked)) >= 10;
        }
        if (numeric) lows.Add(f.view.u32(e + 4)), highs.Add(f.view.u32(e + 8));
        else valueIds.Add(f.view.u16(e + 4));
    }
    if (!f.view.ok()) return clearOutputs(linkedCode, valueIds, lows, highs), linkedType = 65535, 0;
    return numeric ? lows.GetSize() : valueIds.GetSize();
}

int CResBlocStdFamInfo::GetLinkedAttrs(LPCSTR attributeCode, CStringArray& codes) const
{
    clearOutputs(codes);
    FamInfo f(*this);
    if (!f.open()) return 0;
    const long a = f.find(FamAttributes, attributeCode);
    if (a < 0 || f.attrKind(size_t(a)) != 2) return 0;
    for (size_t i = 0; i < f.count(FamLinks) && f.view.ok(); ++i) {
        const size_t e = f.entry(FamLinks, i);
        if (f.view.u16(e) != a) continue;
        const long linked = f.attributeAt(e + 2);
        if (linked >= 0) codes.Add(f.view.code(f.entry(FamAttributes, size_t(linked)), 10));
    }
    if (!f.view.ok()) return clearOutputs(codes), 0;
    return codes.GetSize();
}

int CResBlocStdFamInfo::GetSubFamilies(CStringArray& codes, CStringArray& names, CStringArray& texts) const
{
    clearOutputs(codes, names, texts);
    FamInfo f(*this);
    if (!f.open()) return 0;
    const int n = int(f.count(FamSubFamilies));
    codes.SetSize(n), names.SetSize(n), texts.SetSize(n);
    for (int i = 0; i < n; ++i) {
        const size_t e = f.entry(FamSubFamilies, i);
        codes[i] = f.view.code(e, 10), names[i] = f.text(e + 10), texts[i] = f.text(e + 14);
    }
    if (!f.view.ok()) return clearOutputs(codes, names, texts), 0;
    return n;
}

int CResBlocStdFamInfo::GetSubFamilyAttrs(LPCSTR subFamilyCode, CStringArray& attributeCodes,
                                          CWordArray& kinds) const
{
    clearOutputs(attributeCodes, kinds);
    FamInfo f(*this);
    if (!f.open()) return 0;
    const long s = f.find(FamSubFamilies, subFamilyCode);
    if (s < 0) return 0;
    CWordArray seen;
    for (size_t i = 0; i < f.count(FamSubEntries) && f.view.ok(); ++i) {
        const size_t e = f.entry(FamSubEntries, i);
        if (f.view.u16(e) != s) continue;
        const long a = f.attributeAt(e + 2);
        bool known = a < 0;
        for (int k = 0; k < seen.GetSize() && !known; ++k) known = seen[k] == a;
        if (known) continue;
        seen.Add(WORD(a));
        attributeCodes.Add(f.view.code(f.entry(FamAttributes, size_t(a)), 10));
        kinds.Add(mappedKind(f.view.u16(e + 4), 3));
    }
    if (!f.view.ok()) return clearOutputs(attributeCodes, kinds), 0;
    return attributeCodes.GetSize();
}

int CResBlocStdFamInfo::GetSubFamilyValues(LPCSTR subFamilyCode, LPCSTR attributeCode, WORD& type,
                                           CWordArray& valueIds, CDWordArray& lows, CDWordArray& highs) const
{
    clearOutputs(valueIds, lows, highs);
    type = 65535;
    FamInfo f(*this);
    if (!f.open()) return 0;
    const long s = f.find(FamSubFamilies, subFamilyCode);
    const long a = f.find(FamAttributes, attributeCode);
    if (s < 0 || a < 0) return 0;
    const bool numeric = f.attrType(size_t(a)) >= 10;
    for (size_t i = 0; i < f.count(FamSubEntries); ++i) {
        const size_t e = f.entry(FamSubEntries, i);
        if (f.view.u16(e) != s || f.view.u16(e + 2) != a) continue;
        if (numeric) lows.Add(f.view.u32(e + 6)), highs.Add(f.view.u32(e + 10));
        else valueIds.Add(f.view.u16(e + 6));
    }
    if (!f.view.ok()) return clearOutputs(valueIds, lows, highs), 0;
    type = mappedStdType(f.attrType(size_t(a)));
    return numeric ? lows.GetSize() : valueIds.GetSize();
}
