// Each resource kind compiled from a script, compared byte for byte with its layout
// written out field by field from the documented Windows structures.
#include "preprocessor.h"
#include "script_parser.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Files = std::map<std::string, std::string>;
using Bytes = std::vector<uint8_t>;

// Expected layouts, one documented field at a time.
struct Layout {
    Bytes b;
    Layout& u8(unsigned v) { b.push_back(uint8_t(v)); return *this; }
    Layout& u16(unsigned v) { return u8(v & 0xFF).u8(v >> 8 & 0xFF); }
    Layout& u32(uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
    Layout& wide(const std::u16string& text) {  // UTF-16 with its NUL
        for (char16_t c : text) u16(c);
        return u16(0);
    }
    Layout& ordinal(unsigned v) { return u16(0xFFFF).u16(v); }
    Layout& align() { while (b.size() % 4) u8(0); return *this; }
    Layout& raw(const std::string& s) { b.insert(b.end(), s.begin(), s.end()); return *this; }
};

struct Result {
    rc::ResourceScript script;
    std::string error;
};

Result compile(const std::string& text, Files files = {}) {
    files["dir/main.rc"] = text;
    auto reader = [&](const std::string& path) -> std::optional<std::string> {
        auto found = files.find(path);
        if (found == files.end()) return std::nullopt;
        return found->second;
    };
    Result result;
    try {
        rc::Preprocessor preprocessor(reader, {});
        result.script = rc::parseScript(preprocessor.run("dir/main.rc"), "dir/main.rc", reader);
    } catch (const rc::ScriptError& error) {
        result.error = error.describe();
    }
    return result;
}

Bytes bytesOf(const Result& result, uint16_t type, const rc::ResourceKey& name) {
    for (const rc::BinaryResource& r : result.script.resources)
        if (!r.type.isName() && r.type.number == type && r.name == name) return r.bytes;
    ADD_FAILURE() << "no resource " << name.describe() << " of type " << type << " " << result.error;
    return {};
}

rc::ResourceKey id(uint16_t number) { return {number, {}}; }
rc::ResourceKey named(const char* name) { return {0, name}; }

} // namespace

TEST(ResourceLayout, DialogIsDlgTemplateWithAlignedItems) {
    Result r = compile("1 DIALOG 0, 0, 1, 1\nSTYLE DS_MODALFRAME\nBEGIN\nEND\n");
    EXPECT_EQ(r.error, "dir/main.rc:2: error: 'DS_MODALFRAME' is not defined") << "style names come from the script's headers";
    r = compile(
        "#define DS_MODALFRAME 0x80\n#define WS_POPUP 0x80000000L\n#define ES_AUTOHSCROLL 0x80\n"
        "#define WS_BORDER 0x00800000L\n#define WS_GROUP 0x00020000L\n#define IDC_NAME 100\n"
        "IDD_ABOUT DIALOG DISCARDABLE 10, 20, 200, 100\n"
        "STYLE DS_MODALFRAME | WS_POPUP\n"
        "CAPTION \"\xC3\x80 propos\"\nFONT 8, \"MS Sans Serif\"\nMENU IDR_MAIN\nCLASS \"MyDlg\"\n"
        "BEGIN\n"
        "  LTEXT \"&Nom:\", -1, 5, 6, 30, 8\n"
        "  EDITTEXT IDC_NAME, 40, 5, 100, 12, ES_AUTOHSCROLL | NOT WS_BORDER\n"
        "  DEFPUSHBUTTON \"OK\", 1, 150, 80, 40, 14, WS_GROUP, 0x200\n"
        "  CONTROL \"\", 101, \"msctls_progress32\", 0x1, -5, -32768, 32767, 10\n"
        "  CONTROL 7, 102, STATIC, 3, 0, 0, 0, 0\n"
        "  ICON IDI_APP, 103, 1, 2\n"
        "END\n");
    ASSERT_EQ(r.error, "");
    Layout e;
    e.u32(0x80000080 | 0x00C00000 | 0x40).u32(0).u16(6).u16(10).u16(20).u16(200).u16(100);
    e.wide(u"IDR_MAIN").wide(u"MyDlg").wide(u"\u00C0 propos").u16(8).wide(u"MS Sans Serif");
    e.align().u32(0x50020000).u32(0).u16(5).u16(6).u16(30).u16(8).u16(0xFFFF).ordinal(0x82).wide(u"&Nom:").u16(0);
    e.align().u32(0x50010080).u32(0).u16(40).u16(5).u16(100).u16(12).u16(100).ordinal(0x81).wide(u"").u16(0);
    e.align().u32(0x50030001).u32(0x200).u16(150).u16(80).u16(40).u16(14).u16(1).ordinal(0x80).wide(u"OK").u16(0);
    e.align().u32(0x50000001).u32(0).u16(0xFFFB).u16(0x8000).u16(0x7FFF).u16(10).u16(101)
        .wide(u"msctls_progress32").wide(u"").u16(0);
    e.align().u32(0x50000003).u32(0).u16(0).u16(0).u16(0).u16(0).u16(102).ordinal(0x82).ordinal(7).u16(0);
    e.align().u32(0x50000003).u32(0).u16(1).u16(2).u16(0).u16(0).u16(103).ordinal(0x82).wide(u"IDI_APP").u16(0);
    EXPECT_EQ(bytesOf(r, 5, named("IDD_ABOUT")), e.b);
}

