// A request written as one "product" element of the bill of materials' XML document. The
// element tree, its order and its code words are the document's format: readers of the
// bill of materials take them as they stand.
#include "cnavi/requete.h"

#include "cnavi/xml_dom.h"
#include "fixed_text.h"

#include <catx/catx_exports.h>

#include <cstdio>
#include <initializer_list>

using cnavi::FixedText;

namespace {

struct CodeWord {
    WORD code;
    const char* word;
};
using CodeWords = std::initializer_list<CodeWord>;

const CodeWords kQtyVisibility = {{1370, "VIS_QTY_NAMEFONC"}, {1371, "VIS_QTY"},      {1372, "VIS_NAMEFONC_QTY"},
                                  {1373, "VIS_NAMEFONC"},     {1374, "VIS_QTY_FIXED"}, {1375, "VIS_NAMEFONC_FIXED"}};
const CodeWords kVarCalcType = {{1390, "GLOBAL"}, {1391, "LOCAL"}};
const CodeWords kQuantityType = {{1220, "INT"}, {1221, "REAL"}};
const CodeWords kQuantityDependency = {{1360, "HERIT"}, {1361, "INDEP"}, {1362, "DEP"}};
const CodeWords kViewLevel = {{1350, "DETAIL"}, {1351, "STD"}, {1352, "ESTIMA"}};
const CodeWords kDboxVis = {{1240, "VIS"}, {1241, "INVIS"}};
const CodeWords kModelType = {{1230, "GEN"}, {1232, "TDC"}, {1231, "COH"}, {1233, "REF_COM"}, {1234, "REF_SYMB"}};
const CodeWords kChoice = {{1330, "PROPOSED"},   {1332, "OBLIGED"},    {1333, "BANNED"},
                           {1334, "BANNED_SUP"}, {1335, "BANNED_INF"}, {1336, "LIMITS"}};
const CodeWords kValIndex = {{0, "LOBYTE"}, {1, "HIBYTE"}};
const CodeWords kValType = {{1300, "LIST"}, {1301, "FREE"}, {1302, "LIST_SYMB"}};
const CodeWords kPartModelType = {{1310, "COM"}, {1311, "SYMB"}, {1313, "MOD"}};

constexpr WORD kCommercialPart = 1310;
constexpr WORD kSymbolPart = 1311;
constexpr WORD kChoiceLimits = 1336;
constexpr short kReferenceKindField = 150;
constexpr short kIndivisibleQuantityField = 20;

CString decimal(long value)
{
    char text[24];
    std::snprintf(text, sizeof text, "%ld", value);
    return text;
}

// The cursor's element and what is written into it; every element is entered from its
// parent and left back to it.
class ProductWriter {
public:
    ProductWriter(cnavi::CXmlDom& dom, const CRequete& request, LPCSTR key)
        : dom_(dom), request_(request), block_(*request.GetModelBlock()), key_(key ? key : "")
    {
    }
    void write(WORD productNumber);

private:
    // Adds the element below the cursor and steps onto it.
    void enter(LPCSTR name) { dom_.AppendElement(name); }
    void leave() { dom_.GoParent(); }
    void attribute(LPCSTR name, const CString& value) { dom_.SetAttribute(name, LPCSTR(value)); }
    void attribute(LPCSTR name, long value) { attribute(name, decimal(value)); }
    // Written only when the code is one of the words'.
    void coded(LPCSTR name, WORD code, const CodeWords& words)
    {
        for (const CodeWord& w : words)
            if (w.code == code) return dom_.SetAttribute(name, w.word);
    }

    void header();
    void productModels();
    void characteristics();
    void accessories();
    void partModels();
    void partsList();
    // A 16-bit article field of the part's reference, or `fallback` when the query gives nothing.
    WORD articleWord(const CatxRefEntry& part, short field, WORD fallback) const;

