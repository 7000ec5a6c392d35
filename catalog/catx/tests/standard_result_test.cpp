// Standard module results on the stand-in of the model logic: imposed standard attributes,
// the eighth list, the attributes of a family, the update and the XML exchange.
#include "result_fixture.h"

#include "test_support.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

using namespace catx_test;
using Lines = std::vector<std::string>;

CatxStdAttrEntry attribute(const char* family, const char* code, WORD id, WORD choice, const char* value)
{
    CatxStdAttrEntry e;
    memset(&e, 0, sizeof e);
    catx::putField(e.catStdCode, "NRM");
    catx::putField(e.familyId, family);
    catx::putField(e.attributeId, code);
    e.valAttrId = id, e.choice = choice;
    catx::putField(e.value, value);
    return e;
}

std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class StandardResults : public ResultFixture {
protected:
    void SetUp() override
    {
        ResultFixture::SetUp();
        CannedConfiguration();
        logic.addStandard("NRM", "SLAVE", "ADDR", 2, 0, 0, "Adresse A/B");
        logic.addStandard("NRM", "SLAVE", "PROTECT", 20, -5, 70000, "IP20");
        logic.addStandard("NRM", "MASTER", "NETS", 0, 1, 2, "");
    }
    short FromModId(ResultBuffers& r, LPCSTR code = "ASI", WORD module = 2)
    {
        return CATX_StdGetModResFromModId(NULL, code, module, "", r.capacities, r.in, r.out, &r.block,
                                          ResultBuffers::ptr(r.hier), ResultBuffers::ptr(r.varCalc),
                                          ResultBuffers::ptr(r.models), ResultBuffers::ptr(r.caracts),
                                          ResultBuffers::ptr(r.accs), ResultBuffers::ptr(r.refs),
                                          ResultBuffers::ptr(r.seventh), ResultBuffers::ptr(r.standards));
    }
    std::string path(const char* name) { return install.folder(name); }
};

std::string standard(const CatxStdAttrEntry& e)
{
    return std::string(e.catStdCode) + " " + e.familyId + " " + e.attributeId + " " + std::to_string(e.valAttrId) +
           " " + std::to_string(e.choice) + " " + std::to_string(e.valMin) + " " + std::to_string(e.valMax) + " " +
           e.value;
}

TEST_F(StandardResults, ImposedAttributesGoInAndTheSessionsComeOutAsTheEighthList)
{
    ResultBuffers r;
    EXPECT_EQ(r.StdRepeat(), 0) << "no session yet";
    EXPECT_EQ(r.out[7], 0);

    short sizes[CATX_STD_LISTS] = {0, 3, 6, 7, 6, 3, 0, 2};
    r.Allocate(sizes);
    r.standards = {attribute("SLAVE", "ADDR", 0, 1, "Adresse A/B"), attribute("SLAVE", "PROTECT", 0, 2, "IP99")};
    r.in[7] = 2;
    r.in[2] = 6;  // ignored: a fresh configuration
    task()->SetQtyVis(1372);
    EXPECT_EQ(FromModId(r), 300) << "three attributes, room for two";
    EXPECT_EQ(task()->GetQtyVis(), 1372);
    EXPECT_EQ(r.out[7], 3);
    EXPECT_EQ(r.out[2], 6);
    EXPECT_EQ(+r.models[5].internalId, 19) << "the maker lists are written";
    EXPECT_EQ(+r.standards[0].valAttrId, 2) << "the value id found is written into the caller's entry";
    EXPECT_EQ(+r.standards[1].valAttrId, 0);
    const Lines& data = logic.last();
    EXPECT_EQ(data[0], "header ASI [] 2 ihm 1 qty 3/1 help 2 vis 2 start 9/3 symb 0");
    EXPECT_EQ(data[1], "name 0 9 []");
    EXPECT_EQ(data[2], "attr NRM SLAVE ADDR 2 1 0 0 [Adresse A/B]");
    EXPECT_EQ(data[3], "attr NRM SLAVE PROTECT 0 2 0 0 [IP99]") << "a value not found is passed as it is";
    EXPECT_EQ(data.size(), 4u);

    r.capacities[7] = 3;
    r.standards.resize(3);
    memset(static_cast<void*>(r.standards.data()), 0x55, 3 * sizeof(CatxStdAttrEntry));
    ASSERT_EQ(r.StdRepeat(), 0);
    EXPECT_EQ(standard(r.standards[0]), "NRM SLAVE ADDR 2 1 0 0 Adresse A/B");
    EXPECT_EQ(standard(r.standards[1]), "NRM SLAVE PROTECT 20 1 -5 70000 IP20");
    EXPECT_EQ(standard(r.standards[2]), "NRM MASTER NETS 0 1 1 2 ");
    EXPECT_EQ(r.standards[2].value[1], 0x55) << "the first 16 bytes cleared, the fields cut with their terminator";
}

TEST_F(StandardResults, TheAttributesOfAFamily)
{
    CatxStdAttrEntry entries[3];
    short count = 0;
    EXPECT_EQ(CATX_StdRepeatModFamAttrRes(nullptr, 3, &count, entries), 0);
    EXPECT_EQ(count, 0) << "no session";
    ResultBuffers r;
    ASSERT_EQ(FromModId(r), 300);
    const struct {
        const char* family;
        short capacity;
        short result, count;
    } cases[] = {
        {nullptr, 3, 0, 3}, {"", 3, 0, 3}, {"SLAVE", 3, 0, 2}, {"slave", 3, 0, 0}, {"SLAVE", 1, 300, 2},
    };
    for (const auto& c : cases) {
        memset(entries, 0, sizeof entries);
        count = 0;
        EXPECT_EQ(CATX_StdRepeatModFamAttrRes(c.family, c.capacity, &count, entries), c.result) << c.family;
        EXPECT_EQ(count, c.count) << c.family;
    }
    EXPECT_STREQ(entries[0].attributeId, "ADDR");
    EXPECT_STREQ(entries[1].attributeId, "") << "beyond the capacity nothing is written";
}

