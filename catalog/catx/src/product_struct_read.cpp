// Reading the product-structure document into a module result. The document is walked by
// position, not by element name: the header's children, then each list element in turn,
// each entry from the first child onwards by next-sibling moves.
#include "product_struct_fields.h"
#include "product_struct_walk.h"

using namespace catx;

namespace {

constexpr LONG kLongestList = 0xFFFF;

class Reader {
public:
    Reader(CProductStructXml& result, CXmlDom& dom) : m_result(result), m_dom(dom) {}

    void text(LPCSTR name, char* field, size_t width) { setField(field, width, m_dom.GetAttribute(name)); }
    LONG number(LPCSTR name) { return numberOf(m_dom.GetAttribute(name)); }
    // A keyword that is missing or unknown leaves the field as it was.
    void keyword(LPCSTR name, const KeywordTable& table, WORD& field)
    {
        WORD code;
        if (table.codeOf(m_dom.GetAttribute(name), code)) field = code;
    }

    // Reads `count` entries from the first child of the cursor on, then goes back up.
    template <class Entry, class ReadOne> void entries(LONG count, Entry* list, ReadOne readOne)
    {
        m_dom.GoFirstChild();
        for (LONG i = 0; i < count; ++i) {
            readOne(list[i]);
            if (i + 1 < count) m_dom.GoNextSibling();
        }
        m_dom.GoParent();
    }

    // Counts the entries below the current list element (cut to a 16-bit count) and
    // gives a cleared list of that size; NULL when there are none.
    template <class Entry> Entry* list(int which, LPCSTR entryName, LONG& count)
    {
        count = m_dom.CountElements(entryName);
        if (count > kLongestList) count = kLongestList;
        if (count < 0) count = 0;
        Entry* entries = reinterpret_cast<Entry*>(CProductStructReader::NewList(m_result, which, UINT(count)));
        if (!entries) count = 0;
        return entries;
    }

