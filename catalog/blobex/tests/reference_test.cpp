// Reference information (tag 700), the model of a reference, accessory counts, and the
// writes of references and step-by-step choices on the sample catalogue.
#include "catx/res_bloc_hier.h"

#include <cstring>
#include <filesystem>
#include <iterator>
#include <utility>

#include "catalogue_records.h"
#include "foundation/byte_io.h"
#include "model_catalogue.h"
#include "rdm/rdm.h"

using namespace blobextest;

namespace {

using References = ModelCatalogue;

std::vector<char> partNumbers(const std::vector<std::string>& parts)
{
    std::vector<char> request(parts.size() * 18, 0);
    for (size_t i = 0; i < parts.size(); ++i) std::strncpy(&request[i * 18], parts[i].c_str(), 17);
    return request;
}

std::vector<uint8_t> referenceInfo(BLBXSESSION session, uint16_t language, const std::vector<std::string>& parts,
                                   short expected = 0)
{
    const std::vector<char> request = partNumbers(parts);
    void* block = nullptr;
    DWORD size = 0;
    EXPECT_EQ(BLBX_CstrGetRefInfo(session, "ASI", "", language, WORD(parts.size()), request.data(), BLBX_ALLOCATE,
                                  &size, &block),
              expected);
    std::vector<uint8_t> bytes(static_cast<uint8_t*>(block), static_cast<uint8_t*>(block) + (block ? size : 0));
    BLBX_MemDelResPtr(block);
    return bytes;
}

// One element of a reference write list.
void addReference(std::vector<uint8_t>& list, const std::string& part, const std::string& designation,
                  uint16_t count, uint16_t kind)
{
    std::vector<uint8_t> element(BLBX_REFERENCE_WRITE_SIZE, 0);
    std::memcpy(&element[0], part.data(), std::min<size_t>(part.size(), 17));
    std::memcpy(&element[18], designation.data(), std::min<size_t>(designation.size(), 59));
    element[78] = uint8_t(count), element[79] = uint8_t(count >> 8);
    element[80] = uint8_t(kind), element[81] = uint8_t(kind >> 8);
    list.insert(list.end(), element.begin(), element.end());
}

TEST_F(References, InformationInTheLanguageWithLanguageZeroAsFallback)
{
    std::vector<uint8_t> block = referenceInfo(session, 2, {"ZM-2100-PB", "ZD-4I", "ZZ-NONE", "ZX-DOC-001", "ZT-M12-1"}, 8);
    ASSERT_EQ(word(block, 0), 700);
    EXPECT_EQ(word(block, 18), 3) << "missing and non-model references are left out";
    EXPECT_EQ(dword(block, 24), 32u);
    EXPECT_EQ(dword(block, 28), 32u + 3 * 14);
    EXPECT_EQ(block.size(), 32 + 3 * 14 + dword(block, 20));
    for (size_t at : {32u, 46u, 60u}) EXPECT_EQ(word(block, at + 4), 2) << "found in the asked language, at " << at;
    CResBlocRefInfo reader(block.data(), DWORD(block.size()));
    WORD model = 0, count = 0;
    CString designation;
    ASSERT_TRUE(reader.GetRefs("ZM-2100-PB", model, count, designation));
    EXPECT_EQ(std::string(designation), "Ma\xEEtre AS-i, passerelle bus de terrain, 1 r\xE9seau");
    ASSERT_TRUE(reader.GetRefs("ZD-4I", model, count, designation));
    EXPECT_EQ(std::string(designation), "Module 4 entr\xE9" "es M12 IP67");
    WORD modelNumber = 0;
    ASSERT_TRUE(reader.GetRefWord("ZT-M12-1", modelNumber));
    EXPECT_EQ(modelNumber, 6);

    // A language the catalogue has no designation in: language 0 where it has one.
    block = referenceInfo(session, 3, {"ZM-2100-PB", "ZD-4I", "ZT-M12-1"});
    ASSERT_EQ(word(block, 18), 3);
    EXPECT_EQ(word(block, 32 + 4), 0) << "found in language 0";
    EXPECT_EQ(word(block, 46 + 4), 0) << "found in language 0";
    EXPECT_EQ(dword(block, 60 + 10), 0u) << "no designation at all";
    CResBlocRefInfo fallback(block.data(), DWORD(block.size()));
    ASSERT_TRUE(fallback.GetRefs("ZM-2100-PB", model, count, designation));
    EXPECT_EQ(std::string(designation), "AS-i master, field bus gateway, 1 network");
    ASSERT_TRUE(fallback.GetRefs("ZD-4I", model, count, designation));
    EXPECT_EQ(std::string(designation), "Digital slave 4 inputs IP67");

    const std::vector<uint8_t> empty = referenceInfo(session, 0, {});
    EXPECT_EQ(empty.size(), 32u);
    EXPECT_EQ(dword(empty, 24), 0u);
    EXPECT_EQ(dword(empty, 28), 0u);
    EXPECT_EQ(BLBX_CstrGetRefInfo(session, "XYZ", "", 0, 0, nullptr, BLBX_ALLOCATE, nullptr, nullptr), -6);
}

TEST_F(References, WritesNeedWriteModeAndReplaceTheDesignationOfTheirLanguage)
{
    std::vector<uint8_t> list;
    const std::string long46(46, 'd');
    addReference(list, "ZN-NEW", long46, 0, 7);
    EXPECT_EQ(BLBX_CstrSetRef(session, "ASI", "", 0, 1, list.data()), -26) << "read mode";
    ASSERT_EQ(BLBX_SetAccessMode(session, 2), 0);
    ASSERT_EQ(BLBX_CstrSetRef(session, "ASI", "", 0, 1, list.data()), 0);
    std::vector<uint8_t> block = referenceInfo(session, 0, {"ZN-NEW"});
    ASSERT_EQ(word(block, 18), 1) << "kind 7 is stored as kind 1";
    EXPECT_EQ(word(block, 32 + 2), 1) << "count 0 is stored as 1";
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&block[dword(block, 28) + dword(block, 32 + 10)])), long46)
        << "46 characters: a second line of one";

    // Again in language 0 with a shorter text, and once in language 3: both lines replaced,
    // the other language kept.
    list.clear();
    addReference(list, "ZN-NEW", "short", 4, 1);
    ASSERT_EQ(BLBX_CstrSetRef(session, "ASI", "", 0, 1, list.data()), 0);
    list.clear();
    addReference(list, "ZN-NEW", "kurz", 4, 1);
    ASSERT_EQ(BLBX_CstrSetRef(session, "ASI", "", 3, 1, list.data()), 0);
    block = referenceInfo(session, 0, {"ZN-NEW"});
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&block[dword(block, 28) + dword(block, 32 + 10)])), "short");
    EXPECT_EQ(word(block, 32 + 2), 4);
    block = referenceInfo(session, 3, {"ZN-NEW"});
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&block[dword(block, 28) + dword(block, 32 + 10)])), "kurz");
}

