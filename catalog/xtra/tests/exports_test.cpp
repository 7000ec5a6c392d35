// The exported functions on catalogues built at test time: each status of their checks
// in check order, the caller records byte for byte, column views, the tree state file
// under its default name, and the switch to another catalogue and back.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "catalogue_fixture.h"
#include "foundation/byte_io.h"
#include "xtra/xtra.h"
#include "xtra/add_catalogue.h"
#include "xtra/db_record.h"
#include "xtra/xtra_app.h"

using namespace xtratest;

namespace {

XtraOpenRecord openRecordOf(const std::string& code, const std::string& task, const std::string& database,
                            const std::string& folder, const std::string& tree = "")
{
    const std::vector<BYTE> bytes = openRequest(code, task, database, folder + "/", folder + "/log", tree);
    XtraOpenRecord record;
    std::memcpy(&record, bytes.data(), sizeof record);
    return record;
}

XtraPathEntry entry(WORD kind, const char* name, const char* prefix, const char* fabr = "")
{
    XtraPathEntry e{};
    e.kind = kind;
    std::strncpy(e.name, name, sizeof e.name - 1);
    std::strncpy(e.prefix, prefix, sizeof e.prefix - 1);
    std::strncpy(e.fabr, fabr, sizeof e.fabr - 1);
    return e;
}

XtraPartRecord part(const char* fabr, const char* reference, const char* description, WORD batch = 1)
{
    XtraPartRecord p{};
    p.batch = batch;
    std::strncpy(p.fabr, fabr, sizeof p.fabr - 1);
    std::strncpy(p.reference, reference, sizeof p.reference - 1);
    std::strncpy(p.description, description, sizeof p.description - 1);
    return p;
}

XtraQuantityRules rules(int32_t minimum, int32_t maximum, int32_t step, const char* unit, const char* prefix = "GP")
{
    XtraQuantityRules q{};
    q.minimum = minimum;
    q.maximum = maximum;
    q.step = step;
    std::strncpy(q.unit, unit, sizeof q.unit - 1);
    std::strncpy(q.prefix, prefix, sizeof q.prefix - 1);
    return q;
}

XtraLevelName level(const char* name)
{
    XtraLevelName n{};
    std::strncpy(n.name, name, sizeof n.name - 1);
    return n;
}

std::vector<BYTE> bytesOf(const void* record, size_t size)
{
    const BYTE* p = static_cast<const BYTE*>(record);
    return std::vector<BYTE>(p, p + size);
}

// A hand-made image: texts put at offsets into zeroed bytes, words little-endian.
struct Image {
    explicit Image(size_t size) : bytes(size, 0) {}
    Image& text(size_t at, const std::string& s)
    {
        std::memcpy(&bytes[at], s.data(), s.size());
        return *this;
    }
    Image& u16(size_t at, uint16_t v)
    {
        foundation::storeU16(&bytes[at], v);
        return *this;
    }
    Image& u32(size_t at, uint32_t v)
    {
        foundation::storeU32(&bytes[at], v);
        return *this;
    }
    std::vector<BYTE> bytes;
};

// A three-level catalogue "USR" (manufacturers on 1, groups on 2, parts on 3) opened for
// writing under a key of its own.
class Exports : public ::testing::Test {
protected:
    void SetUp() override
    {
        database = folder.sub("db");
        tree = folder.sub("tree");
        ASSERT_TRUE(createCatalogue(database));
        record = openRecordOf("USR", "TSK", database, folder.path(), tree);
        ASSERT_EQ(XTRA_OpenActivCat(key, &record, 0, nullptr, XTRA_MODE_WRITE, "Client"), 0);
    }
    void TearDown() override { XTRA_CloseActivCat(key); }

    short create(const char* fabr, const char* group, const char* reference, const char* maker = "Maker",
                 const char* directory = "Dir", const char* unit = "m")
    {
        const XtraPathEntry path[3] = {entry(XTRA_LEVEL_FABR, maker, "MP", fabr),
                                       entry(XTRA_LEVEL_GROUP, group, "GP"),
                                       entry(XTRA_LEVEL_DIRECTORY, directory, "DP")};
        const XtraQuantityRules q = rules(2, 20, 2, unit);
        const XtraPartRecord p = part(fabr, reference, "Description");
        return XTRA_RefCreate(key, 3, path, &q, &p);
    }

