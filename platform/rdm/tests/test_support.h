// Shared fixtures of the engine's conformance suite: a small dictionary that exercises
// every kind of field, key and set, record images built byte by byte, and a task that
// closes itself.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "rdm/rdm.h"

namespace rdmtest {

// maker (10000): code char[4] unique key 0, number u16 key 1 with duplicates, flags u16.
// item (10001): key group 1000 (maker char[4], name char[18]) unique, value i32 key 1003
// with duplicates. note (10002): text bytes[12], no key.
// Sets: 20000 maker -> item, 20001 item -> note, 20002 maker -> maker.
extern const char* const testSchema;

constexpr int MAKER = 10000, ITEM = 10001, NOTE = 10002;
constexpr int MAKER_CODE = 0, MAKER_NUMBER = 1, MAKER_FLAGS = 2;
constexpr int ITEM_KEY = 1000, ITEM_MAKER = 1001, ITEM_NAME = 1002, ITEM_VALUE = 1003;
constexpr int NOTE_TEXT = 2000;
constexpr int ITEMS = 20000, NOTES = 20001, SUBMAKERS = 20002;
constexpr size_t MAKER_SIZE = 8, ITEM_SIZE = 26, NOTE_SIZE = 12;

using Bytes = std::vector<uint8_t>;
Bytes makerRecord(const std::string& code, uint16_t number, uint16_t flags = 0);
Bytes itemRecord(const std::string& maker, const std::string& name, int32_t value = 0);
Bytes noteRecord(const std::string& text);
uint16_t u16At(const Bytes& b, size_t offset);
int32_t i32At(const Bytes& b, size_t offset);
std::string textAt(const Bytes& b, size_t offset, size_t width);

// Runs SQL on a database file behind the engine's back (to damage it, say).
void runSql(const std::string& file, const std::string& sql);

// A folder of its own for each test, removed afterwards.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// An engine task that is closed when it goes out of scope.
class Task {
public:
    Task();
    ~Task();
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    RdmTask* operator&() { return &handle_; }
    RdmTask* get() { return &handle_; }

    // Creates a record and gives its address (0 when the creation failed).
    RdmAddr create(int type, const Bytes& image, int* status = nullptr);
    Bytes read(size_t size);
    RdmAddr current();

private:
    RdmTask handle_{};
};

// Creates the test database "<folder>/testdb" and answers its name.
std::string createTestDatabase(const TempFolder& folder, const char* schema = testSchema);

// Collects the record images a walk reaches: first call, then next calls until non-zero.
template <class First, class Next>
std::vector<std::string> walk(Task& task, First first, Next next, size_t size, size_t textOffset, size_t textWidth) {
    std::vector<std::string> seen;
    for (int s = first(); s == RDM_OKAY && seen.size() < 1000; s = next())
        seen.push_back(textAt(task.read(size), textOffset, textWidth));
    return seen;
}

} // namespace rdmtest