TEST_F(StandardResults, AnUpdateOfReferencesOnlyIsTheMakerUpdate)
{
    ResultBuffers r;
    short sizes[CATX_STD_LISTS] = {0, 0, 1, 0, 0, 1, 0, 1};
    r.Allocate(sizes);
    catx::putField(r.refs[0].code, "ZD-4I");
    catx::putField(r.block.catCode, "ASI");
    r.out[7] = 9;
    auto update = [&](CatxModelEntry* models) {
        return CATX_StdUpdateModRes(NULL, "", 0, r.capacities, r.in, r.out, &r.block, nullptr, nullptr, models,
                                    nullptr, nullptr, r.refs.data(), nullptr, r.standards.data());
    };
    EXPECT_EQ(update(r.models.data()), 1) << "the part-number dialog was cancelled";
    EXPECT_EQ(dialogs.partShown, 1);
    EXPECT_EQ(r.out[7], 0);
    EXPECT_EQ(update(nullptr), -317);

    // A previous result with a model: the engine on its first model.
    r.in[2] = 1;
    r.models[0].internalId = 4;
    r.models[0].quantity = 3;
    catx::putField(r.models[0].internalHierarchy, "1");
    EXPECT_EQ(update(r.models.data()), 300);
    EXPECT_EQ(logic.last()[0], "header ASI [] 4 ihm 1 qty 1/1 help 2 vis 2 start 9/3 symb 0");
    EXPECT_EQ(logic.last()[2], "model 4 [1] -1 -1 3 1");
}

TEST_F(StandardResults, ExchangeThroughAProductStructureFile)
{
    const std::string file = path("result.xml");
    writeText(file, "old");
    EXPECT_EQ(CATX_StdGetModResXML(NULL, "", nullptr), -803);
    EXPECT_EQ(CATX_StdGetModResXML(NULL, "", path("missing/result.xml").c_str()), -803);
    EXPECT_EQ(CATX_StdGetModResXML(NULL, "", file.c_str()), 1) << "the user cancelled";
    EXPECT_EQ(fileText(file), "old") << "replaced only by a complete document";

    dialogs.models = {{"ASI", 2}};
    task()->SetModVis(1272);
    ASSERT_EQ(CATX_StdGetModResXML(NULL, "", file.c_str()), 0);
    EXPECT_EQ(task()->GetModVis(), 1272);
    ASSERT_EQ(logic.received.size(), 2u);
    EXPECT_EQ(logic.received[0][0], "header ASI [] 2 ihm 1 qty 1/1 help 2 vis 3 start 7/3 symb 0");
    EXPECT_EQ(logic.received[1][0], "header ASI [] 2 ihm 1 qty 1/1 help 2 vis 4 start 9/3 symb 0")
        << "the engine under the module visibility of references";
    const std::string text = fileText(file);
    EXPECT_NE(text.find("productStructure"), std::string::npos);
    EXPECT_NE(text.find("ZD-4I"), std::string::npos);
    EXPECT_NE(text.find("IP20"), std::string::npos);

    // Read back into smaller lists: each list cut to its capacity, then the engine runs.
    ResultBuffers r;
    short sizes[CATX_STD_LISTS] = {5, 5, 2, 10, 10, 10, 5, 5};
    r.Allocate(sizes);
    auto read = [&](LPCSTR from) {
        return CATX_StdXMLUpdateModRes(NULL, "", 0, from, r.capacities, r.out, &r.block, r.hier.data(),
                                       r.varCalc.data(), r.models.data(), r.caracts.data(), r.accs.data(),
                                       r.refs.data(), r.seventh.data(), r.standards.data());
    };
    ASSERT_EQ(read(file.c_str()), 300);
    const Lines& data = logic.last();
    EXPECT_EQ(data[0], "header ASI [] 2 ihm 1 qty 1/1 help 2 vis 4 start 9/3 symb 0");
    EXPECT_EQ(data[1], "name 0 9 [SLV1]");
    EXPECT_EQ(data[2], "model 2 [1] -1 -1 70000 1");
    EXPECT_EQ(data[3], "model 16 [1A] -1 -1 1 1");
    EXPECT_EQ(data[4].rfind("caract", 0), 0u) << "two models handed in, the rest cut";
    EXPECT_EQ(r.out[2], 6);
    EXPECT_EQ(r.out[7], 3);

    EXPECT_EQ(read(nullptr), -317);
    EXPECT_EQ(CATX_StdXMLUpdateModRes(NULL, "", 0, file.c_str(), r.capacities, r.out, &r.block, r.hier.data(),
                                      r.varCalc.data(), r.models.data(), r.caracts.data(), r.accs.data(),
                                      r.refs.data(), r.seventh.data(), nullptr),
              -317);
    EXPECT_EQ(read(path("missing.xml").c_str()), -804);
    writeText(path("plain.xml"), "not a document");
    EXPECT_EQ(read(path("plain.xml").c_str()), -902);
}

} // namespace
