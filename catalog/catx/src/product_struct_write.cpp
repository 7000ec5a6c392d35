// Writing the product-structure document from a module result: every element is added
// below the cursor and reached as the last child just added, so the walk is linear in the
// number of entries.
#include "product_struct_fields.h"
#include "product_struct_walk.h"

using namespace catx;

namespace {

class Writer {
public:
    Writer(CXmlDom& dom, const WORD* counts, BYTE* const* lists, const CString& language)
        : m_dom(dom), m_counts(counts), m_lists(lists), m_language(language)
    {
    }

    template <class Entry> const Entry* list(int which) const
    {
        return reinterpret_cast<const Entry*>(m_lists[which]);
    }
    UINT count(int which) const { return m_lists[which] ? m_counts[which] : 0; }

    void text(LPCSTR name, const char* field, size_t width) { m_dom.SetAttribute(name, static_cast<LPCSTR>(fieldText(field, width))); }
    void number(LPCSTR name, long long value) { m_dom.SetAttribute(name, static_cast<LPCSTR>(decimal(value))); }
    void keyword(LPCSTR name, const KeywordTable& table, WORD code)
    {
        if (const char* word = table.wordOf(code)) m_dom.SetAttribute(name, word);
    }
    // Adds an element below the cursor and moves to it.
    void enter(LPCSTR name)
    {
        m_dom.AddElement(name);
        m_dom.GoLastChild();
    }
    void leave() { m_dom.GoParent(); }

