// wsprintf with the Windows rules: fields, flags, sizes, and the 1024-character limit.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstring>
#include <string>

namespace {

std::string format(const char* pattern, ...) {
    char buffer[1100];
    std::memset(buffer, 'x', sizeof buffer);
    va_list args;
    va_start(args, pattern);
    int count = wvsprintf(buffer, pattern, args);
    va_end(args);
    EXPECT_EQ(size_t(count), std::strlen(buffer)) << pattern;
    return buffer;
}

} // namespace

TEST(Wsprintf, FormatsEachFieldAsWindowsDoes) {
    const LONG negative = -42;
    const DWORD big = 0xFFFFFFFFu;
    const char* none = nullptr;
    struct Case { std::string got, expected; };
    const Case cases[] = {
        {format("%d|%i|%u", -5, 17, 3000000000u), "-5|17|3000000000"},
        {format("%ld|%lu|%lx|%lX", negative, big, big, 0xABCDu), "-42|4294967295|ffffffff|ABCD"},
        {format("%d", INT32_MIN), "-2147483648"},
        {format("%u", -1), "4294967295"},
        {format("%hd|%hu|%hx", 70000, 70000, 0x12345), "4464|4464|2345"},
        {format("%x|%X|%#x|%#X|%#x", 255, 255, 255, 255, 0), "ff|FF|0xff|0XFF|0"},
        {format("[%5d][%-5d][%05d][%-05d]", 42, 42, 42, 42), "[   42][42   ][00042][42   ]"},
        {format("[%05d][%5d][%08lx][%#08x]", -42, -42, 0xBEEFu, 0xBEEF), "[-0042][  -42][0000beef][0x00beef]"},
        {format("[%.3d][%6.3d][%.0d][%1d]", 7, -7, 0, 123), "[007][  -007][0][123]"},
        {format("[%s][%8s][%-8s][%.3s][%6.2s]", "abc", "abc", "abc", "abcdef", "abcdef"), "[abc][     abc][abc     ][abc][    ab]"},
        {format("[%ls][%hs][%S]", "wide", "half", "cap"), "[wide][half][cap]"},
        {format("[%s][%.2s]", none, none), "[(null)][(n]"},
        {format("[%c][%3c][%-3c][%lc]", 'A', 'B', 'C', 'D'), "[A][  B][C  ][D]"},
        {format("%% %y %"), "% y "},
        {format("\xE9t\xE9 %s", "\xE0 la mer"), "\xE9t\xE9 \xE0 la mer"},
        {format("%f", 1.5), "f"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(Wsprintf, StopsAt1023CharactersAndAlwaysEndsWithNul) {
    std::string long1500(1500, 'a');
    char buffer[1100];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(wsprintf(buffer, "%s", long1500.c_str()), 1023);
    EXPECT_EQ(buffer[1023], '\0');
    EXPECT_EQ(buffer[1024], 'x');

    EXPECT_EQ(format("%2000d", 5), std::string(1023, ' '));
    EXPECT_EQ(format("%-2000d", 5), "5" + std::string(1022, ' '));
    std::string text(1020, 'b');
    EXPECT_EQ(format("%s%d", text.c_str(), 123456), text + "123");
    EXPECT_EQ(wsprintf(buffer, "%s", ""), 0);
    EXPECT_STREQ(buffer, "");
}
