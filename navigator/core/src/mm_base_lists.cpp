// The node list of a multi-brand base: the children, paths, codes, entries and search hits
// that the navigator's views show, the access key of a node and the nodes of a symbol.
#include "cnavi/mm_base.h"

#include "cnavi/mm_node.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace {

constexpr int32_t kFunctionEntryType = 101;
constexpr WORD kDroppedHierarchyType = 103;
constexpr char kListLabelMark = char(178);

// The detailed build's lists: models first (type 4 latest first, then other models in
// arrival order, then type 5, then type 2), one per label; then the non-model nodes nearest
// the root, latest first. Kept apart and joined once, so the build stays linear.
class DetailedBuild {
public:
    explicit DetailedBuild(int32_t handle) : m_handle(handle) {}
    ~DetailedBuild()
    {
        for (auto* list : {&m_type4, &m_others, &m_type5, &m_type2, &m_nearest})
            for (CMMNode* node : *list) delete node;
    }

    void Add(CMMNode* node)
    {
        if (node->HasModel()) addModel(node);
        else addNearest(node);
    }

    // Hands the nodes over to `out` in their final order.
    void MoveTo(CObArray& out)
    {
        out.SetSize(0, INT_PTR(m_type4.size() + m_others.size() + m_type5.size() + m_type2.size() + m_nearest.size()));
        for (auto node = m_type4.rbegin(); node != m_type4.rend(); ++node) out.Add(*node);
        for (auto* list : {&m_others, &m_type5, &m_type2})
            for (CMMNode* node : *list) out.Add(node);
        // The lowest type among the nearest nodes, the scan stopping at 101 or below.
        WORD lowest = 1000;
        for (size_t i = 0; i < m_nearest.size() && lowest > 101; ++i)
            if (m_nearest[i]->GetType() < lowest) lowest = m_nearest[i]->GetType();
        for (auto node = m_nearest.rbegin(); node != m_nearest.rend(); ++node) {
            if (lowest < kDroppedHierarchyType && (*node)->GetType() == kDroppedHierarchyType) delete *node;
            else out.Add(*node);
        }
        for (auto* list : {&m_type4, &m_others, &m_type5, &m_type2, &m_nearest}) list->clear();
    }

private:
    void addModel(CMMNode* node)
    {
        CString label;
        node->GetLabel(label);
        if (!m_labels.insert(std::string(label, label.GetLength())).second) {
            delete node;
            return;
        }
        switch (node->GetType()) {
        case 2: m_type2.push_back(node); break;
        case 4: m_type4.push_back(node); break;
        case 5: m_type5.push_back(node); break;
        default: m_others.push_back(node); break;
        }
    }

    void addNearest(CMMNode* node)
    {
        CDWordArray path;
        LBDMM_GetPath(m_handle, node->GetNodeNumber(), path);
        const INT_PTR depth = path.GetSize();
        if (depth < m_shortest) {
            for (CMMNode* farther : m_nearest) delete farther;
            m_nearest.clear();
            m_shortest = depth;
        }
        if (depth == m_shortest) m_nearest.push_back(node);
        else delete node;
    }

    int32_t m_handle;
    std::unordered_set<std::string> m_labels;
    std::vector<CMMNode*> m_type4, m_others, m_type5, m_type2, m_nearest;
    INT_PTR m_shortest = 9998;
};

} // namespace

CMMNode* CMMBase::GetNodeAt(INT_PTR index) const
{
    if (index < 0 || index >= m_arrNodes.GetSize()) return nullptr;
    return static_cast<CMMNode*>(m_arrNodes[index]);
}

void CMMBase::ClearNodes()
{
    for (INT_PTR i = 0; i < m_arrNodes.GetSize(); ++i) delete static_cast<CMMNode*>(m_arrNodes[i]);
    m_arrNodes.RemoveAll();
}

void CMMBase::AddNode(int32_t nodeNumber)
{
    auto* node = new CMMNode(m_hSession, nodeNumber);
    if (!node->IsValid()) {
        delete node;
        return;
    }
    ApplyExtraData(*node);
    m_arrNodes.Add(node);
}

