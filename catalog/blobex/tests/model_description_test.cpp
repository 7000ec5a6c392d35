// Model descriptions (tags 300, 301, 302) of the sample catalogue, read back by the
// catalogue access library's reader, their sections, errors, delivery and the cache.
#include "catx/res_bloc_mod.h"

#include <cstring>

#include "model_catalogue.h"
#include "sample_models.h"

using namespace blobextest;

namespace {

using ModelDescription = ModelCatalogue;

// Reads a block through the model reader.
struct ModelReader {
    explicit ModelReader(std::vector<uint8_t>& block) : holder(block.data(), DWORD(block.size())) {}
    CResBlocMod holder;
};

std::vector<std::string> texts(const CStringArray& a)
{
    std::vector<std::string> out;
    for (int i = 0; i < a.GetSize(); ++i) out.push_back(std::string(LPCSTR(a[i])));
    return out;
}
std::vector<unsigned> words(const CWordArray& a)
{
    std::vector<unsigned> out;
    for (int i = 0; i < a.GetSize(); ++i) out.push_back(a[i]);
    return out;
}

TEST_F(ModelDescription, CompleteModelReadsBackSectionBySection)
{
    std::vector<uint8_t> block = describe(1, 1);
    ASSERT_FALSE(block.empty());
    ModelReader r(block);
    ASSERT_TRUE(r.holder.IsValid());
    WORD version, first, second, third;
    ASSERT_TRUE(r.holder.GetHeader(version, first, second, third));
    EXPECT_EQ(version, 100);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&block[10])), "ASI");
    EXPECT_EQ(word(block, 0), 300);
    EXPECT_EQ(word(block, 18), 1);  // model
    EXPECT_EQ(word(block, 20), 1);  // display flag: visibility 2
    EXPECT_EQ(word(block, 24), 10); // figure

    // Combination characteristics first (5, 6, display kinds from '1' and 'L'), then the own one.
    CWordArray ids, w4, w6, w8, types, w14, links;
    CDWordArray defaults, flags;
    CStringArray names;
    ASSERT_EQ(r.holder.GetCaractsEx(ids, w4, w6, w8, types, w14, defaults, flags, names, links), 3);
    EXPECT_EQ(words(ids), (std::vector<unsigned>{5, 6, 4}));
    EXPECT_EQ(texts(names), (std::vector<std::string>{"R\xE9seaux", "Passerelle", "Raccordement"}));
    EXPECT_EQ(words(links), (std::vector<unsigned>{0, 65535, 0})) << "rule of type 3 on characteristic 6";
    // Characteristic entries: display kind, type, state, group.
    const size_t caracts = dword(block, 74);
    EXPECT_EQ(word(block, caracts + 6), 7);
    EXPECT_EQ(word(block, caracts + 38 + 6), 2) << "Gateway, named values: a list";
    EXPECT_EQ(word(block, caracts + 76 + 8), 4) << "graphic characteristic";
    EXPECT_EQ(word(block, caracts + 38 + 10), 1) << "marked by its rule";
    EXPECT_EQ(word(block, caracts + 38 + 16), 1) << "group of a characteristic with a state";
    EXPECT_EQ(dword(block, caracts + 26), uint32_t(-2000000000));

    // Values: every value of the combination characteristics a combination uses is allowed.
    CWordArray valueIds, allowed;
    CStringArray valueTexts;
    ASSERT_EQ(r.holder.GetCaractValues(6, valueIds, allowed, valueTexts), 3);
    EXPECT_EQ(texts(valueTexts), (std::vector<std::string>{"Bus de terrain", "Ethernet", "Automate"}));
    EXPECT_EQ(words(allowed), (std::vector<unsigned>{1, 1, 1}));
    ASSERT_EQ(r.holder.GetCaractValues(5, valueIds, allowed, valueTexts), 2);

    // Matrix: four distinct rows, each with its part number and designation.
    WORD width = 0;
    CStringArray rows;
    ASSERT_EQ(r.holder.GetMatrixRows(width, rows), 4);
    EXPECT_EQ(width, 2);
    CWordArray combiIds, refWords;
    CStringArray references, designations;
    ASSERT_EQ(r.holder.GetRowRefs(1, combiIds, refWords, references, designations), 1);
    EXPECT_EQ(texts(references), std::vector<std::string>{"ZM-2200-PB"});
    EXPECT_EQ(texts(designations), std::vector<std::string>{"AS-i master, field bus gateway, 2 networks"});
    EXPECT_EQ(words(combiIds), std::vector<unsigned>{2});

    // Accessory items, G and O texts, extra entries and texts.
    CString letters;
    CStringArray accessoryNames;
    CWordArray kinds, a6, a10, a0;
    ASSERT_EQ(r.holder.GetAccessories(letters, accessoryNames, kinds, a6, a10, a0), 3);
    EXPECT_EQ(texts(accessoryNames), (std::vector<std::string>{"ZP-30-4A", "ZC-FLAT-YE-100", "ZR-REP"}));
    CWordArray indexes, listKinds;
    CStringArray listTexts;
    ASSERT_EQ(r.holder.GetListA(indexes, listKinds, listTexts), 2);
    EXPECT_EQ(texts(listTexts), (std::vector<std::string>{"Alimentation", "C\xE2" "blage"}));
    ASSERT_EQ(r.holder.GetListB(indexes, listKinds, listTexts), 1);
    EXPECT_EQ(texts(listTexts), std::vector<std::string>{"Choisir d'abord la passerelle"});
    CWordArray extraWords;
    CStringArray extraTexts;
    ASSERT_EQ(r.holder.GetListE(extraWords, extraTexts), 2);
    EXPECT_EQ(texts(extraTexts), (std::vector<std::string>{"Deux emplacements de module", "Profil M.3"}));
    EXPECT_EQ(word(block, 54), 3) << "extra entries";
    const size_t g = dword(block, 82);
    EXPECT_EQ(word(block, g), 1) << "G text 1 marked by its rule";
    EXPECT_EQ(word(block, g + 2), 1) << "one marked item in it";
    const size_t items = dword(block, 86);
    EXPECT_EQ(word(block, items + 40), 1) << "item 2 placed in G text 2";
    EXPECT_EQ(word(block, items + 6), 0) << "order letter F";

    // Model information, model text with its two lines, X text.
    CString name, code, modelText, xText;
    ASSERT_TRUE(r.holder.GetModName(name));
    EXPECT_EQ(std::string(name), "Ma\xEEtre AS-i");
    ASSERT_TRUE(r.holder.GetModCode(code));
    EXPECT_EQ(std::string(code), "MST");
    DWORD a = 0, b = 0, c = 0;
    ASSERT_TRUE(r.holder.GetModRefInfo(a, b, c));
    EXPECT_EQ(b, 10u);
    ASSERT_TRUE(r.holder.GetText36(modelText));
    EXPECT_EQ(std::string(modelText), "Ma\xEEtre AS-i avec passerelle bus de terrain ou Ethernet,\r\npour un ou deux r\xE9seaux AS-i.");
    ASSERT_TRUE(r.holder.GetText40(xText));
    EXPECT_EQ(std::string(xText), "MA\xCETRE");
    EXPECT_EQ(dword(block, 66) + dword(block, 110), block.size()) << "the pool ends the block";
}

