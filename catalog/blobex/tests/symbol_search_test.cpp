// Symbol base queries on the sample symbol base SYM: a reference with its neighbours in
// the index, and a characteristic with its values, as the readers of the blocks take them.
#include "catx/res_bloc_symb.h"
#include "query_fixture.h"

namespace blobextest {
namespace {

using Strings = std::vector<std::string>;
using Numbers = std::vector<unsigned long>;

class SymbolSearch : public QueryTest {
protected:
    Query search(const char* text, WORD before, WORD after)
    {
        return [=, this](DWORD size, DWORD* out, void* target) {
            return BLBX_SymbSearchRef(session, "ASI", nullptr, "SYM", text, before, after, size, out, target);
        };
    }
    Query characteristic(WORD number)
    {
        return [=, this](DWORD size, DWORD* out, void* target) {
            return BLBX_SymbGetCarInfo(session, "ASI", nullptr, "SYM", number, size, out, target);
        };
    }
    // The references of a search from the first before to the last after, and whether
    // the text itself was one.
    Strings found(const Query& query, bool& exact)
    {
        CResBlocSymbRef holder;
        EXPECT_EQ(query(BLBX_ALLOCATE, holder.GetResultSizePtr(), holder.GetResultPtr()), 0);
        BOOL hasExact = FALSE;
        int first = 0, last = 0;
        EXPECT_TRUE(holder.GetRange(hasExact, first, last));
        exact = hasExact;
        Strings out;
        for (int i = first; i <= last; ++i) {
            if (i == 0 && !hasExact) continue;
            CString reference, text;
            EXPECT_TRUE(holder.GetRef(i, reference, text)) << i;
            out.emplace_back(LPCSTR(reference));
        }
        return out;
    }
};

TEST_F(SymbolSearch, ReferenceWithItsListedNeighbours)
{
    bool exact;
    EXPECT_EQ(found(search("SY-PWR", 2, 2), exact), (Strings{"SY-GATE", "SY-MAST", "SY-PWR", "SY-REP", "SY-SLAVE"}));
    EXPECT_TRUE(exact);
    EXPECT_EQ(found(search("SY-N", 0, 3), exact), (Strings{"SY-PWR", "SY-REP", "SY-SLAVE"}))
        << "what follows the text's place, an unlisted reference left out";
    EXPECT_FALSE(exact);
    EXPECT_EQ(found(search("SY-GATE", 0, 0xFFFF), exact), (Strings{"SY-GATE"}));
    EXPECT_EQ(found(search("ZZZ", 1, 5), exact), (Strings{"SY-SLAVE"}));
    EXPECT_EQ(found(search("SY-NOTE", 0, 1), exact), (Strings{"SY-PWR"}));
    EXPECT_FALSE(exact) << "an unlisted reference is no exact entry";

    CResBlocSymbRef holder;
    ASSERT_EQ(search("SY-PWR", 1, 0)(BLBX_ALLOCATE, holder.GetResultSizePtr(), holder.GetResultPtr()), 0);
    CString reference, text;
    ASSERT_TRUE(holder.GetRef(-1, reference, text));
    EXPECT_STREQ(text, "Symbole de ma\xEEtre");
    WORD model;
    ASSERT_TRUE(holder.GetRefWord(0, model));
    EXPECT_EQ(model, 17);
    checkDelivery(search("SY-PWR", 2, 2));

    short status;
    const std::vector<uint8_t> none = allocatedBlock(search("ZZZ", 0, 4), status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(none.size(), 44u) << "nothing found: the header alone";
}

TEST_F(SymbolSearch, CharacteristicWithItsValues)
{
    CResBlocSymbCarInfo holder;
    ASSERT_EQ(characteristic(1)(BLBX_ALLOCATE, holder.GetResultSizePtr(), holder.GetResultPtr()), 0);
    WORD number, type;
    CString name;
    ASSERT_TRUE(holder.GetCaractInfo(number, type, name));
    EXPECT_EQ((Numbers{number, type}), (Numbers{1, 0}));
    EXPECT_STREQ(name, "Taille du symbole");
    CWordArray ids;
    CStringArray texts;
    ASSERT_EQ(holder.GetValues(ids, texts), 3);
    EXPECT_EQ(numbers(ids), (Numbers{1, 2, 3}));
    EXPECT_EQ(strings(texts), (Strings{"Petit", "Grand", "Compact"}));
    checkDelivery(characteristic(1));

    short status;
    const std::vector<uint8_t> empty = allocatedBlock(characteristic(2), status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(u16At(empty, 20), 0);
    EXPECT_EQ(u32At(empty, 26), 38u);
    EXPECT_EQ(empty.size(), 38 + std::string("Orientation").size() + 2);
}

TEST_F(SymbolSearch, UnknownBasesAndCharacteristics)
{
    struct Case {
        const char* what;
        std::function<short(DWORD*, void*)> call;
        short status;
    } cases[] = {
        {"base", [&](DWORD* o, void* t) { return BLBX_SymbSearchRef(session, "ASI", nullptr, "XYZ", "A", 1, 1, BLBX_ALLOCATE, o, t); }, 6},
        {"chapter", [&](DWORD* o, void* t) { return BLBX_SymbGetCarInfo(session, "ASI", "C1", "SYM", 1, BLBX_ALLOCATE, o, t); }, 6},
        {"characteristic", [&](DWORD* o, void* t) { return BLBX_SymbGetCarInfo(session, "ASI", "", "SYM", 9, BLBX_ALLOCATE, o, t); }, -29},
    };
    for (const Case& c : cases) {
        void* block = nullptr;
        DWORD size = 3;
        EXPECT_EQ(c.call(&size, &block), c.status) << c.what;
        EXPECT_EQ(block, nullptr);
        EXPECT_EQ(size, 0u);
    }
}

} // namespace
} // namespace blobextest
