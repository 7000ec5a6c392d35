// Readers of the standard-catalogue part of a complete model block (see
// catx/res_bloc_mod.h): families, attributes, attribute values, the links of families
// and texts to attribute values or ranges, and the selection entries keyed by two words.
#include "catx/res_bloc_mod.h"

#include "model_tables.h"
#include "std_tables.h"

#include <cstdlib>

using namespace catx;

namespace {

enum StdTable { Families, Links, Attributes, AttrValues, Selections, StdTableCount };
constexpr size_t stdCountAt[StdTableCount] = {150, 152, 154, 156, 158};
constexpr size_t stdOffsetAt[StdTableCount] = {164, 168, 172, 176, 180};
constexpr size_t stdEntrySize[StdTableCount] = {22, 20, 24, 10, 14};
constexpr WORD noAttribute = 65535;

// The standard part of a tag-300 block: its tables inside the block, its own pool.
struct StdPart : ModelBlock {
    explicit StdPart(const CResBloc& holder) : ModelBlock(holder) {}

    bool open()
    {
        if (!ModelBlock::open() || tag() != RESBLOC_TAG_MOD || !view.holds(0, 188)) return false;
        for (int t = 0; t < StdTableCount; ++t)
            view.table(view.u32(stdOffsetAt[t]), count(StdTable(t)), stdEntrySize[t]);
        pool = view.poolToEnd(view.u32(184));
        return view.ok();
    }
    size_t count(StdTable t) { return view.u16(stdCountAt[t]); }
    size_t entry(StdTable t, size_t i) { return view.u32(stdOffsetAt[t]) + i * stdEntrySize[t]; }
    const char* text(size_t field) { return view.text(pool, view.u32(field)); }
    // The pool's first text, handed out where a link has no text of its own.
    const char* firstText() { return pool.start ? view.blockText(pool, uint32_t(pool.start)) : ""; }

    long find(StdTable t, LPCSTR catalogue, LPCSTR code)
    {
        for (size_t i = 0; i < count(t); ++i)
            if (view.codeIs(entry(t, i), 4, catalogue) && view.codeIs(entry(t, i) + 4, 10, code)) return long(i);
        return -1;
    }
    WORD attrType(size_t attribute) { return view.u16(entry(Attributes, attribute) + 14); }
    // A link's or selection entry's attribute index, which must name an attribute or none.
    WORD attributeOf(size_t field)
    {
        const WORD a = view.u16(field);
        if (a != noAttribute && a >= count(Attributes)) view.fail();
        return a;
    }

    Pool pool;
};

// What a reader needs: the attribute (of the wanted kind) and, where named, the family.
struct Lookup {
    long family = -1, attribute = -1;
};
enum class Kind { Text, Number };

// -1 unless the block is a sound tag-300 block naming the attribute of that kind and the
// family (when one is asked for).
int lookUp(StdPart& s, LPCSTR catalogue, LPCSTR family, LPCSTR attribute, Kind kind, Lookup& found)
{
    if (!s.open()) return -1;
    if (family && (found.family = s.find(Families, catalogue, family)) < 0) return -1;
    if ((found.attribute = s.find(Attributes, catalogue, attribute)) < 0) return -1;
    const bool numeric = s.attrType(size_t(found.attribute)) >= 10;
    if (numeric != (kind == Kind::Number)) return -1;
    return 0;
}

// Rows (value id, text) of the attribute's values whose id is among `ids`, in table order.
int valueTexts(StdPart& s, long attribute, const CWordArray& ids, CWordArray& valueIds, CStringArray& texts)
{
    valueIds.SetSize(ids.GetSize()), texts.SetSize(ids.GetSize());
    int n = 0;
    for (size_t v = 0; v < s.count(AttrValues) && n < ids.GetSize(); ++v) {
        const size_t e = s.entry(AttrValues, v);
        if (s.view.u16(e) != attribute) continue;
        const WORD id = s.view.u16(e + 2);
        for (int i = 0; i < ids.GetSize(); ++i)
            if (ids[i] == id) {
                valueIds[n] = id;
                texts[n++] = s.text(e + 6);
                break;
            }
    }
    valueIds.SetSize(n), texts.SetSize(n);
    return s.view.ok() ? n : -1;
}

void addOnce(CWordArray& ids, WORD id)
{
    for (int i = 0; i < ids.GetSize(); ++i)
        if (ids[i] == id) return;
    ids.Add(id);
}

// Kind-1 links of the family to the attribute, in table order.
template <class F> void familyLinks(StdPart& s, const Lookup& l, F each)
{
    for (size_t i = 0; i < s.count(Links); ++i) {
        const size_t e = s.entry(Links, i);
        if (s.view.u16(e) == l.family && s.attributeOf(e + 2) == l.attribute && s.view.u16(e + 4) == 1) each(e);
    }
}

// Selection entries with both keys and the attribute, in table order.
template <class F> void keySelections(StdPart& s, WORD key1, WORD key2, const Lookup& l, F each)
{
    for (size_t i = 0; i < s.count(Selections); ++i) {
        const size_t e = s.entry(Selections, i);
        if (s.view.u16(e) == key1 && s.view.u16(e + 2) == key2 && s.attributeOf(e + 4) == l.attribute) each(e);
    }
}

template <class... Outputs> int finish(StdPart& s, int result, Outputs&... outputs)
{
    if (result < 0 || !s.view.ok()) return clearOutputs(outputs...), -1;
    return result;
}

} // namespace