    const LONG key = 7001;
    TempFolder folder;
    std::string database;
    std::string tree;
    XtraOpenRecord record{};
};

TEST(ExportModule, OrdinalsReachTheExports)
{
    HMODULE module = GetModuleHandle("xtra");
    ASSERT_NE(module, nullptr);
    const std::pair<WORD, void*> expected[] = {
        {1000, (void*)&XTRA_OpenActivCat}, {1001, (void*)&XTRA_CloseActivCat},  {1103, (void*)&XTRA_ImportRef},
        {1202, (void*)&XTRA_InqNextHierNb}, {2202, (void*)&XTRA_RefGetInvisRes}, {2512, (void*)&XTRA_SetFileDataArticle},
        {2000, (void*)&XTRA_RefSetAdmin}, {2200, (void*)&XTRA_RefGetRes}, {2201, (void*)&XTRA_RefGetHierRes},
        {2203, (void*)&XTRA_RefUpdateRes}, {2204, (void*)&XTRA_RefSearchRes},
    };
    for (const auto& [ordinal, address] : expected)
        EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(module, MAKEINTRESOURCE(ordinal))), address) << ordinal;
    EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(module, "XTRA_RefDelete")), (void*)&XTRA_RefDelete);
}

TEST(ExportOpen, StatusesInCheckOrder)
{
    TempFolder folder;
    const std::string database = folder.sub("db");
    ASSERT_TRUE(createCatalogue(database));
    const LONG key = 7002;
    WORD mode = 0;
    char code[4] = "XX";
    EXPECT_EQ(XTRA_InqActivCat(key, &mode, code), 0) << "nothing open is no error";
    EXPECT_EQ(mode, 1562);
    EXPECT_STREQ(code, "");

    struct Case {
        const char* name;
        std::string code;
        std::string directory;
        WORD mode;
        short status;
    };
    const Case cases[] = {
        {"empty code", "", database, XTRA_MODE_WRITE, -501},
        {"code of four", "USRX", database, XTRA_MODE_WRITE, -501},
        {"bad mode", "USR", database, 1565, -802},
        {"closed mode is no open mode", "USR", database, XTRA_MODE_CLOSED, -802},
        {"another code", "ABC", database, XTRA_MODE_WRITE, -501},
        {"missing folder for writing", "USR", folder.path() + "/none", XTRA_MODE_WRITE, -503},
        {"missing folder for reading", "USR", folder.path() + "/none", XTRA_MODE_READ, -504},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XtraOpenRecord record = openRecordOf("", "TSK", c.directory, folder.path());
        std::memcpy(record.code, c.code.data(), std::min<size_t>(c.code.size(), 4));
        EXPECT_EQ(XTRA_OpenActivCat(key, &record, 0, nullptr, c.mode, nullptr), c.status);
        EXPECT_EQ(XTRA_InqActivCat(key, &mode, code), 0);
        EXPECT_EQ(mode, 1562) << "a failed open leaves the catalogue closed";
    }

    // Mode 1563 reads and ignores the article bases, even a count with a bogus record.
    XtraOpenRecord record = openRecordOf("USR", "TSK", database, folder.path());
    XtraArticleBaseRecord bogus{};
    std::strcpy(bogus.code, "ART");
    std::strcpy(bogus.folder, "/nowhere");
    EXPECT_EQ(XTRA_OpenActivCat(key, &record, 1, &bogus, XTRA_MODE_READ_NO_BASE, ""), 0);
    EXPECT_EQ(XTRA_InqActivCat(key, &mode, code), 0);
    EXPECT_EQ(mode, 1560);
    EXPECT_STREQ(code, "USR");
    EXPECT_EQ(XTRA_OpenActivCat(key, &record, 0, nullptr, XTRA_MODE_WRITE, nullptr), -505);
    const std::string second = folder.sub("second");
    ASSERT_TRUE(createCatalogue(second));
    XtraOpenRecord secondRecord = openRecordOf("USR", "TS2", second, folder.path());
    EXPECT_EQ(XTRA_OpenActivCat(0, &secondRecord, 0, nullptr, XTRA_MODE_WRITE, nullptr), 0)
        << "key 0 is the calling process, another owner";
    EXPECT_EQ(XTRA_InqActivCat(LONG(intptr_t(GetCurrentProcess())), &mode, code), 0);
    EXPECT_EQ(mode, 1561) << "key 0 and the process handle reach one object";
    EXPECT_EQ(XTRA_CloseActivCat(0), 0);
    const int objects = xtraApp()->GetCatalogueCount();
    EXPECT_EQ(XTRA_CloseActivCat(key), 0);
    EXPECT_EQ(XTRA_CloseActivCat(key), -500);
    EXPECT_EQ(XTRA_OpenActivCat(key, &record, 0, nullptr, XTRA_MODE_WRITE_NO_BASE, nullptr), 0);
    EXPECT_EQ(xtraApp()->GetCatalogueCount(), objects) << "the closed object is reused";
    EXPECT_EQ(XTRA_InqActivCat(key, &mode, nullptr), 0);
    EXPECT_EQ(mode, 1561);
    EXPECT_EQ(XTRA_CloseActivCat(key), 0);
}

