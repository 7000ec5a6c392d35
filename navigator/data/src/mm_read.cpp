// The read operations of the multi-brand handle interface on single records: entry
// nodes, node information, codes, documents, folders, texts and iterations.
#include "mm_base.h"

namespace {

bool visibleNode(MMBaseSession& s, int32_t number, MMNodeRec& node) {
    return MMFindNodeRecord(number, node) && !s.IsHidden(node.Addr());
}

CString joinedLines(OmRecord& owner) {
    CString text;
    MMReadLines(owner, text);
    return text;
}

bool nodeHasCategory(int32_t number, uint16_t category) {
    MMNodeDataRec data;
    if (!MMFindNodeData(number, data)) return false;
    for (const MMLink& link : MMLinksOf(data)) {
        MMDocumentRec document;
        if (link.kind == 0 && MMFindDocument(link.code, document) && document.Category() == category) return true;
    }
    return false;
}

} // namespace

int32_t LBDMM_GetEntryNode(int32_t handle, int16_t entryType) {
    return MMWithBase(handle, [&](MMBaseSession& s) -> int32_t {
        if (entryType < 100 || entryType > 200) return LBDMM_BADENTRY;
        MMNodeRec node;
        return visibleNode(s, entryType - 100, node) ? entryType - 100 : 0;
    });
}

int32_t LBDMM_GetNodeInfo(int32_t handle, int32_t number, CMMNodeInfo& info) {
    return MMWithBase(handle, [&](MMBaseSession& s) -> int32_t {
        info.Clear();
        MMNodeRec node;
        if (MMFindNodeRecord(number, node)) {
            long count = 0;
            node.MemberCount(count);
            info.childCount = uint16_t(count);
            if (s.IsHidden(node.Addr())) return LBDMM_HIDDEN;
        }
        MMNodeDataRec data;
        if (!MMFindNodeData(number, data)) return LBDMM_NONODE;
        info.nodeNumber = number;
        info.brandNumber = data.Brand();
        info.nodeType = data.Type();
        info.label = data.Label();
        for (const MMLink& link : MMLinksOf(data)) {
            if (link.kind != 1) {
                ++info.linkPosition;
                continue;
            }
            MMDocumentRec document;
            if (MMFindDocument(link.code, document)) info.documentType = document.DocType();
            MMNodeCodeRec entry;
            if (MMFindNodeCode(link.code, entry)) {
                info.code = entry.Code();
                info.modelNumber = entry.ModelNumber();
                info.modelCode = entry.ModelCode();
                info.found = 1;
                info.description = joinedLines(entry);
                info.hasDescription = !info.description.IsEmpty();
            }
            break;
        }
        return LBDMM_OK;
    });
}

int32_t LBDMM_GetNodeType(int32_t handle, int32_t number, uint16_t& type) {
    return MMWithBase(handle, [&](MMBaseSession&) -> int32_t {
        MMNodeDataRec data;
        if (!MMFindNodeData(number, data)) return LBDMM_NONODE;
        type = data.Type();
        return LBDMM_OK;
    });
}

int32_t LBDMM_FindNodeByCode(int32_t handle, const char* code, int32_t& number) {
    return MMWithBase(handle, [&](MMBaseSession& s) -> int32_t {
        MMNodeCodeRec entry;
        if (!MMFindNodeCode(code, entry)) return LBDMM_NOTFOUND;
        number = entry.Node();
        MMNodeDataRec data;
        if (!MMFindNodeData(number, data)) return LBDMM_MISSING;
        if (s.brand != 0 && data.Brand() != s.brand) return LBDMM_HIDDEN;
        return LBDMM_OK;
    });
}

int32_t LBDMM_FindNodeByModel(int32_t handle, const char* modelCode, uint16_t modelNumber, int32_t& number) {
    return MMWithBase(handle, [&](MMBaseSession&) -> int32_t {
        const CString wanted = modelCode ? modelCode : "";
        MMNodeCodeRec entry;
        for (bool ok = entry.First(); ok; ok = entry.Next())
            if (entry.ModelNumber() == modelNumber && entry.ModelCode() == wanted) {
                number = entry.Node();
                return LBDMM_OK;
            }
        return LBDMM_NOTFOUND;
    });
}

int32_t LBDMM_FindNodeOfCode(int32_t handle, const char* code, int32_t& number) {
    return MMWithBase(handle, [&](MMBaseSession&) -> int32_t {
        MMNodeCodeRec entry;
        if (!MMFindNodeCode(code, entry)) return 0;
        number = entry.Node();
        MMNodeDataRec data;
        return MMFindNodeData(number, data) ? 1 : 0;
    });
}

