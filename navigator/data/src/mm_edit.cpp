// The editing operations of the multi-brand handle interface. Each runs in one
// transaction, committed only at its successful end, so that a failure leaves the base as
// it was; a description that cannot be written makes that end fail too.
#include "mm_base.h"

namespace {

CString cut(const char* text, int width) {
    CString t = text ? text : "";
    return t.GetLength() > width ? t.Left(width) : t;
}

// One more than the highest node data number, and at least 1000: entry nodes hold the
// numbers 0 to 100, and a base that has only them must not give their numbers again.
int32_t newNodeNumber() {
    MMNodeDataRec last;
    return last.KeyLast() && last.Number() >= 1000 ? last.Number() + 1 : 1000;
}

bool createNodeData(int32_t number, int32_t brand, uint16_t type, const char* label) {
    MMNodeDataRec data;
    data.SetNumber(number);
    data.SetBrand(brand);
    data.SetType(type);
    data.SetLabel(cut(label, 59));
    return data.Create() && data.SetOwner();
}

// One link per code, each connected after the set's current member.
bool createLinks(uint16_t kind, const CStringArray& codes) {
    for (int i = 0; i < codes.GetSize(); ++i) {
        MMNodeLinkRec link;
        link.SetKind(kind);
        link.SetCode(MMCutCode(codes[i]));
        if (!link.Create(-1, true)) return false;
    }
    return true;
}

// The parent becomes the owner of the children set and the sibling, when there is one
// of that number, its current member; otherwise the walk ends past the last child.
void placeUnder(MMNodeRec& parent, int32_t sibling) {
    parent.SetOwner();
    if (sibling == 0) return;
    MMNodeRec child;
    child.readAfterMove = true;
    for (bool ok = child.FirstMember(); ok; ok = child.NextMember())
        if (child.Number() == sibling) return;
}

bool createNodeRecord(int32_t number) {
    MMNodeRec node;
    node.SetNumber(number);
    return node.Create(-1, true);
}

int32_t committed(OmTransaction& transaction, int32_t answer, int32_t failure) {
    return transaction.Commit() ? answer : failure;
}

} // namespace

int32_t LBDMM_InitializeBase(int32_t handle) {
    return MMWithEditableBase(handle, [&](MMBaseSession& s) -> int32_t {
        return s.task->Database().initialize() == 0 ? LBDMM_OK : LBDMM_MISSING;
    });
}

int32_t LBDMM_CreateEntryNode(int32_t handle, uint16_t entryType, const char* label) {
    return MMWithEditableBase(handle, [&](MMBaseSession&) -> int32_t {
        const uint16_t number = uint16_t(entryType - 100);
        if (number > 100) return 0;
        OmTransaction transaction;
        MMNodeRec node;
        if (MMFindNodeRecord(number, node)) return 1;
        node.SetNumber(number);
        if (!node.Create() || !node.SetOwner()) return 0;
        MMNodeDataRec existing;
        if (MMFindNodeData(number, existing)) return 0;
        if (!createNodeData(number, 0, entryType, label)) return 0;
        return committed(transaction, 1, 0);
    });
}

namespace {

// Rewrites the record of a 16-bit key, or creates it.
template <class Record, class Fill>
int32_t setKeyedText(int32_t handle, uint16_t key, Fill fill) {
    return MMWithEditableBase(handle, [&](MMBaseSession&) -> int32_t {
        OmTransaction transaction;
        Record record;
        record.SetKey(key);
        const bool exists = record.FindKey();
        fill(record);
        if (!(exists ? record.Write() : record.Create())) return LBDMM_WRITEFAILED;
        return committed(transaction, LBDMM_OK, LBDMM_WRITEFAILED);
    });
}

struct KeyedText : MMTextRec {
    void SetKey(uint16_t key) { SetCode(key); }
};
struct KeyedFolder : MMFolderRec {
    void SetKey(uint16_t key) { SetDocType(key); }
};

} // namespace

int32_t LBDMM_SetText(int32_t handle, uint16_t textCode, const char* text) {
    return setKeyedText<KeyedText>(handle, textCode, [&](KeyedText& r) { r.SetText(cut(text, 31)); });
}

int32_t LBDMM_SetFolder(int32_t handle, uint16_t documentType, const char* folder) {
    return setKeyedText<KeyedFolder>(handle, documentType, [&](KeyedFolder& r) { r.SetFolder(cut(folder, 33)); });
}

int32_t LBDMM_CreateDocument(int32_t handle, const CMMNodeData& document) {
    return MMWithEditableBase(handle, [&](MMBaseSession&) -> int32_t {
        const CString code = MMCutCode(document.code);
        MMDocumentRec existing;
        MMTitleRec existingTitle;
        if (MMFindDocument(code, existing) || MMFindTitle(code, existingTitle)) return LBDMM_USED;
        OmTransaction transaction;
        MMDocumentRec record;
        record.SetCode(code);
        record.SetNumber(document.documentNumber);
        record.SetCategory(document.category);
        record.SetDocType(document.documentType);
        record.SetFile(cut(document.filePath, 13));
        if (!record.Create()) return LBDMM_WRITEFAILED;
        MMWriteLines(record, document.description);
        if (!document.title.IsEmpty()) {
            MMTitleRec title;
            title.SetCode(code);
            title.SetTitle(cut(document.title, 59));
            if (!title.Create()) return LBDMM_WRITEFAILED;
        }
        return committed(transaction, LBDMM_OK, LBDMM_WRITEFAILED);
    });
}

