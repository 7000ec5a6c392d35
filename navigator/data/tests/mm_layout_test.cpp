// The records the editing operations write, read back byte for byte through the engine;
// node numbers beyond 16 bits; and a cycle of node records that every walk survives.
#include <cstring>

#include "mm_fixture.h"
#include "rdm/rdm.h"

using namespace mmtest;

namespace {

// The base's file opened exclusively by an engine task of the test's own.
class RawBase {
public:
    explicit RawBase(const std::string& folder) {
        dt_opentask(&task);
        opened = dt_open((folder + "/QCGH").c_str(), "x", &task) == RDM_OKAY;
    }
    ~RawBase() {
        dt_closeall(&task);
        dt_closetask(&task);
    }
    // The record of a key value, read whole; empty when not found.
    std::string record(int field, const void* key, size_t size) {
        if (dt_keyfind(field, key, &task, -1) != RDM_OKAY) return "";
        std::string image(size, '\0');
        dt_readrec(image.data(), &task, -1);
        return image;
    }
    std::string record(int field, const std::string& code, size_t size) {
        char key[20] = {};
        std::strncpy(key, code.c_str(), 19);
        return record(field, key, size);
    }
    RdmAddr nodeRecord(int32_t number) {
        RdmAddr addr = 0;
        if (dt_keyfind(1000, &number, &task, -1) == RDM_OKAY) dt_getaddr(&addr, &task, -1);
        return addr;
    }
    RdmTask task{};
    bool opened = false;
};

std::string le32(int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
std::string le16(uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); }
std::string text(const std::string& t, size_t width) { return t + std::string(width - t.size(), '\0'); }

} // namespace