int CResBlocMod::GetStdFamilies(CStringArray& catalogueCodes, CStringArray& names, CStringArray& familyCodes,
                                CStringArray& secondTexts) const
{
    clearOutputs(catalogueCodes, names, familyCodes, secondTexts);
    StdPart s(*this);
    if (!s.open()) return -1;
    const int n = int(s.count(Families));
    for (CStringArray* a : {&catalogueCodes, &names, &familyCodes, &secondTexts}) a->SetSize(n);
    for (int i = 0; i < n; ++i) {
        const size_t e = s.entry(Families, i);
        catalogueCodes[i] = s.view.code(e, 4);
        familyCodes[i] = s.view.code(e + 4, 10);
        names[i] = s.text(e + 14);
        secondTexts[i] = s.text(e + 18);
    }
    return finish(s, n, catalogueCodes, names, familyCodes, secondTexts);
}

int CResBlocMod::GetStdFamilyAttrs(LPCSTR catalogue, LPCSTR family, CStringArray& attributeCodes,
                                   CStringArray& names, CStringArray& secondTexts, CWordArray& types,
                                   CWordArray& resultKinds, CStringArray& texts, CDWordArray& values) const
{
    clearOutputs(attributeCodes, names, secondTexts, types, resultKinds, texts, values);
    StdPart s(*this);
    if (!s.open()) return -1;
    const long fam = s.find(Families, catalogue, family);
    if (fam < 0) return -1;
    CWordArray rowAttributes;
    int n = 0;
    auto addRow = [&](WORD attribute, WORD kind, const char* text, DWORD value) {
        const size_t a = s.entry(Attributes, attribute);
        attributeCodes.SetAtGrow(n, s.view.code(a + 4, 10));
        names.SetAtGrow(n, s.text(a + 16));
        secondTexts.SetAtGrow(n, s.text(a + 20));
        types.SetAtGrow(n, mappedStdType(s.attrType(attribute)));
        resultKinds.SetAtGrow(n, kind);
        texts.SetAtGrow(n, text);
        values.SetAtGrow(n, value);
        rowAttributes.SetAtGrow(n, attribute);
        ++n;
    };
    const int links = int(s.count(Links));
    for (CStringArray* a : {&attributeCodes, &names, &secondTexts, &texts}) a->SetSize(links);
    types.SetSize(links), resultKinds.SetSize(links), values.SetSize(links), rowAttributes.SetSize(links);
    for (int l = 0; l < links && s.view.ok(); ++l) {
        const size_t e = s.entry(Links, l);
        const WORD attribute = s.attributeOf(e + 2);
        if (s.view.u16(e) != fam || attribute == noAttribute || !s.view.ok()) continue;
        const WORD linkValue = s.view.u16(e + 6);
        const uint32_t linkText = s.view.u32(e + 8);
        WORD kind = 0;
        const char* text = s.firstText();
        DWORD value = 0;
        switch (s.view.u16(e + 4)) {
        case 1: kind = 1; break;
        case 2: kind = 2, text = s.text(e + 8), value = linkValue; break;
        case 3: kind = 4, text = s.text(e + 8), value = linkValue; break;
        case 4:
            if (linkText) kind = 5, value = DWORD(std::strtol(s.text(e + 8), nullptr, 10));
            else kind = 6, value = linkValue;
            break;
        case 5: kind = 3, text = s.text(e + 8), value = linkValue; break;
        }
        bool seen = false;
        for (int r = 0; r < n && !seen; ++r) seen = rowAttributes[r] == attribute && values[r] == value;
        if (seen) continue;
        addRow(attribute, kind, text, value);
        // A numbered text with a value of its own gives that value in a row of its own.
        if (kind == 5 && linkValue != 0) addRow(attribute, 6, s.firstText(), linkValue);
    }
    for (CStringArray* a : {&attributeCodes, &names, &secondTexts, &texts}) a->SetSize(n);
    types.SetSize(n), resultKinds.SetSize(n), values.SetSize(n);
    return finish(s, n, attributeCodes, names, secondTexts, types, resultKinds, texts, values);
}

