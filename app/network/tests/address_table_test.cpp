// The AS-i address table: recording and freeing addresses and halves, the first free
// address, the free list, conversions between standard and A/B addressing, cycle times.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "network/address_table.h"
#include "network/asi_data.h"

namespace {

// The used, A and B counts always equal what the states hold.
void expectCountsMatchStates(const CTableAdresses& table) {
    int used = 0, a = 0, b = 0;
    for (int n = 1; n <= table.GetTaille(); ++n) {
        switch (table.GetEtat(n)) {
        case CTableAdresses::Simple: ++used; break;
        case CTableAdresses::MoitieA: ++used, ++a; break;
        case CTableAdresses::MoitieB: ++used, ++b; break;
        case CTableAdresses::Pleine: used += 2, ++a, ++b; break;
        default: break;
        }
    }
    EXPECT_EQ(table.GetNbUtilisees(), used);
    EXPECT_EQ(table.GetNbA(), a);
    EXPECT_EQ(table.GetNbB(), b);
}

std::vector<std::string> firstFree(CTableAdresses& table, int count, BOOL ab) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) {
        CString address = "unchanged";
        out.push_back(table.AffecterPremiereLibre(address, ab) == 0 ? std::string(LPCTSTR(address)) : "refused");
    }
    return out;
}

TEST(AddressTable, FirstFreeAddressesInOrder) {
    CTableAdresses table(31);
    EXPECT_TRUE(table.m_bAdressageAB);
    EXPECT_EQ(firstFree(table, 1, FALSE), (std::vector<std::string>{"1"}));
    EXPECT_EQ(firstFree(table, 3, TRUE), (std::vector<std::string>{"2A", "2B", "3A"}));
    // A/B asked of a table in standard addressing hands out whole addresses.
    table.m_bAdressageAB = FALSE;
    EXPECT_EQ(firstFree(table, 2, TRUE), (std::vector<std::string>{"4", "5"}));
    expectCountsMatchStates(table);

    CTableAdresses fresh(31);
    EXPECT_EQ(firstFree(fresh, 3, TRUE), (std::vector<std::string>{"1A", "1B", "2A"}));
}

TEST(AddressTable, FullTableRefusesAndLeavesTheTextAlone) {
    CTableAdresses table(3);
    EXPECT_EQ(firstFree(table, 4, FALSE), (std::vector<std::string>{"1", "2", "3", "refused"}));
    CString address = "kept";
    EXPECT_EQ(table.AffecterPremiereLibre(address, TRUE), 1);
    EXPECT_EQ(address, "kept");
}

TEST(AddressTable, RecordingAndFreeingFollowTheStates) {
    struct Step {
        const char* action;  // "+" record, "-" free
        const char* address;
        int result;
        DWORD state;         // of the address number afterwards
    };
    const Step steps[] = {
        {"+", "7A", 0, CTableAdresses::MoitieA}, {"+", "7", 1, CTableAdresses::MoitieA},
        {"+", "7a", 1, CTableAdresses::MoitieA}, {"+", "7B", 0, CTableAdresses::Pleine},
        {"-", "7", 1, CTableAdresses::Pleine},   {"-", "7A", 0, CTableAdresses::MoitieB},
        {"-", "7A", 1, CTableAdresses::MoitieB}, {"+", "7b", 1, CTableAdresses::MoitieB},
        {"-", "7b", 0, CTableAdresses::Libre},   {"-", "7", 1, CTableAdresses::Libre},
        {"+", "7", 0, CTableAdresses::Simple},   {"+", "7", 1, CTableAdresses::Simple},
        {"+", "7A", 1, CTableAdresses::Simple},  {"-", "7B", 1, CTableAdresses::Simple},
        {"-", "7", 0, CTableAdresses::Libre},
    };
    CTableAdresses table(31);
    for (const Step& s : steps) {
        const int result = *s.action == '+' ? table.AffecterAdresse(s.address) : table.LibererAdresse(s.address);
        EXPECT_EQ(result, s.result) << s.action << s.address;
        EXPECT_EQ(table.GetEtat(7), s.state) << s.action << s.address;
        expectCountsMatchStates(table);
    }
}

