// Article base queries on the sample article base ART of the catalogue ASI: the types,
// values of chosen articles, writes of values and searches by criteria, as the readers of
// the blocks take them.
#include <cstring>

#include "catx/res_bloc_add.h"
#include "dbm.h"
#include "query_fixture.h"
#include "session.h"
#include "session_table.h"

namespace blobextest {
namespace {

using Strings = std::vector<std::string>;
using Numbers = std::vector<unsigned long>;

class Article : public QueryTest {
protected:
    Query types()
    {
        return [this](DWORD size, DWORD* out, void* target) {
            return BLBX_AdsGetType(session, 1, "ASI", nullptr, "ART", size, out, target);
        };
    }
    Query values(std::vector<std::string> parts, std::vector<WORD> codes)
    {
        return [=, this](DWORD size, DWORD* out, void* target) {
            std::vector<char> slots(parts.size() * 18, 0);
            for (size_t i = 0; i < parts.size(); ++i) std::strncpy(&slots[i * 18], parts[i].c_str(), 17);
            return BLBX_AdsGetRef(session, 1, "ASI", nullptr, "ART", WORD(parts.size()), slots.data(),
                                  WORD(codes.size()), codes.data(), size, out, target);
        };
    }
    Query search(const BYTE* request)
    {
        return [=, this](DWORD size, DWORD* out, void* target) {
            return BLBX_AdsFindRef(session, 1, "ASI", "", "ART", request, size, out, target);
        };
    }
    // Part numbers that a search answers for `value` under `op`.
    Strings found(const BYTE* request, const void* value, WORD op, WORD mode)
    {
        CResBlocAddRef holder;
        EXPECT_EQ(search(request)(BLBX_ALLOCATE, holder.GetResultSizePtr(), holder.GetResultPtr()), 0);
        CStringArray parts;
        holder.FindRefs(parts, value, op, mode);
        return strings(parts);
    }
};

TEST_F(Article, TypesWithTheirTextsGroupsAndFlags)
{
    CResBlocAddType holder;
    ASSERT_EQ(types()(BLBX_ALLOCATE, holder.GetResultSizePtr(), holder.GetResultPtr()), 0);
    ASSERT_TRUE(holder.IsValid());
    CWordArray ids, classes, sizes, typeCodes, w22, w20, w18;
    CStringArray names, shortTexts, texts2;
    ASSERT_EQ(holder.GetFields2(ids, names, shortTexts, classes, sizes, typeCodes, texts2, w22, w20, w18), 6);
    EXPECT_EQ(numbers(ids), (Numbers{10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(names[0], "Current consumption");
    EXPECT_EQ(strings(shortTexts), (Strings{"mA", "", "", "", "V", ""}));
    EXPECT_EQ(numbers(typeCodes), (Numbers{0, 31, 0, 0, 0, 45}));
    EXPECT_EQ(holder.GetFields0(ids, names, shortTexts, classes, sizes, typeCodes, texts2, w22, w20, w18), 0);

    checkDelivery(types(), 0, true);
    DWORD size = 0;
    EXPECT_EQ(types()(0, &size, nullptr), 1) << "size only";
    short status;
    EXPECT_EQ(size, allocatedBlock(types(), status).size());
}

TEST_F(Article, ValuesOfChosenArticles)
{
    short status;
    const std::vector<uint8_t> block = allocatedBlock(values({"ZD-4I", "NO-SUCH", "ZA-2AO-U"}, {15, 10, 11}), status);
    EXPECT_EQ(status, 8) << "a part number is not stored";
    ASSERT_EQ(u16At(block, 0), 1102);
    ASSERT_EQ((Numbers{u16At(block, 16), u16At(block, 18), u16At(block, 20)}), (Numbers{3, 3, 10}));
    // Types: class 10 at 0, class 1 at 4, class 9 at 6.
    EXPECT_EQ((Numbers{u16At(block, 38 + 2), u16At(block, 38 + 4), u16At(block, 46 + 2), u16At(block, 46 + 4),
                       u16At(block, 54 + 2), u16At(block, 54 + 4)}),
              (Numbers{10, 0, 1, 4, 9, 6}));
    const size_t references = u32At(block, 26), rows = u32At(block, 30), pool = u32At(block, 34);
    EXPECT_EQ(references, 38u + 24);
    EXPECT_EQ((Numbers{u16At(block, references + 4), u16At(block, references + 10), u16At(block, references + 16)}),
              (Numbers{1, 0, 1}));
    EXPECT_EQ(textAt(block, pool + u32At(block, references + 6)), "NO-SUCH");
    EXPECT_EQ(textAt(block, pool + u32At(block, rows)), "Esclave TOR 4 entr\xE9" "es IP67");
    EXPECT_EQ(u16At(block, rows + 4), 45);
    EXPECT_EQ(textAt(block, rows + 6), "STD");
    EXPECT_EQ(std::vector<uint8_t>(block.begin() + long(rows + 10), block.begin() + long(rows + 20)),
              std::vector<uint8_t>(10, 0))
        << "the row of a missing article is zero";
    EXPECT_EQ(u16At(block, rows + 24), 90);
    EXPECT_EQ(block.size(), pool + u32At(block, 22));

    allocatedBlock(values({"ZD-4I"}, {10, 77}), status);
    EXPECT_EQ(status, 7) << "a type the base does not have";
    DWORD estimate = 0;
    EXPECT_EQ(values({"ZD-4I", "ZD-4O"}, {15, 10})(0, &estimate, nullptr), 1);
    EXPECT_EQ(estimate, 38u + 16 + 12 + 2 * 6 + 2 * 32 + 2 * 18 + 1);
    checkDelivery(values({"ZD-4I", "ZP-30-8A"}, {14, 15}), 0, true);
}

TEST_F(Article, BaseNamedByKindAndCodes)
{
    struct Case {
        WORD kind;
        const char *owner, *chapter, *base;
        short status;
    } cases[] = {
        {0, "ASI", nullptr, "ART", -2}, {4, "ASI", nullptr, "ART", -2}, {2, "ASI", "ASI", "ART", -22},
        {3, "ASI", nullptr, "ART", -22}, {1, "ASI", nullptr, "SYM", -22}, {1, "asi", nullptr, "ART", -22},
        {1, nullptr, nullptr, nullptr, -22},
    };
    for (const Case& c : cases) {
        void* block = nullptr;
        DWORD size = 0;
        EXPECT_EQ(BLBX_AdsGetType(session, c.kind, c.owner, c.chapter, c.base, BLBX_ALLOCATE, &size, &block), c.status)
            << c.kind << " " << (c.base ? c.base : "");
        EXPECT_EQ(block, nullptr);
        EXPECT_EQ(BLBX_AdsModifyRef(session, c.kind, c.owner, c.chapter, c.base, nullptr), -26);
    }
}

// A write request of tag 1200: entries (part number, type, class, value field), the
// part-number area and the value area, in a global memory block of its own length.
class WriteRequest {
public:
    void add(const std::string& part, WORD type, WORD valueClass, const void* field, size_t fieldSize)
    {
        entries_.push_back({uint32_t(parts_.size()), type, valueClass, {}});
        std::memcpy(entries_.back().field, field, std::min<size_t>(fieldSize, 4));
        parts_.insert(parts_.end(), part.begin(), part.end());
        parts_.push_back(0);
    }
    void addText(const std::string& part, WORD type, const std::string& text)
    {
        const uint32_t at = uint32_t(values_.size());
        values_.insert(values_.end(), text.begin(), text.end());
        values_.push_back(0);
        add(part, type, 10, &at, 4);
    }
    std::vector<uint8_t> bytes(WORD tag = 1200) const
    {
        std::vector<uint8_t> b(38, 0);
        foundation::storeU16(&b[0], tag);
        foundation::storeU16(&b[2], 100);
        std::memcpy(&b[4], "ASI", 3);
        foundation::storeU16(&b[16], WORD(entries_.size()));
        const size_t partsAt = 38 + 14 * entries_.size(), valuesAt = partsAt + parts_.size();
        foundation::storeU32(&b[22], uint32_t(valuesAt + values_.size()));
        foundation::storeU32(&b[26], 38);
        foundation::storeU32(&b[30], uint32_t(partsAt));
        foundation::storeU32(&b[34], uint32_t(valuesAt));
        foundation::ByteWriter w(b);
        for (const Entry& e : entries_) {
            w.u32(e.part);
            w.u16(e.type);
            w.u16(e.valueClass);
            w.bytes(e.field, 4);
            w.u16(0);
        }
        w.bytes(parts_.data(), parts_.size());
        w.bytes(values_.data(), values_.size());
        return b;
    }
    static std::vector<unsigned long> results(const void* block)
    {
        const uint8_t* b = static_cast<const uint8_t*>(block);
        std::vector<unsigned long> out;
        for (size_t i = 0; i < foundation::loadU16(b + 16); ++i) out.push_back(foundation::loadU16(b + 38 + 14 * i + 12));
        return out;
    }

private:
    struct Entry {
        uint32_t part;
        WORD type, valueClass;
        uint8_t field[4];
    };
    std::vector<Entry> entries_;
    std::vector<char> parts_;
    std::vector<char> values_;
};

TEST_F(Article, WritesEachEntryOrSaysWhyNot)
{
    const WORD current = 99, bigCurrent = 7;
    WriteRequest request;
    request.add("ZD-4I", 10, 1, &current, 2);
    request.add("ZD-4I", 10, 3, &current, 2);
    request.add("ZD-4I", 77, 1, &current, 2);
    request.add("ZD-4I", 11, 9, "ABCD", 4);
    request.add("ZD-4I", 11, 9, "A/B", 4);
    request.add("NO-SUCH", 10, 1, &current, 2);
    request.add("PART-NUMBER-OF-18C", 10, 1, &current, 2);
    request.addText("ZD-4O", 15, std::string(32, 'x'));
    request.addText("ZD-4O", 15, "Renamed digital slave");
    request.add("ZP-30-8A", 14, 1, &bigCurrent, 2);

    GlobalBlock block(request.bytes());
    EXPECT_EQ(BLBX_AdsModifyRef(session, 1, "ASI", nullptr, "ART", block.data()), -26) << "read mode";
    EXPECT_EQ(WriteRequest::results(block.data()), Numbers(10, 0));
    ASSERT_EQ(BLBX_SetAccessMode(session, 2), 0);
    EXPECT_EQ(BLBX_AdsModifyRef(session, 1, "ASI", nullptr, "ART", block.data()), 2);
    EXPECT_EQ(WriteRequest::results(block.data()), (Numbers{1, 6, 5, 4, 1, 2, 3, 4, 1, 1}));

    short status;
    const std::vector<uint8_t> read = allocatedBlock(values({"ZD-4I", "ZD-4O"}, {10, 11, 15}), status);
    ASSERT_EQ(status, 0);
    const size_t rows = u32At(read, 30), pool = u32At(read, 34);
    EXPECT_EQ(u16At(read, rows), 99);
    EXPECT_EQ(textAt(read, rows + 2), "A/B");
    EXPECT_EQ(textAt(read, pool + u32At(read, rows + 10 + 6)), "Renamed digital slave");
}

TEST_F(Article, RefusedRequestsAndFailedTransactions)
{
    ASSERT_EQ(BLBX_SetAccessMode(session, 2), 0);
    const WORD current = 12;
    WriteRequest request;
    request.add("ZD-4I", 10, 1, &current, 2);
    std::vector<uint8_t> bytes = request.bytes();
    struct Case {
        const char* what;
        size_t at;
        uint32_t value;
        bool wide;
    } cases[] = {
        {"tag", 0, 1300, false}, {"version", 2, 101, false}, {"length beyond the block", 22, 4096, true},
        {"length below the header", 22, 20, true}, {"entries beyond the length", 16, 400, false},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bad = bytes;
        if (c.wide) foundation::storeU32(&bad[c.at], c.value);
        else foundation::storeU16(&bad[c.at], WORD(c.value));
        GlobalBlock block(bad);
        EXPECT_EQ(BLBX_AdsModifyRef(session, 1, "ASI", nullptr, "ART", block.data()), -24) << c.what;
    }
    EXPECT_EQ(BLBX_AdsModifyRef(session, 1, "ASI", nullptr, "ART", nullptr), -24);

    // A write that cannot begin its transaction writes nothing and says so.
    GlobalBlock block(bytes);
    ASSERT_EQ(BLBX_AdsModifyRef(session, 1, "ASI", nullptr, "ART", block.data()), 0);
    blobex::CDbm& dbm = *blobex::findSession(session)->dbm;
    ASSERT_EQ(dbm.BeginRead(), 0);
    GlobalBlock failing(bytes);
    EXPECT_EQ(BLBX_AdsModifyRef(session, 1, "ASI", nullptr, "ART", failing.data()), -32);
    dbm.EndRead();
    EXPECT_EQ(WriteRequest::results(failing.data()), (Numbers{0}));
}

TEST_F(Article, ManyWritesInBoundedTransactions)
{
    ASSERT_EQ(BLBX_SetAccessMode(session, 2), 0);
    WriteRequest request;
    for (WORD i = 0; i < 600; ++i) request.add(i % 2 ? "ZD-4I" : "ZD-4O", 10, 1, &i, 2);
    GlobalBlock block(request.bytes());
    EXPECT_EQ(BLBX_AdsModifyRef(session, 1, "ASI", nullptr, "ART", block.data()), 0);
    EXPECT_EQ(WriteRequest::results(block.data()), Numbers(600, 1));
    short status;
    const std::vector<uint8_t> read = allocatedBlock(values({"ZD-4I", "ZD-4O"}, {10}), status);
    EXPECT_EQ((Numbers{u16At(read, u32At(read, 30)), u16At(read, u32At(read, 30) + 2)}), (Numbers{599, 598}));
}

TEST_F(Article, SearchByNumbers)
{
    CFindCritBloc criteria;
    ASSERT_TRUE(criteria.Init(2, 10, 1, 1));
    const WORD equal = 45, above = 200;
    criteria.AddValue(&equal, 0);
    criteria.AddValue(&above, 4);
    const BYTE* request = criteria.Build();
    EXPECT_EQ(found(request, &equal, 0, 1), (Strings{"ZD-4I"}));
    EXPECT_EQ(found(request, &above, 4, 1), (Strings{"ZM-2100-ETH", "ZM-2200-PB"}));
    checkDelivery(search(request));

    short status;
    const std::vector<uint8_t> block = allocatedBlock(search(request), status);
    EXPECT_EQ(u16At(block, 4), 0) << "the registry's kind";
    EXPECT_EQ(u16At(block, 26), 3);
    const size_t counts = u32At(block, 40);
    EXPECT_EQ((Numbers{u16At(block, counts), u16At(block, counts + 2)}), (Numbers{1, 2}));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&block[u32At(block, 44)])), "ASI");
}

TEST_F(Article, SearchStopsWhenEveryCriterionMatched)
{
    CFindCritBloc first;
    ASSERT_TRUE(first.Init(1, 14, 1, 0));
    const WORD volts = 30;
    first.AddValue(&volts, 0);
    EXPECT_EQ(found(first.Build(), &volts, 0, 1), (Strings{"ZA-1PT100"})) << "one result, the first in key order";

    CFindCritBloc none;
    ASSERT_TRUE(none.Init(0, 14, 1, 0));
    short status;
    const std::vector<uint8_t> block = allocatedBlock(search(none.Build()), status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(u16At(block, 26), 0);
    EXPECT_EQ(block.size(), 52u);
}

TEST_F(Article, SearchByTexts)
{
    CFindCritBloc criteria;
    ASSERT_TRUE(criteria.Init(4, 15, 9, 1));
    criteria.AddValue("ALIMENTATION AS-I", 6);
    criteria.AddValue("ip67", 7);
    criteria.AddValue("ESCLAVE TOR 4 entr\xE9" "es", 8);
    criteria.AddValue("AS", 0);
    const BYTE* request = criteria.Build();
    EXPECT_EQ(found(request, "ALIMENTATION AS-I", 6, 9), (Strings{"ZP-30-2A-DD", "ZP-30-4A", "ZP-30-8A"}));
    EXPECT_EQ(found(request, "ip67", 7, 9), (Strings{"ZD-4I", "ZD-4O"})) << "texts cut to the type's 31 characters";
    EXPECT_EQ(found(request, "ESCLAVE TOR 4 entr\xE9" "es", 8, 9), (Strings{"ZD-4I", "ZD-4I-AB", "ZD-4I4O-AB"}));
    EXPECT_EQ(found(request, "AS", 0, 9), Strings{}) << "equality is exact";
}

TEST_F(Article, SearchRequestsRefused)
{
    CFindCritBloc unknownType;
    ASSERT_TRUE(unknownType.Init(1, 201, 1, 1));
    const WORD value = 1;
    unknownType.AddValue(&value, 0);
    CFindCritBloc wrongMode;
    ASSERT_TRUE(wrongMode.Init(1, 15, 1, 1));
    wrongMode.AddValue(&value, 0);
    CFindCritBloc missingType;
    ASSERT_TRUE(missingType.Init(1, 16, 1, 1));
    missingType.AddValue(&value, 0);
    for (const BYTE* request : {unknownType.Build(), wrongMode.Build(), missingType.Build(), (const BYTE*)nullptr}) {
        void* block = nullptr;
        DWORD size = 5;
        EXPECT_EQ(search(request)(BLBX_ALLOCATE, &size, &block), -36);
        EXPECT_EQ(size, 0u);
        EXPECT_EQ(block, nullptr);
    }
}

} // namespace
} // namespace blobextest