TEST(ResourceLayout, DialogExIsDlgTemplateExWithFontDetails) {
    Result r = compile(
        "7 DIALOGEX 0, 0, 80, 40, 55\nSTYLE 0x80C80048\nEXSTYLE 0x8\nCAPTION \"T\"\n"
        "FONT 9, \"Arial\", 700, 1, 0\n"
        "BEGIN\n  PUSHBUTTON \"Go\", 70000, 1, 2, 3, 4, 0, 0x4, 99\n  SCROLLBAR 5, 0, 0, 10, 10\nEND\n"
        "8 DIALOGEX 0, 0, 10, 10\nBEGIN\nEND\n");
    ASSERT_EQ(r.error, "");
    Layout e;
    e.u16(1).u16(0xFFFF).u32(55).u32(0x8).u32(0x80C80048).u16(2).u16(0).u16(0).u16(80).u16(40);
    e.u16(0).u16(0).wide(u"T").u16(9).u16(700).u8(1).u8(0).wide(u"Arial");
    e.align().u32(99).u32(0x4).u32(0x50010000).u16(1).u16(2).u16(3).u16(4).u32(70000).ordinal(0x80).wide(u"Go").u16(0);
    e.align().u32(0).u32(0).u32(0x50000000).u16(0).u16(0).u16(10).u16(10).u32(5).ordinal(0x84).wide(u"").u16(0);
    EXPECT_EQ(bytesOf(r, 5, id(7)), e.b);
    Layout bare;  // no FONT: WS_POPUP | WS_BORDER | WS_SYSMENU, no font fields
    bare.u16(1).u16(0xFFFF).u32(0).u32(0).u32(0x80880000).u16(0).u16(0).u16(0).u16(10).u16(10).u16(0).u16(0).u16(0);
    EXPECT_EQ(bytesOf(r, 5, id(8)), bare.b);
}

