// Open article catalogues: the library's application object with its list of open
// catalogues, an open catalogue with its databases, and one database of it.
#pragma once

#include <stdint.h>

#include <afxwin.h>
#include <afxcoll.h>

#include "prdx/vista.h"

namespace prdx {

// Size of one database description in the caller's memory.
constexpr size_t dbDescriptionSize = 396;

// One database description as the caller gave it, read field by field within its bounds.
struct DbDescription {
    CString code;
    CString taskNameStem;
    CString directory;
    CString taskFile;
    CString spareDirectory;
};
DbDescription readDbDescription(const uint8_t* bytes);

// Which export family asked: the catalogue access library's (inquiry) or the additional
// catalogue library's. Each may hold a catalogue number; a number held by both is shared.
enum ExportFamily : unsigned { familyInquiry = 1, familyAdditional = 2 };

class CPrdxCatDb : public CObject {
public:
    CPrdxCatDb() = default;
    ~CPrdxCatDb() override;

    bool Open(const DbDescription& description, short mode, int position);
    bool Close();
    void MakeCurrent();

    CString m_strDirectory;
    CString m_strTaskFile;
    CString m_strSpareDirectory;
    short m_nLockKind = 3;
    VistaAppTask* m_pTask = nullptr;
    VistaDb* m_pDb = nullptr;
    int m_nPosition = 0;
    CString m_strOpenMode;
    CString m_strCode;
    CString m_strTaskName;
    CWordArray m_refTypes;
    int m_nGroupCount = 0;
    // m_nGroupCount rows of 16 words: the data words a new reference starts with.
    WORD* m_pGroupTable = nullptr;

private:
    void buildGroupTable();
};

class CPrdxCat : public CObject {
public:
    explicit CPrdxCat(LONG number) : m_nNumber(number) {}
    ~CPrdxCat() override;

    BOOL IsReadOnly() const { return m_nMode == 0; }
    void BeginTrans();
    void CommitTrans();
    void AbortTrans();
    int CloseDbs();

    int GetDbCount() const { return int(m_dbs.GetSize()); }
    CPrdxCatDb* GetDb(int index) const { return static_cast<CPrdxCatDb*>(m_dbs[index]); }
    // Makes database `index` the one every record operation runs on.
    void MakeDbCurrent(int index);

    LONG m_nNumber;
    CString m_strResourceFile;
    CString m_strCode;
    CString m_strResourceKey;
    VistaAppTask* m_pCurrentTask = nullptr;
    short m_nMode = 0;
    CObArray m_dbs;
    // The export families that opened the number and have not closed it.
    unsigned m_owners = 0;
};

class CPrdxApp : public CWinApp {
public:
    CPrdxApp();
    ~CPrdxApp() override;

    CPrdxCat* FindCat(LONG number) const;
    short OpenCat(LONG number, short mode, WORD count, const uint8_t* descriptions, ExportFamily family);
    short CloseCat(LONG number, ExportFamily family);
    short SetCatResource(LONG number, const char* key, const char* path);
    VistaAppTask* GetCatTask(LONG number) const;
    int ExitInstance() override;

    int GetCatCount() const { return int(m_cats.GetSize()); }

private:
    CObArray m_cats;
};

// The library's application object; none before the library is loaded or after it is
// unloaded.
CPrdxApp* prdxApp();
void createPrdxApp();
void destroyPrdxApp();

// The number that stands for the calling process (its pseudo-handle).
LONG processKey();

// The task on which the record layer's transactions run: the current task of the
// catalogue opened under the process key, while the operation in progress runs on it.
VistaAppTask* transactionTask();

} // namespace prdx
