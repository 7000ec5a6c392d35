// The loader and the binder: damaged compiled scripts and host tables, each refused with
// its status before anything runs.
#include "scx_fixture.h"

#include <cstring>
#include <functional>

using namespace scxtest;

namespace {

class Loader : public Engine {
protected:
    // A small valid script and its image.
    scx::ScriptImage image()
    {
        scx::ScriptImage i;
        const std::vector<uint8_t> bytes = compiled(std::string(kHostDeclarations) +
                                                    "request r\nvar text t = \"x\"\nvar int32 n = 2\n"
                                                    "if n > 1\nt = t + text(#Count())\nend\nyield\n");
        EXPECT_EQ(scx::readImage(bytes.data(), bytes.size(), i), 0);
        return i;
    }
    short loadImage(const scx::ScriptImage& i) { return load(scx::writeImage(i)); }
};

size_t find(const scx::ScriptImage& i, scx::Op op)
{
    for (size_t k = 0; k < i.code.size(); ++k)
        if (i.code[k].op == op) return k;
    ADD_FAILURE() << "no such instruction";
    return 0;
}

} // namespace

TEST_F(Loader, TheScriptLoadsWhole)
{
    EXPECT_EQ(loadImage(image()), 0);
    EXPECT_STREQ(message, "");
}

TEST_F(Loader, EveryCutOfTheFileIsRefused)
{
    const std::vector<uint8_t> bytes = scx::writeImage(image());
    for (size_t size = 0; size < bytes.size(); ++size) {
        const short status = load(std::vector<uint8_t>(bytes.begin(), bytes.begin() + std::ptrdiff_t(size)));
        EXPECT_EQ(status, size < scx::kHeaderSize ? SCX_NOT_A_SCRIPT : SCX_DAMAGED) << size;
    }
    std::vector<uint8_t> longer = bytes;
    longer.push_back(0);
    EXPECT_EQ(load(longer), SCX_DAMAGED) << "a byte after the code";
}

TEST_F(Loader, DamagedBytesAreRefused)
{
    const std::vector<uint8_t> good = scx::writeImage(image());
    struct Case {
        const char* what;
        size_t offset;
        std::vector<uint8_t> bytes;
        short status;
    };
    const Case cases[] = {
        {"signature", 0, {'S', 'C', 'X', 'C'}, SCX_NOT_A_SCRIPT},
        {"version", 4, {2, 0}, SCX_VERSION},
        {"reserved word", 6, {1, 0}, SCX_DAMAGED},
        {"constant count past the file", 8, {0xFF, 0xFF, 0, 0}, SCX_DAMAGED},
        {"constant count past the limit", 8, {0, 0, 0, 1}, SCX_DAMAGED},
        {"instruction count past the limit", 20, {0xFF, 0xFF, 0xFF, 0x7F}, SCX_DAMAGED},
        {"reserved tail", 24, {1}, SCX_DAMAGED},
        {"first constant of no type", 32, {9}, SCX_DAMAGED},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = good;
        std::copy(c.bytes.begin(), c.bytes.end(), bytes.begin() + std::ptrdiff_t(c.offset));
        EXPECT_EQ(load(bytes), c.status) << c.what;
    }
    EXPECT_EQ(load({}), SCX_NOT_A_SCRIPT) << "an empty file";
    EXPECT_EQ(SCX_ScriptInit(engine, (::testing::TempDir() + "missing.scb").c_str(), hosts.table(), &script, message),
              SCX_FILE_NOT_OPENED);
    EXPECT_EQ(SCX_ScriptInit(engine, nullptr, hosts.table(), &script, message), SCX_FILE_NOT_OPENED);
    EXPECT_EQ(SCX_ScriptInit(engine, "x", hosts.table(), nullptr, message), SCX_BAD_ARGUMENT);
    EXPECT_EQ(SCX_ScriptInit(engine + 100, "x", hosts.table(), &script, message), SCX_NO_ENGINE);
}

