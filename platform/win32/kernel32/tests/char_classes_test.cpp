#include <windows.h>

#include <gtest/gtest.h>

namespace {

TEST(KernelCharClasses, Windows1252LettersDigitsAndCase) {
    struct Case { unsigned char c; bool alpha, alnum, upper, lower; };
    const Case cases[] = {
        {'a', true, true, false, true},      {'Z', true, true, true, false},
        {'5', false, true, false, false},    {' ', false, false, false, false},
        {'.', false, false, false, false},   {0xE9, true, true, false, true},   // é
        {0xC9, true, true, true, false},     {0xDF, true, true, false, true},   // ß has no capital
        {0xFF, true, true, false, true},     {0x9F, true, true, true, false},   // ÿ and Ÿ
        {0x8A, true, true, true, false},     {0x9A, true, true, false, true},   // Š š
        {0xAA, true, true, false, false},    {0xBA, true, true, false, false},  // ª º
        {0xD7, false, false, false, false},  {0xF7, false, false, false, false},  // × ÷
        {0xB2, false, false, false, false},  {0x80, false, false, false, false},  // ² €
        {0x00, false, false, false, false},  {0xB5, true, true, false, true},   // µ
    };
    for (const Case& c : cases) {
        const CHAR ch = static_cast<CHAR>(c.c);
        EXPECT_EQ(bool(IsCharAlpha(ch)), c.alpha) << "byte " << int(c.c);
        EXPECT_EQ(bool(IsCharAlphaNumeric(ch)), c.alnum) << "byte " << int(c.c);
        EXPECT_EQ(bool(IsCharUpper(ch)), c.upper) << "byte " << int(c.c);
        EXPECT_EQ(bool(IsCharLower(ch)), c.lower) << "byte " << int(c.c);
    }
}

TEST(KernelCharClasses, EveryLetterIsUpperLowerOrCaseless) {
    for (int b = 0; b < 256; ++b) {
        const CHAR ch = static_cast<CHAR>(b);
        EXPECT_FALSE(IsCharUpper(ch) && IsCharLower(ch)) << b;
        if (IsCharUpper(ch) || IsCharLower(ch)) {
            EXPECT_TRUE(IsCharAlpha(ch)) << b;
        }
        if (IsCharUpper(ch)) {
            EXPECT_TRUE(IsCharLower(CHAR(reinterpret_cast<uintptr_t>(CharLower(MAKEINTRESOURCE(b))))))
                << "an upper-case letter's partner is lower case: " << b;
        }
    }
}

TEST(KernelVersion, AnswersWindowsFourPointZero) {
    const DWORD v = GetVersion();
    EXPECT_EQ(LOBYTE(LOWORD(v)), 4);
    EXPECT_EQ(HIBYTE(LOWORD(v)), 0);
    EXPECT_EQ(v & 0x80000000u, 0u);
}

} // namespace
