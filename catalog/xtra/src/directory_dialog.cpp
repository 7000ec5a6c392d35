// The directory dialog: creates a directory of the tree or renames it and changes its
// prefix; and the deletions the management forms ask of it (a directory with everything
// below it, one part number with its link records and article data).
#include <windows.h>

#include "prdx/prdx.h"
#include "xtra/add_catalogue.h"
#include "xtra/db_record.h"
#include "xtra/exchange_dialogs.h"
#include "xtra/item_dialogs.h"
#include "xtra/xtra_app.h"

namespace {
constexpr int nameLabel = 1050, nameEdit = 1250, prefixEdit = 1252, prefixLabel = 1052;
constexpr WORD directoryPrefixColumn = 405;
constexpr int nameLength = 31, prefixLength = 3;
} // namespace

CHierRef::CHierRef(const CMapStringToString* captions, CWnd* parent) : CDialog(146, parent), m_captions(captions) {}

VistaAppTask* CHierRef::task() const
{
    return m_pDb == nullptr ? nullptr : dynamic_cast<VistaAppTask*>(m_pDb->GetTask());
}

BOOL CHierRef::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_pDb == nullptr) {
        EndDialog(0);
        return TRUE;
    }
    const struct {
        const char* key;
        int id;
    } keys[] = {{"GHIER_TITLE", 0},
                {"GHIER_NAME", nameLabel},
                {"GHIER_PREFIX", prefixLabel},
                {"GHIER_OK", IDOK},
                {"GHIER_CANCEL", IDCANCEL}};
    for (const auto& k : keys) m_captions.SetCtrlText(m_hWnd, k.key, k.id);
    CAddCatalogue* catalogue = xtraApp()->FindCatalogue(0);
    if (catalogue == nullptr) {
        EndDialog(0);
        return TRUE;
    }
    WORD view = xtra::columnShown;
    if (catalogue->GetColumnVis(directoryPrefixColumn, &view) && view == xtra::columnHidden) {
        GetDlgItem(prefixLabel)->ShowWindow(SW_HIDE);
        GetDlgItem(prefixEdit)->ShowWindow(SW_HIDE);
    }
    SendDlgItemMessage(nameEdit, EM_LIMITTEXT, nameLength);
    SendDlgItemMessage(prefixEdit, EM_LIMITTEXT, prefixLength);
    if (m_item != 0) {
        CFabrRecord item(m_pDb);
        if (item.SetAddress(m_item)) {
            SetDlgItemText(nameEdit, item.GetName());
            SetDlgItemText(prefixEdit, item.GetText44());
        }
    }
    return TRUE;
}

void CHierRef::OnOK()
{
    CString name, prefix;
    GetDlgItemText(nameEdit, name);
    GetDlgItemText(prefixEdit, prefix);

    VistaTransaction transaction(task());
    CFabrRecord item(m_pDb);
    if (m_item != 0) {
        // The directory's parent becomes the owner whose members are compared.
        CFabrRecord parent(m_pDb);
        if (!item.SetAddress(m_item) || !parent.SetAddress(m_item) || !parent.IsMember(TRUE, xtra::childNodesSet) ||
            !parent.Read() || !parent.SetOwner(xtra::childNodesSet))
            return;
    }
    if (xtra::nameInLevel(m_pDb, m_item, name)) {
        MessageBox(xtra::captionText(m_captions, "IDS_STRING46", 2045),
                   xtra::captionText(m_captions, "IDS_STRING48", 2047), MB_OK | MB_ICONSTOP);
        return;
    }
    item.SetId(0);
    item.SetName(name);
    item.SetText44(prefix);
    item.SetText34("");
    if (m_item != 0) {
        if (!item.Write() || !item.SetOwner(xtra::childNodesSet) || !item.SetOwner(xtra::nodeReferencesSet)) return;
    } else if (m_insertAfter != 0) {
        CFabrRecord sibling(m_pDb);
        if (!sibling.SetAddress(m_insertAfter) || !sibling.SetMember(xtra::childNodesSet) ||
            !item.CreateInSet(xtra::childNodesSet))
            return;
    } else if (!item.CreateAtEnd(xtra::childNodesSet)) {
        return;
    }
    transaction.Commit();
    m_item = item.GetAddress();
    CDialog::OnOK();
}