TEST_F(Loader, ImagesThatDoNotHoldTogetherAreRefused)
{
    using scx::Op;
    using scx::Type;
    struct Case {
        const char* what;
        std::function<void(scx::ScriptImage&)> damage;
    };
    const Case cases[] = {
        {"jump past the code", [](scx::ScriptImage& i) { i.code[find(i, Op::JumpIfFalse)].operand = int32_t(i.code.size()); }},
        {"jump before the code", [](scx::ScriptImage& i) { i.code[find(i, Op::JumpIfFalse)].operand = -1; }},
        {"jump into an expression", [](scx::ScriptImage& i) { i.code[find(i, Op::JumpIfFalse)].operand = 2; }},
        {"load of no variable", [](scx::ScriptImage& i) { i.code[find(i, Op::Load)].operand = 999; }},
        {"constant of no entry", [](scx::ScriptImage& i) { i.code[find(i, Op::PushConst)].operand = 999; }},
        {"host of no entry", [](scx::ScriptImage& i) { i.code[find(i, Op::CallHost)].operand = 999; }},
        {"store of another type", [](scx::ScriptImage& i) { i.code[find(i, Op::Store)].operand = 2; }},
        {"addition of texts", [](scx::ScriptImage& i) { i.code[find(i, Op::Join)].op = Op::AddI; }},
        {"pop of nothing", [](scx::ScriptImage& i) { i.code.insert(i.code.begin(), {Op::Pop, int32_t(Type::Int32)}); }},
        {"pop from the other stack", [](scx::ScriptImage& i) {
             i.code.insert(i.code.begin(), {{Op::PushNull, 0}, {Op::Pop, int32_t(Type::Text)}});
         }},
        {"values left at a yield", [](scx::ScriptImage& i) { i.code.insert(i.code.begin() + std::ptrdiff_t(find(i, Op::Yield)), {Op::PushNull, 0}); }},
        {"code that runs off its end", [](scx::ScriptImage& i) { i.code.back().op = scx::Op::Yield; }},
        {"no code", [](scx::ScriptImage& i) { i.code.clear(); }},
        {"an operand where none is", [](scx::ScriptImage& i) { i.code[find(i, Op::Join)].operand = 1; }},
        {"initial value of another type", [](scx::ScriptImage& i) { i.variables[2].initial = 0; }},
        {"initial value of no constant", [](scx::ScriptImage& i) { i.variables[2].initial = 999; }},
        {"listed request of another type", [](scx::ScriptImage& i) { i.variables[0].type = Type::Int32; }},
        {"two listed requests of one name", [](scx::ScriptImage& i) { i.variables.push_back(i.variables[0]); }},
        {"host name without #", [](scx::ScriptImage& i) { i.imports[0].name = "Rating"; }},
        {"host declared twice", [](scx::ScriptImage& i) { i.imports.push_back(i.imports[0]); }},
        {"stack deeper than its limit", [](scx::ScriptImage& i) {
             i.code.insert(i.code.begin(), scx::kStackLimit + 1, {Op::PushNull, 0});
         }},
    };
    for (const Case& c : cases) {
        scx::ScriptImage i = image();
        c.damage(i);
        EXPECT_EQ(loadImage(i), SCX_DAMAGED) << c.what;
    }
    // Fields the writer keeps in a byte: refused as they are read.
    scx::ScriptImage badReturn = image();
    badReturn.imports[0].returnType = Type::Request;
    EXPECT_EQ(loadImage(badReturn), SCX_DAMAGED) << "a host returning a request";
    scx::ScriptImage badOp = image();
    badOp.code[0].op = Op::Count;
    EXPECT_EQ(loadImage(badOp), SCX_DAMAGED) << "an operation past the set";
}

TEST_F(Loader, TheBinderNeedsEveryDeclaredHostFunctionAsDeclared)
{
    const std::vector<uint8_t> bytes = compiled(std::string(kHostDeclarations) + "yield");
    struct Case {
        const char* what;
        std::function<void(std::vector<HostFunctionTable>&)> change;
        short status;
    };
    const Case cases[] = {
        {"as given", [](std::vector<HostFunctionTable>&) {}, 0},
        {"missing", [](std::vector<HostFunctionTable>& t) { t.erase(t.begin() + 2); }, SCX_HOST_MISSING},
        {"ended early", [](std::vector<HostFunctionTable>& t) { t[3] = HostFunctionTable{}; }, SCX_HOST_MISSING},
        {"null address", [](std::vector<HostFunctionTable>& t) { t[1].function = nullptr; }, SCX_HOST_NULL},
        {"other return type", [](std::vector<HostFunctionTable>& t) { t[0].returnType = SCX_RETURN_INT32; }, SCX_HOST_RETURN_TYPE},
        {"return type past 5", [](std::vector<HostFunctionTable>& t) { t[0].returnType = 9; }, SCX_HOST_RETURN_TYPE},
        {"name filling its 40 bytes", [](std::vector<HostFunctionTable>& t) { memset(t[0].name, 'x', sizeof t[0].name); }, SCX_HOST_MISSING},
        {"no end entry", [](std::vector<HostFunctionTable>& t) {
             t.pop_back();
             HostFunctionTable filler = t[0];
             strcpy(filler.name, "#Other");
             t.insert(t.begin(), SCX_HOST_TABLE_LIMIT, filler);
         }, SCX_HOST_TABLE},
    };
    for (const Case& c : cases) {
        std::vector<HostFunctionTable> table = hosts.entries;
        c.change(table);
        EXPECT_EQ(load(bytes, table.data()), c.status) << c.what;
    }
    EXPECT_EQ(SCX_ScriptInit(engine, fileWith(bytes).c_str(), nullptr, &script, message), SCX_HOST_MISSING)
        << "no table";
    EXPECT_EQ(SCX_ScriptInit(engine, fileWith(compiled("yield")).c_str(), nullptr, &script, message), 0)
        << "no table for a script without host functions";
}