// The AS-i rules models propose one product at a time and let the model dialog go up to
// many: a new project's flat cable and console come one each, a slave as many as asked
// (limits the model's number once gave as both least and greatest quantity).
TEST_F(ModelDescription, TheRulesModelsKeepTheirQuantityBetweenOneAndMany)
{
    for (uint16_t model : {200, 201, 210, 211, 212, 220, 230, 240, 250, 260, 270, 280, 290, 291, 292, 293, 294}) {
        std::vector<uint8_t> block = describe(model, model);
        ASSERT_FALSE(block.empty()) << model;
        ModelReader r(block);
        DWORD least = 0, greatest = 0, third = 0;
        ASSERT_TRUE(r.holder.GetModRefInfo(least, greatest, third)) << model;
        EXPECT_EQ(least, 1u) << model;
        EXPECT_EQ(greatest, 9999u) << model;
        EXPECT_EQ(third, 1u) << model;
    }
}

TEST_F(ModelDescription, TagFollowsTheParent)
{
    const std::vector<uint8_t> own = describe(2, 2);
    EXPECT_EQ(word(own, 0), 300);
    std::vector<uint8_t> inParent = describe(1, 3, 0xFFFFFFFF, nullptr, 2, "Power supply of the master");
    ASSERT_EQ(word(inParent, 0), 301);
    EXPECT_EQ(inParent.size(), 122 + 6 + dword(inParent, 66) + dword(inParent, 110) - 128);
    EXPECT_EQ(word(inParent, 122), 1);
    EXPECT_STREQ(reinterpret_cast<char*>(&inParent[dword(inParent, 110) + dword(inParent, 124)]),
                 "Power supply of the master");
    // Alone: the link text is the reference of the first link ordered 'F' or 'V'.
    std::vector<uint8_t> alone = describe(0, 5);
    ASSERT_EQ(word(alone, 0), 302);
    ModelReader r(alone);
    CString link;
    ASSERT_TRUE(r.holder.GetModName(link));
    EXPECT_EQ(std::string(link), "ZC-FLAT-YE-100");
}

