// One buffer through which a query reads fields and whole records of the current record:
// room for the engine's largest record, so that a database whose dictionary gives a field
// any size cannot make a read write past it, allocated once per query instead of once
// per read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace blobex {

class CDbm;

class CRecordBuffer {
public:
    CRecordBuffer();
    // The text of `field` of the current record; empty when it cannot be read.
    std::string Text(CDbm& dbm, int field);
    // The current record read whole, its first `size` bytes zero where the record is
    // shorter; nullptr when it cannot be read. A caller may change it and write it back.
    uint8_t* Record(CDbm& dbm, size_t size);
    // A fixed-size field read into `out` (zero where the field is shorter); false when
    // it cannot be read.
    bool Field(CDbm& dbm, int field, void* out, size_t size);

private:
    std::vector<uint8_t> bytes_;
};

} // namespace blobex
