// Symbol model descriptions (tags 3000 and 3010) of the sample symbol base SYM, read back
// by the catalogue access library's reader: their sections, display flags, statuses,
// delivery and the session's cache.
#include "catx/res_bloc_symb.h"
#include "model_cache.h"
#include "query_fixture.h"
#include "session_table.h"

namespace blobextest {
namespace {

using Strings = std::vector<std::string>;
using Numbers = std::vector<unsigned long>;

// Symbol 1 ("Symbole d'esclave") has the symbol model 10: characteristics 1 and 4 of its own,
// 3 and 9 of the catalogue ASI. Symbol 2 has the hidden model 11; symbol 3 names a model
// the base does not hold.
class SymbolModel : public QueryTest {
protected:
    Query epm(WORD model, WORD visibility = 2, const char* catalogue = "ASI", const char* chapter = nullptr,
              const char* base = "SYM")
    {
        return [=, this](DWORD size, DWORD* out, void* target) {
            return BLBX_SymbGetEpm(session, catalogue, chapter, base, model, visibility, size, out, target);
        };
    }
    Query acm(WORD model, WORD second, const char* parent = "Parent model", WORD visibility = 2, WORD display = 2,
              DWORD sections = 0)
    {
        return [=, this](DWORD size, DWORD* out, void* target) {
            return BLBX_SymbGetAcmbyBloc(session, "ASI", nullptr, "SYM", model, parent, second, visibility, display,
                                         sections, size, out, target);
        };
    }
    Query epmSections(WORD model, DWORD sections, WORD visibility = 2)
    {
        return [=, this](DWORD size, DWORD* out, void* target) {
            return BLBX_SymbGetEpmbyBloc(session, "ASI", nullptr, "SYM", model, visibility, sections, size, out,
                                         target);
        };
    }
    std::vector<uint8_t> block(const Query& query)
    {
        short status = 0;
        std::vector<uint8_t> b = allocatedBlock(query, status);
        EXPECT_EQ(status, 0);
        return b;
    }
    size_t cached() { return blobex::symbolModelCache(*blobex::findSession(session)).Count(); }
};

struct Reader {
    explicit Reader(std::vector<uint8_t>& block) : holder(block.data(), DWORD(block.size())) {}
    CResBlocSymbMod holder;
};

TEST_F(SymbolModel, CompleteSymbolReadsBackSectionBySection)
{
    std::vector<uint8_t> b = block(epm(1));
    ASSERT_GT(b.size(), 92u);
    Reader r(b);
    ASSERT_TRUE(r.holder.IsValid());
    EXPECT_EQ(u16At(b, 0), 3000);
    EXPECT_EQ(textAt(b, 10), "ASI");
    EXPECT_EQ(textAt(b, 14), "");
    EXPECT_EQ(textAt(b, 18), "SYM");
    EXPECT_EQ((Numbers{u16At(b, 4), u16At(b, 6), u16At(b, 8)}), (Numbers{2, 1, 0})) << "the catalogue's version";
    WORD word = 0;
    CString text;
    ASSERT_TRUE(r.holder.GetSymbWord(word));
    EXPECT_EQ(word, 10) << "the symbol model's link number";
    ASSERT_TRUE(r.holder.GetModName(text));
    EXPECT_STREQ(text, "Symbole d'esclave");
    EXPECT_TRUE(r.holder.IsMarked()) << "the symbol's second letter";
    ASSERT_TRUE(r.holder.GetLetter(text));
    EXPECT_STREQ(text, "E") << "the base's kind";
    EXPECT_TRUE(r.holder.HasHierarchy()) << "display flag 1";
    EXPECT_EQ(char(b[92 + 6]), 'S');

    // Characteristics: own flag, type, state; group, words a to d; names from both bases.
    CWordArray ids, own, types, states, p1, p2, p3, p4, p5;
    CStringArray names;
    ASSERT_EQ(r.holder.GetCaracts(own, ids, types, states, names), 4);
    EXPECT_EQ(numbers(ids), (Numbers{1, 3, 4, 9}));
    EXPECT_EQ(numbers(own), (Numbers{1, 0, 1, 0}));
    EXPECT_EQ(numbers(states), (Numbers{1, 0, 1, 1})) << "a and b both 1000: free";
    EXPECT_EQ(strings(names), (Strings{"Taille du symbole", "Sorties", "C\xF4t\xE9 des bornes", "Couleur du bo\xEEtier"}));
    ASSERT_EQ(r.holder.GetCaractParams(ids, own, p1, p2, p3, p4, p5), 4);
    EXPECT_EQ(numbers(p1), (Numbers{1, 0, 2, 0})) << "own groups grow where b changes; borrowed ones have none";
    EXPECT_EQ(numbers(p3), (Numbers{1, 1000, 5, 2}));

    // Values: allowed where a valid combination uses them, own values before borrowed ones.
    struct ValueCase {
        WORD id;
        Numbers values, flags;
        Strings texts;
    } valueCases[] = {
        {1, {1, 2, 3}, {1, 1, 0}, {"Petit", "Grand", ""}},
        {3, {1, 2, 3}, {0, 1, 1}, {"", "2", "4"}},
        {4, {1, 2}, {1, 1}, {"Gauche", "Droite"}},
        {9, {1, 2}, {1, 1}, {"Jaune", "Gris"}},
    };
    for (const ValueCase& c : valueCases) {
        CWordArray values, flags;
        CStringArray texts;
        EXPECT_EQ(r.holder.GetCaractValues(c.id, values, flags, texts), int(c.values.size())) << c.id;
        EXPECT_EQ(numbers(values), c.values) << c.id;
        EXPECT_EQ(numbers(flags), c.flags) << c.id;
        EXPECT_EQ(strings(texts), c.texts) << c.id;
    }
    EXPECT_EQ(u16At(b, 30), 10u);
    EXPECT_EQ(u16At(b, u32At(b, 52) + 10), 0u) << "first value index of characteristic 1";
    EXPECT_EQ(u16At(b, u32At(b, 52) + 32 + 10), 5u) << "characteristic 3's values follow the own ones";

    // Rules: two of type 8 (a third one and a type-7 link are not shown).
    CWordArray indexes, kinds;
    CStringArray texts;
    ASSERT_EQ(r.holder.GetListA(indexes, kinds, texts), 2);
    EXPECT_EQ(numbers(kinds), (Numbers{0, 1}));
    const size_t rules = u32At(b, 64);
    EXPECT_EQ((Numbers{u16At(b, rules + 4), u16At(b, rules + 16 + 10)}), (Numbers{1000, 4}));

    // Items: one per rule of type 9 (the third item has none).
    CString letters;
    CWordArray numbersOf, kindOf, orderOf;
    ASSERT_EQ(r.holder.GetAccList(letters, names, numbersOf), 2);
    EXPECT_STREQ(letters, "AB");
    EXPECT_EQ(strings(names), (Strings{"Presse-\xE9toupe", "Plaque de rep\xE9rage"}));
    EXPECT_EQ(numbers(numbersOf), (Numbers{1, 2}));
    ASSERT_EQ(r.holder.GetAccessories(letters, names, kindOf, orderOf), 2);
    EXPECT_EQ(numbers(kindOf), (Numbers{1, 3})) << "D and S";
    EXPECT_EQ(numbers(orderOf), (Numbers{0, 1})) << "order letters F and X";
    ASSERT_EQ(r.holder.GetAccParams(letters, p1, p2, p3, p4), 2);
    EXPECT_EQ(numbers(p1), (Numbers{1, 5}));
    EXPECT_EQ(numbers(p4), (Numbers{4, 8}));

    // Symbol entries, and the label texts their kind-1300 entries name (each once).
    ASSERT_EQ(r.holder.GetListD(texts, p1, p2, p3, p4, p5), 5);
    EXPECT_EQ(strings(texts), (Strings{"IN", "OUT", "FRAME", "IN2", "NOTE"}));
    EXPECT_EQ(numbers(p1), (Numbers{1300, 1300, 100, 1300, 1300}));
    EXPECT_EQ(numbers(p2), (Numbers{1, 2, 5, 1, 7}));
    EXPECT_EQ(numbers(p3), (Numbers{10, 11, 0, 12, 0}));
    ASSERT_EQ(r.holder.GetListE(kinds, texts), 3);
    EXPECT_EQ(numbers(kinds), (Numbers{1, 2, 7}));
    EXPECT_EQ(strings(texts), (Strings{"Entr\xE9" "es", "Sorties", ""})) << "label 7 is missing";

    // Combinations: the invalid one left out; a row equal to the one before is shared.
    WORD width = 0;
    CStringArray rows;
    ASSERT_EQ(r.holder.GetMatrixRows(width, rows), 3);
    EXPECT_EQ(width, 4);
    EXPECT_EQ(strings(rows), (Strings{"\1\2\1\1", "\2\3\2\2", "\1\2\1\1"}));
    CombiRecord combis[8];
    ASSERT_EQ(r.holder.GetCombis(8, combis), 4);
    Numbers rowsOf, idsOf;
    Strings references;
    for (int i = 0; i < 4; ++i) rowsOf.push_back(combis[i].row), idsOf.push_back(combis[i].id),
                                references.emplace_back(combis[i].reference);
    EXPECT_EQ(rowsOf, (Numbers{0, 0, 1, 2}));
    EXPECT_EQ(idsOf, (Numbers{1, 2, 3, 5}));
    EXPECT_EQ(references, (Strings{"SY-SLAVE", "SY-SLAVE", "SY-NOTE", "ZZ-NONE"}));
    RefRecord refs[4];
    ASSERT_EQ(r.holder.GetRefs(4, refs), 3);
    EXPECT_EQ((Numbers{refs[0].word, refs[1].word, refs[2].word}), (Numbers{1, 1, 0})) << "found in the base";
    EXPECT_STREQ(refs[0].designation, "Symbole d'esclave");
    EXPECT_STREQ(refs[2].designation, "");
    CString code;
    CByteArray values;
    ASSERT_TRUE(r.holder.FindRefValues("SY-NOTE", TRUE, code, word, ids, values));
    EXPECT_EQ(word, 10);
    EXPECT_EQ(numbers(ids), (Numbers{1, 3, 4, 9}));
    EXPECT_EQ(numbers(values), (Numbers{2, 3, 2, 2}));

    // The sections and the pool fill the block, which ends in one zero byte.
    const size_t pool = u32At(b, 88);
    EXPECT_EQ(pool + u32At(b, 48) + 1, b.size());
    EXPECT_EQ(b.back(), 0);
    EXPECT_EQ(u32At(b, 52), 92u + 18u) << "characteristics right behind the model information";
}

TEST_F(SymbolModel, AccessoryFormShowsTheParentText)
{
    std::vector<uint8_t> b = block(acm(5, 10, "Parent model"));
    Reader r(b);
    ASSERT_TRUE(r.holder.IsValid());
    EXPECT_EQ(u16At(b, 0), 3010);
    EXPECT_EQ((Numbers{u16At(b, 92), u16At(b, 94), u16At(b, 96), u16At(b, 24)}), (Numbers{3010, 5, 10, 10}));
    EXPECT_EQ(char(b[100]), 'Y');
    EXPECT_EQ(textAt(b, u32At(b, 88) + u32At(b, 92 + 14)), "Parent model");
    CString name;
    EXPECT_FALSE(r.holder.GetModName(name)) << "a 3010 block has no symbol name";
    EXPECT_FALSE(r.holder.IsMarked());
    EXPECT_EQ(u16At(b, 36), 0u) << "no symbol entries";
    EXPECT_EQ(u32At(b, 68), 0u);
    WORD width;
    CStringArray rows;
    EXPECT_EQ(r.holder.GetMatrixRows(width, rows), 3) << "the same symbol model's rows";

    // Another parent text is another block (it shows the parent), not the first one's.
    std::vector<uint8_t> other = block(acm(5, 10, "Other parent"));
    EXPECT_EQ(textAt(other, u32At(other, 88) + u32At(other, 92 + 14)), "Other parent");
    // The model number equal to the second number is a symbol in its own right.
    EXPECT_EQ(u16At(block(acm(1, 1)), 0), 3000);
    // The hidden model 11: marker 'I' instead of the symbol's first letter.
    std::vector<uint8_t> hidden = block(epm(2));
    EXPECT_EQ(char(hidden[92 + 6]), 'I');
    EXPECT_EQ((Numbers{u16At(hidden, 28), u16At(hidden, 40), u32At(hidden, 52), u32At(hidden, 72)}),
              (Numbers{0, 0, 0, 0}))
        << "no characteristics, no combinations: counts and offsets 0";
    Reader h(hidden);
    EXPECT_TRUE(h.holder.IsValid());
    EXPECT_FALSE(h.holder.IsMarked()) << "second letter N";
}

TEST_F(SymbolModel, DisplayFlagFollowsVisibilityDisplayModeAndMarker)
{
    struct Case {
        WORD second, visibility, display, flag;
    } cases[] = {
        {10, 1, 2, 1}, {10, 4, 2, 0}, {10, 5, 2, 1}, {10, 2, 1, 0}, {10, 2, 2, 1}, {10, 2, 3, 1}, {10, 3, 2, 0},
        {10, 3, 3, 1}, {10, 7, 1, 0}, {10, 0, 3, 1}, {10, 2, 9, 1}, {10, 3, 0, 0}, {11, 1, 2, 0}, {11, 2, 3, 0},
        {11, 3, 3, 0}, {11, 4, 2, 0}, {11, 5, 1, 1},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> b = block(acm(99, c.second, "", c.visibility, c.display));
        EXPECT_EQ(u16At(b, 26), c.flag) << c.second << " " << c.visibility << " " << c.display;
    }
}

TEST_F(SymbolModel, CacheKeepsEachQueryUnderItsArguments)
{
    // A first call into no buffer: the size, nothing kept.
    DWORD needed = 0;
    EXPECT_EQ(epm(1)(0, &needed, nullptr), -9);
    EXPECT_EQ(cached(), 0u);
    const std::vector<uint8_t> first = block(epm(1));
    EXPECT_EQ(first.size(), needed);
    EXPECT_EQ(cached(), 1u);
    DWORD size = 0;
    EXPECT_EQ(block(epm(1)), first);
    EXPECT_EQ(epm(1)(0, &size, nullptr), -9);
    EXPECT_EQ(size, first.size()) << "the cached block's size";
    EXPECT_EQ(cached(), 1u);
    // Section 0 is every section: the plain form's entry. Other sections: the same block
    // under entries of their own; so is visibility 7, built as 2.
    EXPECT_EQ(block(epmSections(1, 0)), first);
    EXPECT_EQ(cached(), 1u);
    EXPECT_EQ(block(epmSections(1, 0x0080)), first);
    EXPECT_EQ(block(epmSections(1, 0xFFFFFFFF)), first);
    EXPECT_EQ(cached(), 3u);
    EXPECT_EQ(block(epm(1, 7)), first);
    EXPECT_EQ(cached(), 4u);
    // Another catalogue's code never finds this catalogue's block.
    void* target = nullptr;
    EXPECT_EQ(epm(1, 2, "ZZZ")(BLBX_ALLOCATE, &size, &target), -6);
    EXPECT_EQ(target, nullptr);
    // A cached block is answered without the databases (here: the session's task closed).
    ASSERT_EQ(BLBX_RdmCloseDb(session), 0);
    EXPECT_EQ(block(epm(1)), first);
}

TEST_F(SymbolModel, StatusesLeaveNoBlockAndNoEntry)
{
    struct Case {
        const char* what;
        Query query;
        short status;
    } cases[] = {
        {"unknown base", epm(1, 2, "ASI", nullptr, "XYZ"), 6},
        {"unknown catalogue", epm(1, 2, "ZZZ"), -6},
        {"unknown chapter", epm(1, 2, "ASI", "C9"), -7},
        {"no catalogue of the chapter", epm(1, 2, "", "C9"), -7},
        {"unknown symbol", epm(9), 3},
        {"unknown symbol model", acm(5, 99), 3},
        {"symbol without its model", epm(3), -14},
        {"symbol 0", epm(0), -14},
    };
    for (const Case& c : cases) {
        void* target = nullptr;
        DWORD size = 5;
        EXPECT_EQ(c.query(BLBX_ALLOCATE, &size, &target), c.status) << c.what;
        EXPECT_EQ(target, nullptr) << c.what;
        EXPECT_EQ(size, 0u) << c.what;
    }
    EXPECT_EQ(cached(), 0u);
    // The catalogue's code as its chapter's is the catalogue.
    EXPECT_EQ(block(epm(1, 2, "ASI", "ASI")).size(), block(epm(1)).size());
    void* target = nullptr;
    DWORD size = 0;
    EXPECT_EQ(BLBX_SymbGetEpm(0, "ASI", nullptr, "SYM", 1, 2, BLBX_ALLOCATE, &size, &target), -1);
    EXPECT_EQ(BLBX_SymbGetAcm(0, "ASI", nullptr, "SYM", 1, "", 1, 2, 2, BLBX_ALLOCATE, &size, &target), -1);
}

TEST_F(SymbolModel, CallerBuffersAndTheAllocatingForm)
{
    // Each form built first into a buffer one byte short (-9, nothing written), then
    // through every delivery case (those answered from the cache).
    const Query forms[] = {
        epm(1), epmSections(1, 0x0100), acm(5, 10), [this](DWORD size, DWORD* out, void* target) {
            return BLBX_SymbGetAcm(session, "ASI", nullptr, "SYM", 6, "P", 10, 3, 3, size, out, target);
        }};
    for (const Query& form : forms) {
        DWORD needed = 0;
        EXPECT_EQ(form(0, &needed, nullptr), -9);
        std::vector<uint8_t> shortBuffer(needed - 1, 0xEE);
        EXPECT_EQ(form(needed - 1, &needed, shortBuffer.data()), -9);
        EXPECT_EQ(shortBuffer, std::vector<uint8_t>(needed - 1, 0xEE));
        std::vector<uint8_t> exact(needed, 0xEE);
        EXPECT_EQ(form(needed, &needed, exact.data()), 0) << "built straight into the caller's buffer";
        checkDelivery(form);
        EXPECT_EQ(block(form), exact);
    }
}

} // namespace
} // namespace blobextest