    void hierarchy();
    void modelInfo();
    void varCalcs();
    void attributes();
    void productModels();
    void caracteristics();
    void accessories();
    void partModels();

private:
    CProductStructXml& m_result;
    CXmlDom& m_dom;
};

#define TEXT_FIELD(entry, field) text(#field, (entry).field, sizeof((entry).field))
// Packed fields are never bound to a reference: numbers and codes are assigned by value.
#define NUMBER_FIELD(entry, field) ((entry).field = decltype((entry).field)(number(#field)))
#define KEYWORD_FIELD(name, table, field)                                                                          \
    do {                                                                                                           \
        WORD code = (field);                                                                                       \
        keyword(name, table, code);                                                                                \
        (field) = code;                                                                                            \
    } while (0)

void Reader::hierarchy()
{
    LONG count = 0;
    CatxHierEntry* hier = list<CatxHierEntry>(CATX_HIER, "hierarchy", count);
    if (count == 0) return;
    entries(count, hier, [&](CatxHierEntry& h) {
        TEXT_FIELD(h, name);
        TEXT_FIELD(h, techCode);
    });
}

void Reader::modelInfo()
{
    CatxModelBlock& b = CProductStructReader::Block(m_result);
    TEXT_FIELD(b, dbmsVersion);
    TEXT_FIELD(b, catCode);
    NUMBER_FIELD(b, versionYear);
    NUMBER_FIELD(b, versionMonth);
    NUMBER_FIELD(b, versionDay);
    TEXT_FIELD(b, functionalName);
    KEYWORD_FIELD("qtyVisibility", kQtyVisibility, b.qtyVisibility);
    TEXT_FIELD(b, functionalPrefix);
    TEXT_FIELD(b, catName);
    TEXT_FIELD(b, groupCode);
    TEXT_FIELD(b, groupName);
}

void Reader::varCalcs()
{
    LONG count = 0;
    CatxVarCalcEntry* vars = list<CatxVarCalcEntry>(CATX_VARCALC, "varCalc", count);
    if (count == 0) return;
    entries(count, vars, [&](CatxVarCalcEntry& v) {
        NUMBER_FIELD(v, id);
        NUMBER_FIELD(v, valBefore);
        NUMBER_FIELD(v, valAfter);
        NUMBER_FIELD(v, valMin);
        NUMBER_FIELD(v, valMax);
        TEXT_FIELD(v, name);
        KEYWORD_FIELD("varCalcType", kVarCalcType, v.varCalcType);
    });
}

void Reader::attributes()
{
    LONG count = 0;
    StdAttrEntry* standards = list<StdAttrEntry>(CATX_STD, "attributeStd", count);
    if (count == 0) return;
    entries(count, standards, [&](StdAttrEntry& s) {
        TEXT_FIELD(s, catStdCode);
        TEXT_FIELD(s, familyId);
        TEXT_FIELD(s, attributeId);
        NUMBER_FIELD(s, valAttrId);
        NUMBER_FIELD(s, choice);
        NUMBER_FIELD(s, valMin);
        NUMBER_FIELD(s, valMax);
        TEXT_FIELD(s, value);
    });
}


void Reader::productModels()
{
    LONG count = 0;
    CatxModelEntry* models = list<CatxModelEntry>(CATX_MODELS, "productModel", count);
    if (count == 0) return;
    entries(count, models, [&](CatxModelEntry& m) {
        TEXT_FIELD(m, internalHierarchy);
        NUMBER_FIELD(m, internalId);
        NUMBER_FIELD(m, quantity);
        KEYWORD_FIELD("quantityType", kQuantityType, m.quantityType);
        NUMBER_FIELD(m, quantityInherit);
        NUMBER_FIELD(m, quantityUnit);
        KEYWORD_FIELD("quantityDependency", kQuantityDependency, m.quantityDependency);
        TEXT_FIELD(m, name);
        KEYWORD_FIELD("viewLevel", kViewLevel, m.viewLevel);
        KEYWORD_FIELD("dboxVis", kDboxVis, m.dboxVis);
        KEYWORD_FIELD("type", kProductModelType, m.type);
    });
}

void Reader::caracteristics()
{
    LONG count = 0;
    CatxCaractEntry* caracts = list<CatxCaractEntry>(CATX_CARACTS, "caracteristic", count);
    if (count == 0) return;
    entries(count, caracts, [&](CatxCaractEntry& c) {
        TEXT_FIELD(c, internalHierarchy);
        NUMBER_FIELD(c, id);
        NUMBER_FIELD(c, valIndex);
        KEYWORD_FIELD("choice", kCaractChoice, c.choice);
        KEYWORD_FIELD("valType", kValType, c.valType);
        if (c.choice == kChoiceLimits) KEYWORD_FIELD("valIndex", kLimitIndex, c.valIndex);
        TEXT_FIELD(c, value);
        TEXT_FIELD(c, name);
    });
}

void Reader::accessories()
{
    LONG count = 0;
    CatxAccEntry* accs = list<CatxAccEntry>(CATX_ACCS, "accessorie", count);
    if (count == 0) return;
    entries(count, accs, [&](CatxAccEntry& a) {
        TEXT_FIELD(a, internalHierarchy);
        // One letter per accessory: all twenty places may hold a letter.
        setField(a.accCode, sizeof a.accCode, m_dom.GetAttribute("accCode"), true);
        LONG choices = m_dom.CountElements("accChoice");
        if (choices <= 0) return;
        // The record has twenty slots; further choices are not read.
        if (choices > CATX_ACC_LETTERS) choices = CATX_ACC_LETTERS;
        m_dom.GoFirstChild();
        for (LONG slot = 0; slot < choices; ++slot) {
            KEYWORD_FIELD("value", kAccChoice, a.states[slot]);
            if (slot + 1 < choices) m_dom.GoNextSibling();
        }
        m_dom.GoParent();
    });
}

void Reader::partModels()
{
    LONG count = 0;
    CatxRefEntry* refs = list<CatxRefEntry>(CATX_REFS, "partModel", count);
    if (count == 0) return;
    entries(count, refs, [&](CatxRefEntry& r) {
        TEXT_FIELD(r, internalHierarchy);
        NUMBER_FIELD(r, globalQuantity);
        NUMBER_FIELD(r, multQuantity);
        NUMBER_FIELD(r, batchQuantity);
        KEYWORD_FIELD("type", kPartModelType, r.type);
        TEXT_FIELD(r, code);
        setField(r.designation, sizeof r.designation, m_dom.GetText());
    });
}

#undef KEYWORD_FIELD
#undef NUMBER_FIELD
#undef TEXT_FIELD

} // namespace

void CProductStructReader::Fill(CProductStructXml& result, CXmlDom& dom)
{
    Reader reader(result, dom);
    dom.GoRoot();
    dom.GoFirstChild();  // productHeader
    const LONG external = dom.CountElements("externalHierarchy");
    dom.GoFirstChild();
    if (external > 0) {
        // An external hierarchy without levels is an empty list; modelInfo follows it.
        reader.hierarchy();
        dom.GoNextSibling();
    } else {
        CProductStructReader::NewList(result, CATX_HIER, 0);
    }
    reader.modelInfo();
    dom.GoNextSibling();
    reader.varCalcs();
    dom.GoNextSibling();
    reader.attributes();
    dom.GoParent();  // productHeader
    dom.GoNextSibling();
    reader.productModels();
    dom.GoNextSibling();
    reader.caracteristics();
    dom.GoNextSibling();
    reader.accessories();
    dom.GoNextSibling();
    reader.partModels();
}