TEST(ResourceLayout, MenusAreMenuItemTemplatesWithEndFlags) {
    Result r = compile(
        "IDR_MAIN MENU\nBEGIN\n"
        "  POPUP \"&Fichier\"\n  BEGIN\n"
        "    MENUITEM \"&Ouvrir\\tCtrl+O\", 100, CHECKED, GRAYED\n    MENUITEM SEPARATOR\n"
        "    POPUP \"R\xC3\xA9\" { MENUITEM \"x\", 101, INACTIVE }\n"
        "  END\n  MENUITEM \"&Aide\", 200, HELP, MENUBARBREAK\nEND\n"
        "2 MENUEX\nBEGIN\n  POPUP \"P\", 10, 0, 0, 77\n  BEGIN\n    MENUITEM \"ab\", 300, 0, 8\n"
        "    MENUITEM SEPARATOR\n  END\n  MENUITEM \"Z\", 400\nEND\n");
    ASSERT_EQ(r.error, "");
    Layout e;
    e.u16(0).u16(0);
    e.u16(0x10).wide(u"&Fichier");
    e.u16(0x09).u16(100).wide(u"&Ouvrir\tCtrl+O");
    e.u16(0).u16(0).wide(u"");
    e.u16(0x90).wide(u"R\u00E9");
    e.u16(0x82).u16(101).wide(u"x");
    e.u16(0x80 | 0x4000 | 0x20).u16(200).wide(u"&Aide");
    EXPECT_EQ(bytesOf(r, 4, named("IDR_MAIN")), e.b);

    Layout x;
    x.u16(1).u16(4).u32(0);
    x.u32(0).u32(0).u32(10).u16(0x01).wide(u"P").align().u32(77);
    x.align().u32(0).u32(8).u32(300).u16(0).wide(u"ab");
    x.align().u32(0x800).u32(0).u32(0).u16(0x80).wide(u"");
    x.align().u32(0).u32(0).u32(400).u16(0x80).wide(u"Z");
    EXPECT_EQ(bytesOf(r, 4, id(2)), x.b);
}

TEST(ResourceLayout, AcceleratorsAreEightByteEntriesLastFlagged) {
    Result r = compile(
        "IDR_KEYS ACCELERATORS\nBEGIN\n"
        "  \"^C\", 1\n  \"a\", 2, VIRTKEY, CONTROL, SHIFT\n  \"k\", 3, ALT\n  0x70, 4, VIRTKEY, NOINVERT\nEND\n");
    ASSERT_EQ(r.error, "");
    Layout e;
    e.u16(0).u16(3).u16(1).u16(0);
    e.u16(0x0D).u16('A').u16(2).u16(0);
    e.u16(0x10).u16('k').u16(3).u16(0);
    e.u16(0x83).u16(0x70).u16(4).u16(0);
    EXPECT_EQ(bytesOf(r, 9, named("IDR_KEYS")), e.b);
}

namespace {

// A 2 x 2 image of `bitCount` bits as an icon or cursor stores it: BITMAPINFOHEADER of
// double height, colours, XOR rows, AND rows.
std::string iconImage(int bitCount, uint8_t fill) {
    Layout l;
    l.u32(40).u32(2).u32(4).u16(1).u16(bitCount).u32(0).u32(0).u32(0).u32(0).u32(0).u32(0);
    if (bitCount == 1) l.u32(0).u32(0xFFFFFF);
    for (int row = 0; row < 2; ++row) l.u8(fill).u8(bitCount == 1 ? 0 : fill).u8(0).u8(0);
    for (int row = 0; row < 2; ++row) l.u32(0);
    return std::string(l.b.begin(), l.b.end());
}

std::string iconFile(bool cursor, const std::vector<std::string>& images) {
    Layout l;
    l.u16(0).u16(cursor ? 2 : 1).u16(uint16_t(images.size()));
    uint32_t offset = 6 + 16 * uint32_t(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        l.u8(2).u8(2).u8(0).u8(0).u16(cursor ? 1 : 0).u16(cursor ? 1 : 0).u32(uint32_t(images[i].size())).u32(offset);
        offset += uint32_t(images[i].size());
    }
    for (const std::string& image : images) l.raw(image);
    return std::string(l.b.begin(), l.b.end());
}

} // namespace