TEST_F(References, ModelOfAReference)
{
    void* block = nullptr;
    DWORD size = 0;
    ASSERT_EQ(BLBX_CstrGetModRef(session, "ASI", "ZD-4O", BLBX_ALLOCATE, &size, &block), 0);
    std::vector<uint8_t> bytes(static_cast<uint8_t*>(block), static_cast<uint8_t*>(block) + size);
    BLBX_MemDelResPtr(block);
    block = nullptr;
    EXPECT_EQ(word(bytes, 0), 300) << "an equipment model (it has its information record)";
    EXPECT_EQ(word(bytes, 18), 2);
    struct Case {
        const char* reference;
        short status;
    } cases[] = {{"ZX-DOC-001", -23}, {"ZZ-NONE", -23}, {"ZM-2100-PB-EXTENDED", -23}, {"ZY-IN-CHAPTER", 9}};
    for (const Case& c : cases) {
        EXPECT_EQ(BLBX_CstrGetModRef(session, "ASI", c.reference, BLBX_ALLOCATE, &size, &block), c.status)
            << c.reference;
        EXPECT_EQ(block, nullptr);
    }
    EXPECT_EQ(BLBX_CstrGetModRef(session, "XYZ", "ZD-4O", BLBX_ALLOCATE, &size, &block), -6);
}