TEST_F(ModelDescription, SectionMaskLeavesOutWhatIsNotAsked)
{
    const std::vector<uint8_t> bare = describe(1, 1, 0x0080);
    ASSERT_FALSE(bare.empty());
    EXPECT_EQ(word(bare, 44), 3);
    EXPECT_EQ(dword(bare, 78), 0u) << "values not asked";
    EXPECT_EQ(word(bare, 46), 0);
    EXPECT_EQ(dword(bare, 86), 0u) << "items not asked";
    EXPECT_EQ(dword(bare, 94), 0u) << "combinations not asked";
    EXPECT_EQ(dword(bare, 36), 0u) << "model text not asked";
    // Combinations without their texts: text numbers 0, no text section.
    const std::vector<uint8_t> combinations = describe(1, 1, 0x0400 | 0x0100);
    EXPECT_EQ(word(combinations, 58), 4);
    EXPECT_EQ(dword(combinations, 102), 0u);
    // Mask 0 is everything.
    EXPECT_EQ(describe(1, 1, 0), describe(1, 1, 0xFFFFFFFF));
}

TEST_F(ModelDescription, CompositeModelJoinsItsCompanion)
{
    std::vector<uint8_t> block = describe(11, 11);
    ASSERT_FALSE(block.empty());
    ModelReader r(block);
    CWordArray ids, w4, w6, w8, types, w14, links;
    CDWordArray defaults, flags;
    CStringArray names;
    ASSERT_EQ(r.holder.GetCaractsEx(ids, w4, w6, w8, types, w14, defaults, flags, names, links), 3);
    EXPECT_EQ(words(ids), (std::vector<unsigned>{9, 10, 5}));
    const size_t caracts = dword(block, 74);
    EXPECT_EQ(word(block, caracts + 6), 1) << "model's third letter R";
    EXPECT_EQ(word(block, caracts + 38 + 6), 2) << "companion's third letter L";
    EXPECT_EQ(word(block, caracts + 76 + 4), 1) << "companion's own characteristic";
    WORD width = 0;
    CStringArray rows;
    ASSERT_EQ(r.holder.GetMatrixRows(width, rows), 2);
    EXPECT_EQ(width, 2);
    EXPECT_EQ(std::string(rows[0], 2), std::string("\x01\x01", 2));
    EXPECT_EQ(std::string(rows[1], 2), std::string("\x02\x02", 2));

    short status = 0;
    EXPECT_TRUE(describe(13, 13, 0xFFFFFFFF, &status).empty());
    EXPECT_EQ(status, -14) << "companion repeats a combination characteristic";
}

TEST_F(ModelDescription, FailuresAndTheirStatuses)
{
    void* block = nullptr;
    DWORD size = 0;
    struct Case {
        const char* catalogue;
        const char* chapter;
        WORD model;
        short status;
    } cases[] = {
        {"ASI", nullptr, 99, -15}, {"ASI", nullptr, 8, -14}, {"XYZ", nullptr, 1, -6},
        {"ASI", "C9", 1, -7},      {"", "C9", 1, -13},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BLBX_CstrGetEpm(session, c.catalogue, c.chapter, c.model, 2, BLBX_ALLOCATE, &size, &block), c.status)
            << c.catalogue << " " << c.model;
        EXPECT_EQ(block, nullptr);
    }
    EXPECT_EQ(BLBX_CstrGetEpm(0, "ASI", nullptr, 1, 2, BLBX_ALLOCATE, &size, &block), -1);
}