TEST(ResourceLayout, IconsAndCursorsBecomeImagesAndGroupDirectories) {
    const std::string mono = iconImage(1, 0x80), colour = iconImage(8, 0x05);
    Result r = compile("IDI_APP ICON \"app.ico\"\n5 ICON DISCARDABLE \"sub/two.ico\"\nIDC_HAND CURSOR \"hand.cur\"\n",
                       {{"dir/app.ico", iconFile(false, {mono})},
                        {"dir/sub/two.ico", iconFile(false, {mono, colour})},
                        {"dir/hand.cur", iconFile(true, {mono})}});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(bytesOf(r, 3, id(1)), Bytes(mono.begin(), mono.end()));
    EXPECT_EQ(bytesOf(r, 3, id(3)), Bytes(colour.begin(), colour.end()));
    Layout group;
    group.u16(0).u16(1).u16(1).u8(2).u8(2).u8(0).u8(0).u16(1).u16(1).u32(uint32_t(mono.size())).u16(1);
    EXPECT_EQ(bytesOf(r, 14, named("IDI_APP")), group.b);
    Layout two;
    two.u16(0).u16(1).u16(2);
    two.u8(2).u8(2).u8(0).u8(0).u16(1).u16(1).u32(uint32_t(mono.size())).u16(2);
    two.u8(2).u8(2).u8(0).u8(0).u16(1).u16(8).u32(uint32_t(colour.size())).u16(3);
    EXPECT_EQ(bytesOf(r, 14, id(5)), two.b);

    Layout cursorImage;
    cursorImage.u16(1).u16(1).raw(mono);
    EXPECT_EQ(bytesOf(r, 1, id(1)), cursorImage.b);
    Layout cursorGroup;
    cursorGroup.u16(0).u16(2).u16(1).u16(2).u16(2).u16(1).u16(1).u32(uint32_t(mono.size() + 4)).u16(1);
    EXPECT_EQ(bytesOf(r, 12, named("IDC_HAND")), cursorGroup.b);
    EXPECT_EQ(r.script.filesUsed, (std::vector<std::string>{"dir/app.ico", "dir/sub/two.ico", "dir/hand.cur"}));
}

TEST(ResourceLayout, BitmapIsTheFileWithoutItsFileHeader) {
    Layout info;
    info.u32(40).u32(1).u32(1).u16(1).u16(24).u32(0).u32(4).u32(0).u32(0).u32(0).u32(0).u8(1).u8(2).u8(3).u8(0);
    Layout file;
    file.u8('B').u8('M').u32(14 + uint32_t(info.b.size())).u16(0).u16(0).u32(54).raw(std::string(info.b.begin(), info.b.end()));
    Result r = compile("IDB_LOGO BITMAP \"logo.bmp\"\n", {{"dir/logo.bmp", std::string(file.b.begin(), file.b.end())}});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(bytesOf(r, 2, named("IDB_LOGO")), info.b);
}

TEST(ResourceLayout, VersionInfoIsTheVsVersionInfoTree) {
    Result r = compile(
        "1 VERSIONINFO\n FILEVERSION 1,2,3,4\n PRODUCTVERSION 5,6\n FILEFLAGSMASK 0x3fL\n FILEFLAGS 0x1L\n"
        " FILEOS 0x40004L\n FILETYPE 0x2L\n FILESUBTYPE 0x0L\n"
        "BEGIN\n  BLOCK \"StringFileInfo\"\n  BEGIN\n    BLOCK \"040C04E4\"\n    BEGIN\n"
        "      VALUE \"FileVersion\", \"1.2\"\n      VALUE \"Comments\", \"\xC3\xA9t\xC3\xA9\"\n"
        "    END\n  END\n  BLOCK \"VarFileInfo\"\n  BEGIN\n    VALUE \"Translation\", 0x40C, 1252\n  END\nEND\n");
    ASSERT_EQ(r.error, "");
    Layout e;
    e.u16(0).u16(52).u16(0).wide(u"VS_VERSION_INFO").align();                    // 0: root, length patched below
    e.u32(0xFEEF04BD).u32(0x00010000).u32(0x00010002).u32(0x00030004).u32(0x00050006).u32(0);
    e.u32(0x3F).u32(1).u32(0x40004).u32(2).u32(0).u32(0).u32(0);                   // 40..92
    size_t sfi = e.b.size();
    e.u16(0).u16(0).u16(1).wide(u"StringFileInfo").align();
    size_t table = e.b.size();
    e.u16(0).u16(0).u16(1).wide(u"040C04E4").align();
    size_t fileVersion = e.b.size();
    e.u16(0).u16(4).u16(1).wide(u"FileVersion").align().wide(u"1.2");
    size_t fileVersionEnd = e.b.size();
    e.align();
    size_t comments = e.b.size();
    e.u16(0).u16(4).u16(1).wide(u"Comments").align().wide(u"\u00E9t\u00E9");
    size_t stringsEnd = e.b.size();
    e.align();
    size_t vfi = e.b.size();
    e.u16(0).u16(0).u16(1).wide(u"VarFileInfo").align();
    size_t var = e.b.size();
    e.u16(0).u16(4).u16(0).wide(u"Translation").align().u16(0x40C).u16(1252);
    size_t end = e.b.size();
    auto length = [&](size_t at, size_t to) { e.b[at] = uint8_t(to - at); e.b[at + 1] = uint8_t((to - at) >> 8); };
    length(0, end);
    length(sfi, stringsEnd);
    length(table, stringsEnd);
    length(fileVersion, fileVersionEnd);
    length(comments, stringsEnd);
    length(vfi, end);
    length(var, end);
    EXPECT_EQ(bytesOf(r, 16, id(1)), e.b);
}