BOOL CHierRef::DeleteItem(RdmAddr item, BOOL deleteSelf)
{
    if (item == 0 || m_pDb == nullptr) return FALSE;
    std::vector<PartKey> removed;
    {
        VistaTransaction transaction(task());
        std::set<RdmAddr> visited;
        if (!emptyItem(item, deleteSelf, visited, removed)) return FALSE;
        transaction.Commit();
    }
    return removeArticleData(removed) ? TRUE : FALSE;
}

int CHierRef::DeleteRef(RdmAddr ref)
{
    if (ref == 0 || m_pDb == nullptr) return 0;
    std::vector<PartKey> removed;
    {
        VistaTransaction transaction(task());
        if (!removeRef(ref, removed)) return 0;
        transaction.Commit();
    }
    return removeArticleData(removed) ? 1 : 0;
}

// Empties `item` depth first (children, then its part numbers) and deletes it with
// `deleteSelf`. A node met twice (a loop of a damaged tree) fails the whole deletion.
bool CHierRef::emptyItem(RdmAddr item, BOOL deleteSelf, std::set<RdmAddr>& visited, std::vector<PartKey>& removed)
{
    if (!visited.insert(item).second) return false;
    CFabrRecord node(m_pDb);
    if (!node.SetAddress(item)) return false;
    for (;;) {
        CFabrRecord child(m_pDb);
        if (!node.SetOwner(xtra::childNodesSet)) return false;
        if (!child.FirstMember(xtra::childNodesSet)) break;
        const RdmAddr address = child.GetAddress();
        if (!emptyItem(address, FALSE, visited, removed)) return false;
        if (!node.SetOwner(xtra::childNodesSet) || !child.SetAddress(address) ||
            !child.Disconnect(xtra::childNodesSet) || !child.Delete())
            return false;
    }
    for (;;) {
        CRefRecord ref(m_pDb);
        if (!node.SetOwner(xtra::nodeReferencesSet)) return false;
        if (!ref.FirstMember(xtra::nodeReferencesSet)) break;
        if (!removeRef(ref.GetAddress(), removed)) return false;
    }
    return !deleteSelf || node.Delete();
}

bool CHierRef::removeRef(RdmAddr address, std::vector<PartKey>& removed)
{
    CRefRecord ref(m_pDb);
    if (!ref.SetAddress(address)) return false;
    const PartKey key{ref.GetFabr(), ref.GetDataText()};
    std::vector<RdmAddr> links;
    CArticleLinkRecord link(m_pDb);
    for (BOOL found = link.FirstOfType(); found; found = link.NextInFile())
        if (link.GetFabr() == key.fabr && link.GetDataText() == key.reference) links.push_back(link.GetAddress());
    for (const RdmAddr l : links)
        if (!link.SetAddress(l) || !link.Delete()) return false;
    if (!ref.SetAddress(address) || !ref.Delete()) return false;
    removed.push_back(key);
    return true;
}

// The article data of the part numbers removed; a manufacturer or part number the article
// base does not know is no failure. Every part number is tried.
bool CHierRef::removeArticleData(const std::vector<PartKey>& removed) const
{
    if (!m_bArticleBase) return true;
    bool all = true;
    for (const PartKey& key : removed) {
        const SHORT status = PRDXADD_ArtDelete(m_nCatalogueNo, key.fabr, key.reference);
        if (status != 0 && status != PRDX_ERR_FABR && status != PRDX_ERR_REF) all = false;
    }
    return all;
}
