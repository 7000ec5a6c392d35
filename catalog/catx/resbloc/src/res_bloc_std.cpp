// Readers of the standard catalogue's family and attribute lists (tags 2000 and 2100) and
// of the attribute information (2101); see catx/res_bloc_std.h.
#include "catx/res_bloc_std.h"

#include "block_view.h"
#include "std_tables.h"

using namespace catx;

namespace {

// The two lists share their header: count at 8, entries at 14, pool at 18.
int readList(const CResBloc& holder, WORD tag, size_t entrySize, size_t codeWidth, CStringArray& codes,
             CStringArray& names, CStringArray& texts)
{
    clearOutputs(codes, names, texts);
    BlockView v(holder.GetBlock(), holder.GetBlockSize());
    if (!openStd(v, tag, 22)) return 0;
    const int n = v.u16(8);
    const size_t entries = v.u32(14);
    if (!v.table(entries, size_t(n), entrySize)) return 0;
    const Pool pool = v.poolToEnd(v.u32(18));
    codes.SetSize(n), names.SetSize(n), texts.SetSize(n);
    for (int i = 0; i < n; ++i) {
        const size_t e = entries + i * entrySize;
        codes[i] = v.code(e, codeWidth);
        names[i] = v.text(pool, v.u32(e + codeWidth));
        texts[i] = v.text(pool, v.u32(e + codeWidth + 4));
    }
    if (!v.ok()) return clearOutputs(codes, names, texts), 0;
    return n;
}

} // namespace

BOOL CResBlocStdFam::IsValid() const
{
    BlockView v(GetBlock(), GetBlockSize());
    return openStd(v, RESBLOC_TAG_STDFAM, 22);
}

int CResBlocStdFam::GetFamilies(CStringArray& codes, CStringArray& names, CStringArray& texts) const
{
    return readList(*this, RESBLOC_TAG_STDFAM, 18, 10, codes, names, texts);
}

BOOL CResBlocStdAttr::IsValid() const
{
    BlockView v(GetBlock(), GetBlockSize());
    return openStd(v, RESBLOC_TAG_STDATTR, 22);
}

int CResBlocStdAttr::GetAttrs(CStringArray& codes, CStringArray& names, CStringArray& texts) const
{
    return readList(*this, RESBLOC_TAG_STDATTR, 30, 22, codes, names, texts);
}

namespace {

constexpr size_t attrInfoHeader = 38, attrEntrySize = 24, attrValueSize = 12;

struct AttrInfo {
    explicit AttrInfo(const CResBloc& holder) : view(holder.GetBlock(), holder.GetBlockSize()) {}
    bool open()
    {
        if (!openStd(view, RESBLOC_TAG_STDATTRINFO, attrInfoHeader)) return false;
        view.table(view.u32(26), view.u16(18), attrEntrySize);
        view.table(view.u32(30), view.u16(20), attrValueSize);
        pool = view.poolToEnd(view.u32(34));
        return view.ok();
    }
    // The type of the attribute the values belong to; values need that entry.
    bool attributeType(WORD& type)
    {
        if (view.u16(18) == 0) return false;
        type = view.u16(view.u32(26) + 10);
        return true;
    }
    BlockView view;
    Pool pool;
};

} // namespace

BOOL CResBlocStdAttrInfo::IsValid() const
{
    AttrInfo a(*this);
    return a.open();
}

int CResBlocStdAttrInfo::GetInfo(WORD& type, CString& name, CString& text, CString& thirdText) const
{
    clearOutputs(name, text, thirdText);
    type = 65535;
    AttrInfo a(*this);
    if (!a.open()) return 0;
    const int n = a.view.u16(18);
    if (n == 0) return 0;
    const size_t last = a.view.u32(26) + (n - 1) * attrEntrySize;
    const CString foundName = a.view.text(a.pool, a.view.u32(last + 12));
    const CString foundText = a.view.text(a.pool, a.view.u32(last + 16));
    const CString foundThird = a.view.text(a.pool, a.view.u32(last + 20));
    if (!a.view.ok()) return 0;
    type = mappedStdType(a.view.u16(last + 10));
    name = foundName, text = foundText, thirdText = foundThird;
    return n;
}

int CResBlocStdAttrInfo::GetValues(CWordArray& valueIds, CStringArray& texts) const
{
    clearOutputs(valueIds, texts);
    AttrInfo a(*this);
    WORD type;
    if (!a.open() || !a.attributeType(type) || type >= 10) return 0;
    return attributeTextValues(a.view, a.pool, a.view.u32(30), a.view.u16(20), 0, valueIds, texts);
}

int CResBlocStdAttrInfo::GetNumValues(CDWordArray& values) const
{
    clearOutputs(values);
    AttrInfo a(*this);
    WORD type;
    if (!a.open() || !a.attributeType(type) || type < 10) return 0;
    return attributeNumValues(a.view, a.view.u32(30), a.view.u16(20), 0, values);
}
