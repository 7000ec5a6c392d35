// The one command-line splitter of the system: program names and arguments as the
// documented command-line rules give them.
#include <windows.h>

#include <gtest/gtest.h>

namespace {

std::string joined(const std::vector<std::string>& args)
{
    std::string text;
    for (const std::string& arg : args) text += "[" + arg + "]";
    return text;
}

TEST(CommandLineSplit, ArgumentsFollowTheDocumentedRules)
{
    struct Case {
        const char* line;
        const char* expected; // each argument in brackets
    } const cases[] = {
        {"", ""},
        {" \t ", ""},
        {"one two", "[one][two]"},
        {"one\ttwo  ", "[one][two]"},
        {"\"abc\" d e", "[abc][d][e]"},
        {"a\\\\b d\"e f\"g h", "[a\\\\b][de fg][h]"},         // backslashes alone are literal
        {"a\\\\\\\"b c d", "[a\\\"b][c][d]"},                 // 2n+1 before a quote: n and a quote
        {"a\\\\\\\\\"b c\" d e", "[a\\\\b c][d][e]"},         // 2n before a quote: n, the quote counts
        {"a\"b\"\" c d", "[ab\" c d]"},                       // "" inside quotes: a quote, still quoted
        {"\"a\"\"b\" c", "[a\"b][c]"},
        {"\"\" x \"\"", "[][x][]"},                           // empty arguments
        {"a \"\" b", "[a][][b]"},
        {"\"unfinished arg", "[unfinished arg]"},             // the line ends inside quotes
        {"x\"\"y", "[xy]"},                                   // "" outside quotes: an empty quoted part
        {"\\\\server\\share\\f.txt", "[\\\\server\\share\\f.txt]"},
        {"trailing\\", "[trailing\\]"},
        {"end\\\"", "[end\"]"},
        {"caf\xE9 \"\xE0 b\"", "[caf\xE9][\xE0 b]"},
    };
    for (const Case& c : cases) EXPECT_EQ(joined(win32SplitArguments(c.line)), c.expected) << c.line;
}

TEST(CommandLineSplit, TheProgramNameKeepsItsBackslashes)
{
    struct Case {
        const char* line;
        const char* name;
        const char* rest;
    } const cases[] = {
        {"prog a b", "prog", " a b"},
        {"  prog", "prog", ""},
        {"\"C:\\Program Files\\p.exe\" -x", "C:\\Program Files\\p.exe", " -x"},
        {"C:\\tools\\\"my prog\".exe arg", "C:\\tools\\my prog.exe", " arg"},
        {"C:\\dir\\ x", "C:\\dir\\", " x"},
        {"\"unfinished name", "unfinished name", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        std::string_view line = c.line;
        EXPECT_EQ(win32TakeProgramName(line), c.name) << c.line;
        EXPECT_EQ(line, c.rest) << c.line;
    }
}

} // namespace
