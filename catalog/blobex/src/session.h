// A catalogue database session: what one BLBX_Begin opened, up to its BLBX_End. It holds
// the registry tables loaded from BLBX.INI, the frame state of the export in progress
// (name, status, trace), the error log and the session's database set.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "call_trace.h"
#include "registry_tables.h"

namespace blobex {

class CSessionDatabases;
class ProfileSnapshot;
class CFileConfig;
class CDbm;
class CModelCache;
struct ConnectRequest;
struct DeconnectRequest;

// Installation types of [GEN] TYPE.
// The status of a query that met a damaged database file: the database cannot be used,
// as when it cannot be opened.
enum : short { DamagedDatabase = -8 };

// The identity of a state of the registry file (see RefreshRegistry).
struct RegistryFileIdentity {
    uint64_t device = 0, inode = 0;
    int64_t size = 0, modifiedSeconds = 0, modifiedNanoseconds = 0, changedSeconds = 0, changedNanoseconds = 0;
    bool operator==(const RegistryFileIdentity&) const = default;
};

enum InstallType : uint16_t { InstallCD = 1, InstallPC, InstallNET, InstallSERV, InstallCFG, InstallKIT };

// The messages of one connection or disconnection call, each a whole line.
struct MessageLists {
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

// Names, version numbers of a selected catalogue or chapter.
struct Selection {
    std::string name;
    VersionNumbers version;
};

class CBlbxSession {
public:
    explicit CBlbxSession(const std::string& applicationName);
    ~CBlbxSession();
    CBlbxSession(const CBlbxSession&) = delete;
    CBlbxSession& operator=(const CBlbxSession&) = delete;

    // Opening (the second half of BLBX_Begin): false with the status set.
    bool Open(const std::string& directory);

    // Call frame.
    void EnterExport(const char* name);
    // Ends the export with its status; a query that met a damaged database file (a
    // record the engine refused as damaged) ends with DamagedDatabase instead of success.
    short LeaveExport();
    bool MetDamagedDatabase() const;
    void SetStatus(short status) { status_ = status; }
    short Status() const { return status_; }
    const std::string& CurrentExport() const { return currentExport_; }
    // Reloads the registry when BLBX.INI's counter changed. The file is examined (one
    // `stat`) at every call and its counter read again only when size, times or inode
    // changed since it was last read; a state younger than `registrySettleNanoseconds` is
    // read again at every call (a change within the same clock tick can leave size and
    // times alone). False when a needed reload failed.
    bool RefreshRegistry();
    int64_t registrySettleNanoseconds = 100 * 1000000;
    CCallTrace& Trace() { return *trace_; }

    // Resource table (section "BLBX" of the resource file) and its designation block.
    std::unique_ptr<CFileConfig> resourceTable;
    std::string resourceFile;
    std::vector<uint8_t> designationBlock; // empty: none

    // Session-level settings.
    void SetVis(const char* name);
    const std::string& VisibilityFileName() const { return visibilityFileName_; }
    const std::string& VisibilityFilePath() const { return visibilityFilePath_; }
    uint16_t accessMode = 1;   // 1 read, 2 write
    uint16_t interfaceMode = 0;
    uint16_t defaultLanguage = 0;
    bool IsNetworkMode() const { return networkMode_; }

    const std::string& Name() const { return name_; }
    const std::string& Directory() const { return directory_; }
    const std::string& RegistryFile() const { return registryFile_; }
    const std::string& ErrorLogFile() const { return errorLogFile_; }

    // Registry file (BLBX.INI).
    bool LoadRegistry();
    void ClearRegistry();
    bool ReadArticleBases(unsigned count, uint16_t kind, const std::string& ownerCode, const std::string& chapterCode,
                          const std::string& section);
    bool ReadSymbolBases(unsigned count, uint16_t kind, const std::string& catalogueCode,
                         const std::string& chapterCode, const std::string& section);
    uint16_t RegisterPath(const std::string& name, uint16_t writable) { return registry.registerPath(name, writable); }
    void ApplyInstallDrive();
    void BumpRegistryCounter();
    bool IsFolderWritable(const std::string& folder) const;
    void ReportIniError(short code, const std::string& key, const std::string& section);
    void AppendErrorLine(short code, const std::string& text);
    uint16_t installType = 0;
    uint16_t networkInstall = 0;
    uint16_t modificationCounter = 0;
    RegistryTables registry;