TEST(ResourceLayout, DataResourcesByNumberAndName) {
    Result r = compile(
        "1 RCDATA\nBEGIN\n  \"ab\", L\"c\", 0x1234, 0x56789ABCL, -1\nEND\n"
        "TABLE MYTYPE \"table.bin\"\n"
        "\"Quoted\" 300 { 1 }\n",
        {{"dir/table.bin", std::string("\0\1\2", 3)}});
    ASSERT_EQ(r.error, "");
    Layout e;
    e.raw("ab").u16('c').u16(0x1234).u32(0x56789ABC).u16(0xFFFF);
    EXPECT_EQ(bytesOf(r, 10, id(1)), e.b);
    ASSERT_EQ(r.script.resources.size(), 3u);
    EXPECT_EQ(r.script.resources[1].type, named("MYTYPE"));
    EXPECT_EQ(r.script.resources[1].name, named("TABLE"));
    EXPECT_EQ(r.script.resources[1].bytes, Bytes({0, 1, 2}));
    EXPECT_EQ(bytesOf(r, 300, named("QUOTED")), Bytes({1, 0}));
}

TEST(ResourceLayout, ToolbarIsVersionSizesCountAndCommands) {
    Result r = compile(
        "#define IDR_TOOLS 122\n#define ID_FIND 1042\n"
        "IDR_TOOLS TOOLBAR DISCARDABLE 25, 25\n"
        "BEGIN\n  BUTTON ID_FIND\n  SEPARATOR\n  BUTTON 1010\n  SEPARATOR\n  SEPARATOR\n  BUTTON 32777\nEND\n"
        "EMPTY TOOLBAR 18, 18 { }\n");
    ASSERT_EQ(r.error, "");
    Layout e;
    e.u16(1).u16(25).u16(25).u16(6).u16(1042).u16(0).u16(1010).u16(0).u16(0).u16(32777);
    EXPECT_EQ(bytesOf(r, 241, id(122)), e.b);
    EXPECT_EQ(bytesOf(r, 241, named("EMPTY")), Layout().u16(1).u16(18).u16(18).u16(0).b) << "a toolbar without buttons";
    struct Case { const char* script; const char* error; };
    const Case cases[] = {
        {"1 TOOLBAR 16, 15\nBEGIN\n  MENUITEM 3\nEND", "dir/main.rc:3: error: unexpected 'MENUITEM': BUTTON, SEPARATOR or END"},
        {"1 TOOLBAR 16, 15\nBEGIN\n  BUTTON 3\n", "dir/main.rc:2: error: TOOLBAR is not closed by END or '}'"},
        {"1 TOOLBAR 0, 15 { }", "dir/main.rc:1: error: toolbar image width 0 is outside 1 to 65535"},
        {"1 TOOLBAR 16, 70000 { }", "dir/main.rc:1: error: toolbar image height 70000 is outside 1 to 65535"},
        {"1 TOOLBAR 16, 15 { BUTTON 65536 }", "dir/main.rc:1: error: toolbar button id 65536 is outside"},
        {"1 TOOLBAR 16, 15 { }\n1 TOOLBAR 16, 15 { }", "dir/main.rc:2: error: resource 1 of type 241 is already defined"},
    };
    for (const Case& c : cases) {
        Result failed = compile(c.script);
        EXPECT_EQ(failed.error.rfind(c.error, 0), 0u) << c.script << "\ngot: " << failed.error;
    }
}