INT_PTR CMMBase::BuildNodeList(const CDWordArray& numbers, BOOL detailed)
{
    ClearNodes();
    if (!detailed) {
        for (INT_PTR i = 0; i < numbers.GetSize(); ++i)
            if (numbers[i] != 0) AddNode(int32_t(numbers[i]));
        return m_arrNodes.GetSize();
    }
    DetailedBuild build(m_hSession);
    for (INT_PTR i = 0; i < numbers.GetSize(); ++i) {
        if (numbers[i] == 0) continue;
        auto* node = new CMMNode(m_hSession, int32_t(numbers[i]));
        if (!node->IsValid()) {
            delete node;
            continue;
        }
        ApplyExtraData(*node);
        build.Add(node);
    }
    build.MoveTo(m_arrNodes);
    return m_arrNodes.GetSize();
}

INT_PTR CMMBase::ShowChildren(int32_t nodeNumber, WORD mode)
{
    CDWordArray children;
    LBDMM_GetChildren(m_hSession, nodeNumber, int16_t(mode), children);
    return BuildNodeList(children, BOOL(mode == 1));
}

INT_PTR CMMBase::ShowPath(int32_t nodeNumber)
{
    CDWordArray path;
    LBDMM_GetPath(m_hSession, nodeNumber, path);
    return BuildNodeList(path, FALSE);
}

INT_PTR CMMBase::ShowCodes(const CStringArray& codes)
{
    ClearNodes();
    for (INT_PTR i = 0; i < codes.GetSize(); ++i) {
        int32_t number = 0;
        if (LBDMM_FindNodeByCode(m_hSession, codes[i], number) == LBDMM_OK) AddNode(number);
    }
    return m_arrNodes.GetSize();
}

CMMNode* CMMBase::ShowEntry(WORD entryType)
{
    const int32_t entry = LBDMM_GetEntryNode(m_hSession, int16_t(entryType));
    if (entry <= 0) return nullptr;
    ClearNodes();
    AddNode(entry);
    return GetNodeAt(0);
}

INT_PTR CMMBase::Search(LPCSTR text, WORD scope)
{
    CDWordArray found;
    LBDMM_SearchText(m_hSession, text != nullptr ? text : "", int16_t(scope), found, 1);
    return BuildNodeList(found, TRUE);
}

int32_t CMMBase::FindNodeByModel(int32_t, LPCSTR modelCode, WORD modelNumber)
{
    int32_t number = 0;
    if (modelCode == nullptr || LBDMM_FindNodeByModel(m_hSession, modelCode, modelNumber, number) != LBDMM_OK)
        return 0;
    return number;
}

int CMMBase::CollectSymbolNodes(LPCSTR symbolName, CObArray& nodes)
{
    CDWordArray candidates;
    LBDMM_GetChildren(m_hSession, LBDMM_GetEntryNode(m_hSession, kFunctionEntryType), 1, candidates);
    std::unordered_set<int32_t> taken;
    for (INT_PTR i = 0; i < candidates.GetSize(); ++i) {
        auto* node = new CMMNode(m_hSession, int32_t(candidates[i]), symbolName);
        if (node->IsValid() && taken.insert(node->GetNodeNumber()).second) nodes.Add(node);
        else delete node;
    }
    return 1;
}

int32_t CMMBase::GetFirstChild(int32_t nodeNumber)
{
    CDWordArray children;
    LBDMM_GetChildren(m_hSession, nodeNumber, 0, children);
    return children.GetSize() > 0 ? int32_t(children[0]) : 0;
}

CString CMMBase::GetAccessKey(int32_t nodeNumber, BOOL withLabels)
{
    if (!CMMNode(m_hSession, nodeNumber).IsValid()) return CString();
    CDWordArray path;
    LBDMM_GetPath(m_hSession, nodeNumber, path);
    const INT_PTR depth = path.GetSize();
    if (depth == 0) return CString();
    CString key;
    key.Format("%ld|%ld", long(int32_t(path[depth - 1])), long(GetKeyNumber()));
    for (INT_PTR level = depth - 2; level >= 0; --level) {
        CDWordArray children;
        LBDMM_GetChildren(m_hSession, int32_t(path[level + 1]), 0, children);
        INT_PTR position = 0;
        while (position < children.GetSize() && children[position] != path[level]) ++position;
        CString field;
        field.Format("|%d", int(position));
        key += field;
        if (withLabels && position < children.GetSize()) {
            CMMNodeInfo child;
            LBDMM_GetNodeInfo(m_hSession, int32_t(path[level]), child);
            key += CString(kListLabelMark, 1) + child.label + CString(kListLabelMark, 1);
        }
    }
    return key;
}