    cnavi::CXmlDom& dom_;
    const CRequete& request_;
    const CatxModelBlock& block_;
    CString key_;
};

void ProductWriter::write(WORD productNumber)
{
    enter("product");
    attribute("functionalName", FixedText(block_.functionalName));
    char id[16];
    std::snprintf(id, sizeof id, "P%u", unsigned(productNumber));
    attribute("productId", id);

    enter("productDescription");
    attribute("xml:lang", "fr");
    // A request without part models has no description to give: the element stays empty.
    if (const CatxRefEntry* first = request_.GetPartModel(0)) dom_.AddCData(FixedText(first->designation));
    leave();

    enter("productStructure");
    attribute("type", "CSTR");
    header();
    productModels();
    characteristics();
    accessories();
    partModels();
    leave();

    partsList();
    leave();
}

void ProductWriter::header()
{
    enter("productHeader");
    if (request_.GetNbHierarchy() > 0) {
        enter("externalHierarchy");
        for (int i = 0; i < request_.GetNbHierarchy(); ++i) {
            const CatxHierEntry& level = *request_.GetHierarchy(i);
            enter("hierarchy");
            attribute("name", FixedText(level.name));
            attribute("techCode", FixedText(level.techCode));
            leave();
        }
        leave();
    }
    enter("modelInfo");
    attribute("dbmsVersion", FixedText(block_.dbmsVersion));
    attribute("catCode", FixedText(block_.catCode));
    attribute("versionYear", long(block_.versionYear));
    attribute("versionMonth", long(block_.versionMonth));
    attribute("versionDay", long(block_.versionDay));
    attribute("functionalName", FixedText(block_.functionalName));
    coded("qtyVisibility", block_.qtyVisibility, kQtyVisibility);
    attribute("functionalPrefix", FixedText(block_.functionalPrefix));
    attribute("catName", FixedText(block_.catName));
    attribute("groupCode", FixedText(block_.groupCode));
    attribute("groupName", FixedText(block_.groupName));
    leave();
    enter("varCalcsList");
    for (int i = 0; i < request_.GetNbVarCalc(); ++i) {
        const CatxVarCalcEntry& v = *request_.GetVarCalc(i);
        enter("varCalc");
        attribute("id", long(v.id));
        attribute("valBefore", long(v.valBefore));
        attribute("valAfter", long(v.valAfter));
        attribute("valMin", long(v.valMin));
        attribute("valMax", long(v.valMax));
        attribute("name", FixedText(v.name));
        coded("varCalcType", v.varCalcType, kVarCalcType);
        leave();
    }
    leave();
    enter("attributesList");
    leave();
    leave();
}

void ProductWriter::productModels()
{
    enter("productModelsList");
    for (int i = 0; i < request_.GetNbModels(); ++i) {
        const CatxModelEntry& m = *request_.GetModel(i);
        enter("productModel");
        attribute("internalHierarchy", FixedText(m.internalHierarchy));
        attribute("internalId", long(m.internalId));
        attribute("quantity", long(m.quantity));
        coded("quantityType", m.quantityType, kQuantityType);
        attribute("quantityInherit", long(m.quantityInherit));
        attribute("quantityUnit", long(m.quantityUnit));
        coded("quantityDependency", m.quantityDependency, kQuantityDependency);
        attribute("name", FixedText(m.name));
        coded("viewLevel", m.viewLevel, kViewLevel);
        coded("dboxVis", m.dboxVis, kDboxVis);
        coded("type", m.type, kModelType);
        leave();
    }
    leave();
}

void ProductWriter::characteristics()
{
    enter("caracteristicsList");
    for (int i = 0; i < request_.GetNbCaracts(); ++i) {
        const CatxCaractEntry& c = *request_.GetCaract(i);
        enter("caracteristic");
        attribute("internalHierarchy", FixedText(c.internalHierarchy));
        attribute("id", long(c.id));
        coded("choice", c.choice, kChoice);
        if (c.choice == kChoiceLimits) coded("valIndex", c.valIndex, kValIndex);
        coded("valType", c.valType, kValType);
        attribute("value", FixedText(c.value));
        attribute("name", FixedText(c.name));
        leave();
    }
    leave();
}

void ProductWriter::accessories()
{
    // One choice per product model: the accessory's code at the model's position.
    static const CodeWords kAccChoice = {{1330, "PROPOSED"}, {1331, "NO_PROPOSED"}, {1332, "OBLIGED"}, {1333, "BANNED"}};
    enter("accessoriesList");
    const int choices = request_.GetNbModels() < CATX_ACC_LETTERS ? request_.GetNbModels() : CATX_ACC_LETTERS;
    for (int i = 0; i < request_.GetNbAccessories(); ++i) {
        const CatxAccEntry& a = *request_.GetAccessory(i);
        enter("accessorie");
        attribute("internalHierarchy", FixedText(a.internalHierarchy));
        attribute("accCode", FixedText(a.accCode));
        for (int model = 0; model < choices; ++model) {
            enter("accChoice");
            attribute("index", long(model));
            attribute("value", "NO_PROPOSED");  // any code without a word of its own
            coded("value", a.states[model], kAccChoice);
            leave();
        }
        leave();
    }
    leave();
}

void ProductWriter::partModels()
{
    enter("partModelsList");
    for (int i = 0; i < request_.GetNbPartModels(); ++i) {
        const CatxRefEntry& p = *request_.GetPartModel(i);
        enter("partModel");
        attribute("internalHierarchy", FixedText(p.internalHierarchy));
        attribute("globalQuantity", long(p.globalQuantity));
        attribute("multQuantity", long(p.multQuantity));
        attribute("batchQuantity", long(p.batchQuantity));
        coded("type", p.type, kPartModelType);
        attribute("code", FixedText(p.code));
        dom_.SetText(FixedText(p.designation));
        leave();
    }
    leave();
}

WORD ProductWriter::articleWord(const CatxRefEntry& part, short field, WORD fallback) const
{
    const CString manufacturer = FixedText(block_.groupCode);
    WORD value = fallback;
    if (CATX_ArtGetRefOneData(manufacturer, key_, manufacturer, FixedText(part.code), field, &value) != 0)
        value = fallback;
    return value;
}

void ProductWriter::partsList()
{
    enter("partsList");
    for (int i = 0; i < request_.GetNbPartModels(); ++i) {
        const CatxRefEntry& p = *request_.GetPartModel(i);
        const bool commercial = p.type == kCommercialPart;
        enter("partNumberItem");

        enter("partNumber");
        attribute("type", commercial ? "COM" : p.type == kSymbolPart ? "SYM" : "OTH");
        if (commercial) attribute("subtype", long(articleWord(p, kReferenceKindField, 0)));
        dom_.SetText(FixedText(p.code));
        leave();

        if (commercial) {
            enter("partDescription");
            dom_.SetText(FixedText(p.designation));
            attribute("xml:lang", "fr");
            leave();
        }
        enter("partQuantity");
        dom_.SetText(decimal(p.globalQuantity));
        attribute("type", "needed");
        leave();
        enter("partQuantity");
        attribute("type", "indivisible");
        dom_.SetText(decimal(articleWord(p, kIndivisibleQuantityField, 1)));
        leave();
        enter("partQuantity");
        dom_.SetText(decimal(p.batchQuantity));
        attribute("type", "batch");
        leave();
        if (commercial) {
            enter("partManufacturer");
            dom_.SetText(FixedText(block_.groupName));
            attribute("code", FixedText(block_.groupCode));
            leave();
        }
        leave();
    }
    leave();
}

} // namespace

void CRequete::WriteProductXml(cnavi::CXmlDom* dom, const void*, const void*, LPCSTR key, WORD productNumber) const
{
    if (dom) ProductWriter(*dom, *this, key).write(productNumber);
}
