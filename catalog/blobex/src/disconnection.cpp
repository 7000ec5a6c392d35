// Disconnection: an item and its dependants leave the registry tables, BLBX.INI and, on
// request, the owner's db.ini. A removed table entry takes the last entry's place.
#include <windows.h>

#include "blobex/blobex.h"
#include "dbm.h"
#include "export_frame.h"
#include "message_text.h"
#include "request_blocks.h"
#include "session.h"

namespace blobex {
namespace {

template <class Entry> void removeEntry(std::vector<Entry>& table, size_t index)
{
    if (index + 1 != table.size()) table[index] = table.back();
    table.pop_back();
}

void countDown(uint16_t& count)
{
    if (count > 0) --count;
}

std::string catalogueMissing(const std::string& code)
{
    return formatText("Warning 300\tCatalogue %s doesn't exist\n", code.c_str());
}

std::string chapterMissing(const std::string& chapter, const std::string& catalogue)
{
    return formatText("Warning 300\tChapter %s from catalog %s doesn't exist\n", chapter.c_str(), catalogue.c_str());
}

} // namespace

int CBlbxSession::DeconnectCatalogue(const std::string& code, MessageLists& lists)
{
    int at = registry.findCatalogue(code);
    if (at < 0) {
        lists.warnings.push_back(catalogueMissing(code));
        return 0;
    }
    if (registry.catalogues[size_t(at)].chapterCount != 0)
        for (size_t i = registry.chapters.size(); i-- > 0;)
            if (i < registry.chapters.size() && registry.chapters[i].catalogueCode == code)
                DeconnectChapter(code, registry.chapters[i].chapterCode, 0, lists);
    for (bool symbols : {false, true}) {
        const CatalogueEntry& e = registry.catalogues[size_t(registry.findCatalogue(code))];
        if ((symbols ? e.symbolBaseCount : e.articleBaseCount) == 0) continue;
        std::vector<BaseEntry>& table = symbols ? registry.symbolBases : registry.articleBases;
        for (size_t i = table.size(); i-- > 0;)
            if (i < table.size() && table[i].ownerCode == code && table[i].chapterCode.empty() &&
                table[i].kind != BaseOfAdditional)
                deconnectBase(symbols, table[i].code, code, "", false, 0, lists);
    }
    if (registry.catalogues[size_t(registry.findCatalogue(code))].addonDatabase != 0) DeconnectAddOn(code, "", 0, lists);
    if (registry.catalogues[size_t(registry.findCatalogue(code))].hierarchyDatabase != 0)
        DeconnectHierarchy(code, 0, lists);
    at = registry.findCatalogue(code);
    removeEntry(registry.catalogues, size_t(at));
    RegRemoveCatalogue(code);
    return 1;
}

int CBlbxSession::DeconnectChapter(const std::string& catalogueCode, const std::string& chapterCode,
                                   uint16_t recordFlag, MessageLists& lists)
{
    if (registry.findCatalogue(catalogueCode) < 0) {
        lists.warnings.push_back(catalogueMissing(catalogueCode));
        return 0;
    }
    int at = FindChapter(catalogueCode, chapterCode);
    if (at < 0) {
        lists.warnings.push_back(chapterMissing(chapterCode, catalogueCode));
        return 0;
    }
    int result = 1;
    for (bool symbols : {false, true}) {
        const ChapterEntry& c = registry.chapters[size_t(at)];
        if ((symbols ? c.symbolBaseCount : c.articleBaseCount) == 0) continue;
        std::vector<BaseEntry>& table = symbols ? registry.symbolBases : registry.articleBases;
        for (size_t i = table.size(); i-- > 0;)
            if (i < table.size() && table[i].ownerCode == catalogueCode && table[i].chapterCode == chapterCode &&
                deconnectBase(symbols, table[i].code, catalogueCode, chapterCode, false, recordFlag, lists) == 0)
                result = 0;
        at = FindChapter(catalogueCode, chapterCode);
    }
    if (registry.chapters[size_t(at)].addonDatabase != 0 &&
        DeconnectAddOn(catalogueCode, chapterCode, recordFlag, lists) == 0)
        result = 0;
    at = FindChapter(catalogueCode, chapterCode);
    const std::string folder = folderOfDatabase(registry.databaseName(registry.chapters[size_t(at)].database));
    removeEntry(registry.chapters, size_t(at));
    countDown(registry.catalogues[size_t(registry.findCatalogue(catalogueCode))].chapterCount);
    RegRemoveChapter(catalogueCode, chapterCode);
    if (recordFlag == 1) FolderRemoveChapter(catalogueCode, folder);
    return result;
}

int CBlbxSession::DeconnectAddOn(const std::string& catalogueCode, const std::string& chapterCode,
                                 uint16_t recordFlag, MessageLists& lists)
{
    const int catalogue = registry.findCatalogue(catalogueCode);
    if (catalogue < 0) {
        lists.warnings.push_back(catalogueMissing(catalogueCode));
        return 0;
    }
    const int chapter = chapterCode.empty() ? -1 : FindChapter(catalogueCode, chapterCode);
    if (!chapterCode.empty() && chapter < 0) {
        lists.warnings.push_back(chapterMissing(chapterCode, catalogueCode));
        return 0;
    }
    uint16_t& addon = chapter >= 0 ? registry.chapters[size_t(chapter)].addonDatabase
                                   : registry.catalogues[size_t(catalogue)].addonDatabase;
    if (addon == 0) {
        lists.warnings.push_back(
            chapter >= 0 ? formatText("Warning 302\tAddOn from chapter %s from catalog %s doesn't exist\n",
                                      chapterCode.c_str(), catalogueCode.c_str())
                         : formatText("Warning 302\tAddOn from catalog %s doesn't exist\n", catalogueCode.c_str()));
        return 0;
    }
    const uint16_t owner =
        chapter >= 0 ? registry.chapters[size_t(chapter)].database : registry.catalogues[size_t(catalogue)].database;
    addon = 0;
    RegRemoveAddOn(catalogueCode, chapterCode);
    if (recordFlag == 1) FolderRemoveAddOn(folderOfDatabase(registry.databaseName(owner)));
    return 1;
}

int CBlbxSession::DeconnectHierarchy(const std::string& catalogueCode, uint16_t recordFlag, MessageLists& lists)
{
    const int catalogue = registry.findCatalogue(catalogueCode);
    if (catalogue < 0) {
        lists.warnings.push_back(catalogueMissing(catalogueCode));
        return 0;
    }
    CatalogueEntry& e = registry.catalogues[size_t(catalogue)];
    if (e.hierarchyDatabase == 0) {
        lists.warnings.push_back(
            formatText("Warning 302\tGeneral hierarchy from catalog %s doesn't exist\n", catalogueCode.c_str()));
        return 0;
    }
    e.hierarchyDatabase = 0;
    e.hierarchyDataFolder.clear();
    RegRemoveHierarchy(catalogueCode);
    if (recordFlag == 1) FolderRemoveHierarchy(folderOfDatabase(registry.databaseName(e.database)));
    return 1;
}

int CBlbxSession::deconnectBase(bool symbols, const std::string& baseCode, const std::string& ownerCode,
                                const std::string& chapterCode, bool additional, uint16_t recordFlag,
                                MessageLists& lists)
{
    int chapter = -1;
    if (additional) {
        if (registry.findAdditional(ownerCode) < 0) {
            lists.warnings.push_back(formatText("Error -201\tCatalogue %s doesn't exist\n", ownerCode.c_str()));
            return 0;
        }
    } else {
        if (registry.findCatalogue(ownerCode) < 0) {
            lists.warnings.push_back(catalogueMissing(ownerCode));
            return 0;
        }
        if (!chapterCode.empty() && (chapter = FindChapter(ownerCode, chapterCode)) < 0) {
            lists.warnings.push_back(chapterMissing(chapterCode, ownerCode));
            return 0;
        }
    }
    std::vector<BaseEntry>& table = symbols ? registry.symbolBases : registry.articleBases;
    int at = -1;
    for (size_t i = 0; i < table.size() && at < 0; ++i)
        if (table[i].code == baseCode && table[i].ownerCode == ownerCode &&
            (additional ? table[i].kind == BaseOfAdditional
                        : table[i].kind != BaseOfAdditional && table[i].chapterCode == chapterCode))
            at = int(i);
    if (at < 0) {
        if (symbols)
            lists.warnings.push_back(
                chapterCode.empty()
                    ? formatText("Warning 301\tSymbole %s from catalog %s doesn't exist\n", baseCode.c_str(), ownerCode.c_str())
                    : formatText("Warning 301\tSymbole %s from chapter %s from catalog %s doesn't exist\n",
                                 baseCode.c_str(), chapterCode.c_str(), ownerCode.c_str()));
        else
            lists.warnings.push_back(
                chapterCode.empty()
                    ? formatText("Warning 302\tArticle %s from catalog %s doesn't exist\n", baseCode.c_str(), ownerCode.c_str())
                    : formatText("Warning 302\ttArticle %s from chapter %s from catalog %s doesn't exist\n",
                                 baseCode.c_str(), chapterCode.c_str(), ownerCode.c_str()));
        return 0;
    }
    const std::string folder = folderOfDatabase(registry.databaseName(table[size_t(at)].database));
    removeEntry(table, size_t(at));
    if (additional) {
        countDown(registry.additionals[size_t(registry.findAdditional(ownerCode))].articleBaseCount);
        RegRemoveAdditionalArticle(baseCode, ownerCode);
        if (recordFlag == 1) FolderRemoveAdditionalArticle(ownerCode, folder);
        return 1;
    }
    if (chapter >= 0) {
        ChapterEntry& c = registry.chapters[size_t(chapter)];
        countDown(symbols ? c.symbolBaseCount : c.articleBaseCount);
    } else {
        CatalogueEntry& c = registry.catalogues[size_t(registry.findCatalogue(ownerCode))];
        countDown(symbols ? c.symbolBaseCount : c.articleBaseCount);
    }
    if (symbols) {
        RegRemoveSymbolBase(baseCode, ownerCode, chapterCode);
        if (recordFlag == 1) FolderRemoveSymbolBase(ownerCode, chapterCode, folder);
    } else {
        RegRemoveArticleBase(baseCode, ownerCode, chapterCode);
        if (recordFlag == 1) FolderRemoveArticleBase(ownerCode, chapterCode, folder);
    }
    return 1;
}

int CBlbxSession::DeconnectArticleBase(const std::string& baseCode, const std::string& catalogueCode,
                                       const std::string& chapterCode, uint16_t recordFlag, MessageLists& lists)
{
    return deconnectBase(false, baseCode, catalogueCode, chapterCode, false, recordFlag, lists);
}

int CBlbxSession::DeconnectSymbolBase(const std::string& baseCode, const std::string& catalogueCode,
                                      const std::string& chapterCode, uint16_t recordFlag, MessageLists& lists)
{
    return deconnectBase(true, baseCode, catalogueCode, chapterCode, false, recordFlag, lists);
}

int CBlbxSession::DeconnectAdditionalArticle(const std::string& baseCode, const std::string& additionalCode,
                                             uint16_t recordFlag, MessageLists& lists)
{
    return deconnectBase(false, baseCode, additionalCode, "", true, recordFlag, lists);
}

int CBlbxSession::DeconnectAdditional(const std::string& code, MessageLists& lists)
{
    const int at = registry.findAdditional(code);
    if (at < 0) {
        lists.warnings.push_back(formatText("Error -201\tCatalogue %s doesn't exist\n", code.c_str()));
        return 0;
    }
    removeEntry(registry.additionals, size_t(at));
    RegRemoveAdditional(code);
    return 1;
}

int CBlbxSession::DeconnectStandard(const std::string& code, MessageLists& lists)
{
    const int at = registry.findStandard(code);
    if (at < 0) {
        lists.warnings.push_back(catalogueMissing(code));
        return 0;
    }
    removeEntry(registry.standards, size_t(at));
    RegRemoveStandard(code);
    return 1;
}

void CBlbxSession::Deconnect(const DeconnectRequest& request)
{
    MessageLists lists;
    bool notFound = false;
    auto note = [&](int result) { notFound |= result == 0; };
    databases_->CloseAll();
    for (const auto& e : request.articleBases) {
        if (e.kind == 1 || e.kind == 2)
            note(DeconnectArticleBase(e.baseCode, e.catalogueCode, e.chapterCode, e.recordFlag, lists));
        else if (e.kind == 3)
            note(DeconnectAdditionalArticle(e.baseCode, e.catalogueCode, e.recordFlag, lists));
    }
    for (const auto& e : request.symbolBases)
        note(DeconnectSymbolBase(e.baseCode, e.catalogueCode, e.chapterCode, e.recordFlag, lists));
    for (const auto& e : request.addOns) note(DeconnectAddOn(e.catalogueCode, e.chapterCode, e.recordFlag, lists));
    for (const auto& e : request.hierarchies) note(DeconnectHierarchy(e.catalogueCode, e.recordFlag, lists));
    for (const auto& e : request.chapters) note(DeconnectChapter(e.catalogueCode, e.chapterCode, e.recordFlag, lists));
    for (const auto& e : request.catalogues) {
        if (e.kind == 1) note(DeconnectCatalogue(e.code, lists));
        else if (e.kind == 3) note(DeconnectAdditional(e.code, lists));
        else if (e.kind == 4) note(DeconnectStandard(e.code, lists));
    }
    BumpRegistryCounter();
    if (notFound) {
        WriteErrorFile(lists);
        status_ = 6;
    }
}

} // namespace blobex

