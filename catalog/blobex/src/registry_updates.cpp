// BLBX.INI as the connection changes it: the keys of an item added, the keys and
// sections of an item removed, and numbered lists kept without holes. Each list change
// runs under the file's lock, so two sessions changing one list keep both changes.
#include "profile_access.h"
#include "profile_lock.h"
#include "registry_updates.h"
#include "session.h"

namespace blobex {

const std::vector<std::string>& baseListKeys(bool symbols)
{
    static const std::vector<std::string> articles = {"ART_", "ARTP_", "ARTDB_", "ARTWR_", "ARTVERS_", "ARTN_"};
    static const std::vector<std::string> symbolKeys = {"SYM_", "SYMP_", "SYMDB_", "SYMWR_", "SYMBVERS_", "SYMN_"};
    return symbols ? symbolKeys : articles;
}

void removeListEntry(const std::string& file, const std::string& section, const std::string& countKey,
                     const std::vector<std::string>& keys, size_t valueLength,
                     const std::function<bool(const std::string&)>& matches)
{
    const unsigned count = readProfileCount(file, section, countKey);
    unsigned found = 0;
    for (unsigned i = 1; i <= count && !found; ++i)
        if (matches(readProfileText(file, section, keys[0] + std::to_string(i), valueLength))) found = i;
    if (!found) return;
    for (unsigned j = found; j < count; ++j)
        for (const std::string& key : keys) {
            // Moved values are copied whole, however long.
            const std::string value = readProfileText(file, section, key + std::to_string(j + 1), 4096);
            writeProfileText(file, section, key + std::to_string(j), value);
        }
    for (const std::string& key : keys) deleteProfileKey(file, section, key + std::to_string(count));
    writeProfileNumber(file, section, countKey, count - 1);
}

namespace {

std::string pathValue(const std::string& database) { return folderOfDatabase(database); }

std::string dbValue(const std::string& database)
{
    const size_t cut = lastSeparator(database);
    return cut == std::string::npos ? database : database.substr(cut + 1);
}

const char* wrValue(uint16_t writable) { return writable ? "Y" : "N"; }

// Appends an entry to a numbered list: the count key raised by one, then the keys of the
// new number in the order given.
void appendListEntry(const std::string& file, const std::string& section, const std::string& countKey,
                     const std::vector<std::pair<std::string, std::string>>& keysAndValues)
{
    const unsigned n = readProfileNumber(file, section, countKey) + 1;
    writeProfileNumber(file, section, countKey, n);
    for (const auto& [key, value] : keysAndValues) writeProfileText(file, section, key + std::to_string(n), value);
}

} // namespace

void CBlbxSession::writeItemKeys(const std::string& section, uint16_t database, const std::string& name,
                                 const std::string& version)
{
    const std::string& file = registryFile_;
    const DatabaseEntry& db = registry.databases[database];
    writeProfileText(file, section, "PATH", pathValue(db.name));
    writeProfileText(file, section, "DB", dbValue(db.name));
    writeProfileText(file, section, "WR", wrValue(db.writable));
    writeProfileText(file, section, "NAME", name);
    writeProfileText(file, section, "VERS", version);
}

void CBlbxSession::RegAddCatalogue(size_t index)
{
    ProfileFileLock lock(registryFile_);
    const CatalogueEntry& e = registry.catalogues[index];
    appendListEntry(registryFile_, "GEN", "CSTRNB", {{"CSTR_", e.code}});
    const std::string section = "CSTR_" + e.code;
    writeItemKeys(section, e.database, e.name, e.version);
    for (const char* key : {"CHAPNB", "ARTNB", "SYMNB"}) writeProfileText(registryFile_, section, key, "0");
}

void CBlbxSession::RegAddChapter(size_t index)
{
    ProfileFileLock lock(registryFile_);
    const ChapterEntry& e = registry.chapters[index];
    appendListEntry(registryFile_, "CSTR_" + e.catalogueCode, "CHAPNB", {{"CHAP_", e.chapterCode}});
    const std::string section = "CHAP_" + e.catalogueCode + "_" + e.chapterCode;
    writeItemKeys(section, e.database, e.name, e.version);
    for (const char* key : {"ARTNB", "SYMNB"}) writeProfileText(registryFile_, section, key, "0");
}

void CBlbxSession::RegAddAddOn(size_t index, bool chapter)
{
    ProfileFileLock lock(registryFile_);
    if (chapter) {
        const ChapterEntry& e = registry.chapters[index];
        writeProfileText(registryFile_, "CHAP_" + e.catalogueCode + "_" + e.chapterCode, "ADDON",
                         dbValue(registry.databaseName(e.addonDatabase)));
    } else {
        const CatalogueEntry& e = registry.catalogues[index];
        writeProfileText(registryFile_, "CSTR_" + e.code, "ADDON", dbValue(registry.databaseName(e.addonDatabase)));
    }
}

void CBlbxSession::RegAddHierarchy(size_t index)
{
    ProfileFileLock lock(registryFile_);
    const CatalogueEntry& e = registry.catalogues[index];
    const std::string section = "CSTR_" + e.code;
    const DatabaseEntry& db = registry.databases[e.hierarchyDatabase];
    writeProfileText(registryFile_, section, "HIERP", pathValue(db.name));
    writeProfileText(registryFile_, section, "HIER", dbValue(db.name));
    writeProfileText(registryFile_, section, "HIERD", e.hierarchyDataFolder);
    writeProfileText(registryFile_, section, "HIERWR", wrValue(db.writable));
}

void CBlbxSession::RegAddBase(size_t index, bool symbols)
{
    ProfileFileLock lock(registryFile_);
    const BaseEntry& e = (symbols ? registry.symbolBases : registry.articleBases)[index];
    const std::string section = e.kind == BaseOfChapter ? "CHAP_" + e.ownerCode + "_" + e.chapterCode
                                : e.kind == BaseOfAdditional ? "ADD_" + e.ownerCode
                                                             : "CSTR_" + e.ownerCode;
    const DatabaseEntry& db = registry.databases[e.database];
    const std::vector<std::string>& keys = baseListKeys(symbols);
    appendListEntry(registryFile_, section, symbols ? "SYMNB" : "ARTNB",
                    {{keys[0], e.code}, {keys[1], pathValue(db.name)}, {keys[2], dbValue(db.name)},
                     {keys[3], wrValue(db.writable)}, {keys[4], e.version}, {keys[5], e.name}});
}

void CBlbxSession::RegAddAdditional(size_t index)
{
    ProfileFileLock lock(registryFile_);
    const AdditionalEntry& e = registry.additionals[index];
    appendListEntry(registryFile_, "GEN", "ADDNB", {{"ADD_", e.code}});
    writeItemKeys("ADD_" + e.code, e.database, e.name, e.version);
}

void CBlbxSession::RegAddStandard(size_t index)
{
    ProfileFileLock lock(registryFile_);
    const StandardEntry& e = registry.standards[index];
    appendListEntry(registryFile_, "GEN", "STDNB", {{"STD_", e.code}});
    writeItemKeys("STD_" + e.code, e.database, e.name, e.version);
}

void CBlbxSession::RegRemoveListed(const std::string& section, const std::string& listSection,
                                   const std::string& countKey, const std::string& key, const std::string& code)
{
    ProfileFileLock lock(registryFile_);
    if (!section.empty()) deleteProfileSection(registryFile_, section);
    const size_t length = key == "ADD_" ? 254 : 127;
    removeListEntry(registryFile_, listSection, countKey, {key}, length,
                    [&](const std::string& value) { return value == code; });
}

void CBlbxSession::RegRemoveCatalogue(const std::string& code)
{
    RegRemoveListed("CSTR_" + code, "GEN", "CSTRNB", "CSTR_", code);
}

void CBlbxSession::RegRemoveChapter(const std::string& catalogueCode, const std::string& chapterCode)
{
    RegRemoveListed("CHAP_" + catalogueCode + "_" + chapterCode, "CSTR_" + catalogueCode, "CHAPNB", "CHAP_",
                    chapterCode);
}

void CBlbxSession::RegRemoveAddOn(const std::string& catalogueCode, const std::string& chapterCode)
{
    if (installType == InstallCD) return;
    ProfileFileLock lock(registryFile_);
    deleteProfileKey(registryFile_,
                     chapterCode.empty() ? "CSTR_" + catalogueCode : "CHAP_" + catalogueCode + "_" + chapterCode,
                     "ADDON");
}

void CBlbxSession::RegRemoveHierarchy(const std::string& catalogueCode)
{
    ProfileFileLock lock(registryFile_);
    for (const char* key : {"HIER", "HIERP", "HIERD", "HIERWR"})
        deleteProfileKey(registryFile_, "CSTR_" + catalogueCode, key);
}

void CBlbxSession::RegRemoveBase(bool symbols, const std::string& baseCode, const std::string& section)
{
    ProfileFileLock lock(registryFile_);
    removeListEntry(registryFile_, section, symbols ? "SYMNB" : "ARTNB", baseListKeys(symbols), 127,
                    [&](const std::string& value) { return value == baseCode; });
}

void CBlbxSession::RegRemoveArticleBase(const std::string& baseCode, const std::string& catalogueCode,
                                        const std::string& chapterCode)
{
    RegRemoveBase(false, baseCode,
                  chapterCode.empty() ? "CSTR_" + catalogueCode : "CHAP_" + catalogueCode + "_" + chapterCode);
}

void CBlbxSession::RegRemoveSymbolBase(const std::string& baseCode, const std::string& catalogueCode,
                                       const std::string& chapterCode)
{
    RegRemoveBase(true, baseCode,
                  chapterCode.empty() ? "CSTR_" + catalogueCode : "CHAP_" + catalogueCode + "_" + chapterCode);
}

void CBlbxSession::RegRemoveAdditional(const std::string& code)
{
    RegRemoveListed("ADD_" + code, "GEN", "ADDNB", "ADD_", code);
}

void CBlbxSession::RegRemoveAdditionalArticle(const std::string& baseCode, const std::string& ownerCode)
{
    RegRemoveBase(false, baseCode, "ADD_" + ownerCode);
}

void CBlbxSession::RegRemoveStandard(const std::string& code)
{
    RegRemoveListed("STD_" + code, "GEN", "STDNB", "STD_", code);
}

} // namespace blobex
