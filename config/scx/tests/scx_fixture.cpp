// The script engine's test helpers (see scx_fixture.h).
#include "scx_fixture.h"

#include <cstdio>
#include <cstring>

namespace scxtest {

std::string calls;
double doubleAnswer = 2.5;
int16_t shortAnswer = 7;
bool giveNoResult = false;

const char* const kHostDeclarations =
    "host double #Rating(int32)\n"
    "host int16 #Flag(int32, int16)\n"
    "host int16 #Rules(request)\n"
    "host text #Name(text, double, bool)\n"
    "host none #Note()\n"
    "host int32 #Count()\n"
    "host bool #Yes()\n";

namespace {

std::string hex(const void* p, size_t n)
{
    std::string s;
    char b[4];
    for (size_t i = 0; i < n; ++i) {
        std::snprintf(b, sizeof b, "%02x", static_cast<const uint8_t*>(p)[i]);
        s += b;
    }
    return s;
}

void note(const char* name, const std::string& arguments) { calls += std::string(name) + "(" + arguments + ") "; }

void* rating(WORD count, void** a)
{
    static double result;
    note("Rating", std::to_string(count) + ":" + hex(a[0], 4));
    result = doubleAnswer;
    return giveNoResult ? nullptr : &result;
}
void* flag(WORD count, void** a)
{
    static int16_t result;
    note("Flag", std::to_string(count) + ":" + hex(a[0], 4) + "," + hex(a[1], 2));
    result = shortAnswer;
    return &result;
}
void* rules(WORD count, void** a)
{
    static int16_t result = 0;
    note("Rules", std::to_string(count) + ":" + (a[0] ? "R" : "null"));
    return &result;
}
void* name(WORD count, void** a)
{
    static std::string result;
    note("Name", std::to_string(count) + ":\"" + static_cast<const char*>(a[0]) + "\"," + hex(a[1], 8) + "," +
                     hex(a[2], 4));
    result = std::string("got ") + static_cast<const char*>(a[0]);
    return result.data();
}
void* noteCall(WORD count, void**)
{
    note("Note", std::to_string(count));
    return nullptr;
}
void* countCall(WORD, void**)
{
    static int32_t result = -5;
    note("Count", "");
    return &result;
}
void* yes(WORD, void**)
{
    static int32_t result = 2;  // any non-zero 32-bit value is true
    note("Yes", "");
    return &result;
}


} // namespace

RecordingHosts::RecordingHosts()
{
    calls.clear();
    doubleAnswer = 2.5;
    shortAnswer = 7;
    giveNoResult = false;
    entries = {hostEntry(SCX_RETURN_DOUBLE, "#Rating", rating), hostEntry(SCX_RETURN_INT16, "#Flag", flag),
               hostEntry(SCX_RETURN_INT16, "#Rules", rules),    hostEntry(SCX_RETURN_TEXT, "#Name", name),
               hostEntry(SCX_RETURN_NONE, "#Note", noteCall),    hostEntry(SCX_RETURN_INT32, "#Count", countCall),
               hostEntry(SCX_RETURN_BOOL, "#Yes", yes),          HostFunctionTable{}};
}

RecordingHosts::~RecordingHosts() = default;

std::vector<uint8_t> compiled(const std::string& source)
{
    scx::ScriptImage image;
    scx::CompileError error;
    EXPECT_TRUE(scx::compileScript(source, image, error)) << scx::formatError("test", error);
    return scx::writeImage(image);
}

std::string fileWith(const std::vector<uint8_t>& bytes, const std::string& name)
{
    const std::string path = ::testing::TempDir() + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    EXPECT_NE(f, nullptr) << path;
    if (f) {
        if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    return path;
}

Engine::Engine() { EXPECT_EQ(SCX_DllIn(&engine), 0); }

Engine::~Engine()
{
    if (script) SCX_ScriptDel(engine, &script);
    EXPECT_EQ(SCX_DllOut(&engine), 0);
}

short Engine::load(const std::vector<uint8_t>& bytes, const HostFunctionTable* table)
{
    if (script) SCX_ScriptDel(engine, &script);
    return SCX_ScriptInit(engine, fileWith(bytes).c_str(), table ? table : hosts.table(), &script, message);
}

void Engine::loadSource(const std::string& source) { ASSERT_EQ(load(compiled(source)), 0); }

std::string Engine::run(DWORD direction, Requete*& request)
{
    WORD end = 99;
    message[0] = '?';
    message[1] = '\0';
    const short status = SCX_ScriptExec(engine, script, direction, &request, &end, message);
    return status == 0 ? "0 " + std::to_string(end) : std::to_string(status);
}

} // namespace scxtest
