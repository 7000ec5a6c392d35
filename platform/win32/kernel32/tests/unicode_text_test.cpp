#include <windows.h>

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

std::u16string toWide(UINT codePage, const std::string& text, DWORD flags = 0) {
    const int size = MultiByteToWideChar(codePage, flags, text.data(), int(text.size()), nullptr, 0);
    std::u16string wide(size_t(size), u'\0');
    if (size > 0) {
        EXPECT_EQ(size, MultiByteToWideChar(codePage, flags, text.data(), int(text.size()), wide.data(), size));
    }
    return wide;
}

std::string toBytes(UINT codePage, const std::u16string& wide, DWORD flags = 0, BOOL* defaulted = nullptr) {
    const int size = WideCharToMultiByte(codePage, flags, wide.data(), int(wide.size()), nullptr, 0, nullptr, defaulted);
    std::string text(size_t(size), '\0');
    if (size > 0) WideCharToMultiByte(codePage, flags, wide.data(), int(wide.size()), text.data(), size, nullptr, defaulted);
    return text;
}

} // namespace

TEST(TextConversion, AnsiBytesRoundTripThroughUtf16) {
    std::string every;
    for (int b = 1; b < 256; ++b) every.push_back(char(b));
    const std::u16string wide = toWide(CP_ACP, every);
    ASSERT_EQ(wide.size(), every.size());
    EXPECT_EQ(wide[0x80 - 1], u'\u20AC'); // euro sign
    EXPECT_EQ(wide[0xE9 - 1], u'\u00E9');
    EXPECT_EQ(toBytes(1252, wide), every);
}

TEST(TextConversion, Utf8CoversTheWholeRangeWithSurrogatePairs) {
    const std::string utf8 = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"; // A, e acute, euro, U+1F600
    const std::u16string wide = toWide(CP_UTF8, utf8);
    EXPECT_EQ(wide, (std::u16string{u'A', 0xE9, 0x20AC, 0xD83D, 0xDE00}));
    EXPECT_EQ(toBytes(CP_UTF8, wide), utf8);
}

TEST(TextConversion, InvalidInputIsReplacedOrRefusedOnRequest) {
    const std::string bad = "a\xC0\xAF" "b"; // an overlong slash
    const std::u16string loose = toWide(CP_UTF8, bad);
    EXPECT_EQ(loose.front(), u'a');
    EXPECT_EQ(loose.back(), u'b');
    EXPECT_NE(loose.find(u'\uFFFD'), std::u16string::npos);

    char16_t out[8];
    EXPECT_EQ(0, MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bad.data(), int(bad.size()), out, 8));
    EXPECT_EQ(DWORD(ERROR_NO_UNICODE_TRANSLATION), GetLastError());

    const std::u16string lone{u'x', 0xD800, u'y'};
    EXPECT_EQ(toBytes(CP_UTF8, lone), "x\xEF\xBF\xBDy");
    char bytes[8];
    EXPECT_EQ(0, WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, lone.data(), 3, bytes, 8, nullptr, nullptr));
    EXPECT_EQ(DWORD(ERROR_NO_UNICODE_TRANSLATION), GetLastError());
}

TEST(TextConversion, AnsiDefaultCharacterIsReported) {
    BOOL defaulted = FALSE;
    EXPECT_EQ(toBytes(CP_ACP, u"a\u0101b", 0, &defaulted), "a?b");
    EXPECT_TRUE(defaulted);
    const std::u16string wide = u"x\u4E00";
    char out[4];
    const char star = '*';
    ASSERT_EQ(2, WideCharToMultiByte(CP_ACP, 0, wide.data(), 2, out, 4, &star, &defaulted));
    EXPECT_EQ(std::string(out, 2), "x*");
    ASSERT_EQ(1, WideCharToMultiByte(CP_ACP, 0, u"z", 1, out, 4, nullptr, &defaulted));
    EXPECT_FALSE(defaulted);
}

TEST(TextConversion, SizesAndArgumentsAreCheckedBeforeWriting) {
    char16_t wide[4] = {u'#', u'#', u'#', u'#'};
    // -1 counts the terminating zero.
    EXPECT_EQ(4, MultiByteToWideChar(CP_ACP, 0, "abc", -1, nullptr, 0));
    EXPECT_EQ(0, MultiByteToWideChar(CP_ACP, 0, "abcde", -1, wide, 4));
    EXPECT_EQ(DWORD(ERROR_INSUFFICIENT_BUFFER), GetLastError());
    EXPECT_EQ(wide[0], u'#');
    EXPECT_EQ(4, MultiByteToWideChar(CP_ACP, 0, "abc", -1, wide, 4));
    EXPECT_EQ(wide[3], u'\0');

    struct Bad { UINT codePage; DWORD flags; int size; DWORD error; };
    const Bad cases[] = {
        {CP_ACP, 0, 0, ERROR_INVALID_PARAMETER},
        {CP_ACP, 0, -2, ERROR_INVALID_PARAMETER},
        {437, 0, 3, ERROR_INVALID_PARAMETER},
        {CP_ACP, 0x1000, 3, ERROR_INVALID_FLAGS},
    };
    for (const Bad& c : cases) {
        EXPECT_EQ(0, MultiByteToWideChar(c.codePage, c.flags, "abc", c.size, wide, 4)) << c.codePage;
        EXPECT_EQ(c.error, GetLastError()) << c.codePage << " " << c.size;
    }
    BOOL defaulted;
    char out[4];
    EXPECT_EQ(0, WideCharToMultiByte(CP_UTF8, 0, u"a", 1, out, 4, nullptr, &defaulted));
    EXPECT_EQ(DWORD(ERROR_INVALID_PARAMETER), GetLastError());
}

TEST(MulDiv, RoundsHalfAwayFromZeroAndRefusesOverflow) {
    struct Case { int number, numerator, denominator, expected; };
    const Case cases[] = {
        {5, 1, 2, 3},      {-5, 1, 2, -3},   {5, -1, 2, -3},   {-5, -1, -2, -3},
        {7, 1, 3, 2},      {8, 1, 3, 3},     {-8, 1, 3, -3},   {10, 96, 72, 13},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, {INT_MIN, 1, 1, INT_MIN},
        {INT_MAX, 2, 1, -1},                  {INT_MIN, -1, 1, -1},
        {1, 1, 0, -1},     {0, 5, 7, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, MulDiv(c.number, c.numerator, c.denominator))
            << c.number << "*" << c.numerator << "/" << c.denominator;
}
