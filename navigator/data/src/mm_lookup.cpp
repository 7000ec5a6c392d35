// Record lookups shared by the multi-brand operations (src/mm_base.h).
#include "mm_base.h"

CString MMCutCode(const char* code) {
    CString text = code ? code : "";
    return text.GetLength() > 19 ? text.Left(19) : text;
}

bool MMFindNodeRecord(int32_t number, MMNodeRec& node) {
    node.SetNumber(number);
    return node.FindKey();
}

bool MMFindNodeData(int32_t number, MMNodeDataRec& data) {
    data.SetNumber(number);
    return data.FindKey();
}

namespace {

template <class Record>
bool findByCode(const char* code, Record& record) {
    record.SetCode(MMCutCode(code));
    return record.FindKey();
}

} // namespace

bool MMFindNodeCode(const char* code, MMNodeCodeRec& entry) { return findByCode(code, entry); }
bool MMFindDocument(const char* code, MMDocumentRec& document) { return findByCode(code, document); }
bool MMFindTitle(const char* code, MMTitleRec& title) { return findByCode(code, title); }

std::vector<DbAddr> MMNodeRecordsOf(int32_t number) {
    std::vector<DbAddr> found;
    MMNodeRec node;
    for (bool ok = MMFindNodeRecord(number, node); ok && node.Number() == number; ok = node.KeyNext())
        found.push_back(node.Addr());
    return found;
}

bool MMParentOf(MMNodeRec& node, MMNodeRec& parent) {
    if (!node.FindOwner()) return false;
    return parent.ReadCurrent();
}

std::vector<MMChild> MMChildrenOf(MMNodeRec& node) {
    std::vector<MMChild> children;
    if (!node.SetOwner()) return children;
    MMNodeRec child;
    for (bool ok = child.FirstMember(); ok; ok = child.NextMember()) children.push_back({child.Addr(), child.Number()});
    return children;
}

std::vector<MMLink> MMLinksOf(MMNodeDataRec& data) {
    std::vector<MMLink> links;
    if (!data.SetOwner()) return links;
    MMNodeLinkRec link;
    for (bool ok = link.FirstMember(); ok; ok = link.NextMember()) links.push_back({link.Kind(), link.Code()});
    return links;
}
