// Lookups in the registry tables through which the queries find and select their
// database, and the hidden-node list of a catalogue's visibility file.
#include <windows.h>

#include "dbm.h"
#include "foundation/byte_io.h"
#include "session.h"

namespace blobex {

namespace {

// The databases of a catalogue or chapter entry become the session's selected ones; its
// name and version go to `out`.
template <class Entry> void selectEntry(CBlbxSession& session, const Entry& entry, Selection* out)
{
    const RegistryTables& registry = session.registry;
    session.selectedDatabase = entry.database;
    session.selectedDatabaseName = registry.databaseName(entry.database);
    session.selectedAddon = entry.addonDatabase;
    session.selectedAddonName = entry.addonDatabase ? registry.databaseName(entry.addonDatabase) : std::string();
    if (out) *out = {entry.name, splitVersionText(entry.version)};
}

} // namespace

bool CBlbxSession::CatalogueOf(const std::string& code, std::string& catalogue) const
{
    for (const ChapterEntry& chapter : registry.chapters)
        if (chapter.chapterCode == code) {
            catalogue = chapter.catalogueCode;
            return true;
        }
    if (registry.findCatalogue(code) < 0) return false;
    catalogue = code;
    return true;
}

bool CBlbxSession::SelectCatalogue(const std::string& code, Selection* out)
{
    const int at = registry.findCatalogue(code);
    if (at < 0) {
        status_ = trace_->LogShort(-6, "Catalogue doesn't exist !");
        return false;
    }
    selectEntry(*this, registry.catalogues[size_t(at)], out);
    return true;
}

bool CBlbxSession::SelectChapter(const std::string& catalogueCode, const std::string& chapterCode, Selection* out)
{
    const int at = registry.findChapter(catalogueCode, chapterCode);
    if (at < 0) {
        status_ = trace_->LogShort(-7, "Chapter doesn't exist !");
        return false;
    }
    selectEntry(*this, registry.chapters[size_t(at)], out);
    return true;
}

bool CBlbxSession::SelectDatabase(const std::string& chapterCode, std::string* catalogueCode, Selection* out)
{
    if (!catalogueCode) return false;
    if (catalogueCode->empty() && !CatalogueOf(chapterCode, *catalogueCode)) {
        status_ = -13;
        return false;
    }
    if (!chapterCode.empty() && chapterCode != *catalogueCode) {
        if (!SelectChapter(*catalogueCode, chapterCode, out)) {
            status_ = -7;
            return false;
        }
    } else if (!SelectCatalogue(*catalogueCode, out)) {
        status_ = -6;
        return false;
    }
    if (databases_->OpenDatabase(selectedDatabase, selectedDatabaseName, accessMode) != 0) {
        status_ = -8;
        return false;
    }
    return true;
}

bool CBlbxSession::GetDatabasePath(const std::string& catalogueCode, const std::string& chapterCode,
                                   uint16_t& number, std::string& name) const
{
    uint16_t database;
    if (!chapterCode.empty() && chapterCode != catalogueCode) {
        const int at = registry.findChapter(catalogueCode, chapterCode);
        if (at < 0) return false;
        database = registry.chapters[size_t(at)].database;
    } else {
        const int at = registry.findCatalogue(catalogueCode);
        if (at < 0) return false;
        database = registry.catalogues[size_t(at)].database;
    }
    number = database;
    name = registry.databaseName(database);
    return true;
}

bool CBlbxSession::GetAddonPath(const std::string& catalogueCode, const std::string& chapterCode, uint16_t& number,
                                std::string& name) const
{
    uint16_t addon;
    if (!chapterCode.empty()) {
        const int at = registry.findChapter(catalogueCode, chapterCode);
        if (at < 0) return false;
        addon = registry.chapters[size_t(at)].addonDatabase;
    } else {
        const int at = registry.findCatalogue(catalogueCode);
        if (at < 0) return false;
        addon = registry.catalogues[size_t(at)].addonDatabase;
    }
    if (addon == 0) return false;
    number = addon;
    name = registry.databaseName(addon);
    return true;
}

bool CBlbxSession::GetSymbolBasePath(const std::string& catalogueCode, const std::string& chapterCode,
                                     const std::string& baseCode, uint16_t& number, std::string& name) const
{
    const std::string wantedChapter = !chapterCode.empty() && chapterCode != catalogueCode ? chapterCode : "";
    for (const BaseEntry& base : registry.symbolBases)
        if (base.ownerCode == catalogueCode && base.code == baseCode && base.chapterCode == wantedChapter) {
            number = base.database;
            name = registry.databaseName(base.database);
            return true;
        }
    return false;
}

bool CBlbxSession::GetStandardPath(const std::string& code, uint16_t& number, std::string& name) const
{
    const int at = registry.findStandard(code);
    if (at < 0) return false;
    number = registry.standards[size_t(at)].database;
    name = registry.databaseName(number);
    return true;
}

bool CBlbxSession::GetGeneralHierarchyPath(const std::string& catalogueCode, uint16_t& number, std::string& name)
{
    const int at = registry.findCatalogue(catalogueCode);
    if (at < 0) {
        status_ = trace_->LogShort(-6, "Catalogue doesn't exist !");
        return false;
    }
    const uint16_t hierarchy = registry.catalogues[size_t(at)].hierarchyDatabase;
    if (hierarchy == 0) {
        status_ = trace_->LogShort(-10, "General hierarchy doesn't exist !");
        return false;
    }
    number = hierarchy;
    name = registry.databaseName(hierarchy);
    return true;
}

void CBlbxSession::LoadHiddenNodes(const std::string& databaseName, std::vector<uint32_t>& nodes) const
{
    nodes.clear();
    if (visibilityFileName_.empty()) return;
    const size_t cut = lastSeparator(databaseName);
    const std::string path =
        (cut == std::string::npos ? std::string() : databaseName.substr(0, cut + 1)) + visibilityFileName_;
    const HFILE file = _lopen(path.c_str(), OF_READ);
    if (file == HFILE_ERROR) return;
    std::vector<uint8_t> bytes;
    uint8_t buffer[4096];
    // A node list is read whole; a file far beyond any catalogue's node count is refused.
    constexpr size_t limit = 16u << 20;
    for (UINT got; (got = _lread(file, buffer, sizeof buffer)) > 0 && got != UINT(HFILE_ERROR);) {
        bytes.insert(bytes.end(), buffer, buffer + got);
        if (bytes.size() > limit) {
            _lclose(file);
            return;
        }
    }
    _lclose(file);

    // An archived array of 32-bit values: a 16-bit count (0xFFFF: a 32-bit count follows),
    // then the values. A count the file cannot hold reads as an empty list.
    foundation::ByteReader reader(bytes.data(), bytes.size());
    uint16_t shortCount = 0;
    uint32_t count = 0;
    if (!reader.u16(shortCount)) return;
    count = shortCount;
    if (shortCount == 0xFFFF && !reader.u32(count)) return;
    if (count > reader.remaining() / 4) return;
    nodes.resize(count);
    for (uint32_t& node : nodes) reader.u32(node);
}

} // namespace blobex
