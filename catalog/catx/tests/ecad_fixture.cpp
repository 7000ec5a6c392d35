// Fake sources of the ECAD writer's tests (see ecad_fixture.h).
#include "ecad_fixture.h"

#include <algorithm>
#include <cstring>

namespace catx_test {

namespace {

void put16(BYTE* at, WORD value)
{
    at[0] = BYTE(value);
    at[1] = BYTE(value >> 8);
}

void putText(BYTE* at, const std::string& text, size_t width)
{
    std::memset(at, 0, width);
    std::memcpy(at, text.data(), std::min(text.size(), width - 1));
}

} // namespace

int FakeCatalogues::EcadSection(LPCSTR catalogueCode, CString& section)
{
    const auto found = sections.find(catalogueCode);
    if (found == sections.end()) return 0;
    section = found->second.second.c_str();
    return found->second.first;
}

int FakeCatalogues::OpenArticleCatalogue(LPCSTR code, LPCSTR baseName, int, LONG& number)
{
    opened.push_back(std::string(code) + "/" + baseName);
    const auto found = bases.find(baseName);
    if (found == bases.end()) return -201;
    number = found->second;
    return 0;
}

SHORT FakeArticles::InqStructNb(LONG number, WORD* count)
{
    const auto found = bases.find(number);
    if (found == bases.end()) return -4;
    *count = WORD(found->second.types.size());
    return 0;
}

SHORT FakeArticles::InqStruct(LONG number, WORD capacity, WORD* count, void* entries)
{
    const auto found = bases.find(number);
    if (found == bases.end()) return -4;
    const std::vector<FakeDataType>& types = found->second.types;
    if (capacity < types.size()) return -15;
    *count = WORD(types.size());
    for (size_t i = 0; i < types.size(); ++i) {
        BYTE* at = static_cast<BYTE*>(entries) + 80 * i;
        std::memset(at, 0, 80);
        put16(at + 4, types[i].number);
        putText(at + 38, types[i].unit, 8);
        put16(at + 46, types[i].format);
    }
    return 0;
}

SHORT FakeArticles::InqData(LONG number, LPCSTR, LPCSTR reference, WORD capacity, WORD* count, void* entries)
{
    const auto found = bases.find(number);
    if (found == bases.end()) return -4;
    const auto values = found->second.values.find(reference);
    if (values == found->second.values.end()) return -400;
    if (capacity < values->second.size()) return -15;
    *count = WORD(values->second.size());
    for (size_t i = 0; i < values->second.size(); ++i) {
        BYTE* at = static_cast<BYTE*>(entries) + 44 * i;
        std::memset(at, 0, 44);
        put16(at + 4, values->second[i].first);
        putText(at + 6, values->second[i].second, 33);
    }
    return 0;
}

SHORT FakeArticles::CloseCat(LONG number)
{
    closed.push_back(number);
    return 0;
}

EcadReference ecadReference(const std::string& catalogue, const std::string& reference, WORD quantity,
                            const std::string& designation, const std::string& manufacturer,
                            const std::string& internalCode)
{
    EcadReference r{};
    std::memcpy(r.catCode, catalogue.data(), std::min<size_t>(catalogue.size(), 3));
    std::memcpy(r.manufacturer, manufacturer.data(), std::min<size_t>(manufacturer.size(), 31));
    std::memcpy(r.reference, reference.data(), std::min<size_t>(reference.size(), 17));
    std::memcpy(r.internalCode, internalCode.data(), std::min<size_t>(internalCode.size(), 17));
    std::memcpy(r.designation, designation.data(), std::min<size_t>(designation.size(), 59));
    r.quantity = quantity;
    return r;
}

FakeBase sampleArticleBase()
{
    FakeBase base;
    // Number, unit, format; and the value of REF-0001 for each.
    const struct {
        WORD number;
        const char* unit;
        WORD format;
        const char* value;
    } data[] = {
        {1, "V", 2, "12.5"},      {110, "mA", 0, "1500"}, {2, "", 0, "0"},       {168, "", 0, "20241130"},
        {3, "", 0, "RED"},        {4, "", 0, "BLUE"},     {6, "", 0, "12345"},   {50, "", 0, "13-14"},
        {51, "", 0, "21-22"},     {52, "", 0, "43-44"},   {53, "", 0, "A1-A2"},  {54, "", 0, "A1-A2"},
        {55, "", 0, "1-2"},       {56, "", 0, "5-6"},     {57, "", 0, "99"},     {60, "", 0, "NO"},
        {61, "", 0, "NF"},        {62, "", 0, "NO"},      {63, "", 0, "INV"},    {64, "", 0, "BOB"},
        {65, "", 0, "PUI1"},      {66, "", 0, "XX"},      {67, "", 0, "NO"},
    };
    auto& values = base.values["REF-0001"];
    for (const auto& d : data) {
        base.types.push_back({d.number, d.unit, d.format});
        values.emplace_back(d.number, d.value);
    }
    return base;
}

} // namespace catx_test