int CResBlocMod::GetStdFamilyValues(LPCSTR catalogue, LPCSTR family, LPCSTR attribute, CWordArray& valueIds,
                                    CStringArray& texts) const
{
    clearOutputs(valueIds, texts);
    StdPart s(*this);
    Lookup l;
    if (lookUp(s, catalogue, family, attribute, Kind::Text, l) < 0) return -1;
    CWordArray ids;
    familyLinks(s, l, [&](size_t e) { addOnce(ids, s.view.u16(e + 12)); });
    return finish(s, valueTexts(s, l.attribute, ids, valueIds, texts), valueIds, texts);
}

int CResBlocMod::GetStdFamilyRanges(LPCSTR catalogue, LPCSTR family, LPCSTR attribute, CDWordArray& lows,
                                    CDWordArray& highs) const
{
    clearOutputs(lows, highs);
    StdPart s(*this);
    Lookup l;
    if (lookUp(s, catalogue, family, attribute, Kind::Number, l) < 0) return -1;
    familyLinks(s, l, [&](size_t e) { lows.Add(s.view.u32(e + 12)), highs.Add(s.view.u32(e + 16)); });
    return finish(s, lows.GetSize(), lows, highs);
}

int CResBlocMod::GetStdKeyValues(WORD key1, WORD key2, LPCSTR catalogue, LPCSTR attribute, CWordArray& valueIds,
                                 CStringArray& texts) const
{
    clearOutputs(valueIds, texts);
    StdPart s(*this);
    Lookup l;
    if (lookUp(s, catalogue, nullptr, attribute, Kind::Text, l) < 0) return -1;
    CWordArray ids;
    keySelections(s, key1, key2, l, [&](size_t e) { addOnce(ids, s.view.u16(e + 6)); });
    return finish(s, valueTexts(s, l.attribute, ids, valueIds, texts), valueIds, texts);
}

int CResBlocMod::GetStdKeyRanges(WORD key1, WORD key2, LPCSTR catalogue, LPCSTR attribute, CDWordArray& lows,
                                 CDWordArray& highs) const
{
    clearOutputs(lows, highs);
    StdPart s(*this);
    Lookup l;
    if (lookUp(s, catalogue, nullptr, attribute, Kind::Number, l) < 0) return -1;
    keySelections(s, key1, key2, l, [&](size_t e) { lows.Add(s.view.u32(e + 6)), highs.Add(s.view.u32(e + 10)); });
    return finish(s, lows.GetSize(), lows, highs);
}

namespace {

// Kind-3 links to the attribute whose text is `text`, in table order.
template <class F> void textLinks(StdPart& s, long attribute, LPCSTR text, F each)
{
    for (size_t i = 0; i < s.count(Links); ++i) {
        const size_t e = s.entry(Links, i);
        if (s.attributeOf(e + 2) == attribute && s.view.u16(e + 4) == 3 && sameText(s.text(e + 8), text)) each(e);
    }
}

} // namespace

int CResBlocMod::GetStdTextValues(LPCSTR text, BOOL matching, LPCSTR catalogue, LPCSTR attribute,
                                  CWordArray& valueIds, CStringArray& texts) const
{
    clearOutputs(valueIds, texts);
    StdPart s(*this);
    Lookup l;
    if (lookUp(s, catalogue, nullptr, attribute, Kind::Text, l) < 0) return -1;
    CWordArray ids;
    textLinks(s, l.attribute, text, [&](size_t e) { addOnce(ids, s.view.u16(e + 12)); });
    if (!matching) {
        CWordArray others;
        for (size_t v = 0; v < s.count(AttrValues); ++v) {
            const size_t e = s.entry(AttrValues, v);
            if (s.view.u16(e) != l.attribute) continue;
            const WORD id = s.view.u16(e + 2);
            bool linked = false;
            for (int i = 0; i < ids.GetSize() && !linked; ++i) linked = ids[i] == id;
            if (!linked) addOnce(others, id);
        }
        ids.Copy(others);
    }
    return finish(s, valueTexts(s, l.attribute, ids, valueIds, texts), valueIds, texts);
}