// Every export but the open and XTRA_InqActivCat refuses an owner without an open
// catalogue; the changes refuse a catalogue open for reading.
TEST_F(Exports, CatalogueAndWritingChecks)
{
    const XtraLevelName names[1] = {level("Maker")};
    const XtraPathEntry path[3] = {entry(XTRA_LEVEL_FABR, "M", "MP", "M1"), entry(XTRA_LEVEL_GROUP, "G", "GP"),
                                   entry(XTRA_LEVEL_DIRECTORY, "D", "DP")};
    const XtraQuantityRules q = rules(1, 2, 1, "m");
    const XtraPartRecord p = part("M1", "P1", "d");
    WORD w = 0;
    XtraFabrEntry fabrs[2];
    HWND window = reinterpret_cast<HWND>(1);
    struct Call {
        const char* name;
        bool changes;
        std::function<short(LONG)> run;
    };
    const Call calls[] = {
        {"CloseActivCat", false, [&](LONG k) { return XTRA_CloseActivCat(k); }},
        {"LoadTree", false, [&](LONG k) { return XTRA_LoadTree(k, 1500, nullptr); }},
        {"SaveTree", false, [&](LONG k) { return XTRA_SaveTree(k, 1500, nullptr); }},
        {"ExportRef", false, [&](LONG k) { return XTRA_ExportRef(k, nullptr, nullptr, nullptr); }},
        {"ImportRef", true, [&](LONG k) { return XTRA_ImportRef(k, window, nullptr, nullptr); }},
        {"InqNextHier", false, [&](LONG k) { return XTRA_InqNextHier(k, 1500, 0, names, 0, &w, &w, nullptr); }},
        {"InqNextHierNb", false, [&](LONG k) { return XTRA_InqNextHierNb(k, 1500, 0, names, &w, &w); }},
        {"RefCreate", true, [&](LONG k) { return XTRA_RefCreate(k, 3, path, &q, &p); }},
        {"RefModify", true, [&](LONG k) { return XTRA_RefModify(k, &q, &p); }},
        {"RefMove", true, [&](LONG k) { return XTRA_RefMove(k, "M1", "P1", 3, path, 1530); }},
        {"RefDelete", true, [&](LONG k) { return XTRA_RefDelete(k, "M1", "P1", 1530); }},
        {"InqRefInfo", false, [&](LONG k) { return XTRA_InqRefInfo(k, &w, nullptr, nullptr, nullptr); }},
        {"InqRefFabr", false, [&](LONG k) { return XTRA_InqRefFabr(k, 2, &w, &w, fabrs); }},
        {"InqRefFabrNb", false, [&](LONG k) { return XTRA_InqRefFabrNb(k, &w); }},
        {"InqRefFam", false, [&](LONG k) { return XTRA_InqRefFam(k, nullptr, 2, &w, &w, fabrs); }},
        {"InqRefFamNb", false, [&](LONG k) { return XTRA_InqRefFamNb(k, "", &w); }},
        {"InqRefHierNb", false, [&](LONG k) { return XTRA_InqRefHierNb(k, 1, names, &w); }},
        {"InqRefExistNb", false, [&](LONG k) { return XTRA_InqRefExistNb(k, nullptr, "P1", &w); }},
        {"SetResource", false, [&](LONG k) { return XTRA_SetResource(k, "/none"); }},
        {"SetVisData", true, [&](LONG k) { return XTRA_SetVisData(k, 420, 400); }},
        {"GetVisData", false, [&](LONG k) { return XTRA_GetVisData(k, 400, &w); }},
        {"SetFileDataArticle", false, [&](LONG k) { return XTRA_SetFileDataArticle(k, "a.txt"); }},
    };
    for (const Call& c : calls) EXPECT_EQ(c.run(key + 1), -500) << c.name << ": nobody opened that owner";
    ASSERT_EQ(XTRA_CloseActivCat(key), 0);
    ASSERT_EQ(XTRA_OpenActivCat(key, &record, 0, nullptr, XTRA_MODE_READ, nullptr), 0);
    for (const Call& c : calls) {
        if (c.changes) {
            EXPECT_EQ(c.run(key), -502) << c.name << ": open for reading";
        }
    }
    EXPECT_EQ(XTRA_ExportRef(key, nullptr, nullptr, nullptr), -512);
}

