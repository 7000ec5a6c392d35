// Data types and data records of the article catalogue (see article_types.h).
#include "article_types.h"

#include <cstring>

#include "foundation/byte_io.h"
#include "xtra/db_record.h"

namespace xtra {
namespace {

using CountTypes = SHORT (*)(LONG, WORD*);
using DescribeTypes = SHORT (*)(LONG, WORD, WORD*, void*);

SHORT describe(LONG key, CountTypes count, DescribeTypes describeTypes, std::vector<uint8_t>& entries, WORD& n)
{
    n = 0;
    if (count(key, &n) != 0) n = 0;
    entries.assign(size_t(n) * ArticleTypes::entrySize, 0);
    if (n == 0) return 0;
    WORD got = 0;
    if (const SHORT status = describeTypes(key, n, &got, entries.data())) return status;
    n = std::min(n, got);
    return 0;
}

constexpr size_t dataIdAt = 4, valueAt = 6, valueRoom = 32;

} // namespace

SHORT ArticleTypes::Describe(LONG key)
{
    if (const SHORT s = describe(key, PRDXADD_FabrInqStructNb, PRDXADD_FabrInqStruct, fabr, fabrCount)) return s;
    if (const SHORT s = describe(key, PRDXADD_FamInqStructNb, PRDXADD_FamInqStruct, group, groupCount)) return s;
    return describe(key, PRDXADD_ArtInqStructNb, PRDXADD_ArtInqStruct, ref, refCount);
}

std::vector<uint8_t> defaultDataRecords(const std::vector<uint8_t>& descriptions, WORD count)
{
    std::vector<uint8_t> records(size_t(count) * ArticleTypes::dataSize, 0);
    for (WORD i = 0; i < count; ++i) {
        const uint8_t* d = &descriptions[size_t(i) * ArticleTypes::entrySize];
        uint8_t* r = &records[size_t(i) * ArticleTypes::dataSize];
        std::memcpy(r, d, 4);
        r[3] = 0;
        std::memcpy(r + dataIdAt, d + dataIdAt, 2);
        setFieldText(r + valueAt, valueRoom, fieldText(d + 48, 32));
    }
    return records;
}

CString dataValue(const std::vector<uint8_t>& records, WORD count, WORD dataId)
{
    for (WORD i = 0; i < count && size_t(i + 1) * ArticleTypes::dataSize <= records.size(); ++i) {
        const uint8_t* r = &records[size_t(i) * ArticleTypes::dataSize];
        if (foundation::loadU16(r + dataIdAt) == dataId) return fieldText(r + valueAt, valueRoom);
    }
    return CString();
}

void setDataValue(std::vector<uint8_t>& records, WORD count, WORD dataId, const CString& value)
{
    for (WORD i = 0; i < count && size_t(i + 1) * ArticleTypes::dataSize <= records.size(); ++i) {
        uint8_t* r = &records[size_t(i) * ArticleTypes::dataSize];
        if (foundation::loadU16(r + dataIdAt) == dataId) setFieldText(r + valueAt, valueRoom, value.Left(31));
    }
}

} // namespace xtra