// Without matching, a numeric attribute answers the values that no link gave (as ranges
// of one value), except the types from 20 on, which answer nothing.
int CResBlocMod::GetStdTextRanges(LPCSTR text, BOOL matching, LPCSTR catalogue, LPCSTR attribute,
                                  CDWordArray& lows, CDWordArray& highs) const
{
    clearOutputs(lows, highs);
    StdPart s(*this);
    Lookup l;
    if (lookUp(s, catalogue, nullptr, attribute, Kind::Number, l) < 0) return -1;
    CDWordArray linkedLows, linkedHighs;
    textLinks(s, l.attribute, text, [&](size_t e) {
        linkedLows.Add(s.view.u32(e + 12));
        linkedHighs.Add(s.view.u32(e + 16));
    });
    if (matching) {
        lows.Copy(linkedLows), highs.Copy(linkedHighs);
        return finish(s, lows.GetSize(), lows, highs);
    }
    if (s.attrType(size_t(l.attribute)) >= 20) return finish(s, 0, lows, highs);
    for (size_t v = 0; v < s.count(AttrValues); ++v) {
        const size_t e = s.entry(AttrValues, v);
        if (s.view.u16(e) != l.attribute) continue;
        const DWORD value = s.view.u16(e + 2);
        bool linked = false;
        for (int i = 0; i < linkedLows.GetSize() && !linked; ++i) linked = linkedLows[i] == value;
        if (!linked) lows.Add(value), highs.Add(value);
    }
    return finish(s, lows.GetSize(), lows, highs);
}

int CResBlocMod::GetStdValueKeys(LPCSTR catalogue, LPCSTR attribute, WORD value, WORD key1,
                                 CWordArray& keys2) const
{
    clearOutputs(keys2);
    StdPart s(*this);
    Lookup l;
    if (lookUp(s, catalogue, nullptr, attribute, Kind::Text, l) < 0) return -1;
    for (size_t i = 0; i < s.count(Selections); ++i) {
        const size_t e = s.entry(Selections, i);
        if (s.view.u16(e) == key1 && s.attributeOf(e + 4) == l.attribute && s.view.u16(e + 6) == value)
            keys2.Add(s.view.u16(e + 2));
    }
    return finish(s, keys2.GetSize(), keys2);
}

int CResBlocMod::GetStdRangeKeys(LPCSTR catalogue, LPCSTR attribute, long low, long high, WORD key1,
                                 CWordArray& keys2) const
{
    clearOutputs(keys2);
    StdPart s(*this);
    Lookup l;
    if (lookUp(s, catalogue, nullptr, attribute, Kind::Number, l) < 0) return -1;
    for (size_t i = 0; i < s.count(Selections); ++i) {
        const size_t e = s.entry(Selections, i);
        if (s.view.u16(e) == key1 && s.attributeOf(e + 4) == l.attribute && s.view.i32(e + 6) <= low &&
            s.view.i32(e + 10) >= high)
            keys2.Add(s.view.u16(e + 2));
    }
    return finish(s, keys2.GetSize(), keys2);
}

int CResBlocMod::TestStdTextValue(LPCSTR catalogue, LPCSTR attribute, WORD value, LPCSTR text, BOOL& found) const
{
    found = FALSE;
    StdPart s(*this);
    Lookup l;
    if (lookUp(s, catalogue, nullptr, attribute, Kind::Text, l) < 0) return 0;
    BOOL any = FALSE;
    textLinks(s, l.attribute, text, [&](size_t e) { any = any || s.view.u16(e + 12) == value; });
    if (!s.view.ok()) return 0;
    found = any;
    return 1;
}

int CResBlocMod::TestStdTextRange(LPCSTR catalogue, LPCSTR attribute, long low, long high, LPCSTR text,
                                  BOOL& found) const
{
    found = FALSE;
    StdPart s(*this);
    Lookup l;
    if (lookUp(s, catalogue, nullptr, attribute, Kind::Number, l) < 0) return 0;
    BOOL any = FALSE;
    textLinks(s, l.attribute, text,
              [&](size_t e) { any = any || (s.view.i32(e + 12) <= low && s.view.i32(e + 16) >= high); });
    if (!s.view.ok()) return 0;
    found = any;
    return 1;
}
