// Directory control: what a folder holds (BLBX_ControlDbDir), the label of a catalogue
// database (BLBX_CatNameVersion), and the check of every registered database with the
// refresh of names and versions (BLBX_Control).
#include <cstring>

#include "blobex/blobex.h"
#include "database_headers.h"
#include "dbm.h"
#include "export_frame.h"
#include "profile_access.h"
#include "profile_lock.h"

namespace blobex {
namespace {

// Statuses of the directory control.
enum : short { Registered = 11, NotComplete = 10, SameCodeElsewhere = 12, CannotOpen = -8, BadKind = -27 };

struct DirectoryAnswer {
    std::string code, name, ownerCode;
    VersionNumbers version;
    uint32_t ownerKnown = 0;
    uint16_t ownerKind = 0;
};

template <class Entry, class Match> int findLast(const std::vector<Entry>& table, Match match)
{
    for (size_t i = table.size(); i-- > 0;)
        if (match(table[i])) return int(i);
    return -1;
}

// Step 3: a kind looked up by folder that is registered answers from the registry.
bool answerFromRegistry(const RegistryTables& r, unsigned kind, const std::string& database, DirectoryAnswer& a)
{
    int p = -1;
    for (size_t i = r.databases.size(); i-- > 0;)
        if (r.databases[i].name == database) {
            p = int(i);
            break;
        }
    if (p < 0) return false;
    const uint16_t number = uint16_t(p);
    if (kind == 1 || kind == 8 || kind == 7) {
        const int c = findLast(r.catalogues, [&](const CatalogueEntry& e) {
            return kind == 1 ? e.database == number : kind == 8 ? e.hierarchyDatabase == number : e.addonDatabase == number;
        });
        if (kind == 7) {
            const int ch = findLast(r.chapters, [&](const ChapterEntry& e) { return e.addonDatabase == number; });
            if (ch >= 0) {
                const ChapterEntry& e = r.chapters[size_t(ch)];
                a.code = a.ownerCode = e.chapterCode;
                a.name = e.name;
                a.ownerKnown = 1;
                a.ownerKind = 2;
                return true;
            }
        }
        if (c < 0) return false;
        const CatalogueEntry& e = r.catalogues[size_t(c)];
        a.code = e.code;
        a.name = e.name;
        if (kind == 1) {
            a.version = splitVersionText(e.version);
        } else {
            a.ownerCode = e.code;
            a.ownerKnown = 1;
            a.ownerKind = 1;
        }
        return true;
    }
    if (kind == 3) {
        const int at = findLast(r.additionals, [&](const AdditionalEntry& e) { return e.database == number; });
        if (at < 0) return false;
        a.code = r.additionals[size_t(at)].code;
        a.name = r.additionals[size_t(at)].name;
        a.version = splitVersionText(r.additionals[size_t(at)].version);
        return true;
    }
    if (kind == 4) {
        const int at = findLast(r.standards, [&](const StandardEntry& e) { return e.database == number; });
        if (at < 0) return false;
        a.code = r.standards[size_t(at)].code;
        a.name = r.standards[size_t(at)].name;
        a.version = splitVersionText(r.standards[size_t(at)].version);
        return true;
    }
    return false;
}

// Step 6: the database's identification, compared with the registry.
short compareWithRegistry(const RegistryTables& r, unsigned kind, CDbm& dbm, DirectoryAnswer& a)
{
    short status = 0;
    auto hasCatalogue = [&](const std::string& code) {
        return findLast(r.catalogues, [&](const CatalogueEntry& e) { return e.code == code; }) >= 0;
    };
    auto hasChapterCode = [&](const std::string& code) {
        return findLast(r.chapters, [&](const ChapterEntry& e) { return e.chapterCode == code; }) >= 0;
    };
    auto hasBase = [&](const std::vector<BaseEntry>& bases, uint16_t baseKind, const std::string& owner) {
        return findLast(bases, [&](const BaseEntry& e) {
                   return e.kind == baseKind && e.code == a.code &&
                          (baseKind == BaseOfChapter ? e.chapterCode == owner : e.ownerCode == owner);
               }) >= 0;
    };
    DatabaseHeader h;
    switch (kind) {
    case 1:
    case 2:
        h = readCatHeader(dbm);
        a.ownerCode = h.ownerCode;
        if (kind == 1 && hasCatalogue(h.code)) status = SameCodeElsewhere;
        if (kind == 2 && !h.ownerCode.empty() && hasCatalogue(h.ownerCode)) {
            a.ownerKind = 1;
            a.ownerKnown = 1;
            if (r.findChapter(h.ownerCode, h.code) >= 0) status = SameCodeElsewhere;
        }
        break;
    case 3:
        h = readAddHeader(dbm);
        if (findLast(r.additionals, [&](const AdditionalEntry& e) { return e.code == h.code; }) >= 0)
            status = SameCodeElsewhere;
        break;
    case 4:
        h = readStdHeader(dbm);
        if (findLast(r.standards, [&](const StandardEntry& e) { return e.code == h.code; }) >= 0)
            status = SameCodeElsewhere;
        break;
    case 5:
    case 6: {
        h = readBaseHeader(dbm);
        a.code = h.code;
        a.ownerCode = h.ownerCode;
        const std::vector<BaseEntry>& bases = kind == 5 ? r.articleBases : r.symbolBases;
        if (h.ownerCode.empty()) break;
        const bool additional =
            kind == 5 && findLast(r.additionals, [&](const AdditionalEntry& e) { return e.code == h.ownerCode; }) >= 0;
        if (kind == 5 && hasCatalogue(h.ownerCode)) {
            a.ownerKind = 1;
            if (hasBase(bases, BaseOfCatalogue, h.ownerCode)) status = SameCodeElsewhere;
        } else if (kind == 5 && additional) {
            a.ownerKind = 3;
            if (hasBase(bases, BaseOfAdditional, h.ownerCode)) status = SameCodeElsewhere;
        } else if (hasChapterCode(h.ownerCode)) {
            a.ownerKind = 2;
            if (hasBase(bases, BaseOfChapter, h.ownerCode)) status = SameCodeElsewhere;
        } else if (kind == 6 && hasCatalogue(h.ownerCode)) {
            a.ownerKind = 1;
            if (hasBase(bases, BaseOfCatalogue, h.ownerCode)) status = SameCodeElsewhere;
        }
        if (a.ownerKind) a.ownerKnown = 1;
        break;
    }
    case 7:
        h = readAddonHeader(dbm);
        if (!h.code.empty()) {
            if (hasChapterCode(h.code)) {
                a.ownerKind = 2;
            } else if (hasCatalogue(h.code)) {
                a.ownerKind = 1;
            }
            if (a.ownerKind) {
                a.ownerCode = h.code;
                a.ownerKnown = 1;
            }
        }
        h.name.clear();
        break;
    case 8: {
        h = readGenhHeader(dbm);
        const int c = h.code.empty() ? -1 : findLast(r.catalogues, [&](const CatalogueEntry& e) { return e.code == h.code; });
        if (c >= 0) {
            a.ownerCode = h.code;
            a.ownerKind = 1;
            a.ownerKnown = 1;
            if (!r.catalogues[size_t(c)].hierarchyDataFolder.empty()) status = SameCodeElsewhere;
        }
        break;
    }
    }
    a.code = h.code;
    a.name = h.name;
    a.version = h.numbers;
    return status;
}

// Opens the folder's database of `type` under an identifier no registered database has.
bool openUnregistered(CBlbxSession& session, const std::string& database)
{
    return session.Databases().OpenDatabase(uint16_t(session.registry.databases.size()), database,
                                            session.accessMode) == 0;
}

void copyOut(char* buffer, const std::string& text)
{
    if (buffer) std::memcpy(buffer, text.c_str(), text.size() + 1);
}

} // namespace

short controlDbDir(CBlbxSession& session, unsigned kind, const std::string& folder, DirectoryAnswer& a)
{
    const char* type = typeNameOfKind(kind);
    if (!type) return BadKind;
    const std::string database = databaseNameOf(folder, type);
    if ((kind == 1 || kind == 3 || kind == 4 || kind == 7 || kind == 8) &&
        answerFromRegistry(session.registry, kind, database, a))
        return Registered;
    std::vector<std::string> ignored;
    if (!session.CheckDbTypeFiles(folder, type, ignored, false)) return NotComplete;
    if (!openUnregistered(session, database)) return CannotOpen;
    const short status = compareWithRegistry(session.registry, kind, *session.dbm, a);
    session.Databases().CloseAll();
    return status;
}

void refreshNamesAndVersions(CBlbxSession& session)
{
    RegistryTables& r = session.registry;
    bool written = false;
    auto refresh = [&](uint16_t database, std::string& name, std::string& version, const std::string& section) {
        const std::string& databaseName = r.databaseName(database);
        if (session.Databases().OpenDatabase(database, databaseName, session.accessMode) != 0) {
            session.AppendErrorLine(-202, databaseName);
            session.SetStatus(5);
            return;
        }
        const DatabaseHeader h = readCatHeader(*session.dbm);
        if (h.name != name) {
            name = h.name;
            writeProfileText(session.RegistryFile(), section, "NAME", name);
            written = true;
        }
        if (h.version != version) {
            version = h.version;
            writeProfileText(session.RegistryFile(), section, "VERS", version);
            written = true;
        }
    };
    for (CatalogueEntry& e : r.catalogues) refresh(e.database, e.name, e.version, "CSTR_" + e.code);
    for (ChapterEntry& e : r.chapters)
        refresh(e.database, e.name, e.version, "CHAP_" + e.catalogueCode + "_" + e.chapterCode);
    if (written) {
        ProfileFileLock lock(session.RegistryFile());
        const unsigned counter = readProfileNumber(session.RegistryFile(), "GEN", "MODIF") + 1;
        session.modificationCounter = uint16_t(counter);
        writeProfileNumber(session.RegistryFile(), "GEN", "MODIF", counter);
    }
}

void control(CBlbxSession& session, bool refresh)
{
    const RegistryTables& r = session.registry;
    std::vector<bool> used(r.databases.size(), false);
    auto mark = [&](uint16_t n, bool always) {
        if ((always || n != 0) && n < used.size()) used[n] = true;
    };
    for (const CatalogueEntry& e : r.catalogues) {
        mark(e.database, true);
        mark(e.addonDatabase, false);
        mark(e.hierarchyDatabase, false);
    }
    for (const ChapterEntry& e : r.chapters) {
        mark(e.database, true);
        mark(e.addonDatabase, false);
    }
    for (const BaseEntry& e : r.articleBases) mark(e.database, true);
    for (const BaseEntry& e : r.symbolBases) mark(e.database, true);
    for (const AdditionalEntry& e : r.additionals) mark(e.database, true);
    for (const StandardEntry& e : r.standards) mark(e.database, true);
    for (size_t n = 0; n < used.size(); ++n)
        if (used[n]) session.CheckDatabaseFiles(r.databases[n].name);
    if (refresh && session.Status() == 0) refreshNamesAndVersions(session);
}

} // namespace blobex

