// The families of the standard catalogue that carry a given attribute.
#include "cnavi/nav_utils.h"

#include <catx/catx_exports.h>

#include <cstring>
#include <string>
#include <vector>

namespace cnavi {
namespace {

const char standardCatalogue[] = "STD";

// A fixed text field of a record, up to its first NUL.
std::string fieldText(const char* field, size_t size)
{
    return std::string(field, strnlen(field, size));
}

// Asks `inquire` for the number of records (null buffer), then for them; the answer never
// holds more than was asked for.
template <class Record, class Inquire> std::vector<Record> inquireAll(Inquire inquire)
{
    // The count-only question answers a status of its own (300): only the count matters.
    short count = 0;
    inquire(short(0), &count, nullptr);
    if (count <= 0) return {};
    std::vector<Record> records(static_cast<size_t>(count));
    short filled = 0;
    if (inquire(count, &filled, records.data()) != 0 || filled <= 0) return {};
    records.resize(size_t(std::min(filled, count)));
    return records;
}

} // namespace

int FindStdFamiliesWithAttribute(LPCSTR attribute, CStringArray& families)
{
    families.RemoveAll();
    const std::string wanted = attribute != nullptr ? attribute : "";
    const auto familyRecords = inquireAll<CatxStdFamilyRecord>([](short capacity, short* count, CatxStdFamilyRecord* out) {
        return CATX_StdInqFam(standardCatalogue, capacity, count, out);
    });
    for (const CatxStdFamilyRecord& family : familyRecords) {
        const std::string name = fieldText(family.code, sizeof family.code);
        const auto attributes = inquireAll<CatxStdAttributeRecord>(
            [&name](short capacity, short* count, CatxStdAttributeRecord* out) {
                return CATX_StdInqFamAttr(standardCatalogue, name.c_str(), capacity, count, out);
            });
        for (const CatxStdAttributeRecord& a : attributes)
            if (fieldText(a.code, sizeof a.code) == wanted) families.Add(name.c_str());
    }
    return int(families.GetSize());
}

} // namespace cnavi
