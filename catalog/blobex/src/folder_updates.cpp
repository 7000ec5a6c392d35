// db.ini as the connection changes it when the caller asks for it: the folders of a
// catalogue's chapters, bases, hierarchy and add-on recorded in, or removed from, the
// description in the owner's folder. Values are read whole and compared as folders
// (letter case and separators aside), so that a folder recorded in any spelling is found
// again; each change runs under the file's lock.
#include "profile_access.h"
#include "profile_lock.h"
#include "registry_updates.h"
#include "session.h"

namespace blobex {
namespace {

constexpr size_t folderValueLength = 1024;

} // namespace

std::string CBlbxSession::folderDescriptionOf(const std::string& databaseName) const
{
    if (installType == InstallCD) return std::string();
    const size_t cut = lastSeparator(databaseName);
    return (cut == std::string::npos ? std::string() : databaseName.substr(0, cut + 1)) + "db.ini";
}

void CBlbxSession::folderAddToList(const std::string& databaseName, const char* section, const char* countKey,
                                   const char* key, const std::string& folder, bool reuseAfterEmpty)
{
    const std::string file = folderDescriptionOf(databaseName);
    if (file.empty()) return;
    const std::string base = folderOfDatabase(databaseName);
    ProfileFileLock lock(file);
    const unsigned count = readProfileCount(file, section, countKey);
    std::vector<std::string> values;
    for (unsigned i = 1; i <= count; ++i) {
        values.push_back(readProfileText(file, section, key + std::to_string(i), folderValueLength));
        if (!values.back().empty() && IsSameFolder(base, values.back(), folder)) return;
    }
    unsigned number = count + 1;
    if (reuseAfterEmpty) {
        // The article list takes the first empty number; the count ends at the last
        // number that holds a folder, so trailing empty entries drop out of it.
        for (unsigned i = 0; i < values.size(); ++i)
            if (values[i].empty()) {
                number = i + 1;
                break;
            }
        if (number <= values.size()) values[number - 1] = folder;
        unsigned last = number;
        for (unsigned i = number; i < values.size(); ++i)
            if (!values[i].empty()) last = i + 1;
        writeProfileNumber(file, section, countKey, last);
    } else {
        writeProfileNumber(file, section, countKey, number);
    }
    writeProfileText(file, section, key + std::to_string(number), folder);
}

void CBlbxSession::folderRemoveFromList(const std::string& databaseName, const char* section,
                                        const char* countKey, const char* key, const std::string& folder)
{
    const std::string file = folderDescriptionOf(databaseName);
    if (file.empty()) return;
    const std::string base = folderOfDatabase(databaseName);
    ProfileFileLock lock(file);
    removeListEntry(file, section, countKey, {key}, folderValueLength,
                    [&](const std::string& value) { return IsSameFolder(base, value, folder); });
}

std::string CBlbxSession::ownerDatabase(const std::string& catalogueCode, const std::string& chapterCode,
                                        bool additional) const
{
    int at;
    if (additional) {
        at = registry.findAdditional(catalogueCode);
        return at < 0 ? std::string() : registry.databaseName(registry.additionals[size_t(at)].database);
    }
    if (!chapterCode.empty()) {
        at = registry.findChapter(catalogueCode, chapterCode);
        return at < 0 ? std::string() : registry.databaseName(registry.chapters[size_t(at)].database);
    }
    at = registry.findCatalogue(catalogueCode);
    return at < 0 ? std::string() : registry.databaseName(registry.catalogues[size_t(at)].database);
}

void CBlbxSession::FolderAddChapter(const std::string& catalogueDatabase, const std::string& chapterFolder)
{
    folderAddToList(catalogueDatabase, "CSTR", "CHAPNB", "CHAP_", chapterFolder, false);
}

void CBlbxSession::FolderAddArticleBase(const std::string& ownerDatabase, const std::string& baseFolder)
{
    folderAddToList(ownerDatabase, "ART", "ARTNB", "ART_", baseFolder, true);
}

void CBlbxSession::FolderAddSymbolBase(const std::string& ownerDatabase, const std::string& baseFolder)
{
    folderAddToList(ownerDatabase, "CSTR", "SYMNB", "SYM_", baseFolder, false);
}

void CBlbxSession::FolderAddAdditionalArticle(const std::string& additionalDatabase, const std::string& baseFolder)
{
    folderAddToList(additionalDatabase, "ART", "ARTNB", "ART_", baseFolder, false);
}

void CBlbxSession::FolderAddHierarchy(const std::string& catalogueDatabase, const std::string& hierarchyFolder,
                                      const std::string& dataFolder)
{
    const std::string file = folderDescriptionOf(catalogueDatabase);
    if (file.empty()) return;
    ProfileFileLock lock(file);
    writeProfileText(file, "CSTR", "HIER", hierarchyFolder);
    writeProfileText(file, "CSTR", "HIERD", dataFolder);
}

void CBlbxSession::FolderAddAddOn(const std::string& ownerDatabase)
{
    const std::string file = folderDescriptionOf(ownerDatabase);
    if (file.empty()) return;
    ProfileFileLock lock(file);
    writeProfileText(file, "CSTR", "ADDON", "YES");
}

void CBlbxSession::FolderRemoveChapter(const std::string& catalogueCode, const std::string& chapterFolder)
{
    folderRemoveFromList(ownerDatabase(catalogueCode, "", false), "CSTR", "CHAPNB", "CHAP_", chapterFolder);
}

void CBlbxSession::FolderRemoveArticleBase(const std::string& catalogueCode, const std::string& chapterCode,
                                           const std::string& baseFolder)
{
    folderRemoveFromList(ownerDatabase(catalogueCode, chapterCode, false), "ART", "ARTNB", "ART_", baseFolder);
}

void CBlbxSession::FolderRemoveSymbolBase(const std::string& catalogueCode, const std::string& chapterCode,
                                          const std::string& baseFolder)
{
    folderRemoveFromList(ownerDatabase(catalogueCode, chapterCode, false), "CSTR", "SYMNB", "SYM_", baseFolder);
}

void CBlbxSession::FolderRemoveAdditionalArticle(const std::string& additionalCode, const std::string& baseFolder)
{
    folderRemoveFromList(ownerDatabase(additionalCode, "", true), "ART", "ARTNB", "ART_", baseFolder);
}

void CBlbxSession::FolderRemoveHierarchy(const std::string& catalogueFolder)
{
    const std::string file = folderDescriptionOf(withSeparator(catalogueFolder) + "x");
    if (file.empty()) return;
    ProfileFileLock lock(file);
    deleteProfileKey(file, "CSTR", "HIER");
    deleteProfileKey(file, "CSTR", "HIERD");
}

void CBlbxSession::FolderRemoveAddOn(const std::string& ownerFolder)
{
    const std::string file = folderDescriptionOf(withSeparator(ownerFolder) + "x");
    if (file.empty()) return;
    ProfileFileLock lock(file);
    deleteProfileKey(file, "CSTR", "ADDON");
}

} // namespace blobex