using namespace blobex;

namespace {

// A request block is the locked data of a global memory block; its size is the block's.
size_t requestBlockSize(const void* block)
{
    if (!block) return 0;
    HGLOBAL handle = GlobalHandle(block);
    return handle ? GlobalSize(handle) : 0;
}

// The installation on a network refuses every change when the registry's folder cannot
// be written.
bool registryFolderRefused(CBlbxSession& session)
{
    if (session.installType != InstallNET || session.IsFolderWritable(session.Directory())) return false;
    session.SetStatus(-18);
    return true;
}

} // namespace

extern "C" {

BLBX_EXPORT short BLBX_Connect(BLBXSESSION handle, const void* block)
{
    return runExport(handle, "BLBX_Connect", Refresh::Yes, [&](CBlbxSession& session) {
        if (registryFolderRefused(session)) return;
        const auto request = readConnectRequest(static_cast<const uint8_t*>(block), requestBlockSize(block));
        if (!request) return session.SetStatus(-19);
        session.Connect(*request);
    });
}

BLBX_EXPORT short BLBX_Deconnect(BLBXSESSION handle, const void* block)
{
    return runExport(handle, "BLBX_Deconnect", Refresh::Yes, [&](CBlbxSession& session) {
        if (registryFolderRefused(session)) return;
        const auto request = readDeconnectRequest(static_cast<const uint8_t*>(block), requestBlockSize(block));
        if (!request) return session.SetStatus(-19);
        session.Deconnect(*request);
    });
}

} // extern "C"
