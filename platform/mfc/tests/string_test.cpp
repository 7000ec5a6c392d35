// CString: extraction at the edges, searches that miss, Windows-1252 case, trimming,
// buffers and the Windows printf rules of Format.
#include <gtest/gtest.h>

#include <climits>

#include "afx.h"

TEST(CStringExtraction, ClampsPositionsAndCounts)
{
    const CString s("abcdef");
    struct Case { int first, count; const char* mid; };
    const Case mids[] = {
        {0, 3, "abc"}, {2, 2, "cd"}, {4, 10, "ef"}, {6, 1, ""}, {9, 1, ""},
        {-3, 2, "ab"}, {1, -1, ""}, {1, INT_MAX, "bcdef"}, {INT_MAX, INT_MAX, ""},
    };
    for (const Case& c : mids)
        EXPECT_STREQ(s.Mid(c.first, c.count), c.mid) << "Mid(" << c.first << ", " << c.count << ")";
    EXPECT_STREQ(s.Mid(3), "def");
    EXPECT_STREQ(s.Mid(-1), "abcdef");

    struct Side { int n; const char *left, *right; };
    const Side sides[] = {{0, "", ""}, {2, "ab", "ef"}, {6, "abcdef", "abcdef"}, {7, "abcdef", "abcdef"}, {-1, "", ""}};
    for (const Side& c : sides) {
        EXPECT_STREQ(s.Left(c.n), c.left) << "Left(" << c.n << ")";
        EXPECT_STREQ(s.Right(c.n), c.right) << "Right(" << c.n << ")";
    }
    EXPECT_STREQ(s.SpanIncluding("cba"), "abc");
    EXPECT_STREQ(s.SpanExcluding("ed"), "abc");
    EXPECT_STREQ(s.SpanExcluding("xyz"), "abcdef");
}

TEST(CStringSearch, FindsFirstAndLastTheTerminatorIncludedOrMinusOne)
{
    const CString s("a.b.c");
    EXPECT_EQ(s.Find('.'), 1);
    EXPECT_EQ(s.Find('x'), -1);
    EXPECT_EQ(s.Find('\0'), 5) << "the terminator is found";
    EXPECT_EQ(s.ReverseFind('\0'), 5);
    EXPECT_EQ(CString().Find('\0'), 0);
    EXPECT_EQ(CString().ReverseFind('\0'), 0);
    EXPECT_EQ(CString("\xE9t\xE9").ReverseFind('\xE9'), 2) << "bytes above 127";
    EXPECT_EQ(s.Find("b.c"), 2);
    EXPECT_EQ(s.Find("c.d"), -1);
    EXPECT_EQ(s.Find(""), 0);
    EXPECT_EQ(s.ReverseFind('.'), 3);
    EXPECT_EQ(s.ReverseFind('z'), -1);
    EXPECT_EQ(s.FindOneOf("cb"), 2);
    EXPECT_EQ(s.FindOneOf("xyz"), -1);
    EXPECT_EQ(CString().Find('a'), -1);
}

