// Hierarchy queries: a maker catalogue's product hierarchy (built here, breadth first, with
// designations and hidden nodes) and the general hierarchy of the sample catalogue ASI.
#include <cstring>
#include <filesystem>

#include "catx/res_bloc_hier.h"
#include "query_fixture.h"
#include "rdm/dictionary.h"
#include "rdm/rdm.h"

namespace blobextest {
namespace {

using Strings = std::vector<std::string>;
using Numbers = std::vector<unsigned long>;

// A maker catalogue "HIE" whose dictionary holds the hierarchy's records: the anchor
// (10001), groups (10013), nodes (10014) and text lines (10019), with the sets anchor to
// group, group to nodes and branch node to child group.
std::string hierarchySchema()
{
    std::string s = "database QBRC\nrecord 10000 parameter size 82\n  field 0 number u16 key unique\n"
                    "  field 1 text char[80]\nend\nrecord 10001 anchor size 2\n  field 1000 spare u16\nend\n";
    for (int i = 2; i <= 18; ++i) {
        const std::string n = std::to_string(i);
        if (i == 13) s += "record 10013 hgroup size 2\n  field 13000 spare u16\nend\n";
        else if (i == 14)
            s += "record 10014 node size 64\n  field 14000 model u16\n  field 14001 name char[36]\n"
                 "  field 14002 code char[24]\n  field 14003 hidden u16\nend\n";
        else s += "record 1" + std::string(i < 10 ? "000" : "00") + n + " r" + n + " size 2\n  field " + n +
                  "000 w u16\nend\n";
    }
    s += "record 10019 text_line size 66\n  field 19000 owner u32 key duplicates\n  field 19001 kind u8\n"
         "  field 19002 line u8\n  field 19003 text char[60]\nend\n"
         "set 20000 top owner anchor member hgroup\nset 20001 nodes owner hgroup member node\n"
         "set 20002 children owner node member hgroup\n";
    return s;
}

class HierarchyBuilder {
public:
    explicit HierarchyBuilder(const std::string& folder)
    {
        std::filesystem::create_directories(folder);
        std::string error;
        EXPECT_TRUE(rdm::createDatabase(hierarchySchema(), folder + "/QBRC.dbd", error)) << error;
        EXPECT_EQ(dt_opentask(&task_), 0);
        EXPECT_EQ(dt_open((folder + "/QBRC").c_str(), "x", &task_), 0);
        for (auto [number, text] : {std::pair<int, const char*>{0, "HIE"}, {1, "Hierarchy test"}, {3, "4.5.6"}}) {
            std::vector<uint8_t> p(82, 0);
            foundation::storeU16(&p[0], uint16_t(number));
            std::strcpy(reinterpret_cast<char*>(&p[2]), text);
            create(10000, p);
        }
        anchor = create(10001, std::vector<uint8_t>(2, 0));
    }
    ~HierarchyBuilder()
    {
        dt_closeall(&task_);
        dt_closetask(&task_);
    }
    RdmAddr group(int set, RdmAddr owner)
    {
        const RdmAddr g = create(10013, std::vector<uint8_t>(2, 0));
        connect(set, owner, g);
        return g;
    }
    RdmAddr node(RdmAddr group, uint16_t model, const char* name, const char* code = "", uint16_t hidden = 0)
    {
        std::vector<uint8_t> r(64, 0);
        foundation::storeU16(&r[0], model);
        std::strncpy(reinterpret_cast<char*>(&r[2]), name, 35);
        std::strncpy(reinterpret_cast<char*>(&r[38]), code, 23);
        foundation::storeU16(&r[62], hidden);
        const RdmAddr n = create(10014, r);
        connect(20001, group, n);
        return n;
    }
    void line(RdmAddr node, char kind, uint8_t number, const std::string& text)
    {
        std::vector<uint8_t> r(66, 0);
        foundation::storeU32(&r[0], node);
        r[4] = uint8_t(kind);
        r[5] = number;
        std::memcpy(&r[6], text.data(), std::min<size_t>(text.size(), 60));
        create(10019, r);
    }
    RdmAddr anchor = 0;

private:
    RdmAddr create(int type, const std::vector<uint8_t>& r)
    {
        RdmAddr a = 0;
        EXPECT_EQ(dt_createrec(type, r.data(), &task_, 0), 0);
        dt_getaddr(&a, &task_, 0);
        return a;
    }
    void connect(int set, RdmAddr owner, RdmAddr member)
    {
        EXPECT_EQ(dt_setowneraddr(set, &owner, &task_, 0), 0);
        EXPECT_EQ(dt_setaddr(&member, &task_, 0), 0);
        EXPECT_EQ(dt_connect(set, &task_, 0), 0);
    }
    RdmTask task_{};
};

class Hierarchy : public QueryTest {
protected:
    Query hierarchy(const char* catalogue, const char* chapter)
    {
        return [=, this](DWORD size, DWORD* out, void* target) {
            return BLBX_CstrGetHier(session, catalogue, chapter, size, out, target);
        };
    }
    // Builds and connects the catalogue HIE; the address of the node "Gateway".
    RdmAddr connectHierarchyCatalogue()
    {
        RdmAddr gateway;
        {
            HierarchyBuilder b(install.folder("hie"));
            const RdmAddr top = b.group(20000, b.anchor);
            const RdmAddr masters = b.node(top, 0, "Masters");
            const RdmAddr power = b.node(top, 17, "Power supply", "ZP");
            b.node(top, 5, "Hidden", "", 1);
            b.node(top, 0, "Cables");
            b.line(power, 'H', 1, "First");
            b.line(power, 'X', 2, "not a designation");
            b.line(power, 'H', 3, "Third");
            b.line(power, 'H', 17, "beyond the last line");
            b.line(power, 'H', 1, "First again");
            const RdmAddr below = b.group(20002, masters);
            gateway = b.node(below, 1, "Gateway", "ZM");
            const RdmAddr module = b.node(below, 4, "Module");
            b.line(module, 'H', 1, std::string(60, 'a'));
            b.line(module, 'H', 2, "next");
            const RdmAddr sub = b.node(below, 0, "Sub");
            b.node(b.group(20002, sub), 9, "Deep");
        }
        ConnectBlock block;
        block.catalogue(1, install.folder("hie"));
        EXPECT_EQ(connect(session, block), 0);
        return gateway;
    }
};

TEST_F(Hierarchy, BreadthFirstWithParentsTextsAndModels)
{
    connectHierarchyCatalogue();
    CResBlocHier holder;
    ASSERT_EQ(hierarchy("HIE", nullptr)(BLBX_ALLOCATE, holder.GetResultSizePtr(), holder.GetResultPtr()), 0);
    ASSERT_TRUE(holder.IsValid());
    CString title;
    ASSERT_TRUE(holder.GetTitle(title));
    EXPECT_STREQ(title, "Hierarchy test");
    EXPECT_EQ(holder.GetCount(), 8);

    WORD kind;
    CWordArray nodeNumbers, flags;
    CStringArray names, designations, codes;
    ASSERT_EQ(holder.GetChildren(kind, nodeNumbers, flags, names, designations, codes, 0), 4);
    EXPECT_EQ(numbers(nodeNumbers), (Numbers{1, 2, 3, 4}));
    EXPECT_EQ(strings(names), (Strings{"Masters", "Power supply", "Hidden", "Cables"}));
    EXPECT_EQ(numbers(flags), (Numbers{1, 1, 0, 1})) << "a hidden flag hides";
    EXPECT_EQ(strings(codes), (Strings{"", "ZP", "", ""}));
    EXPECT_EQ(strings(designations)[1], "First again\r\n\r\nThird") << "lines 1 to 3, line 2 empty";
    ASSERT_EQ(holder.GetChildren(kind, nodeNumbers, flags, names, designations, codes, 1), 3);
    EXPECT_EQ(numbers(nodeNumbers), (Numbers{5, 6, 7}));
    EXPECT_EQ(strings(designations)[1], std::string(60, 'a') + "next") << "a full line goes on without a line break";
    EXPECT_EQ(holder.GetChildren(kind, nodeNumbers, flags, names, designations, codes, 4), 0) << "a branch without group";
    WORD model;
    ASSERT_TRUE(holder.GetNodeModel(8, model));
    EXPECT_EQ(model, 9);
    EXPECT_FALSE(holder.GetNodeModel(7, model)) << "a branch carries no model";
    CWordArray path;
    EXPECT_GE(holder.GetPath(8, path), 0);
    EXPECT_EQ(numbers(path), (Numbers{0, 1, 7}));

    short status;
    const std::vector<uint8_t> block = allocatedBlock(hierarchy("HIE", nullptr), status);
    EXPECT_EQ((Numbers{u16At(block, 12), u16At(block, 14), u16At(block, 16)}), (Numbers{4, 5, 6}));
    EXPECT_EQ(u32At(block, 28), 32u + 20 * 8);
    EXPECT_EQ(block.size(), 32 + 20 * 8 + u32At(block, 24));
    checkDelivery(hierarchy("HIE", nullptr));
}

TEST_F(Hierarchy, HiddenNodeListHidesEachEntryOnce)
{
    const RdmAddr gateway = connectHierarchyCatalogue();
    std::vector<uint8_t> list;
    foundation::ByteWriter w(list);
    w.u16(2);
    w.u32(gateway);
    w.u32(999999);
    writeFile(install.folder("hie/hidden.vis"), std::string(list.begin(), list.end()));
    ASSERT_EQ(BLBX_SetVis(session, "hidden.vis"), 0);
    CResBlocHier holder;
    ASSERT_EQ(hierarchy("HIE", "")(BLBX_ALLOCATE, holder.GetResultSizePtr(), holder.GetResultPtr()), 0);
    WORD kind;
    CWordArray nodeNumbers, flags;
    CStringArray names, designations, codes;
    ASSERT_EQ(holder.GetChildren(kind, nodeNumbers, flags, names, designations, codes, 1), 3);
    EXPECT_EQ(numbers(flags), (Numbers{0, 1, 1}));
}

TEST_F(Hierarchy, TheSampleCataloguesHierarchyAndUnknownCodes)
{
    short status;
    const std::vector<uint8_t> block = allocatedBlock(hierarchy(nullptr, "ASI"), status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(u16At(block, 18), 41) << "the nodes of the sample's product hierarchy";
    CResBlocHier holder(const_cast<uint8_t*>(block.data()), DWORD(block.size()));
    WORD kind;
    CWordArray nodeNumbers, flags;
    CStringArray names, designations, codes;
    ASSERT_EQ(holder.GetChildren(kind, nodeNumbers, flags, names, designations, codes, 0), 5);
    EXPECT_EQ(strings(names), (Strings{"Ma\xEEtres et passerelles", "Modules esclaves", "Composants r\xE9seau", "Mod\xE8les d'essai",
                                  "R\xE9seau AS-i"}));
    ASSERT_EQ(holder.GetChildren(kind, nodeNumbers, flags, names, designations, codes, nodeNumbers[2]), 3);
    EXPECT_EQ(strings(names), (Strings{"Alimentation", "C\xE2" "blage", "R\xE9p\xE9teur"}));
    EXPECT_EQ(numbers(flags), (Numbers{1, 0, 1})) << "the level Câblage is hidden";
    EXPECT_EQ(textAt(block, 4), "ASI") << "the catalogue code completed from the chapter";
    EXPECT_EQ(u32At(block, 28), 32 + 41 * 20u) << "the pool after the nodes";
    EXPECT_EQ(textAt(block, u32At(block, 28) + 1), "Composants AS-Interface");
    EXPECT_EQ(block.size(), u32At(block, 28) + u32At(block, 24));

    const struct {
        const char *catalogue, *chapter;
        short status;
    } cases[] = {{"XYZ", nullptr, -6}, {"ASI", "C9", -7}, {"", "C9", -13}, {nullptr, nullptr, -13}};
    for (const auto& c : cases) {
        void* target = nullptr;
        DWORD size = 5;
        EXPECT_EQ(BLBX_CstrGetHier(session, c.catalogue, c.chapter, BLBX_ALLOCATE, &size, &target), c.status);
        EXPECT_EQ(size, 0u);
        EXPECT_EQ(target, nullptr);
    }
}

class GeneralHierarchy : public QueryTest {
protected:
    Query subtree(WORD start, std::vector<WORD> kinds)
    {
        return [=, this](DWORD size, DWORD* out, void* target) {
            return BLBX_CstrGetGenhHier(session, "ASI", start, WORD(kinds.size()), kinds.data(), size, out, target);
        };
    }
    Query documents(DWORD node, std::vector<WORD> kinds)
    {
        return [=, this](DWORD size, DWORD* out, void* target) {
            return BLBX_CstrGetGenhInfo(session, "ASI", node, WORD(kinds.size()), kinds.data(), size, out, target);
        };
    }
    // The paths of a document block.
    static Strings paths(const std::vector<uint8_t>& block)
    {
        Strings out;
        for (size_t i = 0; i < u16At(block, 12); ++i)
            out.push_back(textAt(block, u32At(block, 22) + u32At(block, 26 + 10 * i + 2)));
        return out;
    }
};

TEST_F(GeneralHierarchy, SubtreeInPreOrderWithDocumentFlags)
{
    short status;
    std::vector<uint8_t> block = allocatedBlock(subtree(1, {}), status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(u16At(block, 0), 400);
    EXPECT_EQ((Numbers{u16At(block, 10), u16At(block, 12), u16At(block, 14)}), (Numbers{2, 1, 3}));
    const size_t n = u16At(block, 16);
    ASSERT_EQ(n, 12u);
    EXPECT_EQ((Numbers{u16At(block, 18), u32At(block, 24)}), (Numbers{0, 0})) << "no kinds asked for";
    const size_t table = u32At(block, 28), pool = u32At(block, 32);
    Numbers nodes, parents, texts;
    for (size_t i = 0; i < n; ++i) {
        nodes.push_back(u32At(block, table + 14 * i));
        parents.push_back(u16At(block, table + 14 * i + 4));
        texts.push_back(u32At(block, table + 14 * i + 10) != 0);
    }
    EXPECT_EQ(nodes, (Numbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 10}));
    EXPECT_EQ(parents, (Numbers{0, 0, 1, 1, 0, 4, 4, 0, 7, 8, 9, 7}));
    EXPECT_EQ(texts, (Numbers{1, 1, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0})) << "left out when the first item is a product";
    EXPECT_EQ(textAt(block, pool + u32At(block, table + 14 + 10)), "Ma\xEEtres et passerelles");
    Numbers levels;
    for (size_t i = 0; i < n; ++i) levels.push_back(u16At(block, table + 14 * i + 6));
    EXPECT_EQ(levels, (Numbers{0, 1, 2, 2, 1, 2, 2, 1, 2, 3, 4, 2})) << "a node's level is its depth";

    block = allocatedBlock(subtree(1, {5, 1}), status);
    EXPECT_EQ((Numbers{u16At(block, 18), u16At(block, 36), u16At(block, 38)}), (Numbers{2, 1, 0}));
    const size_t withKinds = u32At(block, 28);
    Numbers flags;
    for (size_t i = 0; i < 12; ++i) flags.push_back(u16At(block, withKinds + 14 * i + 8));
    EXPECT_EQ(flags, (Numbers{0, 3, 2, 0, 1, 2, 2, 0, 3, 0, 0, 0}));
    EXPECT_EQ(u32At(block, withKinds + 14 * 6 + 10), 0u) << "node 7: a product after its document";

    block = allocatedBlock(subtree(5, {1}), status);
    EXPECT_EQ(u16At(block, 16), 3);
    EXPECT_EQ(u16At(block, 18), 1);
}

TEST_F(GeneralHierarchy, SizeOnlyEstimatesTheTexts)
{
    DWORD size = 0;
    EXPECT_EQ(subtree(8, {})(0, &size, nullptr), -9);
    EXPECT_EQ(size, 36u + 5 * 14 + 5 * 60);
    std::vector<uint8_t> buffer(size);
    EXPECT_EQ(subtree(8, {})(size, &size, buffer.data()), 0);
    EXPECT_EQ(size, 36u + 5 * 14 + u32At(buffer, 20));
}

TEST_F(GeneralHierarchy, ProductLinkedNodesBelowLevelFour)
{
    short status;
    const std::vector<uint8_t> block =
        allocatedBlock([this](DWORD s, DWORD* o, void* t) { return BLBX_CstrGetGenhEpm(session, "ASI", s, o, t); }, status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(u16At(block, 0), 402);
    ASSERT_EQ(u16At(block, 8), 5) << "node 12 lies at level 4";
    Numbers nodes, models;
    Strings catalogues, texts;
    for (size_t i = 0; i < 5; ++i) {
        const size_t e = 22 + 14 * i;
        nodes.push_back(u32At(block, e));
        catalogues.push_back(textAt(block, e + 4));
        models.push_back(u16At(block, e + 8));
        texts.push_back(textAt(block, u32At(block, 18) + u32At(block, e + 10)));
    }
    EXPECT_EQ(nodes, (Numbers{3, 6, 7, 10, 11}));
    EXPECT_EQ(catalogues, (Strings{"", "", "", "XYZ", ""})) << "empty for the catalogue asked about";
    EXPECT_EQ(models, (Numbers{1, 5, 11, 7, 17}));
    EXPECT_EQ(texts[3], "R\xE9p\xE9teurs et prolongateurs");
    checkDelivery([this](DWORD s, DWORD* o, void* t) { return BLBX_CstrGetGenhEpm(session, "ASI", s, o, t); });
}

TEST_F(GeneralHierarchy, DocumentsOfANodeBySelectedKinds)
{
    short status;
    std::vector<uint8_t> block = allocatedBlock(documents(2, {0}), status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(u16At(block, 0), 401);
    EXPECT_EQ(u32At(block, 8), 2u);
    EXPECT_EQ(paths(block), (Strings{"doc\\asi\\master.bmp", "doc\\asi\\master.pdf"}));
    EXPECT_EQ(textAt(block, u32At(block, 22) + u32At(block, 26 + 6)), "Photo du ma\xEEtre, vue de face");
    EXPECT_EQ(paths(allocatedBlock(documents(2, {0, 2}), status)), (Strings{"doc\\asi\\master.bmp"}));
    EXPECT_EQ(paths(allocatedBlock(documents(2, {2}), status)), (Strings{"doc\\asi\\master.pdf"}));
    block = allocatedBlock(documents(2, {}), status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(block.size(), 26u) << "nothing accepted, the block all the same";
    EXPECT_EQ(paths(allocatedBlock(documents(9, {0}), status)), (Strings{"power.pdf", "doc\\asi\\master.bmp"}))
        << "a document whose folder is missing";
    EXPECT_EQ(u16At(allocatedBlock(documents(7, {0}), status), 12), 0) << "an unknown document and a product";
    checkDelivery(documents(2, {0}));
}

TEST_F(GeneralHierarchy, UnknownNodesAndCatalogues)
{
    void* target = nullptr;
    DWORD size = 0;
    const WORD kinds[] = {0};
    EXPECT_EQ(BLBX_CstrGetGenhHier(session, "ASI", 99, 0, nullptr, BLBX_ALLOCATE, &size, &target), -12);
    EXPECT_EQ(BLBX_CstrGetGenhInfo(session, "ASI", 99, 1, kinds, BLBX_ALLOCATE, &size, &target), -12);
    EXPECT_EQ(BLBX_CstrGetGenhEpm(session, "XYZ", BLBX_ALLOCATE, &size, &target), -6);
    EXPECT_EQ(target, nullptr);
}

TEST_F(Hierarchy, GeneralHierarchyMissing)
{
    connectHierarchyCatalogue();
    void* target = nullptr;
    DWORD size = 0;
    EXPECT_EQ(BLBX_CstrGetGenhEpm(session, "HIE", BLBX_ALLOCATE, &size, &target), -10);
}

} // namespace
} // namespace blobextest
