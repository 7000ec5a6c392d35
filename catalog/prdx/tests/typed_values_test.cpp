// Conversions of data values between text and stored words.
#include <gtest/gtest.h>

#include "typed_values.h"

using prdx::formatValue;
using prdx::parseValue;

namespace {

std::vector<int> wordsOf(const CWordArray& words)
{
    std::vector<int> v;
    for (int i = 0; i < int(words.GetSize()); ++i) v.push_back(words[i]);
    return v;
}

} // namespace

TEST(TypedValues, TextToWordsAndBack)
{
    struct Case {
        int code;
        const char* text;
        std::vector<int> words;  // empty: refused
        const char* readBack;
    };
    const Case cases[] = {
        {2, "12.345", {1234}, "12.34"},           // third decimal cut, not rounded
        {2, "12", {1200}, "12.00"},
        {2, "12,5", {1250}, "12.50"},
        {2, "5", {500}, "5.00"},
        {0, "65535", {65535}, "65535"},
        {0, "65536", {}, ""},
        {0, "-1", {}, ""},
        {0, "", {0}, "0"},                       // an empty text reads as 0
        {0, "1x", {}, ""},
        {5, "-32768", {32768}, "-32768"},
        {5, "32768", {}, ""},
        {6, "-0.5", {0xFFFB}, "-.5"},            // the sign fills the width
        {15, "-100", {0xFF9C, 0xFFFF}, "-100"},
        {10, "4294967295", {}, ""},              // the overflow mark
        {10, "4294967294", {0xFFFE, 0xFFFF}, "4294967294"},
        {20, "1e39", {}, ""},
        {20, "3.5", {0x0000, 0x4060}, "3.5"},
        {20, "12", {0x0000, 0x4140}, "12."},
        {21, "0.05", {0x999A, 0x9999, 0x9999, 0x3FA9}, "5.e-002"},
        {20, "0x10", {}, ""},
        {25, "1/2/98", {1 + 2 * 256, 1998}, "01/02/1998"},
        {25, "29-02-2000", {29 + 2 * 256, 2000}, "29/02/2000"},
        {25, "29-02-1999", {}, ""},
        {25, "31/04/2001", {}, ""},
        {25, "1/2-1998", {}, ""},
        {25, "1.2.1998", {}, ""},
        {26, "vrai", {1}, "vrai"},
        {26, "f", {0}, "faux"},
        {26, "V", {}, ""},
        {26, "Vrai", {}, ""},
        {30, "ab", {'a' | 'b' << 8}, "ab"},
        {30, "abc", {}, ""},
        {31, "abc", {'a' | 'b' << 8, 'c'}, "abc"},
        {51, "3", {3, 0, 0}, "3,00"},
        {51, "3.14159", {3, 0, 14}, "3,14"},
        {51, "12,5", {12, 0, 50}, "12,50"},
        {54, "-7,25", {0xFFF9, 0xFFFF, 25}, "-7,25"},
        {4, "1", {}, ""},                        // no conversion for this code
    };
    for (const Case& c : cases) {
        CWordArray words;
        const bool accepted = parseValue(c.code, c.text, words);
        EXPECT_EQ(accepted, !c.words.empty()) << "code " << c.code << " text '" << c.text << "'";
        if (!accepted || c.words.empty()) continue;
        EXPECT_EQ(wordsOf(words), c.words) << "code " << c.code << " text '" << c.text << "'";
        EXPECT_STREQ(formatValue(c.code, words), c.readBack) << "code " << c.code << " text '" << c.text << "'";
    }
}

TEST(TypedValues, FormatsMissingWordsAsZeroAndUnknownCodesAsEmpty)
{
    CWordArray none;
    EXPECT_STREQ(formatValue(21, none), "0.");
    EXPECT_STREQ(formatValue(25, none), "00/00/0000");
    EXPECT_STREQ(formatValue(99, none), "");
}