// Find from a start: the start itself is searched; a start before the string or at or past
// its end finds nothing.
TEST(CStringSearch, FindsACharacterFromAStart)
{
    const CString s("a;b;;c");
    struct Case { char ch; int start; int found; };
    const Case cases[] = {
        {';', 0, 1}, {';', 1, 1}, {';', 2, 3}, {';', 4, 4}, {';', 5, -1},
        {'a', 1, -1}, {'c', 5, 5}, {'c', 6, -1}, {'c', 99, -1}, {'a', -1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(s.Find(c.ch, c.start), c.found) << "'" << c.ch << "' from " << c.start;
    EXPECT_EQ(CString().Find('a', 0), -1);
}

TEST(CStringCase, FoldsWindows1252Letters)
{
    CString s("\xE9t\xE9 \x9C\x9A\xFF \xF7\xDF ok");  // été œšÿ ÷ß ok
    s.MakeUpper();
    EXPECT_STREQ(s, "\xC9T\xC9 \x8C\x8A\x9F \xF7\xDF OK");
    s.MakeLower();
    EXPECT_STREQ(s, "\xE9t\xE9 \x9C\x9A\xFF \xF7\xDF ok");
    EXPECT_EQ(CString("\xC9t\xE9").CompareNoCase("\xE9T\xC9"), 0);
    EXPECT_LT(CString("abc").CompareNoCase("ABD"), 0);
    EXPECT_GT(CString("b").Compare("B"), 0);
    EXPECT_LT(CString("a").Compare("\xE9"), 0);  // bytes compare unsigned, as on Windows
}

TEST(CStringEdit, TrimsConcatenatesAndCompares)
{
    CString s(" \t x y \r\n");
    s.TrimLeft();
    EXPECT_STREQ(s, "x y \r\n");
    s.TrimRight();
    EXPECT_STREQ(s, "x y");
    CString blank("   ");
    blank.TrimRight();
    EXPECT_TRUE(blank.IsEmpty());

    CString built;
    for (int i = 0; i < 1000; ++i) built += 'x';
    built = built + "y" + CString('z', 2);
    EXPECT_EQ(built.GetLength(), 1003);
    EXPECT_STREQ(built.Right(3), "yzz");
    built = built.Mid(998);  // assignment from a text that lives in the target
    EXPECT_STREQ(built, "xxyzz");
    EXPECT_TRUE(CString("a") < "b");
    EXPECT_TRUE("b" == CString("b"));
    CString self("abc");
    self = (LPCTSTR)self + 1;  // a pointer into its own buffer
    EXPECT_STREQ(self, "bc");
}

TEST(CStringBuffer, GetBufferAndReleaseBuffer)
{
    CString s("abc");
    char* p = s.GetBuffer(10);
    strcpy(p, "hello");
    s.ReleaseBuffer();
    EXPECT_EQ(s.GetLength(), 5);
    p = s.GetBuffer(0);
    p[1] = 'a';
    s.ReleaseBuffer(3);
    EXPECT_STREQ(s, "hal");
    p = s.GetBufferSetLength(6);
    memcpy(p, "abcdef", 6);
    EXPECT_STREQ(s, "abcdef");
    s.FreeExtra();
    EXPECT_STREQ(s, "abcdef");
}

TEST(CStringFormat, FollowsTheWindowsPrintfRules)
{
    struct Case { CString got; const char* want; };
    DWORD big = 4000000000u;
    long long wide = -5000000000ll;
    const Case cases[] = {
        {[] { CString s; s.Format("%d|%5d|%-5d|%05d", -7, 42, 42, 42); return s; }(), "-7|   42|42   |00042"},
        {[&] { CString s; s.Format("%lu %ld %lx", big, -1, 255); return s; }(), "4000000000 -1 ff"},
        {[&] { CString s; s.Format("%I64d %lld", wide, wide); return s; }(), "-5000000000 -5000000000"},
        {[] { CString s; s.Format("%hd %hu", 70000, -1); return s; }(), "4464 65535"},
        {[] { CString s; s.Format("%.3f A|%.0f mA|%8.2f", 1.2345, 250.0, -3.14159); return s; }(), "1.234 A|250 mA|   -3.14"},
        {[] { CString s; s.Format("%e|%g|%G|%g", 1500.0, 1e20, 1e-5, 0.5); return s; }(), "1.500000e+003|1e+020|1E-005|0.5"},
        {[] { CString s; s.Format("%010.3e", -1.0); return s; }(), "-1.000e+000"},
        {[] { CString s; s.Format("%s|%5s|%-3s|%.2s|%s", "ab", "ab", "ab", "abc", (const char*)NULL); return s; }(), "ab|   ab|ab |ab|(null)"},
        {[] { CString s; s.Format("%c%c %% %x %X %#x %o", 'o', 'k', 255, 255, 255, 8); return s; }(), "ok % ff FF 0xff 10"},
        {[] { CString s; s.Format("%*d|%-*d|%.*f", 4, 1, 3, 2, 1, 2.25); return s; }(), "   1|2  |2.3"},
        {[] { int n = 0; CString s; s.Format("a%nb", &n); return s + (n == 0 ? "" : "!"); }(), "ab"},
    };
    for (const Case& c : cases) EXPECT_STREQ(c.got, c.want);
}

// Values exactly halfway between two results round away from zero, as the Windows C
// library rounds them; values near a tie but not on it round to the nearer result.
TEST(CStringFormat, RoundsExactTiesAwayFromZero)
{
    struct Case { const char* format; double value; const char* want; };
    const Case cases[] = {
        {"%.3f", 0.0625, "0.063"},     {"%.3f", -0.0625, "-0.063"},   {"%.1f", 0.25, "0.3"},
        {"%.0f", 0.5, "1"},            {"%.0f", 2.5, "3"},            {"%.0f", -2.5, "-3"},
        {"%.2f", 1.125, "1.13"},       {"%.2f", 1.135, "1.14"},       {"%.2f", 1.005, "1.00"},
        {"%.1f", 0.15, "0.1"},         {"%.1f", 0.35, "0.3"},         {"%.3f", 1.0005, "1.000"},
        {"%f", 0.0000005, "0.000000"}, {"%f", 1.0000005, "1.000001"}, {"%.5f", 1.0 / 64, "0.01563"},
        {"%.1f", 9.95, "9.9"},         {"%.1f", 99.75, "99.8"},       {"%.0f", 9.5, "10"},
        {"%.2e", 1.125, "1.13e+000"},  {"%.0e", 25.0, "3e+001"},      {"%.0e", -250.0, "-3e+002"},
        {"%.1e", 0.0625, "6.3e-002"},  {"%.3g", 2.125, "2.13"},       {"%.2g", 0.125, "0.13"},
        {"%.1g", 95.0, "1e+002"},      {"%.1g", 0.25, "0.3"},         {"%g", 1234565.0, "1.23457e+006"},
        {"%.0f", 2251799813685248.5, "2251799813685249"},            {"%.1f", 1e22, "10000000000000000000000.0"},
        {"%.0e", 5e22, "5e+022"},      {"%.0e", 1.5e22, "2e+022"},    {"%.2f", 5e-324, "0.00"},
    };
    for (const Case& c : cases) {
        CString s;
        s.Format(c.format, c.value);
        EXPECT_STREQ(s, c.want) << c.format << " of " << c.value;
    }
}
