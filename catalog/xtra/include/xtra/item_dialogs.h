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

// The edit form shared by manufacturers and product groups: name, code and prefix in
// three edit boxes, the item stored in the tree and in the article base together.
class BUSPLAN_EXPORT CItemEditDlg : public CDialog {
public:
    void SetCatalogueNo(LONG number) { m_nCatalogueNo = number; }
    void SetDatabase(VistaDb* db) { m_pDb = db; }
    void SetRecord(RdmAddr record) { m_record = record; }
    RdmAddr GetRecord() const { return m_record; }
    void SetInsertAfter(RdmAddr sibling) { m_insertAfter = sibling; }
    void SetDefaultPrefix(const char* prefix) { m_strDefaultPrefix = prefix != nullptr ? prefix : ""; }

    // What tells the two forms apart.
    struct Kind {
        UINT resource;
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
        bool nameRequired;
        bool codeFirst;  // the code is generated before the name checks
    };

protected:
    CItemEditDlg(const Kind& kind, const CMapStringToString* captions, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The article base's side: the manufacturer code the calls name (groups), whether a
    // code is in use, the count and descriptions of the data fields, create, modify, title.
    virtual bool ownerCode(CString& fabr) = 0;
    virtual bool codeInUse(const CString& fabr, const CString& code) = 0;
    virtual SHORT describe(WORD& count, std::vector<BYTE>& descriptions) = 0;
    virtual SHORT create(const CString& fabr, const CString& code, const CString& name, WORD count,
                         const void* values) = 0;
    virtual SHORT modify(const CString& fabr, const CString& code, const CString& name, WORD count,
                         const void* values) = 0;
    virtual SHORT title(const CString& fabr, const CString& code, char* title) = 0;

    LONG m_nCatalogueNo = 0;
    VistaDb* m_pDb = nullptr;

private:
    void message(const char* key, UINT id, UINT icon);
    bool generateCode(const CString& fabr, const CString& name, CString& code);
    bool storeInArticleBase(const CString& fabr, const CString& code, const CString& name);

    const Kind& m_kind;
    CCaptionTable m_captions;
    RdmAddr m_record = 0;
    RdmAddr m_insertAfter = 0;
    CString m_strDefaultPrefix;
};

class BUSPLAN_EXPORT CFabrEditDlg : public CItemEditDlg {
public:
    CFabrEditDlg(const CMapStringToString* captions, CWnd* parent);

protected:
    bool ownerCode(CString& fabr) override;
    bool codeInUse(const CString& fabr, const CString& code) override;
    SHORT describe(WORD& count, std::vector<BYTE>& descriptions) override;
    SHORT create(const CString& fabr, const CString& code, const CString& name, WORD count,
                 const void* values) override;
    SHORT modify(const CString& fabr, const CString& code, const CString& name, WORD count,
                 const void* values) override;
    SHORT title(const CString& fabr, const CString& code, char* title) override;
};

class BUSPLAN_EXPORT CFamEditDlg : public CItemEditDlg {
public:
    CFamEditDlg(const CMapStringToString* captions, CWnd* parent);
    // The manufacturer that owns the group; its code names the group in the article base.
    void SetParentRecord(RdmAddr manufacturer) { m_parentRecord = manufacturer; }

protected:
    bool ownerCode(CString& fabr) override;
    bool codeInUse(const CString& fabr, const CString& code) override;
    SHORT describe(WORD& count, std::vector<BYTE>& descriptions) override;
    SHORT create(const CString& fabr, const CString& code, const CString& name, WORD count,
                 const void* values) override;
    SHORT modify(const CString& fabr, const CString& code, const CString& name, WORD count,
                 const void* values) override;
    SHORT title(const CString& fabr, const CString& code, char* title) override;

private:
    RdmAddr m_parentRecord = 0;
};
