// The readers of the guided selection's catalogue texts, by table.
#include <gtest/gtest.h>

#include "cnavi/config/guide_texts.h"
#include "nav_test_folder.h"

using namespace cnavi;

TEST(GuideTexts, ModelReferencesAreACodeOfThreeCharactersAndANumber)
{
    const struct {
        const char* text;
        bool read;
        const char* code;
        WORD number;
    } cases[] = {
        {"ABC;345", true, "ABC", 345},  {" AB ; 7 ", true, "AB", 7},   {"AB12;345", false, "", 0},
        {"ABC345", false, "", 0},        {";345", false, "", 0},        {"ABC;", false, "", 0},
        {"ABC;65536", false, "", 0},     {"ABC;3x", false, "", 0},      {"ABC;-1", false, "", 0},
        {"", false, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ModelReference model;
        EXPECT_EQ(ReadModelReference(c.text, model), c.read);
        EXPECT_STREQ(model.code, c.code);
        EXPECT_EQ(model.number, c.number);
    }
}

TEST(GuideTexts, CoherenceKeysReadOnlyWhatIsWellFormed)
{
    const CoherenceRules rules =
        ParseCoherenceRules("39148;x;39149;", "12,13:(1,2);(3,4;(5,6);7,8);(9,x);( 10 , 11 )", "13:1,y,4", "20");
    EXPECT_EQ(rules.heads, (std::vector<WORD>{39148, 39149}));
    EXPECT_TRUE(rules.AppliesTo(39149));
    EXPECT_FALSE(rules.AppliesTo(1));
    ASSERT_TRUE(rules.pairRule);
    EXPECT_EQ(rules.headCaract, 12);
    EXPECT_EQ(rules.bodyCaract, 13);
    EXPECT_EQ(rules.pairs, (std::vector<std::pair<WORD, WORD>>{{1, 2}, {5, 6}, {10, 11}}));
    EXPECT_TRUE(rules.PairAllowed(5, 6));
    EXPECT_FALSE(rules.PairAllowed(3, 4)) << "an unclosed pair matches nothing";
    EXPECT_FALSE(rules.PairAllowed(7, 8));
    ASSERT_TRUE(rules.bodyCondition);
    EXPECT_EQ(rules.conditionCaract, 13);
    EXPECT_TRUE(rules.ConditionMet(4));
    EXPECT_FALSE(rules.ConditionMet(0));
    EXPECT_TRUE(rules.sameRule);
    EXPECT_EQ(rules.sameCaract, 20);

    const struct {
        const char* test1;
        const char* cond2;
        const char* test2;
        bool pairRule, condition, same;
    } partial[] = {
        {"12,13(1,2)", "13", "", false, false, false},
        {"12:(1,2)", "x:1", "2a", false, false, false},
        {"12,13,14:(1,2)", ":1", " 7 ", false, false, true},
        {":", "13:", "", false, true, false},
    };
    for (const auto& p : partial) {
        SCOPED_TRACE(std::string(p.test1) + " | " + p.cond2 + " | " + p.test2);
        const CoherenceRules r = ParseCoherenceRules("", p.test1, p.cond2, p.test2);
        EXPECT_EQ(r.pairRule, p.pairRule);
        EXPECT_EQ(r.bodyCondition, p.condition);
        EXPECT_EQ(r.sameRule, p.same);
    }
}

TEST(GuideTexts, LinkTextsNameAnEntryNodeAndMaybeALabel)
{
    const struct {
        const char* text;
        bool read;
        const char* entry;
        bool hasLabel;
        const char* label;
    } cases[] = {
        {"PENTREE=XB4;REF=XB4BA21;CHOIX=1", true, "XB4", true, "XB4BA21"},
        {"PENTREE=XB4", true, "XB4", false, ""},
        {"PENTREE=XB4;CHOIX=1", true, "XB4", false, ""},
        {"PENTREE=XB4=OLD;REF=A=B", true, "XB4", true, "A"},
        {"MODPENTREE=XB4;REF=A", false, "", false, ""},
        {"PENTREE XB4;REF=A", false, "", false, ""},
        {"PENTREE=;REF=A", false, "", false, ""},
        {"CHOIX=1;PENTREE=XB4", false, "", false, ""},
        {"PENTREE=XB4;REF", true, "XB4", false, ""},
        {"", false, "", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        NodeLink link;
        EXPECT_EQ(ReadNodeLink(c.text, link), c.read);
        EXPECT_STREQ(link.entryName, c.entry);
        EXPECT_EQ(link.hasLabel, c.hasLabel);
        EXPECT_STREQ(link.label, c.label);
    }
}

class GuideFiles : public NavFolderTest {};

TEST_F(GuideFiles, TheGuideFileGivesItsModelsRulesAndList)
{
    const std::string path = at("guide.ini");
    write(path, "[IDMODEL]\nMODELGUIDE=AB12;345\nMODELGUIDETETE=XB4;1234\nMODELGUIDECORPS=XB4;77\n"
                "[PRODUITCOMPLET]\nFILE=complete.txt\n[COHERENCE]\nMODEL22=39148\nTEST1=1,2:(3,4)\nCOND2=2:9\nTEST2=5\n");
    const GuideFile guide = ReadGuideFile(path.c_str());
    EXPECT_FALSE(guide.hasGuide) << "a code of four characters would be cut by the request";
    ASSERT_TRUE(guide.hasHead && guide.hasBody);
    EXPECT_STREQ(guide.head.code, "XB4");
    EXPECT_EQ(guide.head.number, 1234);
    EXPECT_EQ(guide.body.number, 77);
    EXPECT_STREQ(guide.productList, "complete.txt");
    const CoherenceRules rules = ReadCoherenceRules(path.c_str());
    EXPECT_TRUE(rules.AppliesTo(39148));
    EXPECT_TRUE(rules.PairAllowed(3, 4));
    EXPECT_TRUE(rules.ConditionMet(9));
    EXPECT_EQ(rules.sameCaract, 5);

    write(path, "[PRODUITCOMPLET]\nFILE=..\\complete.txt\n");
    EXPECT_STREQ(ReadGuideFile(path.c_str()).productList, "") << "a folder part counts as a missing file";
}