using namespace blobex;

extern "C" {

BLBX_EXPORT short BLBX_ControlDbDir(BLBXSESSION handle, WORD kind, LPCSTR folder, LPSTR code, LPSTR name,
                                    WORD* version3, WORD* version2, WORD* version1, LPSTR ownerCode,
                                    DWORD* ownerKnown, WORD* ownerKind)
{
    return runExport(handle, "BLBX_ControlDbDir", Refresh::Yes, [&](CBlbxSession& session) {
        DirectoryAnswer a;
        const short status = controlDbDir(session, kind, folder ? folder : "", a);
        session.SetStatus(status);
        // Names and codes are cut to what their fields hold: a code of 3 characters, a
        // name of 31, as the registry keeps them.
        copyOut(code, a.code.substr(0, 3));
        copyOut(name, a.name.substr(0, 31));
        copyOut(ownerCode, a.ownerCode.substr(0, 3));
        if (version1) *version1 = a.version.first;
        if (version2) *version2 = a.version.second;
        if (version3) *version3 = a.version.third;
        if (ownerKnown) *ownerKnown = a.ownerKnown;
        if (ownerKind) *ownerKind = a.ownerKind;
    });
}

BLBX_EXPORT short BLBX_CatNameVersion(BLBXSESSION handle, WORD kind, LPCSTR folder, LPSTR label)
{
    return runExport(handle, "BLBX_CatNameVersion", Refresh::Yes, [&](CBlbxSession& session) {
        if (kind != 1 && kind != 2) return session.SetStatus(BadKind);
        const std::string base = folder ? folder : "";
        std::vector<std::string> ignored;
        if (!session.CheckDbTypeFiles(base, "QBRC", ignored, false)) return session.SetStatus(NotComplete);
        if (!openUnregistered(session, databaseNameOf(base, "QBRC"))) return session.SetStatus(CannotOpen);
        copyOut(label, readParameter(*session.dbm, 10));
        session.Databases().CloseAll();
    });
}

BLBX_EXPORT short BLBX_Control(BLBXSESSION handle, WORD refresh)
{
    return runExport(handle, "BLBX_Control", Refresh::Yes,
                     [&](CBlbxSession& session) { control(session, refresh != 0); });
}

} // extern "C"
