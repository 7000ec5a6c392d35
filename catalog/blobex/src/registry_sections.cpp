// The sections of BLBX.INI that describe catalogues, chapters, bases, additional and
// standard catalogues: each entry's checks, writability and database registration. The
// first incorrect entry ends the load with its code.
#include "profile_snapshot.h"
#include "session.h"

namespace blobex {
bool CBlbxSession::readFolder(const std::string& section, const std::string& key, short code, std::string& folder)
{
    folder = registryText_->text(section, key, 254);
    if (folder.size() < 3) {
        ReportIniError(code, key, section);
        return false;
    }
    folder = withSeparator(folder);
    return true;
}

bool CBlbxSession::readFileName(const std::string& section, const std::string& key, short code, bool optional,
                                std::string& name)
{
    name = registryText_->text(section, key, 254);
    if ((name.empty() && !optional) || name.size() > 8) {
        ReportIniError(code, key, section);
        return false;
    }
    return true;
}

uint16_t CBlbxSession::writableFlag(const std::string& folder, const std::string& section,
                                    const std::string& key) const
{
    if (installType == InstallCD) return 0;
    if (installType == InstallNET) return IsFolderWritable(folder) ? 1 : 0;
    const std::string value = registryText_->text(section, key, 254);
    return !value.empty() && (value[0] == 'Y' || value[0] == 'y') ? 1 : 0;
}

bool CBlbxSession::loadCatalogues()
{
    for (size_t i = 0; i < registry.catalogues.size(); ++i) {
        const std::string code = registry.catalogues[i].code;
        const std::string section = "CSTR_" + code;
        std::string folder, db, addon, hier;
        if (!readFolder(section, "PATH", -110, folder) || !readFileName(section, "DB", -111, false, db)) return false;
        const uint16_t writable = writableFlag(folder, section, "WR");
        CatalogueEntry entry = registry.catalogues[i];
        entry.database = RegisterPath(folder + db, writable);
        if (!readFileName(section, "ADDON", -112, true, addon)) return false;
        entry.addonDatabase = addon.empty() ? 0 : RegisterPath(folder + addon, writable);
        if (!readFileName(section, "HIER", -113, true, hier)) return false;
        if (!hier.empty()) {
            std::string hierFolder;
            if (!readFolder(section, "HIERP", -114, hierFolder)) return false;
            entry.hierarchyDatabase = RegisterPath(hierFolder + hier, writableFlag(hierFolder, section, "HIERWR"));
            const std::string data = registryText_->text(section, "HIERD", 254);
            entry.hierarchyDataFolder = data.empty() ? hierFolder : data;
        }
        entry.name = registryText_->text(section, "NAME", 31);
        entry.version = registryText_->text(section, "VERS", 11);
        entry.chapterCount = uint16_t(registryText_->number(section, "CHAPNB"));
        entry.articleBaseCount = uint16_t(registryText_->number(section, "ARTNB"));
        entry.symbolBaseCount = uint16_t(registryText_->number(section, "SYMNB"));
        registry.catalogues[i] = entry;
        const unsigned chapters = registryText_->count(section, "CHAPNB");
        for (unsigned k = 1; k <= chapters; ++k) {
            const std::string chapter = registryText_->text(section, "CHAP_" + std::to_string(k), 254);
            if (chapter.empty() || chapter.size() > 3) continue;
            ChapterEntry c;
            c.catalogueCode = code;
            c.chapterCode = chapter;
            registry.chapters.push_back(c);
        }
        const unsigned articles = registryText_->count(section, "ARTNB");
        const unsigned symbols = registryText_->count(section, "SYMNB");
        if (articles > 0 && !ReadArticleBases(articles, BaseOfCatalogue, code, "", section)) return false;
        if (symbols > 0 && !ReadSymbolBases(symbols, BaseOfCatalogue, code, "", section)) return false;
    }
    return true;
}

bool CBlbxSession::loadChapters()
{
    for (size_t i = 0; i < registry.chapters.size(); ++i) {
        ChapterEntry entry = registry.chapters[i];
        const std::string section = "CHAP_" + entry.catalogueCode + "_" + entry.chapterCode;
        entry.catalogueType = registryText_->text(section, "CATALOGTYPE", 254);
        std::string folder, db, addon;
        if (!readFolder(section, "PATH", -140, folder) || !readFileName(section, "DB", -141, false, db)) return false;
        const uint16_t writable = writableFlag(folder, section, "WR");
        entry.database = RegisterPath(folder + db, writable);
        entry.visible = 1;
        if (!readFileName(section, "ADDON", -142, true, addon)) return false;
        entry.addonDatabase = addon.empty() ? 0 : RegisterPath(folder + addon, writable);
        entry.name = registryText_->text(section, "NAME", 31);
        entry.version = registryText_->text(section, "VERS", 11);
        entry.articleBaseCount = uint16_t(registryText_->number(section, "ARTNB"));
        entry.symbolBaseCount = uint16_t(registryText_->number(section, "SYMNB"));
        registry.chapters[i] = entry;
        const unsigned articles = entry.articleBaseCount;
        const unsigned symbols = entry.symbolBaseCount;
        if (articles > 0 && !ReadArticleBases(articles, BaseOfChapter, entry.catalogueCode, entry.chapterCode, section))
            return false;
        if (symbols > 0 && !ReadSymbolBases(symbols, BaseOfChapter, entry.catalogueCode, entry.chapterCode, section))
            return false;
    }
    return true;
}

bool CBlbxSession::loadAdditionals()
{
    for (AdditionalEntry& entry : registry.additionals) {
        const std::string section = "ADD_" + entry.code;
        std::string folder, db;
        if (!readFolder(section, "PATH", -150, folder)) return false;
        const uint16_t writable = writableFlag(folder, section, "WR");
        if (!readFileName(section, "DB", -151, false, db)) return false;
        entry.database = RegisterPath(folder + db, writable);
        entry.name = registryText_->text(section, "NAME", 31);
        entry.version = registryText_->text(section, "VERS", 11);
        entry.articleBaseCount = uint16_t(registryText_->number(section, "ARTNB"));
        const std::string code = entry.code;
        const unsigned articles = entry.articleBaseCount;
        // The base list grows the article base table only, never this one.
        if (articles > 0 && !ReadArticleBases(articles, BaseOfAdditional, code, "", section)) return false;
    }
    return true;
}

bool CBlbxSession::loadStandards()
{
    for (StandardEntry& entry : registry.standards) {
        const std::string section = "STD_" + entry.code;
        std::string folder, db;
        if (!readFolder(section, "PATH", -160, folder)) return false;
        const uint16_t writable = writableFlag(folder, section, "WR");
        if (!readFileName(section, "DB", -161, false, db)) return false;
        entry.database = RegisterPath(folder + db, writable);
        entry.name = registryText_->text(section, "NAME", 31);
        entry.version = registryText_->text(section, "VERS", 11);
    }
    return true;
}

bool CBlbxSession::ReadArticleBases(unsigned count, uint16_t kind, const std::string& ownerCode,
                                    const std::string& chapterCode, const std::string& section)
{
    return readBases(false, count, kind, ownerCode, chapterCode, section);
}

bool CBlbxSession::ReadSymbolBases(unsigned count, uint16_t kind, const std::string& catalogueCode,
                                   const std::string& chapterCode, const std::string& section)
{
    return readBases(true, count, kind, catalogueCode, chapterCode, section);
}

bool CBlbxSession::readBases(bool symbols, unsigned count, uint16_t kind, const std::string& ownerCode,
                             const std::string& chapterCode, const std::string& section)
{
    const std::string stem = symbols ? "SYM" : "ART";
    const short codeError = symbols ? -130 : -120;
    std::vector<BaseEntry>& table = symbols ? registry.symbolBases : registry.articleBases;
    for (unsigned i = 1; i <= count; ++i) {
        const std::string n = std::to_string(i);
        BaseEntry entry;
        entry.ownerCode = ownerCode;
        entry.chapterCode = kind == BaseOfChapter ? chapterCode : std::string();
        entry.kind = kind;
        entry.code = registryText_->text(section, stem + "_" + n, 254);
        if (entry.code.empty() || entry.code.size() > 3) {
            ReportIniError(codeError, stem + "_" + n, section);
            return false;
        }
        std::string folder, db;
        if (!readFolder(section, stem + "P_" + n, short(codeError - 1), folder)) return false;
        const uint16_t writable = writableFlag(folder, section, stem + "WR_" + n);
        if (!readFileName(section, stem + "DB_" + n, short(codeError - 2), false, db)) return false;
        entry.database = RegisterPath(folder + db, writable);
        entry.version = registryText_->text(section, (symbols ? "SYMBVERS_" : "ARTVERS_") + n, 11);
        entry.name = registryText_->text(section, stem + "N_" + n, 31);
        table.push_back(entry);
    }
    return true;
}

} // namespace blobex
