// One open additional catalogue: its engine task and database, identity and tree levels,
// column views, captions, the display state of the part list (saved in a tree state
// file), its part numbers and tree, and the settings of its exchange files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <afxcoll.h>

#include "prdx/vista.h"
#include "xtra/caption_table.h"
#include "xtra/db_record.h"
#include "xtra/format_field.h"
#include "xtra/xtra_dialogs.h"

// Statuses of the additional catalogue.
namespace xtra {
constexpr short taskFailed = -1;
constexpr short notOpen = -500;
constexpr short databaseNotValid = -501;
constexpr short filesMissingWritable = -503;
constexpr short filesMissingReadOnly = -504;
constexpr short alreadyOpen = -505;
constexpr short treeFileFailed = -510;
constexpr short arrayTooSmall = -513;
constexpr short badLevelEntry = -514;
constexpr short badMinimum = -540;
constexpr short badMaximum = -541;
constexpr short badIncrement = -542;
constexpr short badUnit = -543;
constexpr short badPrefix = -544;
constexpr short badFabr = -551;
constexpr short badReference = -552;
constexpr short badDescription = -553;
constexpr short exchangeFailed = -802;
constexpr short formatFileFailed = -803;
constexpr short databaseFailed = -999;

// Open modes.
constexpr WORD modeReadOnly = 1560;
constexpr WORD modeWritable = 1561;
constexpr WORD modeClosed = 1562;

// Column views.
constexpr WORD columnShown = 420;
constexpr WORD columnHidden = 421;

// Sizes of the caller's open request and article block.
constexpr size_t openRequestSize = 524;
constexpr size_t articleBlockSize = 420;

// Tree state file.
constexpr int32_t treeFileVersion = 100;
} // namespace xtra

// 1 when a file can be created in the folder (one of a fresh name, removed again).
BUSPLAN_EXPORT BOOL ProbeWritable(const char* directory);

namespace xtra {
struct ArticleTypes;
}

class BUSPLAN_EXPORT CAddCatIdentity : public CObject {
public:
    void Reset();

    WORD m_nType = 0;
    WORD m_nKind = 0;
    CString m_strCode;
    CString m_strDirectory;
    CString m_strTitle;
    CString m_strLabel;
    CString m_strVersion;
    WORD m_nMajor = 0;
    WORD m_nMinor = 0;
    WORD m_nRelease = 0;
};

// One open line of the part list dialog's tree.
class BUSPLAN_EXPORT CEtatHier : public CObject {
    DECLARE_DYNCREATE(CEtatHier)
public:
    CEtatHier() = default;

    DWORD m_bOpen = 0;
    DWORD m_bSelected = 0;
    WORD m_nLevel = 0;
    WORD m_nPosition = 0;
    DWORD m_address = 0;
    DWORD m_flag = 1;
    BYTE m_reserved[8] = {};
};

class BUSPLAN_EXPORT CAddCatalogue : public CObject {
public:
    CAddCatalogue();
    ~CAddCatalogue() override;

    // Opening and closing (the request and article blocks in the caller's byte layouts).
    short Open(const BYTE* request, WORD articleOption, const BYTE* articleBlock, const char* mode, int index);
    short Close();
    BOOL ReadIdentity(const char* code, const char* directory);

    // Database file checks of a folder.
    static BOOL ProbeDatabase(const char* directory, BOOL writable);
    static BOOL ProbeArticleDatabase(const char* directory, BOOL writable);

    // Captions, article data file, column views.
    BOOL SetResource(const char* path);
    short SetArticleDataFile(const char* path);
    BOOL GetCaption(LPCSTR key, CString& text, UINT stringId) const;
    BOOL GetColumnVis(WORD column, WORD* view);
    BOOL SetColumnVis(WORD view, WORD column);

    // The tree state file (null: the default name).
    short LoadTree(const char* fileName);
    short SaveTree(const char* fileName);
    CString DefaultTreeFileName() const;
    void ClearHierList();

    // Part numbers under a path of 52-byte level entries, with 22-byte quantity records
    // and 84-byte part-number records (layouts in the library's README).
    static short ValidateRefEntry(const BYTE* part, const BYTE* quantity);
    static short ValidateHierEntry(const BYTE* entry);
    short CreateRef(WORD pathCount, const BYTE* path, const BYTE* quantity, const BYTE* part);
    short ModifyRef(const BYTE* quantity, const BYTE* part);
    short MoveRef(const char* fabr, const char* reference, WORD pathCount, const BYTE* path, WORD mode);
    short DeleteRef(const char* fabr, const char* reference, WORD mode);
    // The 116-byte located part number; `names` takes up to `capacity` 32-byte names (-1:
    // none, and no depth).
    short LocatePart(BYTE* located, short capacity, WORD* depth, char* names);
    short SelectPath(WORD levelCount, const char* names);
    BOOL FindRef(const char* fabr, const char* reference, CRefRecord& ref) const;
    short FillPartRecords(RdmAddr address, BYTE* quantity, BYTE* part);
    BOOL FillIdentification(BYTE* description) const;
    // The position of a unit text among the texts from id 100 on; 0 when none holds it.
    WORD GetUnitIndex(const char* unit);
    // The number of a unit text, the text stored first (after the last unit text) when the
    // catalogue does not hold it; false when it cannot be stored.
    bool StoreUnit(const char* unit, WORD& index);
    // The names of the quantity units, by index: the keys "UNIT0" on of the caption file's
    // section of the catalogue's code, else the texts of ids 100 to 298.
    void GetUnitList(CStringArray& units) const;

