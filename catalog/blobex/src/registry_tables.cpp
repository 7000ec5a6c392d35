// Registry tables: the database list, code lookups and the version rules.
#include "registry_tables.h"

#include <cctype>

namespace blobex {

void RegistryTables::clear()
{
    catalogues.clear();
    additionals.clear();
    standards.clear();
    chapters.clear();
    articleBases.clear();
    symbolBases.clear();
    databases.clear();
    databases.reserve(20);
    units.clear();
    language.clear();
}

uint16_t RegistryTables::registerPath(const std::string& name, uint16_t writable)
{
    const std::string lower = canonicalDatabaseName(name);
    const int found = findDatabase(lower);
    if (found >= 0) {
        databases[size_t(found)].writable = writable;
        return uint16_t(found);
    }
    databases.push_back({lower, writable});
    return uint16_t(databases.size() - 1);
}

int RegistryTables::findDatabase(const std::string& name) const
{
    for (size_t i = 0; i < databases.size(); ++i)
        if (databases[i].name == name) return int(i);
    return -1;
}

const std::string& RegistryTables::databaseName(uint16_t number) const
{
    static const std::string none;
    return number < databases.size() ? databases[number].name : none;
}

int RegistryTables::findCatalogue(const std::string& code) const
{
    for (size_t i = 0; i < catalogues.size(); ++i)
        if (catalogues[i].code == code) return int(i);
    return -1;
}

int RegistryTables::findAdditional(const std::string& code) const
{
    for (size_t i = 0; i < additionals.size(); ++i)
        if (additionals[i].code == code) return int(i);
    return -1;
}

int RegistryTables::findStandard(const std::string& code) const
{
    for (size_t i = 0; i < standards.size(); ++i)
        if (standards[i].code == code) return int(i);
    return -1;
}

int RegistryTables::findChapter(const std::string& catalogueCode, const std::string& chapterCode) const
{
    for (size_t i = 0; i < chapters.size(); ++i)
        if (chapters[i].catalogueCode == catalogueCode && chapters[i].chapterCode == chapterCode) return int(i);
    return -1;
}

const char* typeNameOfKind(unsigned kind)
{
    static const char* const names[] = {"QBRC", "QBRC", "QBRA", "QBSH", "QBAC", "QBRS", "QBRCA", "QBGH"};
    return kind >= 1 && kind <= 8 ? names[kind - 1] : nullptr;
}

namespace {

// Decimal number at `text[at]`, 0 when no digit stands there; kept to 16 bits.
uint16_t numberAt(const std::string& text, size_t at)
{
    uint32_t value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
        value = (value * 10 + uint32_t(text[at] - '0')) & 0xFFFFFFu;
    return uint16_t(value);
}

} // namespace

VersionNumbers splitVersionText(const std::string& text)
{
    VersionNumbers v;
    v.first = numberAt(text, 0);
    std::vector<uint16_t> following;
    for (size_t i = 1; i < text.size(); ++i)
        if (std::isdigit(static_cast<unsigned char>(text[i])) && !std::isdigit(static_cast<unsigned char>(text[i - 1])))
            following.push_back(numberAt(text, i));
    if (!following.empty()) v.third = following.back();
    if (following.size() >= 2) v.second = following[following.size() - 2];
    return v;
}

VersionNumbers splitDottedVersion(const std::string& text)
{
    VersionNumbers v;
    const size_t dot1 = text.find('.');
    if (dot1 == std::string::npos) return v;
    v.first = numberAt(text, 0);
    const size_t dot2 = text.find('.', dot1 + 1);
    if (dot2 == std::string::npos) return v;
    v.second = numberAt(text, dot1 + 1);
    v.third = numberAt(text, dot2 + 1);
    return v;
}

VersionNumbers splitTailVersion(const std::string& text)
{
    VersionNumbers v;
    const size_t dot1 = text.find('.');
    const size_t lastDot = text.rfind('.');
    if (dot1 != std::string::npos) {
        v.first = numberAt(text, 0);
        const size_t dot2 = text.find('.', dot1 + 1);
        if (dot2 != std::string::npos) v.second = numberAt(text, dot1 + 1);
    }
    v.third = numberAt(text, lastDot == std::string::npos ? 0 : lastDot + 1);
    return v;
}

VersionNumbers splitVersionParts(const std::string& text, char separator)
{
    uint16_t parts[3] = {0, 0, 0};
    size_t at = 0;
    for (int i = 0; i < 3 && at <= text.size(); ++i) {
        parts[i] = numberAt(text, at);
        const size_t next = text.find(separator, at);
        if (next == std::string::npos) break;
        at = next + 1;
    }
    return {parts[0], parts[1], parts[2]};
}

std::string lowerCase(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}

std::string canonicalDatabaseName(const std::string& name)
{
    std::string canonical = lowerCase(name);
    for (char& c : canonical)
        if (c == '/') c = '\\';
    return canonical;
}

std::string databaseNameOf(const std::string& folder, const std::string& typeName)
{
    return canonicalDatabaseName(withSeparator(folder) + typeName);
}

size_t lastSeparator(const std::string& path) { return path.find_last_of("\\/"); }

bool endsWithSeparator(const std::string& path)
{
    return !path.empty() && (path.back() == '\\' || path.back() == '/');
}

std::string withSeparator(const std::string& folder)
{
    return endsWithSeparator(folder) ? folder : folder + '\\';
}

std::string folderOfDatabase(const std::string& name)
{
    const size_t at = lastSeparator(name);
    return at == std::string::npos ? std::string() : name.substr(0, at);
}

} // namespace blobex
