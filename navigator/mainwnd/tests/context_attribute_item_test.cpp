// The context-attribute item byte for byte.
#include "cnavi/context_attribute_item.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

using namespace cnavi;

namespace {

using Bytes = std::array<unsigned char, sizeof(ContextAttributeItem)>;

Bytes BytesOf(const ContextAttributeItem& item)
{
    Bytes bytes;
    std::memcpy(bytes.data(), &item, bytes.size());
    return bytes;
}

TEST(ContextAttributeItem, FieldsSitAtTheirOffsetsAndTheRestIsZero)
{
    ContextAttributeItem item;
    std::memset(&item, 0xCC, sizeof item);
    FillContextAttributeItem(item, "FAM01", "VOLT", 3, "V24");
    Bytes expected{};
    std::memcpy(&expected[0], "STD", 3);
    std::memcpy(&expected[4], "FAM01", 5);
    std::memcpy(&expected[14], "VOLT", 4);
    expected[26] = 3;
    std::memcpy(&expected[36], "V24", 3);
    EXPECT_EQ(BytesOf(item), expected);
}

TEST(ContextAttributeItem, LongTextsKeepTheirFieldsTerminated)
{
    ContextAttributeItem item;
    FillContextAttributeItem(item, "FAMILYCODE-TOO-LONG", "ATTRIBUTE-CODE-TOO-LONG", 1,
                             "A-VALUE-CODE-THAT-IS-FAR-TOO-LONG-FOR-ITS-FIELD");
    EXPECT_STREQ(item.family, "FAMILYCOD");
    EXPECT_STREQ(item.attribute, "ATTRIBUTE-C");
    EXPECT_EQ(item.contextType, 1);
    EXPECT_EQ(std::strlen(item.value), sizeof item.value - 1);
    for (BYTE b : item.reserved) EXPECT_EQ(b, 0);
}

} // namespace