int32_t LBDMM_GetNodeData(int32_t handle, const char* code, CMMNodeData& result) {
    return MMWithBase(handle, [&](MMBaseSession&) -> int32_t {
        result.Clear();
        MMDocumentRec document;
        if (!MMFindDocument(code, document)) return LBDMM_NODOCUMENT;
        result.code = document.Code();
        result.category = document.Category();
        result.description = joinedLines(document);
        result.documentNumber = document.Number();
        result.documentType = document.DocType();
        MMFolderRec folder;
        folder.SetDocType(document.DocType());
        result.filePath = document.File();
        if (folder.FindKey()) {
            CString path = folder.Folder();
            const int n = path.GetLength();
            if (n == 0 || (path[n - 1] != '\\' && path[n - 1] != '/')) path += "\\";
            result.filePath = path + document.File();
        }
        MMTitleRec title;
        if (MMFindTitle(document.Code(), title)) result.title = title.Title();
        return LBDMM_OK;
    });
}

int32_t LBDMM_GetChildCodes(int32_t handle, int32_t number, CStringArray& codes, uint16_t minCategory,
                            uint16_t maxCategory) {
    return MMWithBase(handle, [&](MMBaseSession&) -> int32_t {
        MMNodeDataRec data;
        if (!MMFindNodeData(number, data)) return LBDMM_NONODE;
        for (const MMLink& link : MMLinksOf(data)) {
            MMDocumentRec document;
            if (link.kind != 1 && MMFindDocument(link.code, document) && document.Category() >= minCategory &&
                document.Category() <= maxCategory)
                codes.Add(link.code);
        }
        return LBDMM_OK;
    });
}

int32_t LBDMM_CodeHasCategory(int32_t handle, uint16_t category, const char* code) {
    return MMWithBase(handle, [&](MMBaseSession&) -> int32_t {
        MMNodeCodeRec entry;
        return MMFindNodeCode(code, entry) && nodeHasCategory(entry.Node(), category) ? 1 : 0;
    });
}

int32_t LBDMM_NodeHasCategory(int32_t handle, uint16_t category, int32_t number) {
    return MMWithBase(handle, [&](MMBaseSession&) -> int32_t { return nodeHasCategory(number, category) ? 1 : 0; });
}

int32_t LBDMM_DocumentExists(int32_t handle, const char* code) {
    return MMWithBase(handle, [&](MMBaseSession&) -> int32_t {
        MMDocumentRec document;
        return MMFindDocument(code, document) ? 1 : 0;
    });
}

int32_t LBDMM_NodeExists(int32_t handle, int32_t number) {
    return MMWithBase(handle, [&](MMBaseSession& s) -> int32_t {
        MMNodeRec node;
        return visibleNode(s, number, node) ? 1 : 0;
    });
}

namespace {

// The text of the record of a 16-bit key (folder of a document type, numbered text).
template <class Record>
int32_t keyedText(int32_t handle, uint16_t key, void (Record::*setKey)(uint16_t), CString (Record::*text)() const,
                  CString& result) {
    return MMWithBase(handle, [&](MMBaseSession&) -> int32_t {
        Record record;
        (record.*setKey)(key);
        if (!record.FindKey()) return LBDMM_NOTFOUND;
        result = (record.*text)();
        return LBDMM_OK;
    });
}

} // namespace

int32_t LBDMM_GetFolder(int32_t handle, uint16_t documentType, CString& result) {
    return keyedText(handle, documentType, &MMFolderRec::SetDocType, &MMFolderRec::Folder, result);
}

int32_t LBDMM_GetText(int32_t handle, uint16_t textCode, CString& result) {
    return keyedText(handle, textCode, &MMTextRec::SetCode, &MMTextRec::Text, result);
}

namespace {

// The record after the one of a code in storage order (the first for an empty code).
template <class Record>
int32_t nextInStorageOrder(int32_t handle, const char* code, CString& next) {
    return MMWithBase(handle, [&](MMBaseSession&) -> int32_t {
        next.Empty();
        const CString cut = MMCutCode(code);
        Record record;
        if (cut.IsEmpty()) {
            if (!record.TypeFirst()) return LBDMM_END;
        } else {
            record.SetCode(cut);
            if (!record.FindKey()) return LBDMM_NOTFOUND;
            if (!record.TypeNext()) return LBDMM_END;
        }
        next = record.Code();
        return LBDMM_OK;
    });
}

} // namespace

int32_t LBDMM_NextDocumentCode(int32_t handle, const char* code, CString& next) {
    return nextInStorageOrder<MMDocumentRec>(handle, code, next);
}

int32_t LBDMM_NextNodeCode(int32_t handle, const char* code, CString& next) {
    return nextInStorageOrder<MMNodeCodeRec>(handle, code, next);
}

int32_t LBDMM_NextFolderType(int32_t handle, int16_t type, int16_t& next) {
    return MMWithBase(handle, [&](MMBaseSession&) -> int32_t {
        next = -1;
        MMFolderRec folder;
        if (type == -1) {
            if (!folder.KeyFirst()) return LBDMM_END;
        } else {
            folder.SetDocType(uint16_t(type));
            if (!folder.FindKey()) return LBDMM_NOTFOUND;
            if (!folder.KeyNext()) return LBDMM_END;
        }
        next = int16_t(folder.DocType());
        return LBDMM_OK;
    });
}
