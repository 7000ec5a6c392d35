// What the manufacturer's and the group's forms share: the context, the owning
// manufacturer's code, the checks of a level, and the storing in the article base and
// in the tree.
#include <windows.h>

#include "xtra/exchange_dialogs.h"
#include "xtra/item_dialogs.h"

namespace {
// A title of the article base: up to 59 characters and the NUL.
constexpr size_t titleRoom = 60;
} // namespace

CItemDlgBase::CItemDlgBase(const CItemKind& kind, UINT resource, const CMapStringToString* captions, CWnd* parent)
    : CDialog(resource, parent), m_kind(kind), m_captions(captions)
{
}

VistaAppTask* CItemDlgBase::task() const
{
    return m_pDb != nullptr ? dynamic_cast<VistaAppTask*>(m_pDb->GetTask()) : nullptr;
}

void CItemDlgBase::message(const char* key, UINT id, UINT icon)
{
    MessageBox(xtra::captionText(m_captions, key, id), xtra::captionText(m_captions, "IDS_STRING48", 2047),
               MB_OK | icon);
}

bool CItemDlgBase::ownerCode(CString& fabr)
{
    fabr.Empty();
    if (m_parentRecord == 0) return true;
    CFabrRecord manufacturer(m_pDb);
    if (!manufacturer.SetAddress(m_parentRecord)) return false;
    fabr = manufacturer.GetText34();
    return true;
}

bool CItemDlgBase::positionOnParent()
{
    if (m_record == 0) return true;
    CFabrRecord parent(m_pDb);
    return parent.SetAddress(m_record) && parent.IsMember(TRUE, xtra::childNodesSet) && parent.Read() &&
           parent.SetOwner(xtra::childNodesSet);
}

bool CItemDlgBase::nameTaken(const CString& name) { return xtra::nameInLevel(m_pDb, m_record, name); }

bool xtra::nameInLevel(VistaDb* db, RdmAddr except, const CString& name)
{
    CFabrRecord sibling(db);
    std::set<RdmAddr> seen;
    for (BOOL found = sibling.FirstMember(xtra::childNodesSet); found && seen.insert(sibling.GetAddress()).second;
         found = sibling.NextMember(xtra::childNodesSet))
        if (sibling.GetAddress() != except && sibling.GetName() == name) return true;
    return false;
}

bool CItemDlgBase::storeInArticleBase(const CString& fabr, const CString& code, const CString& name, WORD count,
                                      const void* values)
{
    const CItemArticleCalls& calls = m_kind.calls();
    const SHORT status = calls.Create(m_nCatalogueNo, fabr, code, name, count, values);
    if (status == 0) return true;
    if (status != m_kind.codeExists) return false;
    char existing[titleRoom] = {};
    calls.Title(m_nCatalogueNo, fabr, code, existing);
    existing[titleRoom - 1] = 0;
    if (name != existing) {
        message(m_kind.codeTakenKey, m_kind.codeTakenString, MB_ICONEXCLAMATION);
        return false;
    }
    return calls.Modify(m_nCatalogueNo, fabr, code, code, name, count, values) == 0;
}

void CItemDlgBase::finish(CFabrRecord& item, VistaTransaction& transaction)
{
    if (m_record != 0) {
        if (!item.Write()) return;
    } else if (m_insertAfter != 0) {
        CFabrRecord after(m_pDb);
        if (!after.SetAddress(m_insertAfter) || !after.SetMember(xtra::childNodesSet) ||
            !item.CreateInSet(xtra::childNodesSet))
            return;
    } else if (!item.CreateAtEnd(xtra::childNodesSet)) {
        return;
    }
    transaction.Commit();
    m_record = item.GetAddress();
    CDialog::OnOK();
}