TEST_F(Exports, CreateChecksInOrder)
{
    XtraPathEntry path[3] = {entry(XTRA_LEVEL_FABR, "Maker", "MP", "M1"), entry(XTRA_LEVEL_GROUP, "Group", "GP"),
                             entry(XTRA_LEVEL_DIRECTORY, "Dir", "DP")};
    struct Case {
        const char* name;
        std::function<void(XtraQuantityRules&, XtraPartRecord&, WORD&, XtraPathEntry*)> change;
        short status;
    };
    const Case cases[] = {
        {"negative minimum before everything", [](auto& q, auto& p, WORD& l, auto*) { q.minimum = -1; p.fabr[0] = 0; l = 9; }, -540},
        {"maximum below minimum", [](auto& q, auto&, WORD&, auto*) { q.maximum = 1; }, -541},
        {"negative step", [](auto& q, auto&, WORD&, auto*) { q.step = -1; }, -542},
        {"unit of six", [](auto& q, auto&, WORD&, auto*) { std::memcpy(q.unit, "metres", 6); }, -543},
        {"empty prefix", [](auto& q, auto&, WORD&, auto*) { q.prefix[0] = 0; }, -544},
        {"empty manufacturer code", [](auto&, auto& p, WORD& l, auto*) { p.fabr[0] = 0; l = 0; }, -551},
        {"part number of 18", [](auto&, auto& p, WORD&, auto*) { std::memset(p.reference, 'R', 18); }, -552},
        {"empty description", [](auto&, auto& p, WORD&, auto*) { p.description[0] = 0; }, -553},
        {"level 0", [](auto&, auto&, WORD& l, auto* e) { l = 0; e[0].kind = 1; }, -518},
        {"level above the levels", [](auto&, auto&, WORD& l, auto*) { l = 4; }, -518},
        {"level below the part-number level", [](auto&, auto&, WORD& l, auto*) { l = 2; }, -518},
        {"bad kind", [](auto&, auto&, WORD&, auto* e) { e[1].kind = 1523; }, -540},
        {"empty name", [](auto&, auto&, WORD&, auto* e) { e[2].name[0] = 0; }, -514},
        {"manufacturer off its level", [](auto&, auto&, WORD&, auto* e) { e[1] = entry(XTRA_LEVEL_FABR, "M", "P", "M2"); }, -514},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XtraQuantityRules q = rules(2, 20, 2, "m");
        XtraPartRecord p = part("M1", "P1", "Description");
        WORD levels = 3;
        XtraPathEntry changed[3] = {path[0], path[1], path[2]};
        c.change(q, p, levels, changed);
        EXPECT_EQ(XTRA_RefCreate(key, levels, changed, &q, &p), c.status);
    }
    EXPECT_EQ(create("M1", "Group", "P1"), 0);
    EXPECT_EQ(create("M1", "Group", "P1"), -551) << "exists already";
    EXPECT_EQ(create("M2", "Group", "P1"), 0) << "another manufacturer's part of that number";
}

TEST_F(Exports, ModifyMoveDeleteCodes)
{
    ASSERT_EQ(create("M1", "Group", "P1"), 0);
    const XtraPathEntry path[3] = {entry(XTRA_LEVEL_FABR, "Maker", "MP", "M1"), entry(XTRA_LEVEL_GROUP, "Group", "GP"),
                                   entry(XTRA_LEVEL_DIRECTORY, "Other", "OP")};
    const XtraQuantityRules q = rules(5, 50, 5, "pce");
    XtraPartRecord p = part("M1", "P1", "Changed", 4);
    EXPECT_EQ(XTRA_RefModify(key, &q, &p), 0);
    p = part("M1", "P9", "Changed");
    EXPECT_EQ(XTRA_RefModify(key, &q, &p), -551);
    XtraQuantityRules bad = q;
    bad.step = -3;
    EXPECT_EQ(XTRA_RefModify(key, &bad, &p), -542);

    struct Case {
        const char* name;
        const char* fabr;
        const char* reference;
        WORD level;
        WORD kind;
        short status;
    };
    const Case moves[] = {
        {"level first", "", "", 0, 9, -518},          {"kind before the codes", "", "", 3, 9, -805},
        {"manufacturer code", "", "P1", 3, 1530, -515}, {"code of four", "M123", "P1", 3, 1530, -515},
        {"part number", "M1", "", 3, 1530, -516},      {"unknown part", "M1", "P9", 3, 1530, -551},
        {"moved", "M1", "P1", 3, 1530, 0},
    };
    for (const Case& c : moves) EXPECT_EQ(XTRA_RefMove(key, c.fabr, c.reference, c.level, path, c.kind), c.status) << c.name;
    const XtraLevelName old[3] = {level("Maker"), level("Group"), level("Dir")};
    WORD count = 9;
    EXPECT_EQ(XTRA_InqRefHierNb(key, 3, old, &count), -514) << "1530 removed the emptied directory";

    const Case deletes[] = {
        {"kind first", "", "", 0, 1529, -803}, {"manufacturer code", "", "P1", 0, 1531, -515},
        {"part number", "M1", "", 0, 1531, -516}, {"unknown part", "M1", "P9", 0, 1531, -551},
        {"deleted, items kept", "M1", "P1", 0, 1531, 0},
    };
    for (const Case& c : deletes) EXPECT_EQ(XTRA_RefDelete(key, c.fabr, c.reference, c.kind), c.status) << c.name;
    const XtraLevelName moved[3] = {level("Maker"), level("Group"), level("Other")};
    EXPECT_EQ(XTRA_InqRefHierNb(key, 3, moved, &count), 0) << "1531 keeps the emptied directory";
    EXPECT_EQ(count, 0);
}