TEST_F(References, AccessoryModelCountsEndEvenOnCycles)
{
    WORD count = 99;
    EXPECT_EQ(BLBX_CstrGetModAcmNb(session, "ASI", "", 1, &count), 0);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(BLBX_CstrGetModAcmNb(session, "ASI", "", 3, &count), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(BLBX_CstrGetModAcmNb(session, "ASI", "", 99, &count), -15);
    EXPECT_EQ(BLBX_CstrGetModAcmNb(session, "ASI", "", 9, &count), -30) << "models 9 and 10 use each other";
    EXPECT_EQ(BLBX_CstrGetModAcmNb(session, "ASI", "C9", 1, &count), -7);
    EXPECT_EQ(BLBX_CstrGetModAcmNb(session, "XYZ", "", 1, &count), -6);
}

// Accessory links added to the test's copy of the sample catalogue, before the session
// opens it: each pair is a model and one accessory model it uses.
void addAccessories(const std::string& database, const std::vector<std::pair<uint16_t, uint16_t>>& links)
{
    RdmTask task{};
    ASSERT_EQ(dt_opentask(&task), RDM_OKAY);
    ASSERT_EQ(dt_open(database.c_str(), "x", &task), RDM_OKAY);
    for (const auto& [model, accessory] : links) {
        RdmAddr owner = 0, member = 0;
        ASSERT_EQ(dt_keyfind(blobex::qbrc::ModelKey, blobex::wordKey(model).data(), &task, 0), RDM_OKAY) << model;
        ASSERT_EQ(dt_getaddr(&owner, &task, 0), RDM_OKAY);
        std::vector<uint8_t> link(blobex::qbrc::AccessoryLinkSize, 0);
        foundation::storeU16(link.data(), accessory);
        ASSERT_EQ(dt_createrec(blobex::qbrc::AccessoryLink, link.data(), &task, 0), RDM_OKAY);
        ASSERT_EQ(dt_getaddr(&member, &task, 0), RDM_OKAY);
        ASSERT_EQ(dt_setowneraddr(blobex::qbrc::AccessorySet, &owner, &task, 0), RDM_OKAY);
        ASSERT_EQ(dt_setaddr(&member, &task, 0), RDM_OKAY);
        ASSERT_EQ(dt_connect(blobex::qbrc::AccessorySet, &task, 0), RDM_OKAY);
    }
    dt_closeall(&task);
    dt_closetask(&task);
}

// A model reached along several paths counts once per path; a count beyond the word and a
// cycle away from the model asked for end as the sample's cycle does.
TEST_F(References, AccessoryModelCountsCountEveryPath)
{
    BLBX_RdmCloseDb(session);
    // 2 uses 6 and 5 already, 15 uses 16, which uses 17.
    std::vector<std::pair<uint16_t, uint16_t>> links = {{6, 5}, {17, 16}};
    // A ladder of 17 models, each using the next twice: 2^(n+1) - 2 paths over n steps.
    const uint16_t ladder[] = {11, 12, 13, 14, 200, 201, 210, 211, 212, 220, 230, 240, 250, 260, 270, 280, 290};
    for (size_t i = 0; i + 1 < std::size(ladder); ++i) {
        links.emplace_back(ladder[i], ladder[i + 1]);
        links.emplace_back(ladder[i], ladder[i + 1]);
    }
    addAccessories(install.folder("asi") + "/QBRC", links);
    const struct {
        uint16_t model;
        short status;
        WORD count;
    } cases[] = {{2, 0, 3}, {6, 0, 1}, {212, 0, 510}, {14, 0, 16382}, {13, 0, 32766}, {12, 0, 65534},
                 {11, -30, 0}, {15, -30, 0}, {1, 0, 3}};
    for (const auto& c : cases) {
        WORD count = 0;
        EXPECT_EQ(BLBX_CstrGetModAcmNb(session, "ASI", "", c.model, &count), c.status) << c.model;
        if (c.status == 0) {
            EXPECT_EQ(count, c.count) << c.model;
        }
    }
}

TEST_F(References, SavedChoicesShowInTheNextDescriptionOnly)
{
    const std::vector<uint8_t> before = describe(1, 1);
    const BLBX_VPD_ENTRY entries[] = {{"MAIN", 1, "ABCD", 77}, {"OTHER", 1, nullptr, 5}};
    std::vector<BLBX_VPD_ITEM> items;
    for (int i = 0; i < 11; ++i) items.push_back({"MAIN", WORD(i == 0 ? 5 : 200 + i), 0, 6, {}});
    std::vector<BLBX_VPD_CHARACTERISTIC> characteristics;
    for (int i = 0; i < 5; ++i) characteristics.push_back({"MAIN", WORD(i == 0 ? 6 : 100 + i), 4, 0, i == 0 ? 3 : 0});
    const BLBX_VPD_LIST list = {1, WORD(characteristics.size()), WORD(items.size()), entries, items.data(),
                                characteristics.data()};
    EXPECT_EQ(BLBX_CstrSetVpd(session, "ASI", "", 1, &list), -26) << "read mode";
    ASSERT_EQ(BLBX_SetAccessMode(session, 2), 0);
    EXPECT_EQ(BLBX_CstrSetVpd(session, "ASI", "", 99, &list), -15);
    ASSERT_EQ(BLBX_CstrSetVpd(session, "ASI", "", 1, &list), 0);

    const std::vector<uint8_t> after = describe(1, 1);
    ASSERT_NE(after, before) << "the write dropped the cached description";
    EXPECT_EQ(dword(after, 26), 77u) << "saved value";
    const size_t caracts = dword(after, 74);
    EXPECT_EQ(word(after, caracts + 38 + 14), 4) << "characteristic 6 took the mark";
    EXPECT_EQ(dword(after, caracts + 38 + 26), 3u) << "and the value";
    const size_t items0 = dword(after, 86);
    EXPECT_EQ(word(after, items0 + 40 + 10), 6) << "item of accessory model 5 took the mark";
    EXPECT_EQ(word(after, items0 + 10), 2) << "no choice";

    // A second write replaces the first completely.
    const BLBX_VPD_LIST none = {1, 0, 0, entries, nullptr, nullptr};
    ASSERT_EQ(BLBX_CstrSetVpd(session, "ASI", "", 1, &none), 0);
    const std::vector<uint8_t> replaced = describe(1, 1);
    EXPECT_EQ(word(replaced, dword(replaced, 74) + 38 + 14), 0);
    EXPECT_EQ(dword(replaced, 26), 77u);
    // Accessory inside a parent: the entry names the accessory model.
    const BLBX_VPD_ENTRY accessory[] = {{"ACC", 3, "P", 12}};
    const BLBX_VPD_LIST accessoryList = {1, 0, 0, accessory, nullptr, nullptr};
    ASSERT_EQ(BLBX_CstrSetVpdAcc(session, "ASI", "", 1, 3, &accessoryList), 0);
    EXPECT_EQ(dword(describe(1, 3), 26), 12u);
}

} // namespace

namespace {

// A catalogue whose database has none of the model records: every write is refused by
// the database, and the export says so.
TEST_F(References, RefusedWritesAreFailuresAndLeaveNothing)
{
    const std::string folder = install.folder("old");
    makeDatabase(folder + "/tmp", "QBRA", {{0, "OLD"}, {1, "Old catalogue"}, {3, "1.0.0"}});
    std::filesystem::rename(folder + "/tmp/QBRA.dbd", folder + "/QBRC.dbd");
    ConnectBlock block;
    block.catalogue(1, folder);
    ASSERT_EQ(connect(session, block), 0);
    ASSERT_EQ(BLBX_SetAccessMode(session, 2), 0);
    std::vector<uint8_t> list;
    addReference(list, "ZN-NEW", "text", 1, 1);
    EXPECT_EQ(BLBX_CstrSetRef(session, "OLD", "", 0, 1, list.data()), -32);
    EXPECT_EQ(BLBX_CstrSetRef(session, "ASI", "", 0, 1, list.data()), 0) << "the task is usable after the abort";
}

} // namespace