TEST(AddressTable, MalformedAndOutOfRangeTextsAreRefused) {
    CTableAdresses table(31);
    for (const char* text : {"12AB", "12ab", "0", "32", "-1", "", "A", "xyz", "32A", "99999999999"}) {
        EXPECT_EQ(table.AffecterAdresse(text), 1) << text;
        EXPECT_EQ(table.LibererAdresse(text), 1) << text;
    }
    EXPECT_EQ(table.AffecterAdresse("31B"), 0);
    EXPECT_EQ(table.GetNbUtilisees(), 1);
    CTableAdresses empty(0);
    CString address;
    EXPECT_EQ(empty.AffecterPremiereLibre(address, TRUE), 1);
    EXPECT_EQ(empty.AffecterAdresse("1"), 1);
}

TEST(AddressTable, FreeListSkipsTakenHalves) {
    CTableAdresses table(6);
    for (const char* text : {"1", "2A", "2B", "3", "4A", "4B", "5B"}) ASSERT_EQ(table.AffecterAdresse(text), 0) << text;
    CString address;
    ASSERT_EQ(table.AffecterPremiereLibre(address, TRUE), 0);
    EXPECT_EQ(address, "5A");
    ASSERT_EQ(table.LibererAdresse("5A"), 0);
    CStringArray list;
    table.GetAdressesLibres(list, TRUE);
    std::vector<std::string> texts;
    for (int i = 0; i < list.GetSize(); ++i) texts.emplace_back(LPCTSTR(list[i]));
    EXPECT_EQ(texts, (std::vector<std::string>{"5A", "6A", "6B"}));
    list.RemoveAll();
    table.GetAdressesLibres(list, FALSE);
    ASSERT_EQ(list.GetSize(), 1);
    EXPECT_EQ(list[0], "6");
}

TEST(AddressTable, IndexOfAnAddressText) {
    const std::pair<const char*, int> cases[] = {{"1", 0}, {"12A", 11}, {"12b", 11}, {"31", 30}, {"", -1}, {"x", -1}, {"5AB", 4}};
    for (const auto& [text, index] : cases) EXPECT_EQ(CTableAdresses::GetIndexAdresse(text), index) << text;
}

TEST(AddressTable, ConversionsMoveTheCountsWithTheStates) {
    CTableAdresses table(31);
    for (const char* text : {"1", "2A", "3B", "9A", "9B"}) ASSERT_EQ(table.AffecterAdresse(text), 0);
    struct Case {
        const char* address;
        BOOL toAB;
        int result;
        const char* converted;
    };
    // Toward standard addressing: halves become whole addresses; the B half of a full pair
    // needs an address of its own (the first free one) and leaves the A half in place.
    const Case toStandard[] = {{"2A", FALSE, 1, "2"}, {"3B", FALSE, 1, "3"}, {"9B", FALSE, 1, "4"},
                               {"0", FALSE, 0, ""}, {"32", FALSE, 0, ""}};
    const int usedBefore = table.GetNbUtilisees();
    for (const Case& c : toStandard) {
        CString converted;
        EXPECT_EQ(table.ConvertirAdresse(c.address, converted, c.toAB), c.result) << c.address;
        EXPECT_EQ(std::string(LPCTSTR(converted)), c.converted) << c.address;
        expectCountsMatchStates(table);
    }
    EXPECT_EQ(table.GetEtat(9), CTableAdresses::MoitieA);
    EXPECT_EQ(table.GetNbUtilisees(), usedBefore);
    EXPECT_EQ(table.GetNbB(), 0);
    // Toward A/B: whole addresses become A halves, halves keep their letter.
    const Case toAB[] = {{"1", TRUE, 1, "1A"}, {"9A", TRUE, 1, "9A"}, {"4", TRUE, 1, "4A"}};
    for (const Case& c : toAB) {
        CString converted;
        EXPECT_EQ(table.ConvertirAdresse(c.address, converted, c.toAB), c.result) << c.address;
        EXPECT_EQ(std::string(LPCTSTR(converted)), c.converted) << c.address;
        expectCountsMatchStates(table);
    }
}

