// Helpers of the script engine's tests: scripts compiled from source into files of the
// test's own folder, an engine opened and closed with the test, and a recording host
// table whose functions note each call with its arguments' bytes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_entry.h"
#include "scx/compiler.h"
#include "scx/scx.h"

namespace scxtest {

// A packed record's field read by value: assertions bind references, which a packed
// field's address may not carry.
template <class T> T copyOf(T value) { return value; }

// Compiles `source`, failing the test on an error.
std::vector<uint8_t> compiled(const std::string& source);
// Writes bytes as a file of the test's folder; its path.
std::string fileWith(const std::vector<uint8_t>& bytes, const std::string& name = "script.scb");

// The host functions the tests declare, as a table; each call appends
// "name(argument bytes as hex, texts in quotes, requests as R) " to `calls`.
struct RecordingHosts {
    RecordingHosts();
    ~RecordingHosts();
    const HostFunctionTable* table() const { return entries.data(); }
    std::vector<HostFunctionTable> entries;
};
extern std::string calls;
// What the recording functions answer.
extern double doubleAnswer;
extern int16_t shortAnswer;
extern bool giveNoResult;
// The declarations of the recording functions, for a script's head.
extern const char* const kHostDeclarations;

class Engine : public ::testing::Test {
protected:
    Engine();
    ~Engine() override;
    // Loads a compiled script; the status.
    short load(const std::vector<uint8_t>& bytes, const HostFunctionTable* table = nullptr);
    // Compiles and loads, failing the test on any status.
    void loadSource(const std::string& source);
    // Runs once; "status end" (end only when the status is 0), the request handed back
    // in `request`.
    std::string run(DWORD direction, Requete*& request);
    std::string lastMessage() const { return message; }

    SCXENGINE engine = 0;
    SCXSCRIPT script = 0;
    RecordingHosts hosts;
    char message[SCX_MESSAGE_SIZE] = {};
};

} // namespace scxtest