    // Connection and disconnection of items (each item result: 0 done, 1 warning, 2 error;
    // each removal: 1 found, 0 not found).
    void Connect(const ConnectRequest& request);
    void Deconnect(const DeconnectRequest& request);
    int ConnectCatalogue(const std::string& folder, MessageLists& lists);
    int ConnectChapter(const std::string& folder, const std::string& catalogueCode, uint16_t recordFlag,
                       MessageLists& lists);
    int ConnectAddOn(const std::string& catalogueCode, const std::string& chapterCode, uint16_t recordFlag,
                     MessageLists& lists);
    int ConnectHierarchy(const std::string& folder, const std::string& dataFolder, const std::string& catalogueCode,
                         uint16_t recordFlag, MessageLists& lists);
    int ConnectArticleBase(const std::string& folder, const std::string& catalogueCode,
                           const std::string& chapterCode, uint16_t recordFlag, MessageLists& lists);
    int ConnectSymbolBase(const std::string& folder, const std::string& catalogueCode,
                          const std::string& chapterCode, uint16_t recordFlag, MessageLists& lists);
    int ConnectAdditional(const std::string& folder, MessageLists& lists);
    int ConnectAdditionalArticle(const std::string& folder, const std::string& additionalCode, uint16_t recordFlag,
                                 MessageLists& lists);
    int ConnectStandard(const std::string& folder, MessageLists& lists);
    int ConnectContents(const std::string& catalogueCode, const std::string& chapterCode, const std::string& folder,
                        MessageLists& lists);
    int ConnectAdditionalContents(const std::string& additionalCode, const std::string& folder, MessageLists& lists);
    int DeconnectCatalogue(const std::string& code, MessageLists& lists);
    int DeconnectChapter(const std::string& catalogueCode, const std::string& chapterCode, uint16_t recordFlag,
                         MessageLists& lists);
    int DeconnectAddOn(const std::string& catalogueCode, const std::string& chapterCode, uint16_t recordFlag,
                       MessageLists& lists);
    int DeconnectHierarchy(const std::string& catalogueCode, uint16_t recordFlag, MessageLists& lists);
    int DeconnectArticleBase(const std::string& baseCode, const std::string& catalogueCode,
                             const std::string& chapterCode, uint16_t recordFlag, MessageLists& lists);
    int DeconnectSymbolBase(const std::string& baseCode, const std::string& catalogueCode,
                            const std::string& chapterCode, uint16_t recordFlag, MessageLists& lists);
    int DeconnectAdditional(const std::string& code, MessageLists& lists);
    int DeconnectAdditionalArticle(const std::string& baseCode, const std::string& additionalCode,
                                   uint16_t recordFlag, MessageLists& lists);
    int DeconnectStandard(const std::string& code, MessageLists& lists);
    int FindChapter(const std::string& catalogueCode, const std::string& chapterCode) const
    {
        return registry.findChapter(catalogueCode, chapterCode);
    }
    void WriteErrorFile(const MessageLists& lists);

