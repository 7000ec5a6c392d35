// The session's picture of BLBX.INI: one table per kind of installed catalogue or base,
// the database list their database numbers point into, the unit list and the language.
// Tables are plain vectors of records; a position in a vector is the entry's index and a
// position in the database list is a database number.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace blobex {

struct CatalogueEntry {
    std::string code;
    uint16_t visible = 1;
    uint16_t database = 0;
    std::string name;
    std::string version;
    uint16_t addonDatabase = 0;      // 0 none
    uint16_t hierarchyDatabase = 0;  // 0 none
    std::string hierarchyDataFolder; // empty without a hierarchy
    uint16_t chapterCount = 0;
    uint16_t articleBaseCount = 0;
    uint16_t symbolBaseCount = 0;
};

struct AdditionalEntry {
    std::string code;
    uint16_t visible = 1;
    uint16_t database = 0;
    std::string name;
    std::string version;
    uint16_t articleBaseCount = 0;
};

struct StandardEntry {
    std::string code;
    uint16_t database = 0;
    std::string name;
    std::string version;
};

struct ChapterEntry {
    std::string catalogueCode;
    std::string chapterCode;
    std::string catalogueType;
    uint16_t visible = 1;
    uint16_t database = 0;
    std::string name;
    std::string version;
    uint16_t addonDatabase = 0;
    uint16_t articleBaseCount = 0;
    uint16_t symbolBaseCount = 0;
};

// Kind of an article or symbol base: what it belongs to.
enum BaseKind : uint16_t { BaseOfCatalogue = 0, BaseOfChapter = 1, BaseOfAdditional = 2 };

struct BaseEntry {
    std::string ownerCode;   // maker (or additional) catalogue
    std::string chapterCode; // empty unless kind 1
    uint16_t kind = BaseOfCatalogue;
    std::string code;
    uint16_t visible = 1;
    uint16_t database = 0;
    std::string name;
    std::string version;
};

struct DatabaseEntry {
    std::string name; // folder with its separator, then the type name; lower case
    uint16_t writable = 0;
};

struct RegistryTables {
    std::vector<CatalogueEntry> catalogues;
    std::vector<AdditionalEntry> additionals;
    std::vector<StandardEntry> standards;
    std::vector<ChapterEntry> chapters;
    std::vector<BaseEntry> articleBases;
    std::vector<BaseEntry> symbolBases;
    std::vector<DatabaseEntry> databases;
    std::vector<std::string> units;
    std::string language;

    void clear();
    // Database number of `name` (lower-cased first); an existing entry takes the new
    // writable flag, a new name is appended.
    uint16_t registerPath(const std::string& name, uint16_t writable);
    // Database number of exactly `name`, -1 when not listed.
    int findDatabase(const std::string& name) const;
    const std::string& databaseName(uint16_t number) const;

    int findCatalogue(const std::string& code) const;
    int findAdditional(const std::string& code) const;
    int findStandard(const std::string& code) const;
    int findChapter(const std::string& catalogueCode, const std::string& chapterCode) const;
};

// The eight database kinds of the directory control: the type name of kind 1 to 8, or
// nullptr for any other kind.
const char* typeNameOfKind(unsigned kind);

struct VersionNumbers {
    uint16_t first = 0, second = 0, third = 0;
};

// Registry rule: the number at the start, then of the numbers after a separator the
// second-to-last and the last (2.1 gives 2, 0, 1).
VersionNumbers splitVersionText(const std::string& text);
// Database rule of the catalogue, article and symbol bases: split at dots from the left,
// all three only with two dots (2.1 gives 2, 0, 0).
VersionNumbers splitDottedVersion(const std::string& text);
// Database rule of add-ons and general hierarchies: before the first dot, between the
// first and second, after the last (2.1 gives 2, 0, 1; 7 gives 0, 0, 7).
VersionNumbers splitTailVersion(const std::string& text);
// Three numbers separated by `separator` from the left, a missing part 0 (3/1/0).
VersionNumbers splitVersionParts(const std::string& text, char separator);

// Lower case of ASCII letters (database names, compared folders).
std::string lowerCase(std::string text);
// The name a database is known by: its folder, a separator and its type name, in lower
// case with '\' for every separator, so that one database has one name however its
// folder was spelt ("/cat/abc" and "\cat\abc\" give "\cat\abc\qbrc").
std::string databaseNameOf(const std::string& folder, const std::string& typeName);
std::string canonicalDatabaseName(const std::string& name);
// Position of the last folder separator ('\' or '/'), npos when none.
size_t lastSeparator(const std::string& path);
bool endsWithSeparator(const std::string& path);
std::string withSeparator(const std::string& folder);
// The part of a database name before its last separator (the database's folder).
std::string folderOfDatabase(const std::string& name);

} // namespace blobex
