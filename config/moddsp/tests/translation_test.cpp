// Internal rules translated into logic rule records, and the rule programs compiled from
// symbol rule tables.
#include <gtest/gtest.h>

#include "model_block.h"

#include <string>

#include "moddsp/session.h"
#include "symbol_program.h"

namespace {

std::string text(const RegleLogique& r)
{
    return std::to_string(r.condition) + " " + std::to_string(r.code) + " " + std::to_string(r.op) + " " +
           std::to_string(r.a) + " " + std::to_string(r.b);
}

// The record of one internal command (P1 to P4, slot offset) in a rule set whose model marks
// characteristic 9 as a matrix one when `marked`; "" when none results.
class MarkedModel : public CModExtModel {
public:
    explicit MarkedModel(bool marked) : CModExtModel(nullptr, nullptr), marked_(marked) {}
    WORD GetCaractMarker(WORD id) const override { return marked_ && id == 9 ? 1 : 0; }

private:
    bool marked_;
};

std::string translate(WORD code, WORD p1, WORD p2, WORD p3, WORD p4, WORD offset = 0, bool marked = false)
{
    MarkedModel model(marked);
    CRegles& r = model.GetRegles();
    CCommande c;
    c.code = code, c.op1 = p1, c.op2 = p2, c.op3 = p3, c.op4 = p4, c.decalage = offset;
    r.AjouterCommande(c);
    CListeReglesLogiques init, internal;
    r.TraduireInitInternes(init);
    r.TraduireInternes(internal);
    std::string s;
    for (CListeReglesLogiques* l : {&init, &internal})
        for (int i = 0; i < l->GetSize(); ++i) s += (s.empty() ? "" : " | ") + text(*l->Regle(i));
    return s;
}

} // namespace

