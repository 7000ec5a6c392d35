// The resource compiler from script text to the strings it defines, and its refusals:
// every fault names the file and line, and nothing crashes on a bad script.
#include "image_writer.h"
#include "preprocessor.h"
#include "script_parser.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Files = std::map<std::string, std::string>;

struct Compiled {
    rc::ResourceScript script;
    std::vector<std::string> filesRead;
    std::string error;  // "file:line: error: ..." when the script was refused
};

Compiled compileScript(const std::string& script, Files files = {}) {
    files["main.rc"] = script;
    rc::Preprocessor preprocessor(
        [&](const std::string& path) -> std::optional<std::string> {
            auto found = files.find(path);
            if (found == files.end()) return std::nullopt;
            return found->second;
        },
        {"inc"});
    Compiled result;
    try {
        result.script = rc::parseScript(preprocessor.run("main.rc"), "main.rc");
        result.filesRead = preprocessor.filesRead();
    } catch (const rc::ScriptError& error) {
        result.error = error.describe();
    }
    return result;
}

std::map<unsigned, std::string> stringsOf(const Compiled& compiled) {
    std::map<unsigned, std::string> strings;
    for (const rc::StringResource& s : compiled.script.strings) strings[s.id] = s.text;
    return strings;
}

} // namespace

TEST(ScriptCompiler, ReadsIdsAndTextsInEveryAcceptedForm) {
    const Files headers = {
        {"ids.h", "#pragma once\n#ifndef IDS_H\n#define IDS_H\n#define BASE 0x100\n#define NEXT (BASE + 1)\n"
                  "#define TITLE \"Titre\"\nint notForTheScript();\n#endif\n"},
        {"inc/shared.h", "#define SHARED 010 /* octal, as in C */\n#define LONG_ONE \\\n   12L\n"},
    };
    struct Case { const char* script; std::map<unsigned, std::string> strings; };
    const Case cases[] = {
        {"STRINGTABLE BEGIN 1 \"un\" END", {{1, "un"}}},
        {"stringtable { 2, \"deux\" }", {{2, "deux"}}},
        {"LANGUAGE 12, 1\nSTRINGTABLE DISCARDABLE MOVEABLE LANGUAGE 9,1 VERSION 2 CHARACTERISTICS 3\nBEGIN\n 3 \"a\"\nEND",
         {{3, "a"}}},
        {"#include \"ids.h\"\nSTRINGTABLE BEGIN\n BASE \"b\"\n NEXT TITLE \" \" L\"suite\"\n BASE|0x20 \"c\"\nEND",
         {{0x100, "b"}, {0x101, "Titre suite"}, {0x120, "c"}}},
        {"#include <shared.h>\nSTRINGTABLE BEGIN SHARED \"huit\" LONG_ONE \"douze\" (SHARED + 2) - 1 \"neuf\" END",
         {{8, "huit"}, {12, "douze"}, {9, "neuf"}}},
        {"#define X\n#ifdef X\nSTRINGTABLE BEGIN 1 \"oui\" END\n#else\nSTRINGTABLE BEGIN 1 \"non\" END\n#endif",
         {{1, "oui"}}},
        {"#ifndef X\n#ifdef Y\n#error inner\n#else\n#endif\n#endif\nSTRINGTABLE BEGIN 0 \"z\" 65535 \"max\" END",
         {{0, "z"}, {65535, "max"}}},
        {"/* a comment\n over \"two\" lines */ STRINGTABLE // and one more\nBEGIN 1 \"// not a comment\" END",
         {{1, "// not a comment"}}},
        {"STRINGTABLE BEGIN 1 \"\"\"q\"\"\" 2 \"\\\"\\\\\\n\\r\\t\\'\" 3 \"\\101\\x41\\0\\3779\" 4 \"\" END",
         {{1, "\"q\""}, {2, "\"\\\n\r\t'"}, {3, std::string("AA\0\xFF" "9", 5)}, {4, ""}}},
        {"STRINGTABLE BEGIN 1 \"€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ é ÿ\" END",
         {{1, "\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F \xE9 \xFF"}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        Compiled compiled = compileScript(c.script, headers);
        EXPECT_EQ(compiled.error, "") << c.script;
        EXPECT_EQ(stringsOf(compiled), c.strings) << c.script;
    }
}

TEST(ScriptCompiler, RefusesFaultsWithTheirFileAndLine) {
    const Files headers = {
        {"loop.h", "#include \"loop.h\"\n"},
        {"bad.h", "#define OK 1\n#define BAD(x) x\n"},
    };
    struct Case { const char* script; const char* error; };
    const Case cases[] = {
        {"STRINGTABLE\nBEGIN\nEND\nIDD_X FONT \"a.fnt\"", "main.rc:4: error: resource kind FONT is not supported yet"},
        {"\n\nFOO BAR", "main.rc:3: error: BEGIN or '{' expected after a data resource"},
        {"STRINGTABLE BEGIN\n1 \"Б\"\nEND", "main.rc:2: error: character U+0411 has no place in Windows-1252"},
        {"STRINGTABLE BEGIN\n1 \"\xC2\x81\"\nEND", "main.rc:2: error: character U+0081 has no place in Windows-1252"},
        {"STRINGTABLE BEGIN\n1 \"\xC3(\"\nEND", "main.rc:2: error: the text is not valid UTF-8"},
        {"STRINGTABLE BEGIN\n1 \"\xED\xA0\x80\"\nEND", "main.rc:2: error: the text is not valid UTF-8"},
        {"STRINGTABLE BEGIN\n1 \"open\nEND", "main.rc:2: error: string is not closed on its line"},
        {"\nSTRINGTABLE BEGIN\n1 \"a\"\n", "main.rc:2: error: STRINGTABLE is not closed by END or '}'"},
        {"STRINGTABLE BEGIN\nIDS_NOWHERE \"a\"\nEND", "main.rc:2: error: 'IDS_NOWHERE' is not defined"},
        {"STRINGTABLE BEGIN\n5 \"a\"\n4+1 \"b\"\nEND", "main.rc:3: error: string id 5 is already defined at main.rc:2"},
        {"STRINGTABLE BEGIN\n65536 \"a\"\nEND", "main.rc:2: error: string id 65536 is outside 0 to 65535"},
        {"STRINGTABLE BEGIN\n-1 \"a\"\nEND", "main.rc:2: error: string id -1 is outside 0 to 65535"},
        {"STRINGTABLE BEGIN\n1\nEND", "main.rc:3: error: string id 1 needs a quoted text"},
        {"STRINGTABLE\n1 \"a\"", "main.rc:2: error: BEGIN or '{' expected after STRINGTABLE"},
        {"STRINGTABLE BEGIN\n1 \"\\q\"\nEND", "main.rc:2: error: unknown escape sequence \\q"},
        {"STRINGTABLE BEGIN\n1 \"\\400\"\nEND", "main.rc:2: error: octal escape \\400 is past 0377"},
        {"STRINGTABLE BEGIN\n1 \"\\x\"\nEND", "main.rc:2: error: \\x needs hex digits"},
        {"STRINGTABLE BEGIN\n0x \"a\"\nEND", "main.rc:2: error: bad number '0x'"},
        {"STRINGTABLE BEGIN\n12ab \"a\"\nEND", "main.rc:2: error: bad number '12ab'"},
        {"STRINGTABLE BEGIN\n0x100000000 \"a\"\nEND", "main.rc:2: error: number '0x100000000' does not fit in 32 bits"},
        {"STRINGTABLE BEGIN\n1; \"a\"\nEND", "main.rc:2: error: unexpected character ';'"},
        {"STRINGTABLE BEGIN\n1 \"a\" \xC3\xA9\nEND", "main.rc:2: error: unexpected byte 0xC3 outside a string"},
        {"\n#include \"missing.h\"", "main.rc:2: error: cannot find include file 'missing.h'"},
        {"#include \"loop.h\"", "loop.h:1: error: #include nested too deep"},
        {"#include \"bad.h\"", "bad.h:2: error: #define BAD(...) : macros with parameters are not supported"},
        {"\n/* never closed\n", "main.rc:2: error: comment is never closed"},
        {"#if 1\n#endif", "main.rc:1: error: #if is not supported; use #ifdef or #ifndef"},
        {"#ifdef X\n", "main.rc:1: error: #if block is not closed by #endif in its file"},
        {"#endif", "main.rc:1: error: #endif without #ifdef"},
        {"#ifdef X\n#else\n#else\n#endif", "main.rc:3: error: second #else"},
        {"#frobnicate", "main.rc:1: error: unknown directive #frobnicate"},
        {"#error stop here", "main.rc:1: error: #error stop here"},
        {"#define A B\n#define B A\nSTRINGTABLE BEGIN A \"x\" END", "main.rc:3: error: 'A' is not defined"},
        {"STRINGTABLE BEGIN (1 \"x\" END", "main.rc:1: error: ')' expected"},
    };
    const std::string deepBrackets = "STRINGTABLE BEGIN " + std::string(100000, '(') + "1 \"x\" END";
    EXPECT_EQ(compileScript(deepBrackets).error.rfind("main.rc:1: error: expression nested too deep", 0), 0u);
    std::string chain;
    for (int i = 0; i < 1000; ++i) chain += "#define N" + std::to_string(i) + " N" + std::to_string(i + 1) + "\n";
    EXPECT_EQ(compileScript(chain + "STRINGTABLE BEGIN N0 \"x\" END").error.rfind("main.rc:1001: error: #define names nested too deep", 0), 0u);

    for (const Case& c : cases) {
        Compiled compiled = compileScript(c.script, headers);
        EXPECT_EQ(compiled.error.rfind(c.error, 0), 0u) << "script: " << c.script << "\ngot: " << compiled.error;
    }
}

TEST(ScriptCompiler, ListsEveryFileItReadForTheBuild) {
    Compiled compiled = compileScript("#include \"a.h\"\n", {{"a.h", "#include <b.h>\n"}, {"inc/b.h", "#define B 1\n"}});
    ASSERT_EQ(compiled.error, "");
    EXPECT_EQ(compiled.filesRead, (std::vector<std::string>{"main.rc", "a.h", "inc/b.h"}));
    EXPECT_EQ(rc::dependencyFile("out dir/x.cpp", compiled.filesRead),
              "out\\ dir/x.cpp: \\\n  main.rc \\\n  a.h \\\n  inc/b.h\n");
}
