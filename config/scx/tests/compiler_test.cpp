// The compiler's errors, each with its position, and what it accepts.
#include "scx_fixture.h"

namespace {

std::string errorOf(const std::string& source)
{
    scx::ScriptImage image;
    scx::CompileError error;
    if (scx::compileScript(source, image, error)) return "compiled";
    return std::to_string(error.line) + ":" + std::to_string(error.column) + ": " + error.message;
}

} // namespace

TEST(Compiler, EveryErrorWithItsPosition)
{
    const std::string deep = "var int32 x\nx = " + std::string(250, '(') + "1" + std::string(250, ')');
    struct Case {
        std::string source;
        const char* error;
    };
    const Case cases[] = {
        {"x = 1", "1:1: unknown name 'x'"},
        {"var int32 x\nvar text x", "2:10: 'x' is declared twice"},
        {"request r\nrequest r", "2:9: 'r' is declared twice"},
        {"var int32 x = \"a\"", "1:15: expected a value of type int32"},
        {"var int16 x = 40000", "1:15: number out of the range of int16"},
        {"var int32 x = 99999999999", "1:15: number too large"},
        {"var int32 x\nx = 2147483648", "2:5: number too large"},
        {"var text t = \"abc", "1:14: text not closed on its line"},
        {"var text t = \"a\\q\"", "1:14: unknown escape in a text (only \\\" and \\\\)"},
        {"message \"a\" $", "1:13: unexpected character"},
        {"var int32 x\nx = 12ab", "2:5: a letter right after a number"},
        {"#Foo()", "1:1: unknown host function '#Foo'"},
        {"host int32 #F(int32)\n#F()", "2:1: '#F' takes 1 argument(s), not 0"},
        {"host int32 #F(int32)\n#F(\"a\")", "2:4: expected a value of type int32, found text"},
        {"host request #R()", "1:6: expected a return type: none, bool, text, double, int32 or int16"},
        {"host int32 Foo()", "1:12: expected a host function's name (#...)"},
        {"host int32 #F()\nhost int32 #F()", "2:12: '#F' is declared twice"},
        {"host int32 #A234567890123456789012345678901234567890()", "1:12: host function name longer than 39 characters"},
        {"host int32 #F(int32,int32,int32,int32,int32,int32,int32,int32,int32,int32,int32,int32,int32,int32,int32,int32,int32)",
         "1:111: more than 16 parameters"},
        {"goto nowhere", "1:6: label 'nowhere' is not defined"},
        {"a:\na:", "2:1: label 'a' defined twice"},
        {"else", "1:1: 'else' without 'if'"},
        {"if true\nelse\nelse\nend", "3:1: 'else' without 'if'"},
        {"end", "1:1: 'end' without a block"},
        {"if true\nmessage \"a\"", "1:1: 'if' not closed with 'end'"},
        {"while false", "1:1: 'while' not closed with 'end'"},
        {"if 1\nend", "1:4: expected a value of type bool, found int32"},
        {"var int32 if", "1:11: 'if' is a word of the language"},
        {"var int32 getprop", "1:11: 'getprop' is a word of the language"},
        {"const int32 C = 1\nC = 2", "2:1: 'C' is a constant"},
        {"const request C = 1", "1:7: expected a type"},
        {"var request r = 1", "1:17: a request variable starts with no request"},
        {"var int32 x\nx = 1 + \"a\"", "2:7: cannot add text to int32"},
        {"var text t\nt = \"a\" - \"b\"", "2:9: cannot subtract text from text"},
        {"var double d\nd = 5 % 2.0", "2:7: '%' takes integers"},
        {"var bool b\nb = 1 < 2 < 3", "2:11: comparisons do not chain"},
        {"var bool b\nb = true < false", "2:10: a bool is compared with == or != only"},
        {"var bool b\nb = 1 == \"1\"", "2:7: cannot compare int32 with text"},
        {"var int32 x\nx = int32(req)", "2:11: cannot convert request to int32"},
        {"var int32 x\nx = -\"a\"", "2:5: cannot negate text"},
        {"setprop(req, \"A\")", "1:1: 'setprop' takes 3 argument(s), not 2"},
        {"var int32 x\nx = 1 2", "2:7: expected the end of the line"},
        {"var int32 x\nx = (1", "2:7: expected ')'"},
        {"var int32 x\nx = ", "2:5: expected a value"},
        {"message 1", "1:9: expected a value of type text, found int32"},
        {"req = 1", "1:7: expected a value of type request, found int32"},
        {"direction = 1", "1:1: 'direction' cannot be assigned"},
        {"true = 1", "1:1: 'true' cannot be assigned"},
        {"+", "1:1: expected a statement"},
        {deep, "2:205: expression nested too deeply"},
    };
    for (const Case& c : cases) EXPECT_EQ(errorOf(c.source), c.error) << c.source.substr(0, 80);
}

TEST(Compiler, AcceptsTheLanguage)
{
    const char* const sources[] = {
        "",
        "// only a comment\n\n",
        "var int32 x = -2147483648\nx = x - 1",
        "var int16 s = -32768\ns = s + 1\nvar double d = 1\nd = s * 2 + d / 3",
        "var text t = \"a \\\"b\\\" \\\\\"\nt = t + text(1) + text(2.5) + text(true)",
        "local int32 i\nwhile i < 3\ni = i + 1\nend",
        "start: message \"x\"\nif direction == 0\ngoto start\nelse\ngosub sub\nend\nfinish\nsub:\nreturn",
        "request r\nr = newrequest()\nreq = copyrequest(r)\nsetmodel(req, \"ASI\", \"\", 15, 3)",
        "var bool b\nb = not true and false or 1.5 >= 2",
        "var int32 x\nx = int32(\"12\") + int32(2.9) + int16(70000)",
    };
    for (const char* source : sources) EXPECT_EQ(errorOf(source), "compiled") << source;
}
