// Cumulative reference lines (batches, sums by part number) and the stable sort of lines.
#include "views/reference_lines.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

std::unique_ptr<CLigneRef> line(const char* partNumber, LONG quantity, LONG batch = 1, CBasicData* owner = nullptr) {
    auto out = std::make_unique<CLigneRef>(owner);
    out->m_strReference = partNumber;
    out->m_strLibelle = "label";
    out->m_nQuantite = quantity;
    out->m_nQuantiteLot = batch;
    return out;
}

std::string column(const CLigneRef& l, int id) {
    CString text;
    l.GetTexteColonne(id, text);
    return std::string(text);
}

TEST(ReferenceLines, ACumulativeLineShowsItsBatches) {
    struct Case {
        LONG quantity, batch;
        const char* shown;
    };
    const Case cases[] = {
        {25, 10, "3"}, {25, 1, "25"}, {20, 10, "2"}, {21, 10, "3"}, {1, 10, "1"}, {0, 10, "0"}, {25, 0, "25"},
    };
    for (const Case& c : cases) {
        CLigneRefCumul sum(*line("P1", c.quantity, c.batch));
        EXPECT_EQ(column(sum, 2), c.shown) << c.quantity << "/" << c.batch;
        EXPECT_EQ(column(*line("P1", c.quantity, c.batch), 2), std::to_string(c.quantity));   // a plain line
    }
}

TEST(ReferenceLines, ACumulativeLineHasNoOwnerAndCopiesItsFirstLine) {
    CBasicData owner;
    auto first = line("P1", 4, 10, &owner);
    CLigneRefCumul sum(*first);
    EXPECT_EQ(sum.m_pDonnee, nullptr);
    EXPECT_EQ(column(sum, 0), "P1");
    EXPECT_EQ(column(sum, 1), "label");
    EXPECT_EQ(column(sum, 5), " ");
    EXPECT_EQ(sum.m_nQuantiteLot, 10);
}

TEST(ReferenceLines, SumsCountTheCaseOfPartNumbersAndTakeOffOnlyRealQuantities) {
    CLigneRefCumul sum(*line("P1", 4));
    EXPECT_TRUE(sum.Cumuler(*line("P1", 3)));
    EXPECT_FALSE(sum.Cumuler(*line("p1", 5)));
    EXPECT_EQ(sum.m_nQuantite, 7);
    EXPECT_TRUE(sum.Retirer(line("P1", 2).get()));
    EXPECT_TRUE(sum.Retirer(line("P1", 0).get()));
    EXPECT_TRUE(sum.Retirer(line("P1", -4).get()));
    EXPECT_TRUE(sum.Retirer(nullptr));
    EXPECT_EQ(sum.m_nQuantite, 5);
}

struct Sorted {
    CObArray lines;
    ~Sorted() {
        for (INT_PTR i = 0; i < lines.GetSize(); ++i) delete lines[i];
    }
    std::string order(int id) const {
        std::string out;
        for (INT_PTR i = 0; i < lines.GetSize(); ++i) out += column(*static_cast<CLigneRef*>(lines[i]), id) + " ";
        return out;
    }
};

TEST(ReferenceLines, TheTypeCodeOrdersMagazineThenOthersThenPlacedThenNone) {
    CBasicData placed, stored, other;
    placed.m_dwEtat = 0x2000 | 0x10;
    stored.m_dwEtat = 0x10;
    other.m_dwEtat = 0;
    Sorted s;
    for (CBasicData* owner : {(CBasicData*)nullptr, &placed, &other, &stored}) s.lines.Add(line("P", 1, 1, owner).release());
    TrierLignes(5, s.lines);
    EXPECT_EQ(s.order(5), "m i g   ");
}

TEST(ReferenceLines, SortingKeepsEqualLinesInTheirOrder) {
    Sorted s;
    const char* partNumbers[] = {"B", "a", "C", "A", "b", "a"};
    for (int i = 0; i < 6; ++i) {
        auto l = line(partNumbers[i], i);
        s.lines.Add(l.release());
    }
    TrierLignes(0, s.lines);
    EXPECT_EQ(s.order(0), "a A a B b C ");
    EXPECT_EQ(s.order(2), "1 3 5 0 4 2 ");
    TrierLignes(3, s.lines);   // no such column: nothing moves
    EXPECT_EQ(s.order(2), "1 3 5 0 4 2 ");
    TrierLignes(2, s.lines);
    EXPECT_EQ(s.order(2), "0 1 2 3 4 5 ");
    CObArray empty;
    TrierLignes(0, empty);
}

}  // namespace