TEST_F(ModelDescription, CallerBuffersAndTheAllocatingForm)
{
    const std::vector<uint8_t> expected = describe(1, 1);
    for (bool cached : {false, true}) {
        if (!cached) BLBX_End(&session), session = beginSession(install.path());
        std::vector<uint8_t> buffer(expected.size() - 1, 0xAB);
        DWORD size = 0;
        EXPECT_EQ(BLBX_CstrGetEpm(session, "ASI", nullptr, 1, 2, DWORD(buffer.size()), &size, buffer.data()), -9);
        EXPECT_EQ(size, expected.size());
        EXPECT_EQ(buffer, std::vector<uint8_t>(expected.size() - 1, 0xAB)) << "nothing written";
        buffer.assign(expected.size(), 0);
        EXPECT_EQ(BLBX_CstrGetEpm(session, "ASI", nullptr, 1, 2, DWORD(buffer.size()), &size, buffer.data()), 0);
        EXPECT_EQ(buffer, expected);
        EXPECT_EQ(BLBX_CstrGetEpm(session, "ASI", nullptr, 1, 2, DWORD(buffer.size()), &size, nullptr), -5);
        void* taken = &size;
        EXPECT_EQ(BLBX_CstrGetEpm(session, "ASI", nullptr, 1, 2, BLBX_ALLOCATE, &size, &taken), -28);
        EXPECT_EQ(taken, &size);
    }
    // A size of 0 with reference designations: the size leaves the designations out.
    BLBX_End(&session);
    session = beginSession(install.path());
    DWORD size = 0;
    EXPECT_EQ(BLBX_CstrGetEpm(session, "ASI", nullptr, 1, 2, 0, &size, nullptr), -9);
    EXPECT_LT(size, expected.size());
    EXPECT_GT(size, 122u);
}

TEST_F(ModelDescription, CacheKeepsEachQueryAndKnowsTheCatalogue)
{
    const std::vector<uint8_t> first = describe(1, 1);
    // Another catalogue connected with the same model numbers: never the first one's block.
    makeDatabase(install.folder("other"), "QBRC", {{0, "OTH"}, {1, "Other catalogue"}, {3, "1.0.0"}});
    ConnectBlock block;
    block.catalogue(1, install.folder("other"));
    ASSERT_EQ(connect(session, block), 0);
    void* other = nullptr;
    DWORD size = 0;
    EXPECT_EQ(BLBX_CstrGetEpm(session, "OTH", nullptr, 1, 2, BLBX_ALLOCATE, &size, &other), -15);
    EXPECT_EQ(other, nullptr);
    // The same query again is the same block; visibility 0 is 2 but keeps a key of its own.
    EXPECT_EQ(describe(1, 1), first);
    EXPECT_EQ(describe(1, 1, 0xFFFFFFFF, nullptr, 0), first);
}

TEST_F(ModelDescription, AddonDirectoryTiesTheModelToStandardCatalogues)
{
    // (The cache keeps descriptions across connections: this one asks for other sections.)
    const std::vector<uint8_t> without = describe(1, 1, 0x1000 | 0x0080);
    EXPECT_EQ(word(without, 154), 0) << "no add-on connected";
    connectAddon();
    std::vector<uint8_t> block = describe(1, 1);
    ASSERT_FALSE(block.empty());
    EXPECT_EQ(word(block, 150), 1) << "the family of an unregistered standard catalogue is left out";
    EXPECT_EQ(word(block, 154), 2) << "PROFILE and SUPPLY";
    EXPECT_EQ(word(block, 156), 6) << "two coded values, then the value lists of model 3's two links";
    EXPECT_EQ(word(block, 158), 3) << "model 3's link values of SUPPLY (2) and PROFILE (1)";
    const size_t pool = dword(block, 184);
    ASSERT_NE(pool, 0u);
    EXPECT_EQ(pool + dword(block, 160), block.size());
    EXPECT_STREQ(reinterpret_cast<char*>(&block[pool + dword(block, 146)]), "Ma\xEEtre de la famille bus de terrain");
    const size_t attributes = dword(block, 172);
    EXPECT_STREQ(reinterpret_cast<char*>(&block[attributes + 4]), "PROFILE");
    EXPECT_EQ(word(block, attributes + 14), 65535) << "the standard catalogue has no such attribute";
    ModelReader r(block);
    CStringArray codes, names, families, second;
    EXPECT_EQ(r.holder.GetStdFamilies(codes, names, families, second), 1);
    EXPECT_EQ(texts(families), std::vector<std::string>{"MASTER"});
    // Accessories carry no add-on part.
    EXPECT_EQ(word(describe(0, 2), 0), 302);
}

} // namespace