    // Registry file updates of the connection (BLBX.INI).
    void RegAddCatalogue(size_t index);
    void RegAddChapter(size_t index);
    void RegAddAddOn(size_t index, bool chapter);
    void RegAddHierarchy(size_t index);
    void RegAddArticleBase(size_t index) { RegAddBase(index, false); }
    void RegAddSymbolBase(size_t index) { RegAddBase(index, true); }
    void RegAddAdditional(size_t index);
    void RegAddAdditionalArticle(size_t index) { RegAddBase(index, false); }
    void RegAddStandard(size_t index);
    void RegRemoveCatalogue(const std::string& code);
    void RegRemoveChapter(const std::string& catalogueCode, const std::string& chapterCode);
    void RegRemoveAddOn(const std::string& catalogueCode, const std::string& chapterCode);
    void RegRemoveHierarchy(const std::string& catalogueCode);
    void RegRemoveArticleBase(const std::string& baseCode, const std::string& catalogueCode,
                              const std::string& chapterCode);
    void RegRemoveSymbolBase(const std::string& baseCode, const std::string& catalogueCode,
                             const std::string& chapterCode);
    void RegRemoveAdditional(const std::string& code);
    void RegRemoveAdditionalArticle(const std::string& baseCode, const std::string& ownerCode);
    void RegRemoveStandard(const std::string& code);

    // Folder description updates of the connection (db.ini of the owner's folder).
    void FolderAddChapter(const std::string& catalogueDatabase, const std::string& chapterFolder);
    void FolderAddArticleBase(const std::string& ownerDatabase, const std::string& baseFolder);
    void FolderAddSymbolBase(const std::string& ownerDatabase, const std::string& baseFolder);
    void FolderAddHierarchy(const std::string& catalogueDatabase, const std::string& hierarchyFolder,
                            const std::string& dataFolder);
    void FolderAddAddOn(const std::string& ownerDatabase);
    void FolderAddAdditionalArticle(const std::string& additionalDatabase, const std::string& baseFolder);
    void FolderRemoveChapter(const std::string& catalogueCode, const std::string& chapterFolder);
    void FolderRemoveArticleBase(const std::string& catalogueCode, const std::string& chapterCode,
                                 const std::string& baseFolder);
    void FolderRemoveSymbolBase(const std::string& catalogueCode, const std::string& chapterCode,
                                const std::string& baseFolder);
    void FolderRemoveHierarchy(const std::string& catalogueFolder);
    void FolderRemoveAddOn(const std::string& ownerFolder);
    void FolderRemoveAdditionalArticle(const std::string& additionalCode, const std::string& baseFolder);

    // Folder descriptions and database files.
    static std::string ResolveFolderPath(const std::string& folder, const std::string& value);
    static bool IsSameFolder(const std::string& folder, const std::string& value, const std::string& target);
    bool CheckDbTypeFiles(const std::string& folder, const std::string& typeName,
                          std::vector<std::string>& messages, bool addon) const;
    void CheckDatabaseFiles(const std::string& databaseName);

    // Lookups and selection.
    bool CatalogueOf(const std::string& code, std::string& catalogue) const;
    bool SelectCatalogue(const std::string& code, Selection* out);
    bool SelectChapter(const std::string& catalogueCode, const std::string& chapterCode, Selection* out);
    bool SelectDatabase(const std::string& chapterCode, std::string* catalogueCode, Selection* out);
    bool GetDatabasePath(const std::string& catalogueCode, const std::string& chapterCode, uint16_t& number,
                         std::string& name) const;
    bool GetAddonPath(const std::string& catalogueCode, const std::string& chapterCode, uint16_t& number,
                      std::string& name) const;
    bool GetSymbolBasePath(const std::string& catalogueCode, const std::string& chapterCode,
                           const std::string& baseCode, uint16_t& number, std::string& name) const;
    bool GetStandardPath(const std::string& code, uint16_t& number, std::string& name) const;
    bool GetGeneralHierarchyPath(const std::string& catalogueCode, uint16_t& number, std::string& name);
    void LoadHiddenNodes(const std::string& databaseName, std::vector<uint32_t>& nodes) const;
    uint16_t selectedDatabase = 0;
    std::string selectedDatabaseName;
    uint16_t selectedAddon = 0;
    std::string selectedAddonName;

    // Databases (the session's task and its open databases).
    CSessionDatabases& Databases() { return *databases_; }
    uint16_t openAccessMode = 0;
    uint16_t currentDatabaseId = 0;
    std::vector<uint16_t> openDatabaseIds;
    CDbm* dbm = nullptr; // owned by the database set

