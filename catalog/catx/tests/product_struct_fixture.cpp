// Module results built by hand for the product-structure tests, seeds and benchmark.
#include "product_struct_fixture.h"

namespace catx_test {

namespace {

ModRes withCounts(int levels, int vars, int models, int caracts, int accs, int refs, int standards)
{
    ModRes r;
    text(r.block.dbmsVersion, "V3.2");
    text(r.block.catCode, "ASI");
    r.block.versionYear = 2024, r.block.versionMonth = 11, r.block.versionDay = 30;
    text(r.block.functionalName, "SLAVE");
    r.block.qtyVisibility = 1372;
    text(r.block.functionalPrefix, "K");
    text(r.block.catName, "AS-Interface components");
    text(r.block.groupCode, "SLV");
    text(r.block.groupName, "Esclaves num\xE9riques");
    for (int i = 0; i < levels; ++i) {
        CatxHierEntry h{};
        text(h.name, "Level " + std::to_string(i));
        text(h.techCode, "T" + std::to_string(i));
        r.hier.push_back(h);
    }
    for (int i = 0; i < vars; ++i) {
        CatxVarCalcEntry v{};
        v.id = WORD(i + 1);
        v.valBefore = -5, v.valAfter = 2147483647, v.valMin = -2147483647 - 1, v.valMax = 100 * i;
        text(v.name, "VAR" + std::to_string(i));
        v.varCalcType = i % 2 ? 1391 : 1390;
        r.varCalc.push_back(v);
    }
    static const WORD modelTypes[] = {1230, 1231, 1232, 1233, 1234};
    for (int i = 0; i < models; ++i) {
        CatxModelEntry m{};
        text(m.internalHierarchy, "H" + std::to_string(i));
        m.internalId = WORD(65535 - i);
        m.quantity = i + 1, m.quantityType = i % 2 ? 1221 : 1220, m.quantityInherit = -i, m.quantityUnit = 3;
        m.quantityDependency = WORD(1360 + i % 3);
        text(m.name, "Mod\xE8le " + std::to_string(i));
        m.viewLevel = WORD(1350 + i % 3), m.dboxVis = WORD(1240 + i % 2), m.type = modelTypes[i % 5];
        r.models.push_back(m);
    }
    static const WORD choices[] = {1330, 1332, 1333, 1334, 1335, 1336};
    for (int i = 0; i < caracts; ++i) {
        CatxCaractEntry c{};
        text(c.internalHierarchy, "H" + std::to_string(i % (models ? models : 1)));
        c.id = WORD(i), c.choice = choices[i % 6], c.valType = WORD(1300 + i % 3), c.valIndex = WORD(i % 6 == 5 ? i % 2 : 7 * i);
        text(c.value, "24 V DC");
        text(c.name, "Tension " + std::to_string(i));
        r.caracts.push_back(c);
    }
    for (int i = 0; i < accs; ++i) {
        CatxAccEntry a{};
        text(a.internalHierarchy, "H0");
        text(a.accCode, "ABCD");
        a.states[0] = 1330, a.states[1] = 1331, a.states[2] = 1332, a.states[3] = 1333;
        a.states[19] = 1332;
        r.accs.push_back(a);
    }
    static const WORD refTypes[] = {1310, 1311, 1313};
    for (int i = 0; i < refs; ++i) {
        CatxRefEntry p{};
        p.globalQuantity = i + 1, p.multQuantity = 2, p.batchQuantity = 65535, p.type = refTypes[i % 3];
        text(p.code, "REF-" + std::to_string(i));
        text(p.designation, "Module d'entr\xE9" "es 4E <24 V> & \"M12\"");
        r.refs.push_back(p);
    }
    for (int i = 0; i < standards; ++i) {
        StdAttrEntry s{};
        text(s.catStdCode, "NRM");
        text(s.familyId, "FAM" + std::to_string(i));
        text(s.attributeId, "ATT" + std::to_string(i));
        s.valAttrId = WORD(i), s.choice = 1332, s.valMin = -10, s.valMax = 10;
        text(s.value, "\xB0" "C");
        r.standards.push_back(s);
    }
    return r;
}

} // namespace

ModRes sampleModRes(int scale)
{
    ModRes r = withCounts(2 * scale, 2 * scale, 2 * scale, 6 * scale, scale, 3 * scale, 2 * scale);
    CatxSeventhEntry seventh{};
    seventh.bytes[0] = 7;
    r.seventh.push_back(seventh);
    return r;
}

ModRes exportSizedModRes() { return withCounts(50, 50, 200, 400, 400, 400, 50); }

} // namespace catx_test