// A unit the catalogue does not hold yet is stored as a new unit text, once, and every
// part number created or changed with it reads it back.
TEST_F(Exports, ANewUnitIsStoredAndReadBack)
{
    struct Step {
        const char* reference;
        const char* unit;
        bool modify;
    };
    const Step steps[] = {{"P1", "pcs", false}, {"P2", "pcs", false}, {"P3", "m", false}, {"P3", "box", true}};
    for (const Step& s : steps) {
        if (s.modify) {
            const XtraQuantityRules q = rules(2, 20, 2, s.unit);
            const XtraPartRecord p = part("M1", s.reference, "Description");
            ASSERT_EQ(XTRA_RefModify(key, &q, &p), 0) << s.reference;
        } else {
            ASSERT_EQ(create("M1", "Group", s.reference, "Maker", "Dir", s.unit), 0) << s.reference;
        }
    }
    const struct {
        const char* reference;
        const char* unit;
    } expected[] = {{"P1", "pcs"}, {"P2", "pcs"}, {"P3", "box"}};
    for (const auto& e : expected) {
        WORD count = 0;
        XtraQuantityRules quantity{};
        XtraPartRecord found{};
        ASSERT_EQ(XTRA_InqRefExist(key, "M1", e.reference, 1, &count, &quantity, &found), 0) << e.reference;
        ASSERT_EQ(count, 1);
        EXPECT_STREQ(quantity.unit, e.unit) << e.reference;
    }
    CStringArray units;
    xtraApp()->FindCatalogue(key)->GetUnitList(units);
    ASSERT_EQ(units.GetSize(), 4);
    EXPECT_EQ(std::string(units[2]), "pcs");
    EXPECT_EQ(std::string(units[3]), "box");
}

