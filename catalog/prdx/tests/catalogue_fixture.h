// Small article catalogues for the tests: an empty database created from the article
// schema, a few value types and data types written through the engine, and the
// database descriptions that open it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace prdxtest {

struct DataTypeSpec {
    int number;
    const char* name;
    const char* unit;
    int group;
    int position;
    int valueType;
    const char* initial;
};

// Reference types 10 (fixed point, 2 decimals), 11 (date), 12 (text of 12 bytes, group 1);
// family type 200; manufacturer types 300 (group 0) and 301 (group 2).
const std::vector<DataTypeSpec>& standardDataTypes();

// A value-type record: its code and the value size in bytes stored beside it.
struct ValueTypeSpec {
    int code;
    int size;
};
// Codes 2, 25, 26, 30 and 35 with the sizes their codes give.
const std::vector<ValueTypeSpec>& standardValueTypes();

// A fresh folder under the build tree, removed with the fixture.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Creates QBAC in `folder` from the article schema, with the given value types and data
// types and one info record; false with a test failure when it cannot.
bool createCatalogue(const std::string& folder, const std::vector<DataTypeSpec>& dataTypes = standardDataTypes(),
                     const std::vector<ValueTypeSpec>& valueTypes = standardValueTypes());

// A 396-byte database description.
std::vector<uint8_t> description(const char* code, const char* taskStem, const std::string& folder);

// Opens a catalogue of the given folders through PRDXADD_AdmOpenCat (codes "A", "B", ...).
short openAdditional(long number, short mode, const std::vector<std::string>& folders);

} // namespace prdxtest