    void header(const CatxModelBlock& b);
    void productModels();
    void caracteristics();
    void accessories();
    void partModels();

private:
    CXmlDom& m_dom;
    const WORD* m_counts;
    BYTE* const* m_lists;
    CString m_language;
};

#define TEXT_FIELD(entry, field) text(#field, (entry).field, sizeof((entry).field))

void Writer::header(const CatxModelBlock& b)
{
    if (const UINT levels = count(CATX_HIER)) {
        enter("externalHierarchy");
        const CatxHierEntry* hier = list<CatxHierEntry>(CATX_HIER);
        for (UINT i = 0; i < levels; ++i) {
            enter("hierarchy");
            TEXT_FIELD(hier[i], name);
            TEXT_FIELD(hier[i], techCode);
            leave();
        }
        leave();
    }

    enter("modelInfo");
    TEXT_FIELD(b, dbmsVersion);
    TEXT_FIELD(b, catCode);
    number("versionYear", b.versionYear);
    number("versionMonth", b.versionMonth);
    number("versionDay", b.versionDay);
    TEXT_FIELD(b, functionalName);
    keyword("qtyVisibility", kQtyVisibility, b.qtyVisibility);
    TEXT_FIELD(b, functionalPrefix);
    TEXT_FIELD(b, catName);
    TEXT_FIELD(b, groupCode);
    TEXT_FIELD(b, groupName);
    leave();

    enter("varCalcsList");
    const CatxVarCalcEntry* vars = list<CatxVarCalcEntry>(CATX_VARCALC);
    for (UINT i = 0; i < count(CATX_VARCALC); ++i) {
        const CatxVarCalcEntry& v = vars[i];
        enter("varCalc");
        number("id", v.id);
        number("valBefore", v.valBefore);
        number("valAfter", v.valAfter);
        number("valMin", v.valMin);
        number("valMax", v.valMax);
        TEXT_FIELD(v, name);
        keyword("varCalcType", kVarCalcType, v.varCalcType);
        leave();
    }
    leave();

    enter("attributesList");
    const StdAttrEntry* standards = list<StdAttrEntry>(CATX_STD);
    for (UINT i = 0; i < count(CATX_STD); ++i) {
        const StdAttrEntry& s = standards[i];
        enter("attributeStd");
        TEXT_FIELD(s, catStdCode);
        TEXT_FIELD(s, familyId);
        TEXT_FIELD(s, attributeId);
        number("valAttrId", s.valAttrId);
        number("choice", s.choice);
        number("valMin", s.valMin);
        number("valMax", s.valMax);
        TEXT_FIELD(s, value);
        leave();
    }
    leave();
}

void Writer::productModels()
{
    const CatxModelEntry* models = list<CatxModelEntry>(CATX_MODELS);
    for (UINT i = 0; i < count(CATX_MODELS); ++i) {
        const CatxModelEntry& m = models[i];
        enter("productModel");
        TEXT_FIELD(m, internalHierarchy);
        number("internalId", m.internalId);
        number("quantity", m.quantity);
        keyword("quantityType", kQuantityType, m.quantityType);
        number("quantityInherit", m.quantityInherit);
        number("quantityUnit", m.quantityUnit);
        keyword("quantityDependency", kQuantityDependency, m.quantityDependency);
        TEXT_FIELD(m, name);
        keyword("viewLevel", kViewLevel, m.viewLevel);
        keyword("dboxVis", kDboxVis, m.dboxVis);
        keyword("type", kProductModelType, m.type);
        leave();
    }
}

void Writer::caracteristics()
{
    const CatxCaractEntry* caracts = list<CatxCaractEntry>(CATX_CARACTS);
    for (UINT i = 0; i < count(CATX_CARACTS); ++i) {
        const CatxCaractEntry& c = caracts[i];
        enter("caracteristic");
        TEXT_FIELD(c, internalHierarchy);
        number("id", c.id);
        const char* limit = c.choice == kChoiceLimits ? kLimitIndex.wordOf(c.valIndex) : nullptr;
        if (limit)
            m_dom.SetAttribute("valIndex", limit);
        else
            number("valIndex", c.valIndex);
        keyword("choice", kCaractChoice, c.choice);
        keyword("valType", kValType, c.valType);
        TEXT_FIELD(c, value);
        TEXT_FIELD(c, name);
        leave();
    }
}

void Writer::accessories()
{
    const CatxAccEntry* accs = list<CatxAccEntry>(CATX_ACCS);
    for (UINT i = 0; i < count(CATX_ACCS); ++i) {
        const CatxAccEntry& a = accs[i];
        enter("accessorie");
        TEXT_FIELD(a, internalHierarchy);
        TEXT_FIELD(a, accCode);
        for (int slot = 0; slot < CATX_ACC_LETTERS; ++slot) {
            const char* word = kAccChoice.wordOf(a.states[slot]);
            if (!word) continue;
            enter("accChoice");
            number("index", slot);
            m_dom.SetAttribute("value", word);
            leave();
        }
        leave();
    }
}

void Writer::partModels()
{
    const CatxRefEntry* refs = list<CatxRefEntry>(CATX_REFS);
    const CatxModelEntry* models = list<CatxModelEntry>(CATX_MODELS);
    const UINT modelCount = count(CATX_MODELS);
    for (UINT i = 0; i < count(CATX_REFS); ++i) {
        const CatxRefEntry& r = refs[i];
        enter("partModel");
        // A part model carries the internal hierarchy of the product model at its place.
        if (i < modelCount)
            TEXT_FIELD(models[i], internalHierarchy);
        else
            m_dom.SetAttribute("internalHierarchy", "");
        number("globalQuantity", r.globalQuantity);
        number("multQuantity", r.multQuantity);
        number("batchQuantity", r.batchQuantity);
        keyword("type", kPartModelType, r.type);
        TEXT_FIELD(r, code);
        m_dom.SetAttribute("lang", static_cast<LPCSTR>(m_language));
        m_dom.SetText(fieldText(r.designation, sizeof r.designation));
        leave();
    }
}

#undef TEXT_FIELD

} // namespace

void CProductStructWriter::Build(const CProductStructXml& result, CXmlDom& dom)
{
    Writer writer(dom, result.m_counts, result.m_lists, result.m_language);
    dom.AddRootElement("productStructure");
    dom.SetAttribute("type", "CSTR");
    for (LPCSTR name : {"productHeader", "productModelsList", "caracteristicsList", "accessoriesList", "partModelsList"})
        dom.AddElement(name);

    dom.GoFirstChild();
    writer.header(result.m_block);
    dom.GoNextSibling();
    writer.productModels();
    dom.GoNextSibling();
    writer.caracteristics();
    dom.GoNextSibling();
    writer.accessories();
    dom.GoNextSibling();
    writer.partModels();
}
