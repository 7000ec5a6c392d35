// The result builder on nodes of a copy of the sample market base, to which the test adds
// model and guided nodes with template, script and link documents: each node kind gives
// its kind of result, and guided links are followed once, never round a loop.
#include <gtest/gtest.h>

#include "cnavi/config/gest_result.h"
#include "cnavi/consult_catx.h"
#include "cnavi/mm_node.h"
#include "cnavi/result.h"
#include "sample_market.h"

using cnavi::CGestResult;

using ResultNodes = SampleMarket;

TEST_F(ResultNodes, EachNodeKindGivesItsResult)
{
    const struct {
        const char* node;
        int kind; // -1: no result
        const char* model;
        int number;
        const char* templateText;
        const char* label;
    } cases[] = {
        {"NODECAT", CResult::kindCatalogue, "ASI", 2, "", ""},
        {"NODEPRODUCT", CResult::kindProduct, "ASI", 3, "MODEL.INI", ""},
        {"NODEPATTERN", -1, "", 0, "", ""},
        {"NODESCRIPT", CResult::kindScript, "", 0, "MOTOR.SCX", ""},
        {"NODELINK", CResult::kindCatalogue, "ASI", 2, "", "XB4BA21"},
        {"NODEMOD", -1, "", 0, "", ""},
        {"NODELOOPA", -1, "", 0, "", ""},
        {"NODESELF", -1, "", 0, "", ""},
        {"NODEBARE", -1, "", 0, "", ""},
    };
    CGestResult builder(&settings, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        CMMNode node(base.GetHandle(), c.node);
        ASSERT_TRUE(node.IsValid());
        std::unique_ptr<CResult> result(builder.CreateFromNode(node));
        if (c.kind < 0) {
            EXPECT_EQ(result, nullptr);
            continue;
        }
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->GetKind(), c.kind);
        EXPECT_STREQ(result->GetModelCode(), c.model);
        EXPECT_EQ(result->GetModelNumber(), c.number);
        EXPECT_STREQ(result->GetTemplate(), c.templateText);
        EXPECT_STREQ(result->GetLabel(), c.label);
    }
    EXPECT_EQ(builder.GetCurrentBase(), &base) << "the base the link was found in";
}

TEST_F(ResultNodes, PartNumbersOfTheSampleCatalogue)
{
    CTaskCATX task;
    connectCatalogue(task);

    const struct {
        const char* part;
        int kind;
        const char* partAfter;
        const char* catalogueAfter;
        int number;
    } cases[] = {
        // Model 2's node is the test's model node.
        {"ZD-4I", CResult::kindCatalogue, "ZD-4I", "ASI", 2},
        // Model 1's first node is its code entry, which makes no result: the text itself.
        {"ZM-2100-PB", CResult::kindReference, "ZM-2100-PB", "ASI", 0},
        {"QQ-NONE", CResult::kindReference, "QQ-NONE", "", 0},
        // No brand code of the settings answers the pattern: a result of the pattern text.
        {"ZD-*", CResult::kindReference, "ZD-*", "", 0},
    };
    CGestResult builder(&settings, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        CString part = c.part, catalogue = "";
        std::unique_ptr<CResult> result(builder.CreateFromReference(2, part, catalogue));
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->GetKind(), c.kind);
        EXPECT_STREQ(part, c.partAfter);
        EXPECT_STREQ(catalogue, c.catalogueAfter);
        EXPECT_EQ(result->GetModelNumber(), c.number);
        if (c.kind == CResult::kindCatalogue) {
            EXPECT_EQ(result->GetQuantity(), 2);
            EXPECT_STREQ(result->GetLabel(), c.partAfter);
        }
    }
    task.Close();
}
