// Reads of the current record through one buffer (see record_buffer.h).
#include "record_buffer.h"

#include <cstring>

#include "dbm.h"

namespace blobex {
namespace {

constexpr size_t room = 32768;
// Texts of every dictionary are far shorter; a longer text without its NUL still ends at
// the buffer's last byte, which no read reaches.
constexpr size_t clearedText = 512;

} // namespace

CRecordBuffer::CRecordBuffer() : bytes_(room + 1, 0) {}

std::string CRecordBuffer::Text(CDbm& dbm, int field)
{
    std::memset(bytes_.data(), 0, clearedText);
    if (dbm.ReadField(field, bytes_.data()) != RDM_OKAY) return std::string();
    return std::string(reinterpret_cast<const char*>(bytes_.data()), strnlen(reinterpret_cast<const char*>(bytes_.data()), room));
}

uint8_t* CRecordBuffer::Record(CDbm& dbm, size_t size)
{
    std::memset(bytes_.data(), 0, std::min(size, room));
    return dbm.ReadRecord(bytes_.data()) == RDM_OKAY ? bytes_.data() : nullptr;
}

bool CRecordBuffer::Field(CDbm& dbm, int field, void* out, size_t size)
{
    std::memset(bytes_.data(), 0, std::min(size, room));
    if (dbm.ReadField(field, bytes_.data()) != RDM_OKAY) return false;
    std::memcpy(out, bytes_.data(), std::min(size, room));
    return true;
}

} // namespace blobex
