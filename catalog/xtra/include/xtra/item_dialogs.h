// The dialogs that create and change one item of the catalogue's tree: a directory
// (CHierRef, which also deletes directories and part numbers for the management forms),
// a manufacturer and a product group (their edit forms). Every change runs in the
// transaction of the catalogue's task; the article base is changed through PRDX.
#pragma once

#include <windows.h>

#include <afxwin.h>

#include <set>
#include <vector>

#include "prdx/vista.h"
#include "xtra/db_record.h"
#include "xtra/caption_table.h"

class BUSPLAN_EXPORT CHierRef : public CDialog {
public:
    CHierRef(const CMapStringToString* captions, CWnd* parent);

    void SetDatabase(VistaDb* db) { m_pDb = db; }
    void SetCatalogueNo(LONG number) { m_nCatalogueNo = number; }
    // The directory to modify; 0 creates one under the current owner of the item set.
    void SetItem(RdmAddr item) { m_item = item; }
    RdmAddr GetItem() const { return m_item; }
    void SetInsertAfter(RdmAddr sibling) { m_insertAfter = sibling; }
    void SetDefaultPrefix(const char* prefix) { m_strDefaultPrefix = prefix != nullptr ? prefix : ""; }
    void SetArticleBase(BOOL present) { m_bArticleBase = present; }

    // Deletes everything below `item` (and the item itself with `deleteSelf`) in one
    // transaction; 1 on success, 0 (nothing deleted) on any failure. The article data of
    // the part numbers removed goes only after the catalogue's deletion is committed.
    BOOL DeleteItem(RdmAddr item, BOOL deleteSelf);
    // Deletes one part number and the link records that name it; its article data goes
    // after the commit. 1 on success, 0 on failure (the article base's refusal included).
    int DeleteRef(RdmAddr ref);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    struct PartKey {
        CString fabr, reference;
    };
    VistaAppTask* task() const;
    bool emptyItem(RdmAddr item, BOOL deleteSelf, std::set<RdmAddr>& visited, std::vector<PartKey>& removed);
    bool removeRef(RdmAddr ref, std::vector<PartKey>& removed);
    bool removeArticleData(const std::vector<PartKey>& removed) const;
    bool nameTaken(const CString& name);

    CCaptionTable m_captions;
    VistaDb* m_pDb = nullptr;
    LONG m_nCatalogueNo = 0;
    RdmAddr m_item = 0;
    RdmAddr m_insertAfter = 0;
    CString m_strDefaultPrefix;
    BOOL m_bArticleBase = FALSE;
};

// The article base's side of a manufacturer or a product group (a group is named there by
// its manufacturer's code too; a manufacturer's calls ignore that code).
class BUSPLAN_EXPORT CItemArticleCalls {
public:
    virtual ~CItemArticleCalls() = default;
    // The number of data fields; 0 when the article base cannot tell.
    virtual WORD Count(LONG number) const = 0;
    virtual SHORT Describe(LONG number, WORD capacity, WORD* count, void* descriptions) const = 0;
    virtual SHORT Inquire(LONG number, const char* fabr, const char* code, WORD capacity, WORD* count,
                          void* values) const = 0;
    virtual SHORT Create(LONG number, const char* fabr, const char* code, const char* name, WORD count,
                         const void* values) const = 0;
    virtual SHORT Modify(LONG number, const char* fabr, const char* oldCode, const char* code, const char* name,
                         WORD count, const void* values) const = 0;
    virtual SHORT Title(LONG number, const char* fabr, const char* code, char* title) const = 0;
};

namespace xtra {
BUSPLAN_EXPORT const CItemArticleCalls& fabrArticleCalls();
BUSPLAN_EXPORT const CItemArticleCalls& famArticleCalls();
// The data field descriptions, in a buffer sized to the count the article base reports.
SHORT describeItemFields(const CItemArticleCalls& calls, LONG number, WORD& count, std::vector<BYTE>& descriptions);
// Whether `code` names an entry of the article base (the answer sized to its fields).
bool itemCodeInUse(const CItemArticleCalls& calls, LONG number, const char* fabr, const char* code);
// Whether an item of the current owner's level other than `except` bears `name` exactly.
bool nameInLevel(VistaDb* db, RdmAddr except, const CString& name);
} // namespace xtra

// What tells the manufacturer's forms from the group's.
struct CItemKind {
    UINT editResource, gridResource;
    WORD nodeKind;
    const char* captionKeys[6];  // title, name, code, prefix, OK, Cancel
    WORD codeColumn, prefixColumn;
    int codeLength;
    int codeStem;  // characters of the name before the two digits of a generated code
    SHORT codeExists;
    const char* codeRequiredKey;
    UINT codeRequiredString;
    const char* codeTakenKey;
    UINT codeTakenString;
    bool nameRequired;     // the edit form refuses an empty name
    bool codeFirst;        // the edit form generates the code before the name checks
    bool gridChecksNames;  // the grid form refuses duplicate and empty names
    const char* gridError;
    const CItemArticleCalls& (*calls)();
};