namespace {

TEST_F(ModelDescription, RulesByVisibilityAndInterfaceMode)
{
    // Model 2: characteristic 4 (display kind 10 from '4') under a rule of type 4 (words
    // a to d: 3, 4, 0, 1) and an extended rule of type 106 (5, 6, 2, 7).
    auto characteristic4 = [&](uint16_t visibility) {
        const std::vector<uint8_t> block = describe(2, 2, 0xFFFFFFFF, nullptr, visibility);
        const size_t at = dword(block, 74) + 3 * 38;
        EXPECT_EQ(word(block, at + 2), 4);
        return std::vector<unsigned>{word(block, 20), word(block, at), word(block, at + 6), word(block, at + 10),
                                     word(block, at + 18), word(block, at + 20), word(block, at + 22),
                                     word(block, at + 24)};
    };
    // display flag, link, display kind, state, rule words 1 to 4
    EXPECT_EQ(characteristic4(2), (std::vector<unsigned>{1, 65535, 10, 1, 3, 4, 0, 1}));
    EXPECT_EQ(characteristic4(5), (std::vector<unsigned>{2, 65535, 10, 2, 0, 0, 0, 0})) << "words e to h";
    ASSERT_EQ(BLBX_SetModeInterface(session, 2), 0);
    EXPECT_EQ(characteristic4(2), (std::vector<unsigned>{1, 1, 6, 1, 5, 6, 0, 7})) << "extended rule after it";
}

} // namespace

namespace {

// A chapter's model finds the designations of its combination texts in the chapter, or
// with 0x0800 in its catalogue (here: one written into ASI, one the catalogue lacks).
TEST_F(ModelDescription, ChapterDesignationsFromTheCatalogueOnRequest)
{
    std::string error;
    ASSERT_TRUE(blobexsamples::buildGeneratedCatalogue({BLOBEX_SAMPLE_DATA, BLOBEX_SCHEMA_DIR, BLOBEX_ARTICLE_SCHEMA},
                                                       install.folder("asi/ch1"), "CH1", 1, 2, error, "ASI"))
        << error;
    ConnectBlock chapter;
    chapter.chapter("ASI", 0, install.folder("asi/ch1"));
    ASSERT_EQ(connect(session, chapter), 0);
    ASSERT_EQ(BLBX_SetAccessMode(session, 2), 0);
    std::vector<uint8_t> list(BLBX_REFERENCE_WRITE_SIZE, 0);
    std::memcpy(&list[0], "R0000001", 8);
    std::memcpy(&list[18], "Designation of the catalogue", 28);
    ASSERT_EQ(BLBX_CstrSetRef(session, "ASI", "", 0, 1, list.data()), 0);

    auto designations = [&](const char* catalogue, DWORD sections) {
        void* block = nullptr;
        DWORD size = 0;
        EXPECT_EQ(BLBX_CstrGetEpmbyBloc(session, catalogue, "CH1", 1, 2, sections, BLBX_ALLOCATE, &size, &block), 0);
        std::vector<uint8_t> bytes(static_cast<uint8_t*>(block), static_cast<uint8_t*>(block) + (block ? size : 0));
        BLBX_MemDelResPtr(block);
        ModelReader r(bytes);
        RefRecord refs[4];
        std::vector<std::string> out;
        for (int i = 0, n = r.holder.GetRefs(4, refs); i < n; ++i) out.emplace_back(refs[i].designation);
        return out;
    };
    EXPECT_EQ(designations("ASI", 0xFFFFF7FF),
              (std::vector<std::string>{"Generated part R0000001", "Generated part R0000002"}));
    EXPECT_EQ(designations("ASI", 0xFFFFFFFF), (std::vector<std::string>{"Designation of the catalogue", ""}));
    EXPECT_EQ(designations("", 0x0800 | 0x0400 | 0x0002 | 0x0001),
              (std::vector<std::string>{"Designation of the catalogue", ""}))
        << "the catalogue found from the chapter";
}

} // namespace