    // Model descriptions built in this session (made at the first description query).
    std::unique_ptr<CModelCache> modelCache;
    // Symbol models built in this session (made at the first symbol model query).
    std::unique_ptr<CModelCache> symbolCache;

private:
    bool loadCatalogues();
    bool loadChapters();
    bool loadAdditionals();
    bool loadStandards();
    bool readBases(bool symbols, unsigned count, uint16_t kind, const std::string& ownerCode,
                   const std::string& chapterCode, const std::string& section);
    // A folder key of at least 3 characters, with its separator; false after reporting `code`.
    bool readFolder(const std::string& section, const std::string& key, short code, std::string& folder);
    // A database file name key of 1 (or 0 when `optional`) to 8 characters.
    bool readFileName(const std::string& section, const std::string& key, short code, bool optional,
                      std::string& name);
    void writeItemKeys(const std::string& section, uint16_t database, const std::string& name,
                       const std::string& version);
    void RegAddBase(size_t index, bool symbols);
    void RegRemoveListed(const std::string& section, const std::string& listSection, const std::string& countKey,
                         const std::string& key, const std::string& code);
    void RegRemoveBase(bool symbols, const std::string& baseCode, const std::string& section);
    // The db.ini of the folder of a database name; empty on a CD installation, whose
    // folder descriptions are never written.
    std::string folderDescriptionOf(const std::string& databaseName) const;
    void folderAddToList(const std::string& databaseName, const char* section, const char* countKey,
                         const char* key, const std::string& folder, bool reuseAfterEmpty);
    void folderRemoveFromList(const std::string& databaseName, const char* section, const char* countKey,
                              const char* key, const std::string& folder);
    std::string ownerDatabase(const std::string& catalogueCode, const std::string& chapterCode,
                              bool additional) const;
    // Steps shared by the connection of every kind of item.
    struct ItemDatabase {
        std::string name;
        uint16_t writable = 0;
        uint16_t number = 0;
        bool listed = false;
    };
    ItemDatabase itemDatabase(const std::string& folder, const char* typeName, bool keepCase = false);
    bool openItem(const ItemDatabase& item, MessageLists& lists);
    void listItem(const ItemDatabase& item);
    int rejectContents(const ItemDatabase& item, MessageLists& lists);
    int findOwner(const std::string& catalogueCode, const std::string& chapterCode, MessageLists& lists,
                  int& chapterIndex);
    int connectBase(bool symbols, const std::string& folder, const std::string& ownerCode,
                    const std::string& chapterCode, bool additional, uint16_t recordFlag, MessageLists& lists);
    int deconnectBase(bool symbols, const std::string& baseCode, const std::string& ownerCode,
                      const std::string& chapterCode, bool additional, uint16_t recordFlag, MessageLists& lists);
    uint16_t writableFlag(const std::string& folder, const std::string& section, const std::string& key) const;
    void removeErrorLogWhenEmpty() const;

    std::string name_;
    std::string applicationName_;
    std::string directory_;
    std::string registryFile_;
    std::string errorLogFile_;
    std::string visibilityFileName_;
    std::string visibilityFilePath_;
    std::string currentExport_;
    CBlbxSession* outerExport_ = nullptr; // the export this session's outermost one runs in
    int exportDepth_ = 0;
    // The registry file's host path and its identity when its counter was last read.
    std::string registryHostPath_;
    std::optional<RegistryFileIdentity> registryIdentity_;
    short status_ = 0;
    bool networkMode_ = false;
    std::unique_ptr<ProfileSnapshot> registryText_; // BLBX.INI as the last load read it
    std::unique_ptr<CCallTrace> trace_;
    std::unique_ptr<CSessionDatabases> databases_;
};

// Whether the export running on this thread has met a damaged database file: no block
// is delivered from what it read.
bool exportMetDamagedDatabase();

} // namespace blobex
