// One opened multi-brand base (one market) as the navigator's windows and settings use it:
// it owns the base's session of the handle interface and closes it when it goes, the base's
// current node list (what a view shows: children, a path, search hits, the nodes of codes)
// and the extra data of its hidden-model and news lists.
#pragma once

#include <afx.h>
#include <afxcoll.h>

#include <cstdint>

class CExtraData;
class CMMNode;

class CMMBase : public CObject {
public:
    // A closed base.
    CMMBase();
    // A session opened elsewhere: this object never closes it.
    explicit CMMBase(int32_t handle);
    // Deletes the node list and the extra data; closes the base when this object opened it.
    ~CMMBase() override;
    CMMBase(const CMMBase&) = delete;
    CMMBase& operator=(const CMMBase&) = delete;

    // Opens the base in shared mode and applies the code-list filter when one is given (mode
    // 0 hides the listed codes, any other shows only them). 1 when opened (also when the
    // filter failed: the base is then used unfiltered, and the user told with string 170)
    // or already opened by this object; 0 when it does not open (the user is told with
    // string 44).
    int Open(LPCSTR baseName, LPCSTR code, LPCSTR filterFile, int filterMode);
    // 1 when closed (or never opened); 0 when the base refused to close (it stays open).
    int Close();
    int IsOpen() const { return m_bOpened; }
    int32_t GetHandle() const { return m_hSession; }
    const CString& GetCode() const { return m_strCode; }
    // The number that names the base in access keys: its market's position in BASES/CODES of
    // the settings file, from 1 (the market loader sets it). Keys of a base without one
    // carry its handle.
    void SetKeyNumber(int number) { m_nKeyNumber = number; }
    int GetKeyNumber() const { return m_nKeyNumber != 0 ? m_nKeyNumber : int(m_hSession); }

    // ---- The node list: valid until the next Show, Search, Build or ClearNodes ----
    CObArray& GetNodes() { return m_arrNodes; }
    // Null when the index is outside the list.
    CMMNode* GetNodeAt(INT_PTR index) const;
    void ClearNodes();
    // Appends the node with its extra data; a node the base does not give is not added.
    void AddNode(int32_t nodeNumber);
    // Clears the list and builds it from the numbers (0 skipped): plainly in their order, or
    // detailed (models first, one per label, then the nodes nearest the root). The size.
    INT_PTR BuildNodeList(const CDWordArray& numbers, BOOL detailed);
    INT_PTR BuildNodeList(const CDWordArray& numbers, WORD mode) { return BuildNodeList(numbers, BOOL(mode == 1)); }
    INT_PTR ShowNodes(const CDWordArray& numbers) { return BuildNodeList(numbers, FALSE); }
    // The node's children (mode 0) or descendants (mode 1, built detailed). The size.
    INT_PTR ShowChildren(int32_t nodeNumber, WORD mode);
    // The node and its owners up to the root. The size.
    INT_PTR ShowPath(int32_t nodeNumber);
    // The nodes that carry the codes. The size.
    INT_PTR ShowCodes(const CStringArray& codes);
    // The entry node of the type (100 to 200) as the only node; the list is left as it was
    // and null answered when the base has none.
    CMMNode* ShowEntry(WORD entryType);
    // The nodes whose texts hold every word of the text ('\' between words): scope 0 all
    // nodes, 1 types under 10, 2 types of 100 and more; built detailed. The size.
    INT_PTR Search(LPCSTR text, WORD scope);

    // The node of the model in this base (the handle given is the caller's idea of this
    // base's: the base always asks its own); 0 when none.
    int32_t FindNodeByModel(int32_t handle, LPCSTR modelCode, WORD modelNumber);
    // Appends to `nodes` (the caller's) every node of the FUNCTION hierarchy that links the
    // symbol, once each. 1.
    int CollectSymbolNodes(LPCSTR symbolName, CObArray& nodes);
    // The first child of the node; 0 when none.
    int32_t GetFirstChild(int32_t nodeNumber);
    // "root|base|position|position..." down to the node, each position optionally followed
    // by the child's label between two characters 178; empty when the node is not found.
    CString GetAccessKey(int32_t nodeNumber, BOOL withLabels);

    // ---- Extra data ----
    // Gives the node the extra data of its number; 0 when there is none.
    int ApplyExtraData(CMMNode& node) const;
    // The extra data of a node number; null when none.
    CExtraData* FindExtraData(int32_t nodeNumber) const;
    // Loads the hidden-model (bit 0) or news (bit 1) marks of the list file, through its
    // cache in PATH/TMP while that is newer than the list. 1 when loaded; 0 when the base is
    // closed, the list cannot be read or names no node of the base, or the cache cannot be
    // written (the marks are then kept all the same).
    int LoadHiddenModels(LPCSTR settingsFile, LPCSTR listFile);
    int LoadNews(LPCSTR settingsFile, LPCSTR listFile);

private:
    // Puts the object in the map under its node number; an object already there for that
    // number (another one) is deleted.
    void storeExtraData(CExtraData* data);
    void deleteExtraData();
    // Both loaders: `bit` is the flag the list sets (hidden model or news).
    int loadMarks(LPCSTR settingsFile, LPCSTR listFile, WORD bit);

    int32_t m_hSession = 0;
    int m_bOpened = 0;
    CObArray m_arrNodes;
    CString m_strCode;
    CMapPtrToPtr m_mapExtraData;
    int m_nKeyNumber = 0;
};