namespace xtra {
BUSPLAN_EXPORT const CItemKind& fabrKind();
BUSPLAN_EXPORT const CItemKind& famKind();
} // namespace xtra

// The context both forms of both items take from the management form.
class BUSPLAN_EXPORT CItemDlgBase : public CDialog {
public:
    void SetCatalogueNo(LONG number) { m_nCatalogueNo = number; }
    void SetDatabase(VistaDb* db) { m_pDb = db; }
    void SetRecord(RdmAddr record) { m_record = record; }
    RdmAddr GetRecord() const { return m_record; }
    void SetInsertAfter(RdmAddr sibling) { m_insertAfter = sibling; }
    void SetDefaultPrefix(const char* prefix) { m_strDefaultPrefix = prefix != nullptr ? prefix : ""; }

protected:
    CItemDlgBase(const CItemKind& kind, UINT resource, const CMapStringToString* captions, CWnd* parent);
    void message(const char* key, UINT id, UINT icon);
    // The owning manufacturer's code (empty without one); false when it cannot be read.
    bool ownerCode(CString& fabr);
    // Makes the parent of the record modified the owner of its level; true for a create.
    bool positionOnParent();
    // Whether another item of the current owner's level bears `name` (case counts).
    bool nameTaken(const CString& name);
    // Creates the article base's entry with `values`; a code already there under the same
    // title takes them instead.
    bool storeInArticleBase(const CString& fabr, const CString& code, const CString& name, WORD count,
                            const void* values);
    // Stores `item` in the tree (a create at its place) and ends with OK.
    void finish(CFabrRecord& item, VistaTransaction& transaction);
    VistaAppTask* task() const;

    const CItemKind& m_kind;
    CCaptionTable m_captions;
    LONG m_nCatalogueNo = 0;
    VistaDb* m_pDb = nullptr;
    RdmAddr m_record = 0;
    RdmAddr m_insertAfter = 0;
    RdmAddr m_parentRecord = 0;
    CString m_strDefaultPrefix;
};

// The edit form: name, code and prefix in three edit boxes.
class BUSPLAN_EXPORT CItemEditDlg : public CItemDlgBase {
protected:
    CItemEditDlg(const CItemKind& kind, const CMapStringToString* captions, CWnd* parent);
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    bool generateCode(const CString& fabr, const CString& name, CString& code);
};

class BUSPLAN_EXPORT CFabrEditDlg : public CItemEditDlg {
public:
    CFabrEditDlg(const CMapStringToString* captions, CWnd* parent);
};

class BUSPLAN_EXPORT CFamEditDlg : public CItemEditDlg {
public:
    CFamEditDlg(const CMapStringToString* captions, CWnd* parent);
    // The manufacturer that owns the group; its code names the group in the article base.
    void SetParentRecord(RdmAddr manufacturer) { m_parentRecord = manufacturer; }
};

class CDataGridWnd;

// The grid form: name, code and prefix, then one row per data field of the article base
// whose type code is below 100.
class BUSPLAN_EXPORT CItemGridDlg : public CItemDlgBase {
public:
    ~CItemGridDlg() override;
    CDataGridWnd* GetGrid() const { return m_pGrid; }

    // How a data field of type code `type` is edited and how much of its value is kept.
    struct FieldCell {
        UINT kind;         // 0 read-only, 1 text, 2 integer, 4 real; 0xFFFF: the grid's default
        const char* mask;  // decimals shown
        int kept;
    };
    static FieldCell FieldCellOf(WORD type);

protected:
    CItemGridDlg(const CItemKind& kind, const CMapStringToString* captions, CWnd* parent);
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void fillValues(const std::vector<BYTE>& descriptions, std::vector<uint8_t>& values);
    void close(int result);

    CDataGridWnd* m_pGrid = nullptr;
    WORD m_nFields = 0xFFFF;
    CString m_strFabr;
};

class BUSPLAN_EXPORT CFabrGridDlg : public CItemGridDlg {
public:
    CFabrGridDlg(const CMapStringToString* captions, CWnd* parent);
};

class BUSPLAN_EXPORT CFamGridDlg : public CItemGridDlg {
public:
    CFamGridDlg(const CMapStringToString* captions, CWnd* parent);
    void SetParentRecord(RdmAddr manufacturer) { m_parentRecord = manufacturer; }
};
