// One family of a standard catalogue (tag 2001): its texts, the attributes it uses with
// their values, the links between those attributes, and its tables with the attribute
// constraints they hold.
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

constexpr uint16_t tagFamilyInfo = 2001;
constexpr size_t familyHeaderSize = 60, familyEntry = 18, valueEntry = 12;
constexpr size_t familyListLimit = 0xFFFF;
constexpr size_t familyAttributeSize = 14, linkSize = 18, tableAttributeSize = 20;
constexpr size_t familyAttributeRecordRoom = 12 + 256;
constexpr uint16_t unknownType = 0xFFFF;

struct FamilyAttribute {
    std::string code;
    uint16_t kind = 0;
    uint16_t parameter = 0;
    RdmAddr linked = 0; // the record, when its kind says it has links
};

// The lists of the block as they are gathered.
struct FamilyLists {
    CXtraStringPool pool;
    std::vector<FamilyAttribute> attributes;
    std::vector<uint8_t> attributeEntries, values, links, tables, tableAttributes;
    size_t valueCount = 0, linkCount = 0, tableCount = 0, tableAttributeCount = 0;

    // Index of the first attribute of the family with `code`, -1 when none.
    int indexOf(const std::string& code) const
    {
        for (size_t i = 0; i < attributes.size(); ++i)
            if (attributes[i].code == code) return int(i);
        return -1;
    }
};

void readFamilyAttributes(CDbm& dbm, CRecordBuffer& buffer, FamilyLists& lists)
{
    for (int status = dbm.FindFirstMember(qbsh::FamilyAttributeSet);
         status == RDM_OKAY && lists.attributes.size() < familyListLimit;
         status = dbm.FindNextMember(qbsh::FamilyAttributeSet)) {
        const uint8_t* record = buffer.Record(dbm, familyAttributeSize);
        if (!record) break;
        FamilyAttribute a{fieldText(record, qbsh::CodeSize), loadU16(record + 10), loadU16(record + 12), 0};
        if (a.kind != 0) dbm.GetCurrentAddress(&a.linked);
        lists.attributes.push_back(a);
    }
}

void describeAttributes(CDbm& dbm, CRecordBuffer& buffer, FamilyLists& lists)
{
    for (size_t i = 0; i < lists.attributes.size(); ++i) {
        const FamilyAttribute& a = lists.attributes[i];
        uint16_t type = unknownType;
        uint32_t label = 0, first = 0, rest = 0;
        const uint8_t* record = nullptr;
        if (dbm.FindKey(qbsh::AttributeKey, textKey(a.code, qbsh::CodeSize).data()) == RDM_OKAY &&
            (record = buffer.Record(dbm, familyAttributeRecordRoom)) != nullptr) {
            type = loadU16(record + 10);
            label = lists.pool.Add(fieldText(record + 12, 256));
            if (dbm.MakeOwner(qbsh::AttributeTextSet) == RDM_OKAY &&
                dbm.MakeOwner(qbsh::AttributeValueSet) == RDM_OKAY) {
                const TextLines lines =
                    readTextLines(dbm, buffer, qbsh::AttributeTextSet, qbsh::AttributeTextField);
                first = lists.pool.Add(lines.first);
                rest = lists.pool.Add(lines.rest);
                if (lists.valueCount < familyListLimit)
                    lists.valueCount +=
                        readAttributeValues(dbm, buffer, lists.pool, uint16_t(i), type, lists.values);
            }
        }
        putFixedText(lists.attributeEntries, a.code, qbsh::CodeSize);
        ByteWriter w(lists.attributeEntries);
        w.u16(a.kind);
        w.u16(a.parameter);
        w.u16(type);
        w.u32(label);
        w.u32(first);
        w.u32(rest);
    }
    lists.valueCount = std::min(lists.valueCount, familyListLimit);
    lists.values.resize(lists.valueCount * valueEntry);
}

// Links to attributes the family does not use are left out.
void readLinks(CDbm& dbm, CRecordBuffer& buffer, FamilyLists& lists)
{
    for (size_t i = 0; i < lists.attributes.size(); ++i) {
        if (lists.attributes[i].linked == 0) continue;
        if (dbm.SetCurrentAddress(&lists.attributes[i].linked) != RDM_OKAY ||
            dbm.MakeOwner(qbsh::AttributeLinkSet) != RDM_OKAY)
            continue;
        for (int status = dbm.FindFirstMember(qbsh::AttributeLinkSet);
             status == RDM_OKAY && lists.linkCount < familyListLimit; status = dbm.FindNextMember(qbsh::AttributeLinkSet)) {
            const uint8_t* record = buffer.Record(dbm, linkSize);
            if (!record) break;
            const int j = lists.indexOf(fieldText(record, qbsh::CodeSize));
            if (j < 0) continue;
            ByteWriter w(lists.links);
            w.u16(uint16_t(i));
            w.u16(uint16_t(j));
            w.u32(loadU32(record + 10));
            w.u32(loadU32(record + 14));
            ++lists.linkCount;
        }
    }
}

