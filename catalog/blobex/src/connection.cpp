// Connection of catalogues and their parts: each item's files checked, its database
// opened and its parameters checked, then the registry tables, BLBX.INI and, on request,
// the owner's db.ini updated. A catalogue goes on with the parts its own db.ini lists.
#include <windows.h>

#include <algorithm>

#include "database_headers.h"
#include "dbm.h"
#include "message_text.h"
#include "profile_access.h"
#include "request_blocks.h"
#include "session.h"

namespace blobex {

CBlbxSession::ItemDatabase CBlbxSession::itemDatabase(const std::string& folder, const char* typeName, bool keepCase)
{
    ItemDatabase item;
    item.writable = IsFolderWritable(withSeparator(folder)) ? 1 : 0;
    item.name = keepCase ? withSeparator(folder) + typeName : databaseNameOf(folder, typeName);
    const int found = registry.findDatabase(item.name);
    item.listed = found >= 0;
    item.number = uint16_t(found >= 0 ? found : int(registry.databases.size()));
    return item;
}

bool CBlbxSession::openItem(const ItemDatabase& item, MessageLists& lists)
{
    if (databases_->OpenDatabase(item.number, item.name, accessMode) == 0) return true;
    lists.errors.push_back(formatText("Error -205\tUnable to open database %s \n", item.name.c_str()));
    return false;
}

void CBlbxSession::listItem(const ItemDatabase& item)
{
    if (item.number == registry.databases.size()) registry.databases.push_back({item.name, item.writable});
}

int CBlbxSession::rejectContents(const ItemDatabase& item, MessageLists& lists)
{
    databases_->CloseAll();
    lists.errors.push_back(formatText("Error -202\tThe contents of the database %s is incorrect\n", item.name.c_str()));
    return 2;
}

// Owner lookup: the maker catalogue, and the chapter when a chapter code is given.
// 0, or 2 with the error message.
int CBlbxSession::findOwner(const std::string& catalogueCode, const std::string& chapterCode, MessageLists& lists,
                            int& chapterIndex)
{
    chapterIndex = -1;
    if (registry.findCatalogue(catalogueCode) < 0) {
        lists.errors.push_back(formatText("Error -201\tCatalogue %s doesn't exist\n", catalogueCode.c_str()));
        return 2;
    }
    if (chapterCode.empty()) return 0;
    chapterIndex = registry.findChapter(catalogueCode, chapterCode);
    if (chapterIndex < 0) {
        lists.errors.push_back(formatText("Error -201\tChapter %s from catalog %s doesn't exist\n", chapterCode.c_str(),
                                          catalogueCode.c_str()));
        return 2;
    }
    return 0;
}

namespace {

std::string alreadyConnected(const std::string& name)
{
    return formatText("Warning 200\tDatabase %s is already connected\n", name.c_str());
}

void countUp(uint16_t& count)
{
    if (count < 0xFFFF) ++count;
}

} // namespace

int CBlbxSession::ConnectCatalogue(const std::string& folder, MessageLists& lists)
{
    if (!CheckDbTypeFiles(folder, "QBRC", lists.errors, false)) return 2;
    const ItemDatabase item = itemDatabase(folder, "QBRC");
    if (item.listed && std::any_of(registry.catalogues.begin(), registry.catalogues.end(),
                                   [&](const CatalogueEntry& e) { return e.database == item.number; })) {
        lists.warnings.push_back(alreadyConnected(item.name));
        return 1;
    }
    if (!openItem(item, lists)) return 2;
    const DatabaseHeader h = readCatHeader(*dbm);
    if (!headerAcceptable(h, true)) return rejectContents(item, lists);
    CatalogueEntry entry;
    entry.code = h.code;
    entry.database = item.number;
    entry.name = h.name;
    entry.version = h.version;
    registry.catalogues.push_back(entry);
    listItem(item);
    RegAddCatalogue(registry.catalogues.size() - 1);
    return ConnectContents(h.code, "", folder, lists);
}

int CBlbxSession::ConnectChapter(const std::string& folder, const std::string& catalogueCode, uint16_t recordFlag,
                                 MessageLists& lists)
{
    if (!CheckDbTypeFiles(folder, "QBRC", lists.errors, false)) return 2;
    int unused;
    if (findOwner(catalogueCode, "", lists, unused)) return 2;
    const ItemDatabase item = itemDatabase(folder, "QBRC");
    if (item.listed && std::any_of(registry.chapters.begin(), registry.chapters.end(), [&](const ChapterEntry& e) {
            return e.catalogueCode == catalogueCode && e.database == item.number;
        })) {
        lists.warnings.push_back(alreadyConnected(item.name));
        return 1;
    }
    if (!openItem(item, lists)) return 2;
    const DatabaseHeader h = readCatHeader(*dbm);
    if (!headerAcceptable(h, true)) return rejectContents(item, lists);
    if (h.code == catalogueCode) {
        // The folder holds the catalogue itself, not a chapter of it.
        databases_->CloseAll();
        lists.warnings.push_back(alreadyConnected(item.name));
        return 1;
    }
    ChapterEntry entry;
    entry.catalogueCode = catalogueCode;
    entry.chapterCode = h.code;
    entry.database = item.number;
    entry.name = h.name;
    entry.version = h.version;
    registry.chapters.push_back(entry);
    countUp(registry.catalogues[size_t(registry.findCatalogue(catalogueCode))].chapterCount);
    listItem(item);
    RegAddChapter(registry.chapters.size() - 1);
    if (recordFlag == 1)
        FolderAddChapter(registry.databaseName(registry.catalogues[size_t(registry.findCatalogue(catalogueCode))].database),
                         folder);
    return ConnectContents(catalogueCode, h.code, folder, lists);
}

int CBlbxSession::ConnectAddOn(const std::string& catalogueCode, const std::string& chapterCode, uint16_t recordFlag,
                               MessageLists& lists)
{
    int chapter;
    if (findOwner(catalogueCode, chapterCode, lists, chapter)) return 2;
    const int catalogue = registry.findCatalogue(catalogueCode);
    const uint16_t ownerDatabaseNumber =
        chapter >= 0 ? registry.chapters[size_t(chapter)].database : registry.catalogues[size_t(catalogue)].database;
    const std::string ownerName = registry.databaseName(ownerDatabaseNumber);
    const size_t cut = lastSeparator(ownerName);
    const std::string folder = cut == std::string::npos ? std::string() : ownerName.substr(0, cut + 1);
    if (!CheckDbTypeFiles(folder, "QBRCA", lists.errors, true)) return 2;
    // The add-on's name keeps the type name's case; a name listed before (an add-on
    // connected, removed and connected again) keeps its number, so names stay unique.
    const ItemDatabase item = itemDatabase(folder, "QBRCA", true);
    const uint16_t current =
        chapter >= 0 ? registry.chapters[size_t(chapter)].addonDatabase : registry.catalogues[size_t(catalogue)].addonDatabase;
    if (current != 0) {
        lists.warnings.push_back(alreadyConnected(item.name));
        return 1;
    }
    if (!openItem(item, lists)) return 2;
    if (chapter >= 0)
        registry.chapters[size_t(chapter)].addonDatabase = item.number;
    else
        registry.catalogues[size_t(catalogue)].addonDatabase = item.number;
    listItem(item);
    RegAddAddOn(size_t(chapter >= 0 ? chapter : catalogue), chapter >= 0);
    if (recordFlag == 1) FolderAddAddOn(ownerName);
    return 0;
}

int CBlbxSession::ConnectHierarchy(const std::string& folder, const std::string& dataFolder,
                                   const std::string& catalogueCode, uint16_t recordFlag, MessageLists& lists)
{
    int unused;
    if (findOwner(catalogueCode, "", lists, unused)) return 2;
    const size_t catalogue = size_t(registry.findCatalogue(catalogueCode));
    const std::string hierarchyFolder =
        folder.empty() ? folderOfDatabase(registry.databaseName(registry.catalogues[catalogue].database)) : folder;
    const ItemDatabase item = itemDatabase(hierarchyFolder, "QCGH");
    if (registry.catalogues[catalogue].hierarchyDatabase != 0) {
        lists.warnings.push_back(alreadyConnected(item.name));
        return 1;
    }
    if (!CheckDbTypeFiles(hierarchyFolder, "QCGH", lists.errors, false)) return 2;
    if (!openItem(item, lists)) return 2;
    registry.catalogues[catalogue].hierarchyDatabase = item.number;
    registry.catalogues[catalogue].hierarchyDataFolder = dataFolder.empty() ? hierarchyFolder : dataFolder;
    listItem(item);
    RegAddHierarchy(catalogue);
    if (recordFlag == 1)
        FolderAddHierarchy(registry.databaseName(registry.catalogues[catalogue].database), hierarchyFolder,
                           registry.catalogues[catalogue].hierarchyDataFolder);
    return 0;
}

int CBlbxSession::connectBase(bool symbols, const std::string& folder, const std::string& ownerCode,
                              const std::string& chapterCode, bool additional, uint16_t recordFlag,
                              MessageLists& lists)
{
    int chapter = -1;
    if (additional) {
        if (registry.findAdditional(ownerCode) < 0) {
            lists.errors.push_back(formatText("Error -201\tCatalogue %s doesn't exist\n", ownerCode.c_str()));
            return 2;
        }
    } else if (findOwner(ownerCode, chapterCode, lists, chapter)) {
        return 2;
    }
    const char* type = symbols ? "QBRS" : "QBAC";
    std::vector<BaseEntry>& table = symbols ? registry.symbolBases : registry.articleBases;
    const ItemDatabase item = itemDatabase(folder, type);
    if (!item.listed) {
        if (!CheckDbTypeFiles(folder, type, lists.errors, false)) return 2;
    } else if (std::any_of(table.begin(), table.end(), [&](const BaseEntry& e) {
                   return e.database == item.number && e.ownerCode == ownerCode &&
                          (additional || e.chapterCode == chapterCode);
               })) {
        lists.warnings.push_back(alreadyConnected(item.name));
        return 1;
    }
    if (!openItem(item, lists)) return 2;
    const DatabaseHeader h = readBaseHeader(*dbm);
    if (!headerAcceptable(h, false)) return rejectContents(item, lists);
    BaseEntry entry;
    entry.ownerCode = ownerCode;
    entry.chapterCode = additional ? std::string() : chapterCode;
    entry.kind = additional ? BaseOfAdditional : chapterCode.empty() ? BaseOfCatalogue : BaseOfChapter;
    entry.code = h.code;
    entry.database = item.number;
    entry.name = h.name;
    entry.version = h.version;
    table.push_back(entry);
    std::string ownerDatabase;
    if (additional) {
        AdditionalEntry& owner = registry.additionals[size_t(registry.findAdditional(ownerCode))];
        countUp(owner.articleBaseCount);
        ownerDatabase = registry.databaseName(owner.database);
    } else if (chapter >= 0) {
        ChapterEntry& owner = registry.chapters[size_t(chapter)];
        countUp(symbols ? owner.symbolBaseCount : owner.articleBaseCount);
        ownerDatabase = registry.databaseName(owner.database);
    } else {
        CatalogueEntry& owner = registry.catalogues[size_t(registry.findCatalogue(ownerCode))];
        countUp(symbols ? owner.symbolBaseCount : owner.articleBaseCount);
        ownerDatabase = registry.databaseName(owner.database);
    }
    listItem(item);
    if (symbols)
        RegAddSymbolBase(table.size() - 1);
    else
        RegAddArticleBase(table.size() - 1);
    if (recordFlag == 1) {
        if (symbols)
            FolderAddSymbolBase(ownerDatabase, folder);
        else if (additional)
            FolderAddAdditionalArticle(ownerDatabase, folder);
        else
            FolderAddArticleBase(ownerDatabase, folder);
    }
    return 0;
}

int CBlbxSession::ConnectArticleBase(const std::string& folder, const std::string& catalogueCode,
                                     const std::string& chapterCode, uint16_t recordFlag, MessageLists& lists)
{
    return connectBase(false, folder, catalogueCode, chapterCode, false, recordFlag, lists);
}

int CBlbxSession::ConnectSymbolBase(const std::string& folder, const std::string& catalogueCode,
                                    const std::string& chapterCode, uint16_t recordFlag, MessageLists& lists)
{
    return connectBase(true, folder, catalogueCode, chapterCode, false, recordFlag, lists);
}

int CBlbxSession::ConnectAdditionalArticle(const std::string& folder, const std::string& additionalCode,
                                           uint16_t recordFlag, MessageLists& lists)
{
    return connectBase(false, folder, additionalCode, "", true, recordFlag, lists);
}

int CBlbxSession::ConnectAdditional(const std::string& folder, MessageLists& lists)
{
    if (!CheckDbTypeFiles(folder, "QBRA", lists.errors, false)) return 2;
    const ItemDatabase item = itemDatabase(folder, "QBRA");
    if (item.listed && std::any_of(registry.additionals.begin(), registry.additionals.end(),
                                   [&](const AdditionalEntry& e) { return e.database == item.number; })) {
        lists.warnings.push_back(alreadyConnected(item.name));
        return 1;
    }
    if (!openItem(item, lists)) return 2;
    const DatabaseHeader h = readAddHeader(*dbm);
    if (!headerAcceptable(h, false)) return rejectContents(item, lists);
    AdditionalEntry entry;
    entry.code = h.code;
    entry.visible = 0;
    entry.database = item.number;
    entry.name = h.name;
    entry.version = h.version;
    registry.additionals.push_back(entry);
    listItem(item);
    RegAddAdditional(registry.additionals.size() - 1);
    return ConnectAdditionalContents(h.code, folder, lists);
}

int CBlbxSession::ConnectStandard(const std::string& folder, MessageLists& lists)
{
    if (!CheckDbTypeFiles(folder, "QBSH", lists.errors, false)) return 2;
    const ItemDatabase item = itemDatabase(folder, "QBSH");
    if (item.listed && std::any_of(registry.standards.begin(), registry.standards.end(),
                                   [&](const StandardEntry& e) { return e.database == item.number; })) {
        lists.warnings.push_back(alreadyConnected(item.name));
        return 1;
    }
    if (!openItem(item, lists)) return 2;
    const DatabaseHeader h = readStdHeader(*dbm);
    if (!headerAcceptable(h, false)) return rejectContents(item, lists);
    StandardEntry entry;
    entry.code = h.code;
    entry.database = item.number;
    entry.name = h.name;
    entry.version = h.version;
    registry.standards.push_back(entry);
    listItem(item);
    RegAddStandard(registry.standards.size() - 1);
    return 0;
}

int CBlbxSession::ConnectContents(const std::string& catalogueCode, const std::string& chapterCode,
                                  const std::string& folder, MessageLists& lists)
{
    const std::string description = withSeparator(folder) + "db.ini";
    if (GetFileAttributes(description.c_str()) == INVALID_FILE_ATTRIBUTES) return 0;
    constexpr size_t valueLength = 1024;
    int worst = 0;
    auto folderValue = [&](const char* section, const std::string& key) {
        return ResolveFolderPath(folder, readProfileText(description, section, key, valueLength));
    };
    if (chapterCode.empty()) {
        const unsigned chapters = readProfileCount(description, "CSTR", "CHAPNB");
        for (unsigned i = 1; i <= chapters; ++i)
            worst = std::max(worst, ConnectChapter(folderValue("CSTR", "CHAP_" + std::to_string(i)), catalogueCode, 0, lists));
        const std::string hier = readProfileText(description, "CSTR", "HIER", valueLength, "ERR");
        if (hier != "ERR") {
            const std::string hierarchyFolder = ResolveFolderPath(folder, hier);
            const std::string data = readProfileText(description, "CSTR", "HIERD", valueLength, "ERR");
            worst = std::max(worst, ConnectHierarchy(hierarchyFolder,
                                                     data == "ERR" ? hierarchyFolder : ResolveFolderPath(folder, data),
                                                     catalogueCode, 0, lists));
        }
    }
    const unsigned symbols = readProfileCount(description, "CSTR", "SYMNB");
    for (unsigned i = 1; i <= symbols; ++i)
        worst = std::max(worst, ConnectSymbolBase(folderValue("CSTR", "SYM_" + std::to_string(i)), catalogueCode,
                                                  chapterCode, 0, lists));
    const std::string addon = readProfileText(description, "CSTR", "ADDON", valueLength, "ERR");
    if (addon[0] == 'Y' || addon[0] == 'y') worst = std::max(worst, ConnectAddOn(catalogueCode, chapterCode, 0, lists));
    const unsigned articles = readProfileCount(description, "ART", "ARTNB");
    for (unsigned i = 1; i <= articles; ++i)
        worst = std::max(worst, ConnectArticleBase(folderValue("ART", "ART_" + std::to_string(i)), catalogueCode,
                                                   chapterCode, 0, lists));
    return worst;
}

int CBlbxSession::ConnectAdditionalContents(const std::string& additionalCode, const std::string& folder,
                                            MessageLists& lists)
{
    const std::string description = withSeparator(folder) + "db.ini";
    if (GetFileAttributes(description.c_str()) == INVALID_FILE_ATTRIBUTES) return 0;
    int worst = 0;
    const unsigned articles = readProfileCount(description, "ART", "ARTNB");
    for (unsigned i = 1; i <= articles; ++i) {
        const std::string value = readProfileText(description, "ART", "ART_" + std::to_string(i), 1024);
        worst = std::max(worst, ConnectAdditionalArticle(ResolveFolderPath(folder, value), additionalCode, 0, lists));
    }
    return worst;
}

void CBlbxSession::WriteErrorFile(const MessageLists& lists)
{
    const HFILE file = _lcreat(errorLogFile_.c_str(), 0);
    if (file == HFILE_ERROR) return;
    for (const std::vector<std::string>* list : {&lists.errors, &lists.warnings})
        for (const std::string& line : *list) _lwrite(file, line.c_str(), UINT(line.size()));
    _lclose(file);
}

void CBlbxSession::Connect(const ConnectRequest& request)
{
    MessageLists lists;
    bool warning = false, error = false;
    auto note = [&](int result) {
        warning |= result == 1;
        error |= result == 2;
    };
    for (const auto& e : request.catalogues) {
        if (e.kind == 1) note(ConnectCatalogue(e.folder, lists));
        else if (e.kind == 3) note(ConnectAdditional(e.folder, lists));
        else if (e.kind == 4) note(ConnectStandard(e.folder, lists));
    }
    for (const auto& e : request.chapters) note(ConnectChapter(e.folder, e.catalogueCode, e.recordFlag, lists));
    for (const auto& e : request.addOns) note(ConnectAddOn(e.catalogueCode, e.chapterCode, e.recordFlag, lists));
    for (const auto& e : request.hierarchies)
        note(ConnectHierarchy(e.folder, e.dataFolder, e.catalogueCode, e.recordFlag, lists));
    for (const auto& e : request.articleBases) {
        if (e.kind == 1 || e.kind == 2)
            note(ConnectArticleBase(e.folder, e.catalogueCode, e.chapterCode, e.recordFlag, lists));
        else if (e.kind == 3)
            note(ConnectAdditionalArticle(e.folder, e.catalogueCode, e.recordFlag, lists));
    }
    for (const auto& e : request.symbolBases)
        note(ConnectSymbolBase(e.folder, e.catalogueCode, e.chapterCode, e.recordFlag, lists));
    BumpRegistryCounter();
    if (error || warning) {
        WriteErrorFile(lists);
        status_ = error ? -20 : 6;
    }
}

} // namespace blobex