TEST(ResourceLayout, RefusesDamagedFilesAndStatements) {
    const std::string mono = iconImage(1, 0);
    std::string cutShort = iconFile(false, {mono});
    cutShort.resize(cutShort.size() - 1);
    std::string noImages = iconFile(false, {});
    std::string hugeCount = iconFile(false, {mono});
    hugeCount[4] = '\xFF';
    std::string wrongKind = iconFile(true, {mono});
    const Files files = {{"dir/cut.ico", cutShort}, {"dir/none.ico", noImages}, {"dir/huge.ico", hugeCount},
                         {"dir/cursor.cur", wrongKind}, {"dir/text.bmp", "BMnot really"}};
    struct Case { const char* script; const char* error; };
    const Case cases[] = {
        {"\n1 ICON \"cut.ico\"", "dir/main.rc:2: error: image 1 of the icon file lies outside the file"},
        {"1 ICON \"none.ico\"", "dir/main.rc:1: error: the icon file holds no image"},
        {"1 ICON \"huge.ico\"", "dir/main.rc:1: error: the icon file's directory is cut short"},
        {"1 ICON \"cursor.cur\"", "dir/main.rc:1: error: the file is not an icon file"},
        {"1 ICON \"missing.ico\"", "dir/main.rc:1: error: cannot read 'missing.ico' beside the script"},
        {"1 BITMAP \"text.bmp\"", "dir/main.rc:1: error: the file is not a bitmap (.bmp) file"},
        {"1 DIALOG 0, 0, 1, 1\nBEGIN\n  BOGUS 1\nEND", "dir/main.rc:3: error: unexpected 'BOGUS': a control statement"},
        {"1 DIALOG 0, 0, 1, 1\nBEGIN\n", "dir/main.rc:1: error: dialog is not closed by END or '}'"},
        {"1 DIALOG 0, 0, 70000, 1\nBEGIN\nEND", "dir/main.rc:1: error: width 70000 is outside -32768 to 32767"},
        {"1 MENU\nBEGIN\n  MENUITEM \"a\"\nEND", "dir/main.rc:4: error: 'END' is not defined"},
        {"1 MENU\nBEGIN\n  FOO\nEND", "dir/main.rc:3: error: unexpected 'FOO': MENUITEM, POPUP or END"},
        {"1 ACCELERATORS\nBEGIN\n  \"ab\", 1\nEND", "dir/main.rc:3: error: an accelerator's key is one character"},
        {"1 ACCELERATORS\nBEGIN\n  \"^C\", 1, VIRTKEY\nEND", "dir/main.rc:3: error: a VIRTKEY accelerator cannot be"},
        {"1 VERSIONINFO\nBEGIN\n  VALUE \"a\", \"b\", 1\nEND", "dir/main.rc:3: error: VALUE \"a\" mixes texts and numbers"},
        {"1 RCDATA { 1 }\n1 RCDATA { 2 }", "dir/main.rc:2: error: resource 1 of type 10 is already defined at dir/main.rc:1"},
        {"1 6 { 1 }", "dir/main.rc:1: error: strings are defined in a STRINGTABLE"},
    };
    for (const Case& c : cases) {
        Result r = compile(c.script, files);
        EXPECT_EQ(r.error.rfind(c.error, 0), 0u) << c.script << "\ngot: " << r.error;
    }
    std::string deepMenu = "1 MENU BEGIN ";
    for (int i = 0; i < 100; ++i) deepMenu += "POPUP \"p\" BEGIN ";
    EXPECT_NE(compile(deepMenu).error.find("menus nested too deep"), std::string::npos);
}
