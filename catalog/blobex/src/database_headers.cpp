// Header queries over the parameter record (see database_headers.h).
#include "database_headers.h"

#include <vector>

#include "dbm.h"

namespace blobex {
namespace {

// The engine writes a whole field into the buffer: room for its largest record, so that
// a database whose dictionary gives the text field any size cannot write past it.
constexpr size_t fieldRoom = 32768;

std::string threeNumbers(const VersionNumbers& v)
{
    return std::to_string(v.first) + "." + std::to_string(v.second) + "." + std::to_string(v.third);
}

std::string ownerCodeOf(const std::string& text) { return text.size() <= 3 ? text : std::string(); }

} // namespace

std::string readParameter(CDbm& dbm, uint16_t number)
{
    const uint8_t key[2] = {uint8_t(number), uint8_t(number >> 8)};
    if (dbm.FindKey(0, key) != RDM_OKAY) return std::string();
    std::vector<char> text(fieldRoom + 1, 0);
    if (dbm.ReadField(1, text.data()) != RDM_OKAY) return std::string();
    return std::string(text.data());
}

DatabaseHeader readCatHeader(CDbm& dbm)
{
    DatabaseHeader h;
    h.code = readParameter(dbm, 0);
    h.name = readParameter(dbm, 1);
    h.version = readParameter(dbm, 3);
    h.numbers = splitDottedVersion(h.version);
    h.ownerCode = ownerCodeOf(readParameter(dbm, 4));
    return h;
}

DatabaseHeader readBaseHeader(CDbm& dbm)
{
    DatabaseHeader h;
    h.code = readParameter(dbm, 0);
    h.name = readParameter(dbm, 1);
    h.version = readParameter(dbm, 3);
    h.numbers = splitDottedVersion(h.version);
    h.ownerCode = ownerCodeOf(readParameter(dbm, 10));
    return h;
}

DatabaseHeader readAddHeader(CDbm& dbm)
{
    DatabaseHeader h;
    h.code = readParameter(dbm, 0);
    h.name = readParameter(dbm, 1);
    h.numbers = splitVersionParts(readParameter(dbm, 3), '.');
    h.version = threeNumbers(h.numbers);
    return h;
}

DatabaseHeader readStdHeader(CDbm& dbm)
{
    DatabaseHeader h;
    h.code = readParameter(dbm, 0);
    h.name = readParameter(dbm, 10);
    h.numbers = splitVersionParts(readParameter(dbm, 4), '/');
    h.version = threeNumbers(h.numbers);
    return h;
}

DatabaseHeader readAddonHeader(CDbm& dbm)
{
    DatabaseHeader h;
    h.code = readParameter(dbm, 0);
    h.version = readParameter(dbm, 4);
    h.numbers = splitTailVersion(h.version);
    return h;
}

DatabaseHeader readGenhHeader(CDbm& dbm)
{
    DatabaseHeader h;
    h.code = readParameter(dbm, 0);
    h.name = readParameter(dbm, 10);
    h.version = readParameter(dbm, 4);
    h.numbers = splitTailVersion(h.version);
    return h;
}

bool headerAcceptable(const DatabaseHeader& header, bool needsVersion)
{
    return !header.code.empty() && header.code.size() <= 3 && !header.name.empty() &&
           (!needsVersion || !header.version.empty());
}

} // namespace blobex