    // Levels of the tree (format 1500) and of the second tree (format 1501): names are
    // 32 bytes each, one per level below the start.
    // `reached` (may be null) takes the node the walk ended on.
    short WalkHierPath(RdmAddr start, WORD level, WORD target, const char* names, LONG* count, WORD* kind,
                       RdmAddr* reached = nullptr);
    short WalkTreePath(RdmAddr start, WORD level, WORD target, const char* names, LONG* count, WORD* kind,
                       RdmAddr* reached = nullptr);
    // The top node of the second tree (0 when it has none).
    RdmAddr GetSecondTreeTop() const;
    short ListHierLevel(RdmAddr node, WORD capacity, WORD* count, char* names);
    short ListTreeLevel(RdmAddr node, WORD capacity, WORD* count, char* names);
    short CountNodeRefs(RdmAddr node, LONG* count);
    short ListNodeRefs(RdmAddr node, WORD capacity, WORD* count, BYTE* quantities, BYTE* parts);

    // The exchange format: the field list (filter field first), layout kind, separator,
    // record length, and the import defaults.
    BOOL BuildStandardFormat();
    BOOL ReadFormatFile(const char* path);
    BOOL ClearFormat();
    static WORD GetDataTypeWidth(WORD type);
    // Cuts the text in place to at most n characters, then drops trailing blanks; the length.
    static int TrimValue(char* text, int n);
    static CString TrimmedValue(const CString& text, int n);
    static BOOL ConvertFieldValue(CFormatField& field, const char* text);
    CObArray& GetFormatFields() { return m_fields; }
    CFormatField* GetFormatField(int index) const;
    WORD GetLayoutKind() const { return m_nLayoutKind; }
    void SetLayoutKind(WORD kind) { m_nLayoutKind = kind; }
    const CString& GetSeparator() const { return m_strSeparator; }
    void SetSeparator(const char* separator) { m_strSeparator = separator; }
    WORD GetRecordLength() const { return m_nRecordLength; }
    void SetRecordLength(WORD length) { m_nRecordLength = length; }
    const CString& GetImportDefault(int index) const { return m_importDefaults[index]; }

    // Export of every part number (the entry shows the file dialog when not given both
    // names) and the writing of one file.
    short ExportRef(HWND window, const char* file, const char* formatFile);
    BOOL ExportFile(HWND window, const char* path);

    // Import: the entry (the file dialog when not given both names), one file, and one
    // line of values already read into the format fields.
    short ImportRef(HWND window, const char* file, const char* formatFile);
    BOOL ImportFile(HWND window, const char* path, BOOL interactive);
    short ImportLine(HWND window);
    BOOL GetRetry() const { return m_bRetry; }

    // Accessors.
    LONG GetNumber() const { return m_nKey; }
    void SetNumber(LONG key) { m_nKey = key; }
    VistaAppTask* GetTask() const { return m_pTask; }
    VistaDb* GetDb() const { return m_pDb; }
    WORD GetOpenMode() const { return m_nOpenMode; }
    int GetIndex() const { return m_nIndex; }
    RdmAddr GetTopRecord() const { return m_root; }
    WORD GetMinLevel() const { return m_nMinLevel; }
    WORD GetNbLevels() const { return m_nNbLevels; }
    WORD GetParam3() const { return m_nFabrLevel; }
    WORD GetParam4() const { return m_nGroupLevel; }
    const CString& GetTitle() const { return m_identity.m_strTitle; }
    const CAddCatIdentity& GetIdentity() const { return m_identity; }
    const CString& GetCode() const { return m_strCode; }
    const CString& GetArticleCode() const { return m_strArticleCode; }
    const CString& GetArticleDataFile() const { return m_strArticleDataFile; }
    CFileConfig* GetCaptionTable() const { return m_pCaptions; }
    CMapStringToString* GetCaptionMap() const { return m_pCaptions != nullptr ? m_pCaptions->GetMap() : nullptr; }
    CObArray& GetHierList() { return m_hierList; }
    BOOL IsRegistered() const { return m_bRegistered; }
    const CString& GetIniName() const { return m_strIniName; }
    const CString& GetSectionWord() const { return m_strSectionWord; }
    // What the catalogue was opened with, kept to open it again after a switch.
    const BYTE* GetOpenRequest() const { return m_openRequest; }
    const BYTE* GetArticleBlock() const { return m_articleBlock; }
    WORD GetArticleCount() const { return m_nArticleCount; }
    // The owner's task name given at open: the section of the interface settings file that
    // holds the exchange dialogs' folders; it survives a close.
    const CString& GetOwnerTaskName() const { return m_strOwnerTaskName; }
    void SetOwnerTaskName(const char* name) { m_strOwnerTaskName = name != nullptr ? name : ""; }
    // The initial folder of an exchange dialog (`key` PATH_FORMAT, PATH_IMPORT or
    // PATH_EXPORT) in the interface settings file: the owner task's section, then section
    // "XTRA" (only that one without a catalogue); empty when neither holds it.
    static CString GetExchangeFolder(const CAddCatalogue* catalogue, const char* key);