TEST(MMLayout, RecordsReadBackByteForByte) {
    SampleBase base;
    ASSERT_EQ(LBDMM_SetNodeTexts(base.handle, base.m1, "Label", std::string(82, 'd').c_str()), LBDMM_OK);
    ASSERT_EQ(LBDMM_CloseBase(base.handle), LBDMM_OK);
    base.handle = 0;
    RawBase raw(base.path());
    ASSERT_TRUE(raw.opened);
    const uint16_t textCode = 10, folderType = 3;
    struct Case {
        const char* what;
        std::string image, expected;
    };
    const Case cases[] = {
        {"node data", raw.record(2000, &base.m1, 70), le32(base.m1) + le32(0) + le16(5) + text("Label", 60)},
        {"code entry", raw.record(8000, "M01", 30), text("M01", 20) + le32(base.m1) + text("ASI", 4) + le16(1)},
        {"document", raw.record(4000, "D01", 42),
         text("D01", 20) + le32(77) + le16(1) + le16(3) + text("d1.png", 14)},
        {"model's own document", raw.record(4000, "M01", 42), text("M01", 20) + le32(0) + le16(5) + le16(4) + text("", 14)},
        {"title", raw.record(7000, "D01", 80), text("D01", 20) + text("Photo", 60)},
        {"folder", raw.record(6000, &folderType, 36), le16(3) + text("pictures", 34)},
        {"text", raw.record(0, &textCode, 34), le16(10) + text("Sample base", 32)},
        {"entry node", raw.record(1000, "\2\0\0\0", 4), le32(2)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.image, c.expected) << c.what;
    // 82 characters are two lines of 41, each in a 42-byte area.
    ASSERT_FALSE(raw.record(8000, "M01", 30).empty());
    ASSERT_EQ(dt_setowner(20002, &raw.task, -1), RDM_OKAY);
    int32_t lines = 0;
    ASSERT_EQ(dt_countmembers(20002, &lines, &raw.task, -1), RDM_OKAY);
    EXPECT_EQ(lines, 2);
    ASSERT_EQ(dt_firstmember(20002, &raw.task, -1), RDM_OKAY);
    std::string line(42, '\0');
    dt_readrec(line.data(), &raw.task, -1);
    EXPECT_EQ(line, text(std::string(41, 'd'), 42));
    // The links of M01: its own code (kind 1) first, then D01 (kind 0).
    ASSERT_FALSE(raw.record(2000, &base.m1, 70).empty());
    ASSERT_EQ(dt_setowner(20001, &raw.task, -1), RDM_OKAY);
    std::vector<std::string> links;
    for (int s = dt_firstmember(20001, &raw.task, -1); s == RDM_OKAY; s = dt_nextmember(20001, &raw.task, -1)) {
        std::string link(22, '\0');
        dt_readrec(link.data(), &raw.task, -1);
        links.push_back(link);
    }
    EXPECT_EQ(links, (std::vector<std::string>{le16(1) + text("M01", 20), le16(0) + text("D01", 20)}));
}

TEST(MMLayout, NodeNumbersKeepAllTheirBits) {
    EmptyBase base;
    ASSERT_EQ(LBDMM_CreateEntryNode(base.handle, 102, "Products"), 1);
    ASSERT_EQ(LBDMM_CloseBase(base.handle), LBDMM_OK);
    {
        RawBase raw(base.path());
        const std::string data = le32(70000) + le32(0) + le16(102) + text("Far", 60);
        ASSERT_EQ(dt_createrec(10002, data.data(), &raw.task, -1), RDM_OKAY);
    }
    ASSERT_EQ(LBDMM_OpenBase(base.path().c_str(), 1, base.handle), LBDMM_OK);
    int32_t node = 0;
    ASSERT_EQ(LBDMM_CreateNode(base.handle, nodeInfo(102, "Big"), codes({}), 0, 0, node), LBDMM_OK);
    EXPECT_EQ(node, 70001);
    CDWordArray children;
    ASSERT_EQ(LBDMM_GetChildren(base.handle, 2, 0, children), LBDMM_OK);
    EXPECT_EQ(numbers(children), (std::vector<int32_t>{70001}));
}

TEST(MMLayout, ACycleOfFirstNodeRecordsEndsEveryWalk) {
    SampleBase base;
    ASSERT_EQ(LBDMM_CloseBase(base.handle), LBDMM_OK);
    {
        // Sensors leaves entry node 2 and goes under M01's first record, which lies
        // under Sensors: each is the other's parent.
        RawBase raw(base.path());
        const RdmAddr sensors = raw.nodeRecord(base.sensors), m1 = raw.nodeRecord(base.m1);
        ASSERT_EQ(dt_setaddr(&sensors, &raw.task, -1), RDM_OKAY);
        ASSERT_EQ(dt_disconnect(20000, &raw.task, -1), RDM_OKAY);
        ASSERT_EQ(dt_setowneraddr(20000, &m1, &raw.task, -1), RDM_OKAY);
        ASSERT_EQ(dt_setaddr(&sensors, &raw.task, -1), RDM_OKAY);
        ASSERT_EQ(dt_connect(20000, &raw.task, -1), RDM_OKAY);
    }
    ASSERT_EQ(LBDMM_OpenBase(base.path().c_str(), 0, base.handle), LBDMM_OK);
    const int32_t h = base.handle;
    CDWordArray list;
    EXPECT_EQ(LBDMM_GetPath(h, base.m1, list), LBDMM_NOTFOUND);
    EXPECT_EQ(numbers(list), (std::vector<int32_t>{base.m1, base.sensors}));
    list.RemoveAll();
    EXPECT_EQ(LBDMM_GetChildren(h, base.cables, 1, list), LBDMM_OK);
    EXPECT_EQ(numbers(list), (std::vector<int32_t>{base.m1}));
    list.RemoveAll();
    EXPECT_EQ(LBDMM_Search(h, "nothing", 1000, list, 1), LBDMM_OK);
    EXPECT_EQ(list.GetSize(), 0);
    ASSERT_EQ(LBDMM_SetBrand(h, 7), LBDMM_OK);
    list.RemoveAll();
    EXPECT_EQ(LBDMM_GetParentsOfCode(h, "M02", 0, list), LBDMM_OK);
    EXPECT_EQ(LBDMM_Search(h, "", 0, list, 1), LBDMM_OK);
    ASSERT_EQ(LBDMM_SetBrand(h, 0), LBDMM_OK);
    const std::string file = base.file("codes.txt");
    std::ofstream(file) << "M02\n";
    EXPECT_EQ(LBDMM_ShowOnlyCodes(h, file.c_str()), LBDMM_OK);
    EXPECT_EQ(LBDMM_NodeExists(h, base.m2), 1);
    std::ofstream(file) << "M01\n";
    EXPECT_EQ(LBDMM_HideCodes(h, file.c_str()), LBDMM_OK);
}