// The records the inquiries fill, against images made by hand from the record layouts.
TEST_F(Exports, RecordsByteForByte)
{
    ASSERT_EQ(create("M1", "Group", "P1"), 0);
    const XtraLevelName names[3] = {level("Maker"), level("Group"), level("Dir")};
    WORD count = 0;
    XtraQuantityRules quantities[2];
    XtraPartRecord parts[2];
    std::memset(quantities, 0xEE, sizeof quantities);
    std::memset(parts, 0xEE, sizeof parts);
    EXPECT_EQ(XTRA_InqRefHier(key, 3, names, 2, &count, quantities, parts), 0);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(bytesOf(&parts[0], 84), Image(84).u16(0, 1).text(2, "M1").text(6, "P1").text(24, "Description").bytes);
    EXPECT_EQ(bytesOf(&quantities[0], 22), Image(22).u32(0, 2).u32(4, 20).u32(8, 2).text(12, "m").text(18, "DP").bytes)
        << "the prefix of the item holding the part";
    EXPECT_EQ(parts[1].batch, 0xEEEE) << "nothing past the count";

    std::memset(quantities, 0xEE, sizeof quantities);
    EXPECT_EQ(XTRA_InqRefExist(key, "M1", "P1", 2, &count, quantities, parts), 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(bytesOf(&quantities[0], 22), Image(22).u32(0, 2).u32(4, 20).u32(8, 2).text(12, "m").bytes)
        << "no prefix from the key search";

    XtraFabrEntry fabrs[2];
    WORD fabrLevel = 0;
    EXPECT_EQ(XTRA_InqRefFabr(key, 2, &fabrLevel, &count, fabrs), 0);
    EXPECT_EQ(fabrLevel, 1);
    EXPECT_EQ(bytesOf(&fabrs[0], 36), Image(36).text(0, "M1").text(4, "Maker").bytes);

    XtraOpenRecord none{};
    XtraPartReference located{};
    std::strcpy(located.fabr, "M1");
    std::strcpy(located.reference, "P1");
    XtraQuantityRecord quantity{};
    quantity.quantity = 99;
    XtraIdentRecord ident;
    std::memset(&ident, 0xEE, sizeof ident);
    XtraLevelName path[3];
    WORD depth = 0;
    (void)none;
    EXPECT_EQ(XTRA_RefGetInvisRes(key, nullptr, 0, nullptr, 3, &quantity, &located, &depth, path, &ident), 0);
    EXPECT_EQ(bytesOf(&located, 116),
              Image(116).u16(0, 1).text(2, "M1").text(6, "Maker").text(38, "P1").text(56, "Description").bytes);
    EXPECT_EQ(bytesOf(&ident, 50), Image(50).text(0, "USR").text(4, "User parts").text(36, "LBL").u16(44, 3).u16(46, 2).u16(48, 1).bytes);
    EXPECT_EQ(bytesOf(&quantity, 24), Image(24).u32(0, 20).u16(4, 1370).text(6, "m").text(12, "DP").text(20, "DP").bytes)
        << "quantity lowered to the maximum, group text and prefix from the holding item";
    EXPECT_EQ(depth, 3);
    EXPECT_STREQ(path[2].name, "Dir");
}

TEST_F(Exports, LocatingBoundsAndCapacities)
{
    ASSERT_EQ(create("M1", "Group", "P1"), 0);
    XtraPartReference located{};
    std::strcpy(located.fabr, "M1");
    std::strcpy(located.reference, "P1");
    XtraQuantityRecord quantity{};
    XtraLevelName path[3] = {level("x"), level("x"), level("x")};
    WORD depth = 77;
    for (short capacity : {short(0), short(-2)})
        EXPECT_EQ(XTRA_RefGetInvisRes(key, nullptr, 0, nullptr, capacity, &quantity, &located, &depth, path, nullptr),
                  -513);
    EXPECT_EQ(XTRA_RefGetInvisRes(key, nullptr, 0, nullptr, -1, &quantity, &located, &depth, path, nullptr), 0);
    EXPECT_EQ(depth, 77) << "capacity -1 leaves the level outputs";
    EXPECT_STREQ(path[0].name, "x");
    EXPECT_EQ(quantity.quantity, 2) << "raised to the minimum";
    EXPECT_EQ(XTRA_RefGetInvisRes(key, nullptr, 0, nullptr, 2, &quantity, &located, &depth, path, nullptr), 0);
    EXPECT_EQ(depth, 3);
    EXPECT_STREQ(path[1].name, "Group");
    EXPECT_STREQ(path[2].name, "x") << "two names for a capacity of 2";
    std::strcpy(located.reference, "P2");
    EXPECT_EQ(XTRA_RefGetInvisRes(key, nullptr, 0, nullptr, 2, &quantity, &located, &depth, path, nullptr), -551);
}

TEST_F(Exports, TreeInquiries)
{
    ASSERT_EQ(create("M1", "G1", "P1"), 0);
    ASSERT_EQ(create("M1", "G1", "P2"), 0);
    ASSERT_EQ(create("M1", "G2", "P3"), 0);
    ASSERT_EQ(create("M2", "G1", "P4", "Second"), 0);
    const XtraLevelName names[3] = {level("Maker"), level("G1"), level("Dir")};
    WORD count = 0, kind = 0;
    XtraLevelName children[2];
    EXPECT_EQ(XTRA_InqNextHierNb(key, 1500, 0, names, &count, &kind), 0);
    EXPECT_EQ(kind, 1521);
    EXPECT_EQ(count, 2) << "two manufacturer items below the root";
    EXPECT_EQ(XTRA_InqNextHier(key, 1500, 0, names, 2, &count, &kind, children), -518);
    EXPECT_EQ(XTRA_InqNextHier(key, 1500, 4, names, 2, &count, &kind, children), -514);
    EXPECT_EQ(XTRA_InqNextHier(key, 1502, 1, names, 2, &count, &kind, children), -801);
    EXPECT_EQ(XTRA_InqNextHier(key, 1500, 1, names, 1, &count, &kind, children), -513) << "two groups, room for one";
    EXPECT_EQ(kind, 1522);
    EXPECT_EQ(count, 2);
    EXPECT_STREQ(children[0].name, "G1");
    EXPECT_EQ(XTRA_InqNextHier(key, 1500, 3, names, 2, &count, &kind, children), 0);
    EXPECT_EQ(kind, 1523);
    EXPECT_EQ(count, 2) << "part numbers below the directory";
    const XtraLevelName wrong[2] = {level("Maker"), level("None")};
    EXPECT_EQ(XTRA_InqRefHierNb(key, 2, wrong, &count), -514);
    EXPECT_EQ(XTRA_InqRefHierNb(key, 0, wrong, &count), -518);
    EXPECT_EQ(XTRA_InqRefHierNb(key, 1, nullptr, &count), -514);
    EXPECT_EQ(XTRA_InqRefHier(key, 1, names, 2, nullptr, nullptr, nullptr), -514);
    EXPECT_EQ(XTRA_InqRefHier(key, 3, names, 0, &count, nullptr, nullptr), 0) << "nothing wanted, nothing written";
    EXPECT_EQ(count, 2);
    EXPECT_EQ(XTRA_InqRefHier(key, 3, names, 1, &count, nullptr, nullptr), -514);

    WORD minLevel = 0, levels = 0, fabrLevel = 0, groupLevel = 0;
    EXPECT_EQ(XTRA_InqRefInfo(key, &minLevel, &levels, &fabrLevel, &groupLevel), 0);
    EXPECT_EQ(std::vector<WORD>({minLevel, levels, fabrLevel, groupLevel}), std::vector<WORD>({3, 3, 1, 2}));
}

TEST_F(Exports, ManufacturersGroupsAndPartNumbersByCode)
{
    ASSERT_EQ(create("M1", "G1", "P1"), 0);
    ASSERT_EQ(create("M1", "G1", "P2", "Other name"), 0);
    ASSERT_EQ(create("M2", "G2", "P1", "Second"), 0);
    WORD count = 0, groupLevel = 0;
    EXPECT_EQ(XTRA_InqRefFabrNb(key, &count), 0);
    EXPECT_EQ(count, 2) << "two items carry M1: one entry";
    XtraFabrEntry entries[4] = {};
    EXPECT_EQ(XTRA_InqRefFabr(key, 1, &groupLevel, &count, entries), 0);
    EXPECT_EQ(count, 2);
    EXPECT_STREQ(entries[0].code, "M1");
    EXPECT_STREQ(entries[1].code, "") << "capacity 1";

    struct Case {
        const char* fabr;
        WORD count;
    };
    // Paths give product groups no code: one group gets one here.
    CFabrRecord group(xtraApp()->FindCatalogue(key)->GetDb());
    for (BOOL found = group.FirstOfType(); found; found = group.NextInFile())
        if (group.GetName() == "G2") {
            group.SetText34("C2");
            ASSERT_TRUE(group.Write());
        }
    for (const Case& c : {Case{nullptr, 2}, Case{"", 2}, Case{"M1", 1}, Case{"M2", 1}, Case{"M9", 0}}) {
        EXPECT_EQ(XTRA_InqRefFamNb(key, c.fabr, &count), 0);
        EXPECT_EQ(count, c.count) << (c.fabr != nullptr ? c.fabr : "null");
    }
    EXPECT_EQ(XTRA_InqRefFam(key, "M2", 4, &groupLevel, &count, entries), 0);
    EXPECT_EQ(groupLevel, 2);
    EXPECT_EQ(count, 1);
    EXPECT_STREQ(entries[0].code, "C2");
    EXPECT_STREQ(entries[0].name, "G2");

    struct Exist {
        const char* fabr;
        const char* reference;
        short status;
        WORD count;
    };
    const Exist exists[] = {
        {"", "P1", 0, 2},          {nullptr, "P1", 0, 2}, {"M2", "P1", 0, 1},         {"M2", "P2", 0, 0},
        {"M1", nullptr, -516, 0}, {"M1", "R23456789012345678", -516, 0}, {"M123", "P1", -515, 0},
    };
    for (const Exist& e : exists) {
        count = 99;
        EXPECT_EQ(XTRA_InqRefExistNb(key, e.fabr, e.reference, &count), e.status);
        EXPECT_EQ(count, e.count);
    }
    XtraQuantityRules quantities[2];
    XtraPartRecord parts[2] = {};
    EXPECT_EQ(XTRA_InqRefExist(key, "", "P1", 1, &count, quantities, parts), 0);
    EXPECT_EQ(count, 2);
    EXPECT_STREQ(parts[0].reference, "P1");
    EXPECT_STREQ(parts[1].reference, "") << "capacity 1";
}

TEST_F(Exports, ColumnViews)
{
    WORD view = 0;
    EXPECT_EQ(XTRA_GetVisData(key, 403, &view), 0);
    EXPECT_EQ(view, 420) << "no record: visible";
    struct Case {
        WORD view;
        WORD column;
        short status;
    };
    for (const Case& c : {Case{420, 409, -802}, Case{420, 399, -802}, Case{420, 418, -802}, Case{419, 400, -801},
                          Case{421, 406, 0}}) {
        EXPECT_EQ(XTRA_SetVisData(key, c.view, c.column), c.status) << c.column;
    }
    for (const auto& [column, expected] : std::vector<std::pair<WORD, WORD>>{
             {400, 421}, {401, 420}, {402, 421}, {403, 420}, {404, 421}, {405, 420}, {410, 420}}) {
        EXPECT_EQ(XTRA_GetVisData(key, column, &view), 0);
        EXPECT_EQ(view, expected) << column;
    }
    EXPECT_EQ(XTRA_SetVisData(key, 421, 417), 0);
    EXPECT_EQ(XTRA_GetVisData(key, 415, &view), 0);
    EXPECT_EQ(view, 421);
    EXPECT_EQ(XTRA_SetVisData(key, 420, 408), 0);
    EXPECT_EQ(XTRA_GetVisData(key, 405, &view), 0);
    EXPECT_EQ(view, 420);
    for (WORD column : {406, 407, 408, 409, 416, 417, 399})
        EXPECT_EQ(XTRA_GetVisData(key, column, &view), -801) << column;
}

TEST_F(Exports, TreeStateUnderTheDefaultName)
{
    ASSERT_EQ(create("M1", "Group", "P1"), 0);
    XtraPartReference located{};
    std::strcpy(located.fabr, "M1");
    std::strcpy(located.reference, "P1");
    ASSERT_EQ(XTRA_RefGetInvisRes(key, nullptr, 0, nullptr, -1, nullptr, &located, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(XTRA_SaveTree(key, 1501, nullptr), -801);
    ASSERT_EQ(XTRA_SaveTree(key, 1500, nullptr), 0);
    const std::string bytes = readFile(tree + "/TSKR.USR");
    ASSERT_EQ(bytes.size(), 8u + 3 * 16);
    const std::vector<BYTE> head(bytes.begin(), bytes.begin() + 8);
    EXPECT_EQ(head, Image(8).u32(0, 100).u32(4, 3).bytes);
    // The deepest level comes first, open, selected, at row 0 of its item.
    const std::vector<BYTE> first(bytes.begin() + 8, bytes.begin() + 20);
    EXPECT_EQ(first, Image(12).u32(0, 1).u32(4, 1).u16(8, 3).u16(10, 0).bytes);
    EXPECT_EQ(XTRA_LoadTree(key, 1500, nullptr), 0);
    EXPECT_EQ(xtraApp()->FindCatalogue(key)->GetHierList().GetSize(), 3);
    writeFile(tree + "/bad", std::string("\x65\0\0\0\0\0\0\0", 8));
    EXPECT_EQ(XTRA_LoadTree(key, 1500, (tree + "/bad").c_str()), -510) << "version 101";
    std::filesystem::remove_all(tree);
    EXPECT_EQ(XTRA_SaveTree(key, 1500, nullptr), -510) << "the tree folder is gone";
}

// The selection switches to the catalogue of an open record and back, also when the part
// is not found there.
TEST_F(Exports, SwitchingCatalogues)
{
    ASSERT_EQ(create("M1", "Group", "P1"), 0);
    const std::string other = folder.sub("other");
    Texts texts = standardTexts();
    texts[0] = "ABC";
    ASSERT_TRUE(createCatalogue(other, texts));
    XtraOpenRecord open = openRecordOf("ABC", "TSK", other, folder.path());
    XtraPartReference located{};
    std::strcpy(located.fabr, "M1");
    std::strcpy(located.reference, "P1");
    XtraIdentRecord ident{};
    EXPECT_EQ(XTRA_RefGetInvisRes(key, &open, 0, nullptr, -1, nullptr, &located, nullptr, nullptr, &ident), -551)
        << "not in ABC";
    EXPECT_STREQ(ident.code, "ABC");
    WORD mode = 0;
    char code[4] = "";
    EXPECT_EQ(XTRA_InqActivCat(key, &mode, code), 0);
    EXPECT_STREQ(code, "USR") << "the caller's catalogue is open again";
    EXPECT_EQ(mode, 1561);
    EXPECT_EQ(xtraApp()->FindCatalogue(key)->GetOwnerTaskName(), "Client");

    XtraOpenRecord same = openRecordOf("", "TSK", other, folder.path());
    EXPECT_EQ(XTRA_RefGetInvisRes(key, &same, 0, nullptr, -1, nullptr, &located, nullptr, nullptr, &ident), 0);
    EXPECT_STREQ(same.code, "USR") << "an empty code becomes the current one";
    EXPECT_STREQ(ident.name, "User parts");

    XtraOpenRecord missing = openRecordOf("ZZZ", "TSK", folder.path() + "/none", folder.path());
    EXPECT_EQ(XTRA_RefGetInvisRes(key, &missing, 0, nullptr, -1, nullptr, &located, nullptr, nullptr, nullptr), -503);
    EXPECT_EQ(XTRA_InqActivCat(key, &mode, code), 0);
    EXPECT_STREQ(code, "USR");

    ASSERT_EQ(XTRA_CloseActivCat(key), 0);
    EXPECT_EQ(XTRA_RefGetInvisRes(key, &open, 0, nullptr, -1, nullptr, &located, nullptr, nullptr, nullptr), -551)
        << "nothing open: the given catalogue opened for writing";
    EXPECT_EQ(XTRA_InqActivCat(key, &mode, code), 0);
    EXPECT_EQ(mode, 1562) << "and closed again";
    EXPECT_EQ(XTRA_RefGetInvisRes(key, nullptr, 0, nullptr, -1, nullptr, &located, nullptr, nullptr, nullptr), -500);
}

} // namespace