TEST(InternalRuleTranslation, EveryFamily)
{
    struct Case { WORD code, p1, p2, p3, p4, offset; bool marked; const char* expected; };
    const Case cases[] = {
        // logic: in both internal lists
        {3000, 2, 3, 0, 4, 10, false, "14 100 1 0 851980 | 14 100 1 0 851980"},
        {3001, 0, 0, 0, 1, 0, false, "1 100 2 0 0 | 1 100 2 0 0"},
        // general, unconditional and conditional, the kind test both ways
        {1201, 0, 9, 5, 3, 0, true, "0 300 4 9 65541"},
        {1201, 0, 9, 5, 3, 0, false, "0 220 4 9 65541"},
        {1207, 1, 9, 5, 3, 0, false, "0 220 7 9 5"},
        {1502, 1, 9, 5, 3, 2, false, "5 220 3 9 5"},
        {1510, 1, 9, 5, 3, 0, true, "3 301 4 9 5"},
        {1516, 1, 4, 5, 3, 0, true, "3 221 7 4 5"},
        {1550, 0, 4, 5, 3, 0, false, "3 320 1 4 65541"},
        {1553, 1, 4, 5, 3, 0, false, "3 321 2 4 5"},
        {3050, 1, 4, 5, 3, 0, false, "3 220 0 4 5"},
        {3154, 1, 9, 5, 3, 0, true, "3 300 5 9 5"},
        {3157, 1, 9, 5, 3, 0, false, "3 220 7 9 5"},
        {3166, 1, 9, 5, 3, 0, false, "3 221 7 9 5"},
        // marker
        {1205, 1, 4, 5, 3, 0, false, "0 0 1 4 5"},
        {1208, 1, 4, 5, 3, 0, false, "0 7 0 4 5"},
        {1505, 1, 4, 5, 3, 0, false, "3 0 1 4 5"},
        {1517, 1, 4, 5, 3, 0, false, "3 7 0 4 5"},
        {3055, 1, 4, 5, 3, 0, false, "0 0 1 4 5"},
        // group
        {1300, 0, 'A', 5, 3, 0, false, "0 240 1 65 0"},
        {1301, 0, 'A', 5, 3, 0, false, "3 240 2 65 0"},
        {1602, 0, 'A', 5, 3, 0, false, "3 241 1 65 0"},
        {1603, 0, 'A', 5, 3, 0, false, "3 241 2 65 0"},
        // comparison
        {3100, 0, 4, 5, 3, 0, false, "3 400 1 4 65541"},
        {3102, 1, 4, 5, 3, 0, false, "3 400 4 4 5"},
        {3103, 1, 4, 5, 3, 0, false, "3 400 3 4 5"},
        {3105, 1, 4, 5, 3, 0, false, "3 400 5 4 5"},
        // selection
        {3200, 0, 4, 5, 3, 0, false, "3 600 1 4 0"},
        {3201, 0, 4, 5, 3, 0, false, "3 600 2 4 0"},
        // piece
        {3300, 0, 'B', 5, 3, 0, false, "0 500 1 66 0"},
        {3301, 0, 'B', 5, 3, 0, false, "0 500 2 66 0"},
        {3302, 0, 'B', 5, 3, 0, false, "0 510 1 66 327746"},
        {3304, 0, 'B', 5, 3, 0, false, "0 510 3 66 327746"},
        {3305, 0, 'B', 5, 3, 0, false, "3 500 1 66 0"},
        {3308, 0, 'B', 5, 3, 0, false, "3 501 2 66 0"},
        // no record
        {3155, 1, 4, 5, 3, 0, false, ""}, {3158, 1, 4, 5, 3, 0, false, ""}, {3164, 1, 4, 5, 3, 0, false, ""},
        {3010, 1, 4, 5, 3, 0, false, ""}, {3106, 1, 4, 5, 3, 0, false, ""}, {3202, 1, 4, 5, 3, 0, false, ""},
        {1209, 1, 4, 5, 3, 0, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(translate(c.code, c.p1, c.p2, c.p3, c.p4, c.offset, c.marked), c.expected) << c.code;
}

TEST(InternalRuleTranslation, ASymbolModelAnswersTheKindTestNo)
{
    CModExtSymbModel model(nullptr, nullptr);
    CCommande c;
    c.code = 1200, c.op2 = 9;
    model.GetRegles().AjouterCommande(c);
    CListeReglesLogiques l;
    model.GetRegles().TraduireInitInternes(l);
    ASSERT_EQ(l.GetSize(), 1);
    EXPECT_EQ(moddsp_test::copyOf(l.Regle(0)->code), 220);
}

namespace {

using moddsp::SymbolRule;

std::string program(std::vector<SymbolRule> rules, const char* model, bool reorder = true)
{
    if (reorder) moddsp::reorderSymbolRules(rules);
    CProgrammeRegles p;
    moddsp::translateSymbolRules(rules, model, p);
    std::string s;
    for (int i = 0; i < p.GetSize(); ++i)
        s += (s.empty() ? "" : " | ") + std::to_string(p.codes[i]) + " " + std::to_string(p.op1[i]) + " " +
             std::to_string(p.op2[i]) + " " + std::to_string(p.op3[i]) + " " + std::to_string(p.op4[i]) + " " +
             std::to_string(p.preOuverture[i]) + " " + std::string(p.cibles[i]);
    return s;
}

} // namespace

TEST(SymbolRulePrograms, ReorderRunsOfOneTargetAfterTheLeadingRules)
{
    std::vector<SymbolRule> rules = {{"A", 1500, 0, 0, 0, 1}, {"X", 2000, 0, 0, 0, 2}, {"X", 2050, 0, 0, 0, 3},
                                     {"Y", 2000, 0, 0, 0, 4}, {"A", 1000, 0, 0, 0, 5}, {"A", 1500, 0, 0, 0, 6}};
    moddsp::reorderSymbolRules(rules);
    std::string order;
    for (const SymbolRule& r : rules) order += std::to_string(r.p4);
    EXPECT_EQ(order, "132465");
    std::vector<SymbolRule> none;
    moddsp::reorderSymbolRules(none);
    EXPECT_EQ(program(none, "K"), "");
}

TEST(SymbolRulePrograms, EveryTranslationRow)
{
    struct Case { WORD code, p1, p2, p3, p4; const char* target; const char* expected; };
    const Case cases[] = {
        {1100, 1, 2, 3, 4, "2B", "1050 1 2 3 4 1 KB"},  {1102, 1, 2, 3, 4, "", "1052 1 2 3 4 1 K"},
        {1401, 1, 2, 3, 4, "B", "1053 1 2 3 4 1 KB"},   {1451, 1, 2, 3, 4, "B", "1054 1 2 3 4 1 KB"},
        {1700, 1, 2, 3, 4, "", "1055 1 2 3 4 1 K"},     {1750, 1, 2, 3, 4, "", "1056 1 2 3 4 1 K"},
        {1500, 4, 7, 2, 9, "", "1002 0 4 7 9 1 "},      {1500, 4, 7, 6, 9, "", "1000 0 4 7 9 1 "},
        {1502, 4, 7, 5, 9, "", "1017 0 4 7 9 1 "},      {5001, 4, 7, 3, 9, "", "3103 0 4 7 9 0 "},
        {5002, 4, 7, 1, 9, "", "3107 0 4 7 9 0 "},      {5300, 4, 7, 1, 9, "", "3202 0 4 7 9 0 "},
        {5300, 4, 7, 0, 9, "", "3201 0 4 7 9 0 "},      {1300, 1, 2, 3, 4, "", "1901 1 2 3 4 1 "},
        {1301, 1, 2, 3, 4, "", "1902 1 2 3 4 1 "},      {1350, 1, 2, 3, 4, "", "1903 1 2 3 4 1 "},
        {1351, 1, 2, 3, 4, "", "1904 1 2 3 4 1 "},      {1400, 1, 2, 4, 4, "", "2604 0 1 2 4 1 "},
        {1400, 1, 2, 5, 4, "", "2600 0 1 2 4 1 "},      {1450, 1, 2, 2, 4, "", "2612 0 1 2 4 1 "},
        {1800, 1, 2, 3, 4, "", "1400 0 0 2 4 1 "},      {1802, 1, 2, 3, 4, "", "1408 0 0 2 4 1 "},
        {1850, 1, 2, 3, 4, "", "1403 0 0 2 4 1 "},      {1852, 1, 2, 3, 4, "", "1411 0 0 2 4 1 "},
        {2000, 1, 2, 3, 4, "", "1421 1 2 3 4 0 "},      {2050, 1, 2, 3, 4, "T", "1422 1 2 3 4 0 T"},
        {3101, 1, 2, 1, 4, "", "1506 0 1 2 4 0 "},      {3101, 1, 2, 5, 4, "", "1504 0 1 2 4 0 "},
        {3101, 1, 2, 9, 4, "", "1500 0 1 2 4 0 "},      {3151, 1, 2, 2, 4, "", "1510 0 1 2 4 0 "},
        {3102, 1, 2, 3, 4, "", "1505 0 1 2 4 0 "},      {3152, 1, 2, 3, 4, "", "1514 0 1 2 4 0 "},
        {4001, 1, 2, 3, 4, "", "1507 0 1 2 4 0 "},      {4052, 1, 2, 3, 4, "", "1516 0 1 2 4 0 "},
        {4100, 1, 2, 0, 4, "", "1601 0 1 2 4 0 "},      {4100, 1, 2, 1, 4, "", "1600 0 1 2 4 0 "},
        {4150, 1, 2, 0, 4, "", "1603 0 1 2 4 0 "},      {5200, 1, 2, 0, 4, "", "3306 0 1 2 4 0 "},
        {5250, 1, 2, 7, 4, "", "3307 0 1 2 4 0 "},      {6000, 1, 2, 3, 4, "", "2500 0 0 2 4 0 "},
        {6002, 1, 2, 3, 4, "", "2502 0 0 2 4 0 "},      {6050, 1, 2, 3, 4, "", "2501 0 0 2 4 0 "},
        {6052, 1, 2, 3, 4, "", "2503 0 0 2 4 0 "},      {1200, 1, 2, 0, 4, "", "3000 1 2 0 4 1 "},
        {1600, 1, 2, 1, 4, "", "3001 1 2 0 4 1 "},      {1600, 1, 2, 2, 4, "", ""},
        {5100, 1, 2, 0, 4, "", "3000 1 2 0 4 0 "},      {5100, 1, 2, 3, 4, "", ""},
        {3000, 1, 2, 3, 4, "", "1550 0 1 0 4 0 "},      {3060, 1, 2, 3, 4, "", "1553 0 1 0 4 0 "},
        {1000, 1, 2, 3, 4, "9Q", "3010 1 0 0 4 1 Q"},   {7000, 1, 2, 3, 4, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(program({{c.target, c.code, c.p1, c.p2, c.p3, c.p4}}, "K"), c.expected) << c.code << " " << c.p3;
}

TEST(SymbolRulePrograms, TheProgramHoldsTheRulesLastFirst)
{
    EXPECT_EQ(program({{"", 1300, 1, 2, 3, 4}, {"", 1000, 5, 0, 0, 6}}, "K", false),
              "3010 5 0 0 6 1  | 1901 1 2 3 4 1 ");
    // Loaded backwards again, the pre-opening list runs them in table order.
    std::vector<SymbolRule> rules = {{"", 1300, 1, 2, 3, 4}, {"", 1000, 5, 0, 0, 6}};
    CProgrammeRegles p;
    moddsp::translateSymbolRules(rules, "K", p);
    CRegles r;
    r.ChargerProgramme("K", nullptr, p);
    std::string order;
    r.GetPreOuverture().Parcourir([&](const CCommande& c) { order += std::to_string(c.code) + " "; });
    EXPECT_EQ(order, "1901 3010 ");
}