TEST(AddressTable, ConvertingAFullPairWithNoFreeAddressFails) {
    CTableAdresses table(2);
    for (const char* text : {"1A", "1B", "2"}) ASSERT_EQ(table.AffecterAdresse(text), 0);
    CString converted = "x";
    EXPECT_EQ(table.ConvertirAdresse("1B", converted, FALSE), 0);
    EXPECT_EQ(table.GetEtat(1), CTableAdresses::Pleine);
    expectCountsMatchStates(table);
}

std::unique_ptr<CAsiDataMat> slave(WORD type, const char* address) {
    auto e = std::make_unique<CAsiDataMat>(type);
    e->m_strAdresse = address;
    return e;
}

TEST(AddressTable, CycleTimes) {
    // Standard addressing: (used + 2) x 156 for every slave, analogue or not.
    CTableAdresses plain(31);
    plain.m_bAdressageAB = FALSE;
    for (int i = 0; i < 5; ++i) {
        CString address;
        ASSERT_EQ(plain.AffecterPremiereLibre(address, FALSE), 0);
    }
    EXPECT_DOUBLE_EQ(plain.GetTempsCycle(slave(kTypeEsclave, "3").get()), 1092.0);
    EXPECT_DOUBLE_EQ(plain.GetTempsCycle(nullptr), 0.0);

    // A/B addressing: 3 standard slaves, 4 A halves and 2 B halves.
    CTableAdresses table(31);
    for (const char* text : {"1", "2", "3", "4A", "4B", "5A", "5B", "6A", "7A"}) ASSERT_EQ(table.AffecterAdresse(text), 0);
    struct Case {
        WORD type;
        const char* address;
        double cycle;
    };
    const Case cases[] = {
        {kTypeEsclave, "1", 1404.0},  {kTypeAsiTiers, "2", 1404.0}, {kTypeRepActif, "3", 1404.0},
        {kTypeEsclave, "4A", 2496.0}, {kTypeEsclave, "6A", 2496.0}, {kTypeEsclave, "8", 0.0},
        {kTypeEsclave, "32", 0.0},    {kTypeEsclave, "", 0.0},      {kTypeMaitre, "1", 0.0},
        {kTypeAlim, "1", 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(table.GetTempsCycle(slave(c.type, c.address).get()), c.cycle) << c.type << " " << c.address;
    }
}

// The networks integrators plan: every slave's cycle time.
TEST(AddressTable, CycleTimesOfWholeNetworks) {
    struct Network {
        BOOL masterAB;
        int standard, ab;
        double standardCycle, abCycle;
    };
    const Network networks[] = {
        {FALSE, 31, 0, 5148.0, 0.0},  // 31 standard slaves, master without A/B
        {TRUE, 0, 62, 0.0, 10296.0},  // 62 A/B slaves under an A/B master
        {TRUE, 10, 20, 3432.0, 6864.0},
        {TRUE, 1, 0, 468.0, 0.0},
    };
    for (const Network& n : networks) {
        CTableAdresses table(31);
        table.m_bAdressageAB = n.masterAB;
        std::vector<CString> standard, ab;
        for (int i = 0; i < n.standard; ++i) {
            CString address;
            ASSERT_EQ(table.AffecterPremiereLibre(address, FALSE), 0);
            standard.push_back(address);
        }
        for (int i = 0; i < n.ab; ++i) {
            CString address;
            ASSERT_EQ(table.AffecterPremiereLibre(address, TRUE), 0);
            ab.push_back(address);
        }
        CString more;
        if (n.standard + n.ab / 2 == 31) {
            EXPECT_EQ(table.AffecterPremiereLibre(more, TRUE), 1);
        }
        for (const CString& a : standard) {
            EXPECT_DOUBLE_EQ(table.GetTempsCycle(slave(kTypeEsclave, a).get()), n.standardCycle) << LPCTSTR(a);
        }
        for (const CString& a : ab) {
            EXPECT_DOUBLE_EQ(table.GetTempsCycle(slave(kTypeEsclave, a).get()), n.abCycle) << LPCTSTR(a);
        }
        if (n.standard == 10) {
            EXPECT_EQ(standard.back(), "10");
            EXPECT_EQ(ab.front(), "11A");
            EXPECT_EQ(ab.back(), "20B");
        }
        expectCountsMatchStates(table);
    }
}

}  // namespace