int32_t LBDMM_CreateModelNode(int32_t handle, const CMMNodeInfo& info, const CStringArray& links, int32_t& number) {
    return MMWithEditableBase(handle, [&](MMBaseSession&) -> int32_t {
        const CString code = MMCutCode(info.code);
        const bool model = info.nodeType < 10;
        MMNodeCodeRec existing;
        if (model && MMFindNodeCode(code, existing)) return LBDMM_USED;
        OmTransaction transaction;
        number = newNodeNumber();
        if (!createNodeData(number, info.brandNumber, info.nodeType, info.label)) return LBDMM_WRITEFAILED;
        if (model) {
            CStringArray own;
            own.Add(code);
            if (!createLinks(1, own)) return LBDMM_WRITEFAILED;
            MMNodeCodeRec entry;
            entry.SetCode(code);
            entry.SetNode(number);
            entry.SetModelCode(cut(info.modelCode, 3));
            entry.SetModelNumber(info.modelNumber);
            if (!entry.Create()) return LBDMM_WRITEFAILED;
            MMWriteLines(entry, info.description);
            MMDocumentRec document;
            if (!MMFindDocument(code, document)) {
                MMDocumentRec created;
                created.SetCode(code);
                created.SetCategory(info.nodeType);
                created.SetDocType(info.documentType);
                if (!created.Create()) return LBDMM_WRITEFAILED;
            }
        }
        if (!createLinks(0, links)) return LBDMM_WRITEFAILED;
        return committed(transaction, LBDMM_OK, LBDMM_WRITEFAILED);
    });
}

int32_t LBDMM_AddNodeLinks(int32_t handle, int32_t node, const CStringArray& codes) {
    return MMWithEditableBase(handle, [&](MMBaseSession&) -> int32_t {
        MMNodeDataRec data;
        if (!MMFindNodeData(node, data) || !data.SetOwner()) return LBDMM_NODATA;
        MMNodeLinkRec last;
        last.LastMember();
        OmTransaction transaction;
        if (!createLinks(0, codes)) return LBDMM_WRITEFAILED;
        return committed(transaction, LBDMM_OK, LBDMM_WRITEFAILED);
    });
}

int32_t LBDMM_CreateNode(int32_t handle, const CMMNodeInfo& info, const CStringArray& links, int32_t parent,
                         int32_t sibling, int32_t& number) {
    return MMWithEditableBase(handle, [&](MMBaseSession&) -> int32_t {
        const uint16_t entry = uint16_t(info.nodeType - 100);
        if (entry > 100) return LBDMM_BADENTRY;
        OmTransaction transaction;
        number = newNodeNumber();
        MMNodeRec parentNode;
        if (!MMFindNodeRecord(parent != 0 ? parent : entry, parentNode))
            return parent != 0 ? LBDMM_WRITEFAILED : LBDMM_NOTFOUND;
        placeUnder(parentNode, sibling);
        if (!createNodeRecord(number)) return LBDMM_WRITEFAILED;
        if (!createNodeData(number, info.brandNumber, info.nodeType, info.label)) return LBDMM_WRITEFAILED;
        if (!createLinks(0, links)) return LBDMM_WRITEFAILED;
        return committed(transaction, LBDMM_OK, LBDMM_WRITEFAILED);
    });
}

int32_t LBDMM_AttachNode(int32_t handle, const char* code, int32_t parent, int32_t sibling) {
    return MMWithEditableBase(handle, [&](MMBaseSession&) -> int32_t {
        MMNodeCodeRec entry;
        MMNodeDataRec data;
        if (!MMFindNodeCode(code, entry) || !MMFindNodeData(entry.Node(), data)) return LBDMM_NODATA;
        OmTransaction transaction;
        if (parent == 0) return LBDMM_MISSING;
        MMNodeRec parentNode;
        if (!MMFindNodeRecord(parent, parentNode)) return LBDMM_WRITEFAILED;
        placeUnder(parentNode, sibling);
        if (!createNodeRecord(entry.Node())) return LBDMM_WRITEFAILED;
        return committed(transaction, LBDMM_OK, LBDMM_WRITEFAILED);
    });
}

int32_t LBDMM_SetNodeLabel(int32_t handle, int32_t node, const char* label) {
    return MMWithEditableBase(handle, [&](MMBaseSession&) -> int32_t {
        MMNodeRec record;
        MMNodeDataRec data;
        if (!MMFindNodeRecord(node, record) || !MMFindNodeData(node, data)) return LBDMM_NOTFOUND;
        data.SetLabel(cut(label, 59));
        return data.Write() ? LBDMM_OK : LBDMM_WRITEFAILED;
    });
}

int32_t LBDMM_SetNodeTexts(int32_t handle, int32_t node, const char* label, const char* description) {
    return MMWithEditableBase(handle, [&](MMBaseSession&) -> int32_t {
        MMNodeDataRec data;
        if (!MMFindNodeData(node, data)) return LBDMM_NOTFOUND;
        // One transaction: a description that cannot be written keeps the old texts.
        OmTransaction transaction;
        data.SetLabel(cut(label, 59));
        if (!data.Write()) return LBDMM_WRITEFAILED;
        for (const MMLink& link : MMLinksOf(data)) {
            MMNodeCodeRec entry;
            if (link.kind == 1 && MMFindNodeCode(link.code, entry)) MMWriteLines(entry, description ? description : "");
        }
        return committed(transaction, LBDMM_OK, LBDMM_WRITEFAILED);
    });
}

int32_t LBDMM_SetDocumentDescription(int32_t handle, const char* code, const char* description) {
    return MMWithEditableBase(handle, [&](MMBaseSession&) -> int32_t {
        MMDocumentRec document;
        if (!MMFindDocument(code, document)) return LBDMM_NOTFOUND;
        OmTransaction transaction;
        if (!MMWriteLines(document, description ? description : "")) return LBDMM_MISSING;
        return committed(transaction, LBDMM_OK, LBDMM_MISSING);
    });
}
