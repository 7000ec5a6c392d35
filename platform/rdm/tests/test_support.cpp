// Fixtures of the engine's conformance suite (see test_support.h).
#include "test_support.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>

#include "rdm/dictionary.h"

namespace rdmtest {

const char* const testSchema = R"(
# The conformance suite's own database kind.
database testdb

record 10000 maker size 8
  field 0 code char[4] key unique
  field 1 number u16 key duplicates
  field 2 flags u16
end

record 10001 item size 26
  group 1000 item_key key unique
    field 1001 maker char[4]
    field 1002 name char[18]
  end
  field 1003 value i32 key duplicates
end

record 10002 note size 12
  field 2000 text bytes[12]
end

set 20000 items owner maker member item
set 20001 notes owner item member note
set 20002 submakers owner maker member maker
)";

namespace {

void putText(Bytes& b, size_t offset, size_t width, const std::string& text) {
    for (size_t i = 0; i < width && i < text.size(); ++i) b[offset + i] = uint8_t(text[i]);
}

void putU16(Bytes& b, size_t offset, uint16_t v) {
    b[offset] = uint8_t(v);
    b[offset + 1] = uint8_t(v >> 8);
}

void putI32(Bytes& b, size_t offset, int32_t value) {
    const uint32_t v = uint32_t(value);
    for (int i = 0; i < 4; ++i) b[offset + size_t(i)] = uint8_t(v >> (8 * i));
}

} // namespace

Bytes makerRecord(const std::string& code, uint16_t number, uint16_t flags) {
    Bytes b(MAKER_SIZE, 0);
    putText(b, 0, 3, code);
    putU16(b, 4, number);
    putU16(b, 6, flags);
    return b;
}

Bytes itemRecord(const std::string& maker, const std::string& name, int32_t value) {
    Bytes b(ITEM_SIZE, 0);
    putText(b, 0, 3, maker);
    putText(b, 4, 17, name);
    putI32(b, 22, value);
    return b;
}

Bytes noteRecord(const std::string& text) {
    Bytes b(NOTE_SIZE, 0);
    putText(b, 0, NOTE_SIZE, text);
    return b;
}

uint16_t u16At(const Bytes& b, size_t offset) { return uint16_t(b[offset] | b[offset + 1] << 8); }

int32_t i32At(const Bytes& b, size_t offset) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | b[offset + size_t(i)];
    return int32_t(v);
}

std::string textAt(const Bytes& b, size_t offset, size_t width) {
    std::string text;
    for (size_t i = 0; i < width && offset + i < b.size() && b[offset + i]; ++i) text.push_back(char(b[offset + i]));
    return text;
}

void runSql(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db) << ": " << sql;
    sqlite3_close(db);
}

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rdm_test_XXXXXX").string();
    const char* made = ::mkdtemp(pattern.data());
    path_ = made ? made : "";
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

Task::Task() { EXPECT_EQ(dt_opentask(&handle_), RDM_OKAY); }

Task::~Task() { dt_closetask(&handle_); }

RdmAddr Task::create(int type, const Bytes& image, int* status) {
    const int s = dt_createrec(type, image.data(), &handle_, -1);
    if (status) *status = s;
    RdmAddr addr = 0;
    if (s == RDM_OKAY) dt_getaddr(&addr, &handle_, -1);
    return addr;
}

Bytes Task::read(size_t size) {
    Bytes b(size, 0);
    EXPECT_EQ(dt_readrec(b.data(), &handle_, -1), RDM_OKAY);
    return b;
}

RdmAddr Task::current() {
    RdmAddr addr = 0;
    dt_getaddr(&addr, &handle_, -1);
    return addr;
}

std::string createTestDatabase(const TempFolder& folder, const char* schema) {
    const std::string name = folder.file("testdb");
    std::string error;
    EXPECT_TRUE(rdm::createDatabase(schema, name + ".dbd", error)) << error;
    return name;
}

} // namespace rdmtest
