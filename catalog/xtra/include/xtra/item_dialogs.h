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
