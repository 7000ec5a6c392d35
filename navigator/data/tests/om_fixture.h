// A small database for the object-manager layer's tests: items (a unique text key and a
// value) owning lines, made in a scratch folder and opened under a task of the layer.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "busplan/scratch_folder.h"
#include "navdata/om_record.h"
#include "rdm/dictionary.h"

namespace omtest {

inline StoreDb* currentDb = nullptr;

constexpr long ITEM = 10000, LINE = 10001, ITEM_CODE = 0, LINES = 20000;

inline const char* const schema = R"(
database omtest
record 10000 item size 10
  field 0 code char[8] key unique
  field 1 value u16
end
record 10001 line size 8
  field 1000 text char[8]
end
set 20000 lines owner item member line
)";

template <long Type, size_t Size, long Key, long Owner, long Member>
class Rec : public OmRecord {
public:
    Rec() : OmRecord(currentDb) {}
    explicit Rec(const std::string& text, uint16_t value = 0) : Rec() {
        std::strncpy(reinterpret_cast<char*>(data), text.c_str(), 7);
        if (Size >= 10) {
            data[8] = uint8_t(value);
            data[9] = uint8_t(value >> 8);
        }
    }
    StoreDb* DefaultDatabase() const override { return currentDb; }
    void* DataArea() override { return data; }
    size_t RecDataSize() const override { return Size; }
    long RecordType() const override { return Type; }
    long KeyField() const override { return Key; }
    long OwnerSet() const override { return Owner; }
    long MemberSet() const override { return Member; }
    std::string text() const { return std::string(reinterpret_cast<const char*>(data), strnlen(reinterpret_cast<const char*>(data), 8)); }
    unsigned char data[Size] = {};
};
using ItemRec = Rec<ITEM, 10, ITEM_CODE, LINES, -1>;
using LineRec = Rec<LINE, 8, -1, -1, LINES>;

// A database of the schema in a scratch folder, opened under a task of the given mode.
class Base {
public:
    explicit Base(const char* mode = "x", const char* user = "tester") : folder_("omtest") {
        std::string error;
        name_ = folder_.file("omtest");
        created_ = rdm::createDatabase(schema, name_ + ".dbd", error);
        task_ = std::make_unique<VistaTaskCirqal>(user, (folder_.path().string() + "/").c_str(), mode, 3, 4);
        db_ = std::make_unique<StoreDb>("omtest", &currentDb);
        db_->SetName(name_.c_str());
        task_->MakeCurrent();
        opened_ = task_->status == 0 && db_->Open();
        db_->MakeCurrent();
    }
    ~Base() {
        db_.reset();
        task_.reset();
    }
    bool ready() const { return created_ && opened_; }
    VistaTaskCirqal& task() { return *task_; }
    StoreDb& db() { return *db_; }
    const busplan::ScratchFolder& folder() const { return folder_; }

private:
    busplan::ScratchFolder folder_;
    std::string name_;
    bool created_ = false, opened_ = false;
    std::unique_ptr<VistaTaskCirqal> task_;
    std::unique_ptr<StoreDb> db_;
};

} // namespace omtest
