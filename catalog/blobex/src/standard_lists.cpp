// The standard catalogue's lists: families (tag 2000), attributes (2100), one attribute
// with its values (2101), and the text lines and values they share with the family block.
#include <cstring>

#include "blobex/blobex.h"
#include "dbm.h"
#include "foundation/byte_io.h"
#include "block_delivery.h"
#include "block_fields.h"
#include "catalogue_records.h"
#include "result_block.h"
#include "standard_queries.h"

namespace blobex {
namespace {

using foundation::ByteWriter;
using foundation::loadU16;
using foundation::loadU32;

constexpr uint16_t tagFamilies = 2000, tagAttributes = 2100, tagAttributeInfo = 2101;
// Every list carries a 16-bit count.
constexpr size_t standardListLimit = 0xFFFF;
// Whole records: attribute (code, type, label) and value (code, number, text); the room
// covers texts of any width a dictionary gives up to the cleared part of the buffer.
constexpr size_t attributeRecordRoom = 12 + 256, valueRecordRoom = 6 + 256;

std::string textAt(const uint8_t* record, size_t at) { return fieldText(record + at, 256); }

// A list block of tag 2000 or 2100: header, `count` entries, pool.
std::vector<uint8_t> listBlock(uint16_t tag, const std::string& catalogue, size_t count,
                               const std::vector<uint8_t>& entries, const CXtraStringPool& pool)
{
    constexpr size_t headerSize = 22;
    std::vector<uint8_t> block;
    ByteWriter w(block);
    w.u16(tag);
    w.u16(BLBX_BLOCK_VERSION);
    putCode(block, catalogue);
    w.u16(uint16_t(count));
    w.u32(pool.Size());
    w.u32(count ? uint32_t(headerSize) : 0);
    w.u32(pool.Size() ? uint32_t(headerSize + entries.size()) : 0);
    w.bytes(entries.data(), entries.size());
    w.bytes(pool.Data(), pool.Size());
    return block;
}

} // namespace

TextLines readTextLines(CDbm& dbm, CRecordBuffer& buffer, int set, int field)
{
    TextLines lines;
    bool first = true;
    for (int status = dbm.FindFirstMember(set); status == RDM_OKAY; status = dbm.FindNextMember(set)) {
        const std::string line = buffer.Text(dbm, field);
        if (first) lines.first = line;
        else lines.rest += line;
        first = false;
    }
    return lines;
}

void putStdValue(std::vector<uint8_t>& out, uint16_t attribute, uint16_t code, uint32_t number, uint32_t text,
                 bool coded)
{
    ByteWriter w(out);
    w.u16(attribute);
    w.u16(coded ? code : 0);
    w.u32(coded ? text : number);
    w.u32(coded ? text : 0);
}

size_t readAttributeValues(CDbm& dbm, CRecordBuffer& buffer, CXtraStringPool& pool, uint16_t attribute,
                           uint16_t type, std::vector<uint8_t>& values)
{
    size_t count = 0;
    const bool coded = type < 10;
    for (int status = dbm.FindFirstMember(qbsh::AttributeValueSet); status == RDM_OKAY && count < standardListLimit;
         status = dbm.FindNextMember(qbsh::AttributeValueSet)) {
        const uint8_t* record = buffer.Record(dbm, valueRecordRoom);
        if (!record) break;
        putStdValue(values, attribute, loadU16(record), loadU32(record + 2), coded ? pool.Add(textAt(record, 6)) : 0,
                    coded);
        ++count;
    }
    return count;
}

std::vector<uint8_t> buildStdFamilies(CDbm& dbm, const std::string& catalogue)
{
    CRecordBuffer buffer;
    CXtraStringPool pool;
    std::vector<uint8_t> entries;
    size_t count = 0;
    for (int status = dbm.FirstKey(qbsh::FamilyKey); status == RDM_OKAY && count < standardListLimit;
         status = dbm.NextKey(qbsh::FamilyKey)) {
        const std::string code = buffer.Text(dbm, qbsh::FamilyKey);
        if (dbm.MakeOwner(qbsh::FamilyTextSet) != RDM_OKAY) break;
        const TextLines lines = readTextLines(dbm, buffer, qbsh::FamilyTextSet, qbsh::FamilyTextField);
        const uint32_t rest = pool.Add(lines.rest);
        const uint32_t first = pool.Add(lines.first);
        putFixedText(entries, code, qbsh::CodeSize);
        ByteWriter(entries).u32(first);
        ByteWriter(entries).u32(rest);
        ++count;
    }
    return listBlock(tagFamilies, catalogue, count, entries, pool);
}

std::vector<uint8_t> buildStdAttributes(CDbm& dbm, const std::string& catalogue)
{
    CRecordBuffer buffer;
    CXtraStringPool pool;
    std::vector<uint8_t> entries;
    size_t count = 0;
    for (int status = dbm.FirstKey(qbsh::AttributeKey); status == RDM_OKAY && count < standardListLimit;
         status = dbm.NextKey(qbsh::AttributeKey)) {
        const uint8_t* record = buffer.Record(dbm, attributeRecordRoom);
        if (!record) break;
        const std::string code = fieldText(record, qbsh::CodeSize);
        const uint16_t type = loadU16(record + 10);
        const std::string label = textAt(record, 12);
        if (dbm.MakeOwner(qbsh::AttributeTextSet) != RDM_OKAY) break;
        const TextLines lines = readTextLines(dbm, buffer, qbsh::AttributeTextSet, qbsh::AttributeTextField);
        const uint32_t rest = pool.Add(lines.rest);
        const uint32_t first = pool.Add(lines.first);
        putFixedText(entries, code, qbsh::CodeSize);
        ByteWriter w(entries);
        w.u16(type);
        // The label cut to its 10 bytes: zero-terminated only when it is shorter.
        uint8_t cut[10] = {};
        std::memcpy(cut, label.data(), std::min<size_t>(label.size(), sizeof cut));
        w.bytes(cut, sizeof cut);
        w.u32(first);
        w.u32(rest);
        ++count;
    }
    return listBlock(tagAttributes, catalogue, count, entries, pool);
}

namespace {

// Tag 2101: the header, the attribute entry when there is one, the values, the pool.
std::vector<uint8_t> attributeInfoBlock(const std::string& catalogue, const std::string& attribute,
                                        const std::vector<uint8_t>& entry, const std::vector<uint8_t>& values,
                                        size_t count, const CXtraStringPool& pool)
{
    const size_t valuesAt = 38 + entry.size(), poolAt = valuesAt + values.size();
    std::vector<uint8_t> block;
    ByteWriter w(block);
    w.u16(tagAttributeInfo);
    w.u16(BLBX_BLOCK_VERSION);
    putCode(block, catalogue);
    putFixedText(block, attribute, qbsh::CodeSize);
    w.u16(entry.empty() ? 0 : 1);
    w.u16(uint16_t(count));
    w.u32(pool.Size());
    w.u32(entry.empty() ? 0 : 38);
    w.u32(count ? uint32_t(valuesAt) : 0);
    w.u32(pool.Size() ? uint32_t(poolAt) : 0);
    w.bytes(entry.data(), entry.size());
    w.bytes(values.data(), values.size());
    w.bytes(pool.Data(), pool.Size());
    return block;
}

} // namespace

bool buildStdAttributeInfo(CDbm& dbm, const std::string& catalogue, const std::string& attribute,
                           std::vector<uint8_t>& block)
{
    CRecordBuffer buffer;
    if (dbm.FindKey(qbsh::AttributeKey, textKey(attribute, qbsh::CodeSize).data()) != RDM_OKAY)
        return false;
    const uint8_t* record = buffer.Record(dbm, attributeRecordRoom);
    if (!record) return false;
    const uint16_t type = loadU16(record + 10);
    CXtraStringPool pool;
    const uint32_t label = pool.Add(textAt(record, 12));
    std::vector<uint8_t> values;
    size_t count = 0;
    uint32_t first = 0, rest = 0;
    if (dbm.MakeOwner(qbsh::AttributeTextSet) == RDM_OKAY && dbm.MakeOwner(qbsh::AttributeValueSet) == RDM_OKAY) {
        const TextLines lines = readTextLines(dbm, buffer, qbsh::AttributeTextSet, qbsh::AttributeTextField);
        first = pool.Add(lines.first);
        rest = pool.Add(lines.rest);
        count = readAttributeValues(dbm, buffer, pool, 0, type, values);
    }
    std::vector<uint8_t> entry;
    putFixedText(entry, attribute, qbsh::CodeSize);
    ByteWriter w(entry);
    w.u16(type);
    w.u32(label);
    w.u32(first);
    w.u32(rest);
    block = attributeInfoBlock(catalogue, attribute, entry, values, count, pool);
    return true;
}

std::vector<uint8_t> buildStdAttributeTexts(const std::string& catalogue, const std::string& attribute,
                                            const std::vector<uint8_t>& values, size_t count,
                                            const CXtraStringPool& pool)
{
    return attributeInfoBlock(catalogue, attribute, {}, values, count, pool);
}

} // namespace blobex