void readTables(CDbm& dbm, CRecordBuffer& buffer, FamilyLists& lists)
{
    for (int status = dbm.FindFirstMember(qbsh::TableSet); status == RDM_OKAY && lists.tableCount < familyListLimit;
         status = dbm.FindNextMember(qbsh::TableSet)) {
        const std::string code = buffer.Text(dbm, qbsh::TableCodeField);
        uint32_t first = 0, rest = 0;
        if (dbm.MakeOwner(qbsh::TableTextSet) == RDM_OKAY && dbm.MakeOwner(qbsh::TableAttributeSet) == RDM_OKAY) {
            const TextLines lines = readTextLines(dbm, buffer, qbsh::TableTextSet, qbsh::TableTextField);
            first = lists.pool.Add(lines.first);
            rest = lists.pool.Add(lines.rest);
            for (int member = dbm.FindFirstMember(qbsh::TableAttributeSet);
                 member == RDM_OKAY && lists.tableAttributeCount < familyListLimit;
                 member = dbm.FindNextMember(qbsh::TableAttributeSet)) {
                const uint8_t* record = buffer.Record(dbm, tableAttributeSize);
                if (!record) break;
                const int j = lists.indexOf(fieldText(record, qbsh::CodeSize));
                if (j < 0) continue;
                ByteWriter w(lists.tableAttributes);
                w.u16(uint16_t(lists.tableCount));
                w.u16(uint16_t(j));
                w.u16(loadU16(record + 10));
                w.u32(loadU32(record + 12));
                w.u32(loadU32(record + 16));
                ++lists.tableAttributeCount;
            }
        }
        putFixedText(lists.tables, code, qbsh::CodeSize);
        ByteWriter(lists.tables).u32(first);
        ByteWriter(lists.tables).u32(rest);
        ++lists.tableCount;
    }
}

} // namespace

bool buildStdFamilyInfo(CDbm& dbm, const std::string& catalogue, const std::string& family,
                        std::vector<uint8_t>& block)
{
    if (dbm.FindKey(qbsh::FamilyKey, textKey(family, qbsh::CodeSize).data()) != RDM_OKAY) return false;
    RdmAddr familyAddress = 0;
    if (dbm.GetCurrentAddress(&familyAddress) != RDM_OKAY || dbm.MakeOwner(qbsh::FamilyTextSet) != RDM_OKAY ||
        dbm.MakeOwner(qbsh::FamilyAttributeSet) != RDM_OKAY || dbm.MakeOwner(qbsh::TableSet) != RDM_OKAY)
        return false;
    CRecordBuffer buffer;
    FamilyLists lists;
    const TextLines lines = readTextLines(dbm, buffer, qbsh::FamilyTextSet, qbsh::FamilyTextField);
    const uint32_t rest = lists.pool.Add(lines.rest);
    const uint32_t first = lists.pool.Add(lines.first);
    readFamilyAttributes(dbm, buffer, lists);
    describeAttributes(dbm, buffer, lists);
    readLinks(dbm, buffer, lists);
    // The walks above moved the family's set owners: the tables are read under it again.
    if (dbm.SetCurrentAddress(&familyAddress) == RDM_OKAY && dbm.MakeOwner(qbsh::TableSet) == RDM_OKAY)
        readTables(dbm, buffer, lists);

    const size_t attributesAt = familyHeaderSize + familyEntry;
    const size_t valuesAt = attributesAt + lists.attributeEntries.size();
    const size_t linksAt = valuesAt + lists.values.size();
    const size_t tablesAt = linksAt + lists.links.size();
    const size_t tableAttributesAt = tablesAt + lists.tables.size();
    const size_t poolAt = tableAttributesAt + lists.tableAttributes.size();
    block.clear();
    ByteWriter w(block);
    w.u16(tagFamilyInfo);
    w.u16(BLBX_BLOCK_VERSION);
    putCode(block, catalogue);
    putFixedText(block, family, qbsh::CodeSize);
    for (size_t count : {lists.attributes.size(), lists.valueCount, lists.linkCount, lists.tableCount,
                         lists.tableAttributeCount})
        w.u16(uint16_t(count));
    w.u32(uint32_t(familyHeaderSize));
    w.u32(0);
    w.u32(lists.attributes.empty() ? 0 : uint32_t(attributesAt));
    w.u32(lists.valueCount ? uint32_t(valuesAt) : 0);
    w.u32(lists.linkCount ? uint32_t(linksAt) : 0);
    w.u32(lists.tableCount ? uint32_t(tablesAt) : 0);
    w.u32(lists.tableAttributeCount ? uint32_t(tableAttributesAt) : 0);
    w.u32(lists.pool.Size() ? uint32_t(poolAt) : 0);
    putFixedText(block, family, qbsh::CodeSize);
    w.u32(first);
    w.u32(rest);
    for (const std::vector<uint8_t>* part :
         {&lists.attributeEntries, &lists.values, &lists.links, &lists.tables, &lists.tableAttributes})
        w.bytes(part->data(), part->size());
    w.bytes(lists.pool.Data(), lists.pool.Size());
    return true;
}

} // namespace blobex
