// The sorted insertion of reference lines: place among equal runs, column after column,
// and the refusal of an array that contradicts its order.
#include "framework/network_objects.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Lines {
    CObArray array;
    ~Lines() {
        for (INT_PTR i = 0; i < array.GetSize(); ++i) delete array[i];
    }
    void add(const char* partNumber, const char* label, LONG quantity = 0) { array.Add(make(partNumber, label, quantity)); }
    static CLigneRef* make(const char* partNumber, const char* label, LONG quantity = 0) {
        auto* line = new CLigneRef;
        line->m_strReference = partNumber;
        line->m_strLibelle = label;
        line->m_nQuantite = quantity;
        return line;
    }
    std::string text() const {
        std::string out;
        for (INT_PTR i = 0; i < array.GetSize(); ++i) {
            auto* line = static_cast<CLigneRef*>(array[i]);
            out += std::string(line->m_strReference) + "/" + std::string(line->m_strLibelle) + " ";
        }
        return out;
    }
};

// The sort columns, most significant first.
struct Columns {
    Columns(std::initializer_list<WORD> ids) {
        for (WORD id : ids) array.Add(id);
    }
    operator const CWordArray&() const { return array; }
    CWordArray array;
};

struct InsertionCase {
    const char* partNumber;
    const char* label;
    int index;
};

TEST(ReferenceLineOrder, LinesGoAfterTheirEqualsColumnByColumn) {
    const InsertionCase cases[] = {
        {"A", "x", 1},   // after the equal line
        {"A", "z", 2},   // after every A line, before B
        {"0", "x", 0},
        {"a", "X", 1},   // texts compare without case
        {"B", "a", 2},
        {"C", "a", 3},
    };
    for (const InsertionCase& c : cases) {
        Lines lines;
        lines.add("A", "x");
        lines.add("A", "y");
        lines.add("B", "x");
        CLigneRef* line = Lines::make(c.partNumber, c.label);
        EXPECT_EQ(line->InsererTrie(Columns({0, 1}), lines.array), c.index) << c.partNumber << c.label;
        ASSERT_EQ(lines.array.GetSize(), 4);
        EXPECT_EQ(lines.array[c.index], line);
    }
}

TEST(ReferenceLineOrder, AnEmptyArrayOrNoColumnsTakesTheLineAtTheEnd) {
    Lines lines;
    EXPECT_EQ(Lines::make("A", "x")->InsererTrie(Columns({0, 1}), lines.array), 0);
    EXPECT_EQ(Lines::make("0", "x")->InsererTrie(Columns({}), lines.array), 1);
    EXPECT_EQ(Lines::make("0", "x")->InsererTrie(Columns({3}), lines.array), 2);   // column 3 orders nothing
    EXPECT_EQ(lines.text(), "A/x 0/x 0/x ");
}

TEST(ReferenceLineOrder, EqualOnEveryColumnGoesAfterTheWholeRun) {
    Lines lines;
    for (int i = 0; i < 9; ++i) lines.add("K", "same");
    lines.array.InsertAt(0, Lines::make("A", "first"));
    lines.add("Z", "last");
    EXPECT_EQ(Lines::make("K", "same")->InsererTrie(Columns({0, 1}), lines.array), 10);
}

TEST(ReferenceLineOrder, QuantitiesOrderNumerically) {
    Lines lines;
    lines.add("A", "x", 2);
    lines.add("A", "x", 10);
    EXPECT_EQ(Lines::make("A", "x", 9)->InsererTrie(Columns({2}), lines.array), 1);
    EXPECT_EQ(Lines::make("A", "x", 11)->InsererTrie(Columns({2}), lines.array), 3);
}

TEST(ReferenceLineOrder, AnArrayAgainstItsOrderRefusesTheLine) {
    struct Case {
        std::vector<const char*> partNumbers;
        const char* inserted;
    };
    const Case cases[] = {
        {{"B", "A", "B"}, "A"},        // a greater line before the equal one
        {{"A", "B", "A", "C"}, "B"},   // the middle is equal; a smaller line after it
    };
    for (const Case& c : cases) {
        Lines lines;
        for (const char* partNumber : c.partNumbers) lines.add(partNumber, "x");
        std::unique_ptr<CLigneRef> line(Lines::make(c.inserted, "x"));
        EXPECT_EQ(line->InsererTrie(Columns({0, 1}), lines.array), -2) << c.inserted;
        EXPECT_EQ(lines.array.GetSize(), INT_PTR(c.partNumbers.size()));
    }
}

TEST(ReferenceLineOrder, TheRangeSearchesFindTheRunAroundAnEqualLine) {
    Lines lines;
    for (const char* partNumber : {"A", "B", "B", "B", "C"}) lines.add(partNumber, "x");
    std::unique_ptr<CLigneRef> line(Lines::make("B", "x"));
    int bas = -1, haut = 5;
    const int egal = line->ChercherPlage(0, lines.array, bas, haut);
    ASSERT_GE(egal, 1);
    ASSERT_LE(egal, 3);
    EXPECT_EQ(line->ChercherDebutPlage(0, lines.array, -1, egal), 0);
    EXPECT_EQ(line->ChercherFinPlage(0, lines.array, egal, 5), 4);
    std::unique_ptr<CLigneRef> absent(Lines::make("BB", "x"));
    bas = -1, haut = 5;
    EXPECT_EQ(absent->ChercherPlage(0, lines.array, bas, haut), -1);
    EXPECT_EQ(haut, 4);
    EXPECT_EQ(bas, 3);
}

}  // namespace
