// Readers of the hierarchy block (see catx/res_bloc_hier.h). Node n is entry n - 1 of the
// node table; its parent number must name a node of the table or 0.
#include "catx/res_bloc_hier.h"

#include "block_view.h"

using namespace catx;

namespace {

constexpr size_t hierHeaderSize = 32, nodeSize = 20;

struct Hierarchy {
    explicit Hierarchy(const CResBloc& holder) : view(holder.GetBlock(), holder.GetBlockSize()) {}
    bool open()
    {
        if (!view.holds(0, hierHeaderSize) || view.u16(0) != RESBLOC_TAG_HIER || view.u16(2) != RESBLOC_VERSION)
            return view.fail();
        count = view.u16(18);
        view.table(hierHeaderSize, count, nodeSize);
        pool = view.poolToEnd(view.u32(28));
        return view.ok();
    }
    size_t node(size_t n) { return hierHeaderSize + (n - 1) * nodeSize; }
    WORD parent(size_t n) { return view.u16(node(n)); }
    const char* text(size_t n, size_t field) { return view.text(pool, view.u32(node(n) + field)); }

    BlockView view;
    size_t count = 0;
    Pool pool;
};

} // namespace

BOOL CResBlocHier::IsValid() const
{
    Hierarchy h(*this);
    return h.open();
}

BOOL CResBlocHier::GetTitle(CString& title) const
{
    clearOutputs(title);
    Hierarchy h(*this);
    if (!h.open()) return FALSE;
    const CString text = h.view.text(h.pool, h.view.u32(20));
    if (!h.view.ok()) return FALSE;
    title = text;
    return TRUE;
}

int CResBlocHier::getChildren(WORD& kind, CWordArray& numbers, CWordArray* flags, CStringArray& texts1,
                              CStringArray& texts2, CStringArray* texts3, WORD parent, bool shownOnly) const
{
    clearOutputs(kind, numbers, texts1, texts2);
    if (flags) clearOutputs(*flags);
    if (texts3) clearOutputs(*texts3);
    Hierarchy h(*this);
    if (!h.open()) return 0;
    auto selected = [&](size_t n) { return h.parent(n) == parent && (!shownOnly || h.view.u16(h.node(n) + 4) == 1); };
    int matches = 0;
    for (size_t n = 1; n <= h.count; ++n) matches += selected(n) ? 1 : 0;
    numbers.SetSize(matches), texts1.SetSize(matches), texts2.SetSize(matches);
    if (flags) flags->SetSize(matches);
    if (texts3) texts3->SetSize(matches);
    int i = 0;
    for (size_t n = 1; n <= h.count && i < matches; ++n) {
        if (!selected(n)) continue;
        if (i == 0) kind = h.view.u16(h.node(n) + 2);
        numbers[i] = WORD(n);
        if (flags) (*flags)[i] = h.view.u16(h.node(n) + 4);
        texts1[i] = h.text(n, 8);
        texts2[i] = h.text(n, 16);
        if (texts3) (*texts3)[i] = h.text(n, 12);
        ++i;
    }
    if (!h.view.ok()) {
        clearOutputs(kind, numbers, texts1, texts2);
        if (flags) clearOutputs(*flags);
        if (texts3) clearOutputs(*texts3);
        return 0;
    }
    return i;
}

int CResBlocHier::GetLevel(WORD& kind, CWordArray& numbers, CStringArray& texts1, CStringArray& texts2,
                           CStringArray& texts3, WORD parent) const
{
    return getChildren(kind, numbers, nullptr, texts1, texts2, &texts3, parent, true);
}

int CResBlocHier::GetLevelShort(WORD& kind, CWordArray& numbers, CStringArray& texts1, CStringArray& texts2,
                                WORD parent) const
{
    return getChildren(kind, numbers, nullptr, texts1, texts2, nullptr, parent, true);
}

int CResBlocHier::GetChildren(WORD& kind, CWordArray& numbers, CWordArray& flags, CStringArray& texts1,
                              CStringArray& texts2, CStringArray& texts3, WORD parent) const
{
    return getChildren(kind, numbers, &flags, texts1, texts2, &texts3, parent, false);
}

int CResBlocHier::GetChildrenShort(WORD& kind, CWordArray& numbers, CWordArray& flags, CStringArray& texts1,
                                   CStringArray& texts2, WORD parent) const
{
    return getChildren(kind, numbers, &flags, texts1, texts2, nullptr, parent, false);
}

BOOL CResBlocHier::GetNodeEx(WORD node, WORD& kind, WORD& flag, CString& text1, CString& text2,
                             CString& text3) const
{
    clearOutputs(kind, flag, text1, text2, text3);
    Hierarchy h(*this);
    if (!h.open() || node < 1 || node > h.count) return FALSE;
    const CString t1 = h.text(node, 8), t2 = h.text(node, 16), t3 = h.text(node, 12);
    if (!h.view.ok()) return FALSE;
    kind = h.view.u16(h.node(node) + 2), flag = h.view.u16(h.node(node) + 4);
    text1 = t1, text2 = t2, text3 = t3;
    return TRUE;
}

BOOL CResBlocHier::GetNode(WORD node, WORD& kind, WORD& flag, CString& text1, CString& text2) const
{
    CString text3;
    return GetNodeEx(node, kind, flag, text1, text2, text3);
}

BOOL CResBlocHier::GetNodeModel(WORD node, WORD& model) const
{
    clearOutputs(model);
    Hierarchy h(*this);
    if (!h.open() || node < 1 || node > h.count || h.view.u16(h.node(node) + 2) != 1) return FALSE;
    model = h.view.u16(h.node(node) + 6);
    return TRUE;
}

BOOL CResBlocHier::GetChildNumbers(WORD parent, CWordArray& numbers) const
{
    clearOutputs(numbers);
    Hierarchy h(*this);
    if (!h.open() || parent > h.count) return FALSE;
    for (size_t n = 1; n <= h.count; ++n)
        if (h.parent(n) == parent) numbers.Add(WORD(n));
    return TRUE;
}

int CResBlocHier::GetCount() const
{
    Hierarchy h(*this);
    return h.open() ? int(h.count) : 0;
}

// A chain of parents longer than the table goes round a cycle.
int CResBlocHier::GetPath(WORD node, CWordArray& numbers) const
{
    clearOutputs(numbers);
    Hierarchy h(*this);
    if (!h.open() || node < 1 || node > h.count) return -1;
    size_t depth = 0;
    for (size_t n = node; n != 0; n = h.parent(n)) {
        if (n > h.count || ++depth > h.count) return -1;
    }
    numbers.SetSize(int(depth));
    size_t slot = depth;
    for (size_t n = h.parent(node); slot > 0; n = slot > 1 ? h.parent(n) : 0) numbers[int(--slot)] = WORD(n);
    return int(depth);
}
