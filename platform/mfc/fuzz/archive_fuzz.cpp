// Reads arbitrary bytes as an archive holding a small tree of serialisable objects: nodes
// with names, numbers, children, a back-reference to their parent, word arrays, a
// versioned subclass, and a bag of maps and lists. Any damage must end in an exception
// of the class library, never in a crash, an overrun or an unbounded allocation.
#include <cstdint>
#include <set>

#include "afx.h"
#include "afxcoll.h"

namespace {
// Objects read from a damaged archive are half-built and may be reachable only from the
// archive's own map, so every object lives in this arena and is freed after each input.
std::set<CObject*>& arena()
{
    static std::set<CObject*> all;
    return all;
}
} // namespace

class FuzzNode : public CObject {
    DECLARE_SERIAL(FuzzNode)
public:
    FuzzNode() { arena().insert(this); }
    ~FuzzNode() override { arena().erase(this); }

    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << m_name << m_value << m_parent;
        } else {
            ar >> m_name >> m_value >> m_parent;
        }
        m_children.Serialize(ar);
        m_words.Serialize(ar);
    }

    CString m_name;
    DWORD m_value = 0;
    FuzzNode* m_parent = nullptr;
    CObArray m_children;
    CWordArray m_words;
};
IMPLEMENT_SERIAL(FuzzNode, CObject, 1)

class FuzzLeaf : public FuzzNode {
    DECLARE_SERIAL(FuzzLeaf)
public:
    void Serialize(CArchive& ar) override
    {
        FuzzNode::Serialize(ar);
        if (ar.IsStoring()) {
            ar << m_weight << m_time;
        } else {
            UINT schema = ar.GetObjectSchema();
            ar >> m_weight;
            if (schema >= 2) ar >> m_time;
        }
        m_labels.Serialize(ar);
    }

    double m_weight = 0;
    CTime m_time;
    CStringList m_labels;
};
IMPLEMENT_SERIAL(FuzzLeaf, FuzzNode, VERSIONABLE_SCHEMA | 2)

class FuzzBag : public CObject {
    DECLARE_SERIAL(FuzzBag)
public:
    FuzzBag() { arena().insert(this); }
    ~FuzzBag() override { arena().erase(this); }

    void Serialize(CArchive& ar) override
    {
        m_byName.Serialize(ar);
        m_texts.Serialize(ar);
        m_byNumber.Serialize(ar);
        m_ids.Serialize(ar);
        m_strings.Serialize(ar);
        m_bytes.Serialize(ar);
        m_list.Serialize(ar);
        if (ar.IsStoring())
            ar.WriteCount(m_count);
        else
            m_count = ar.ReadCount();
    }

    CMapStringToOb m_byName;
    CMapStringToString m_texts;
    CMapWordToOb m_byNumber;
    CDWordArray m_ids;
    CStringArray m_strings;
    CByteArray m_bytes;
    CObList m_list;
    DWORD m_count = 0;
};
IMPLEMENT_SERIAL(FuzzBag, CObject, 0)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 1 << 20) return 0;
    CMemFile file(const_cast<BYTE*>(data), UINT(size));
    try {
        CArchive ar(&file, CArchive::load, 128);
        CObject* root = ar.ReadObject(NULL);
        CObject* second = ar.ReadObject(RUNTIME_CLASS(FuzzNode));
        (void)root;
        (void)second;
        CString tail;
        ar >> tail;
        ar.Close();
    } catch (CException* e) {
        e->Delete();
    }
    while (!arena().empty()) delete *arena().begin();
    return 0;
}
