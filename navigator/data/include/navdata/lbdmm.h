// The multi-brand database's handle interface: a caller opens a base by catalogue folder
// and mode, receives a handle, and reads (or, opened exclusively, edits) the base through
// it. Every operation answers 0 or a positive answer on success, a negative code on
// failure (LBDMM_ codes below).
#pragma once

#include <afx.h>
#include <afxcoll.h>

#include <cstdint>

enum : int32_t {
    LBDMM_OK = 0,
    LBDMM_TRUE = 1,
    LBDMM_MISSING = -1,        // a record that must exist is missing; bad mode; editing failures
    LBDMM_NOTFOUND = -2,       // code, node, type or text not found; no listed code found
    LBDMM_USED = -3,           // code already used
    LBDMM_HIDDEN = -4,         // node hidden, or of another brand than the filter
    LBDMM_END = -5,            // no further record
    LBDMM_NOCONTEXT = -100,
    LBDMM_BADHANDLE = -101,
    LBDMM_CONFLICT = -102,     // the folder is open in a conflicting mode
    LBDMM_NOTEXCLUSIVE = -103,
    LBDMM_TASKFAILED = -200,
    LBDMM_OPENFAILED = -201,
    LBDMM_CLOSEFAILED = -202,
    LBDMM_NOFILES_X = -220,    // files missing or folder not writable, exclusive
    LBDMM_NOFILES_S = -221,    // files missing, shared
    LBDMM_WRITEFAILED = -222,
    LBDMM_BADMODE = -300,
    LBDMM_BADENTRY = -302,
    LBDMM_NODATA = -304,       // node data or code entry missing (editing)
    LBDMM_NONODE = -305,
    LBDMM_NODOCUMENT = -306,
    LBDMM_NOLIST = -307,
};

// What a node is (LBDMM_GetNodeInfo), or a node to create (editing).
struct CMMNodeInfo {
    int32_t nodeNumber = 0;
    uint16_t documentType = 0;
    CString label;
    CString code;
    CString description;
    CString modelCode;
    uint16_t modelNumber = 0;
    int32_t brandNumber = 0;
    uint16_t nodeType = 0;
    uint16_t childCount = 0;
    uint16_t linkPosition = 0;
    int32_t hasDescription = 0;
    int32_t found = 0;
    void Clear() { *this = CMMNodeInfo(); }
};

// A document (LBDMM_GetNodeData), or a document to create (the file name in filePath).
struct CMMNodeData {
    CString code;
    uint16_t documentType = 0;
    CString title;
    int32_t documentNumber = 0;
    uint16_t category = 0;
    CString description;
    CString filePath;
    void Clear() { *this = CMMNodeData(); }
};

// Sessions and filters.
int32_t LBDMM_OpenBase(const char* folder, int16_t mode, int32_t& handle);
int32_t LBDMM_CloseBase(int32_t handle);
int32_t LBDMM_SetBrand(int32_t handle, int32_t brand);
int32_t LBDMM_HideCodes(int32_t handle, const char* codeListFile);
int32_t LBDMM_ShowOnlyCodes(int32_t handle, const char* codeListFile);

// Reading.
int32_t LBDMM_GetEntryNode(int32_t handle, int16_t entryType);
int32_t LBDMM_GetNodeInfo(int32_t handle, int32_t node, CMMNodeInfo& info);
int32_t LBDMM_GetNodeType(int32_t handle, int32_t node, uint16_t& type);
int32_t LBDMM_FindNodeByCode(int32_t handle, const char* code, int32_t& node);
int32_t LBDMM_FindNodeByModel(int32_t handle, const char* modelCode, uint16_t modelNumber, int32_t& node);
int32_t LBDMM_FindNodeOfCode(int32_t handle, const char* code, int32_t& node);
int32_t LBDMM_GetNodeData(int32_t handle, const char* code, CMMNodeData& data);
int32_t LBDMM_GetChildCodes(int32_t handle, int32_t node, CStringArray& codes, uint16_t minCategory,
                            uint16_t maxCategory);
int32_t LBDMM_GetChildren(int32_t handle, int32_t node, int16_t mode, CDWordArray& children);
int32_t LBDMM_GetPath(int32_t handle, int32_t node, CDWordArray& path);
int32_t LBDMM_GetParentsOfCode(int32_t handle, const char* code, uint16_t parentType, CDWordArray& parents);
int32_t LBDMM_Search(int32_t handle, const char* text, int16_t mode, CDWordArray& nodes, int32_t requireNode);
int32_t LBDMM_CodeHasCategory(int32_t handle, uint16_t category, const char* code);
int32_t LBDMM_NodeHasCategory(int32_t handle, uint16_t category, int32_t node);
int32_t LBDMM_DocumentExists(int32_t handle, const char* code);
int32_t LBDMM_NodeExists(int32_t handle, int32_t node);
int32_t LBDMM_GetFolder(int32_t handle, uint16_t documentType, CString& folder);
int32_t LBDMM_GetText(int32_t handle, uint16_t textCode, CString& text);
int32_t LBDMM_NextDocumentCode(int32_t handle, const char* code, CString& next);
int32_t LBDMM_NextNodeCode(int32_t handle, const char* code, CString& next);
int32_t LBDMM_NextFolderType(int32_t handle, int16_t type, int16_t& next);

// The names the navigator's windows use for four of them.
inline int32_t LBDMM_SetHideFilter(int32_t handle, const char* file) { return LBDMM_HideCodes(handle, file); }
inline int32_t LBDMM_SetShowFilter(int32_t handle, const char* file) { return LBDMM_ShowOnlyCodes(handle, file); }
inline int32_t LBDMM_SearchText(int32_t handle, const char* text, int16_t mode, CDWordArray& nodes, int32_t requireNode) {
    return LBDMM_Search(handle, text, mode, nodes, requireNode);
}
inline int32_t LBDMM_GetRecordCode(int32_t handle, uint16_t textCode, CString& text) {
    return LBDMM_GetText(handle, textCode, text);
}

// Editing: a base opened exclusively (mode 1) only, else LBDMM_NOTEXCLUSIVE.
int32_t LBDMM_InitializeBase(int32_t handle);
int32_t LBDMM_CreateEntryNode(int32_t handle, uint16_t entryType, const char* label);
int32_t LBDMM_SetText(int32_t handle, uint16_t textCode, const char* text);
int32_t LBDMM_SetFolder(int32_t handle, uint16_t documentType, const char* folder);
int32_t LBDMM_CreateDocument(int32_t handle, const CMMNodeData& document);
int32_t LBDMM_CreateModelNode(int32_t handle, const CMMNodeInfo& node, const CStringArray& links, int32_t& number);
int32_t LBDMM_AddNodeLinks(int32_t handle, int32_t node, const CStringArray& codes);
int32_t LBDMM_CreateNode(int32_t handle, const CMMNodeInfo& node, const CStringArray& links, int32_t parent,
                         int32_t sibling, int32_t& number);
int32_t LBDMM_AttachNode(int32_t handle, const char* code, int32_t parent, int32_t sibling);
int32_t LBDMM_SetNodeLabel(int32_t handle, int32_t node, const char* label);
int32_t LBDMM_SetNodeTexts(int32_t handle, int32_t node, const char* label, const char* description);
int32_t LBDMM_SetDocumentDescription(int32_t handle, const char* code, const char* description);

// Lower-cases a Windows-1252 text (the kernel's rules) and folds accented letters to
// their plain letter; true when a character at or above 0xC0 occurred.
bool MMFoldAccents(CString& text);