    // The dialogs of the part list library (not owned; null: none).
    void SetDialogs(CXtraDialogs* dialogs) { m_pDialogs = dialogs; }
    CXtraDialogs* GetDialogs() const { return m_pDialogs; }

private:
    void makeCurrent();
    // The file choice an exchange dialog starts from (the catalogue's layout, the folder
    // under `folderKey` and the format folder), and the layout taken back from it.
    xtra::CXtraFileChoice exchangeChoice(const char* file, const char* folderKey) const;
    void takeLayout(const xtra::CXtraFileChoice& choice);
    short abandonOpen(short status);
    short checkPath(WORD pathCount, const BYTE* path);
    short EnsureHierPath(RdmAddr address, WORD level, WORD pathCount, const BYTE* path);
    short removeEmptiedNodes(CFabrRecord node);
    // False when the unit text is new and cannot be stored.
    bool FillRefRecord(CRefRecord& ref, const BYTE* quantity, const BYTE* part);
    void fillQuantityAndPart(CRefRecord& ref, BYTE* quantity, BYTE* part, const char* prefix);
    template <class Visit>
    short walkRefsBelow(RdmAddr address, Visit visit);
    CString captionOf(const char* key, UINT stringId) const;
    void addField(WORD level, WORD kind, WORD item, const CString& name, WORD maxLength);
    void addDataFields(WORD level, WORD kind, const std::vector<uint8_t>& entries, WORD count);
    bool columnShown(WORD column);
    WORD field0Kind(WORD level) const;
    void fillNodeFields(WORD level, const CFabrRecord& node, const xtra::ArticleTypes& types, CString& fabrCode);
    void fillRefFields(CRefRecord& ref, const xtra::ArticleTypes& types, const CString& fabrCode);
    std::string exportLine(char separator, WORD highest) const;
    const CFormatField* nextField(int& index);
    BOOL importLines(HWND window, const std::string& content, BOOL interactive);
    bool confirmLineError(HWND window, long number);
    bool takeDataFields(int& index, WORD kind, std::vector<uint8_t>& records, WORD count);
    short importNode(int& index, WORD kind, const xtra::ArticleTypes& types, CFabrRecord& owner, CString& fabrCode,
                     CString& groupCode);

    LONG m_nKey = 0;
    BOOL m_bRetry = FALSE;
    VistaAppTask* m_pTask = nullptr;
    VistaDb* m_pDb = nullptr;
    CString m_strTaskFile;
    CString m_strSecondFile;
    CString m_strTreeDirectory;
    CString m_strIniName;
    CString m_strSectionWord;
    CString m_strTaskNameBase;
    WORD m_bRegistered = 0;
    BYTE m_openRequest[xtra::openRequestSize] = {};
    BYTE m_articleBlock[xtra::articleBlockSize] = {};
    CFileConfig* m_pCaptions = nullptr;
    CString m_strCaptionFile;
    CString m_strArticleDataFile;
    CString m_strCode;
    CString m_strArticleCode;
    int m_nIndex = 0;
    WORD m_nOpenMode = xtra::modeClosed;
    CAddCatIdentity m_identity;
    CObArray m_hierList;
    CString m_importDefaults[5];
    RdmAddr m_root = 0;
    WORD m_nMinLevel = 0;
    WORD m_nNbLevels = 0;
    WORD m_nFabrLevel = 0;
    WORD m_nGroupLevel = 0;
    CXtraDialogs* m_pDialogs = nullptr;
    WORD m_nArticleCount = 0;
    CString m_strOwnerTaskName;
    CObArray m_fields;
    WORD m_nLayoutKind = 0;
    CString m_strSeparator;
    WORD m_nRecordLength = 0;
};
