// The document list as the navigator's dialogs take it through the table of services: the
// dialogs' forms hold a plain list box that the document list takes over.
#include "cnavi/list_doc.h"

#include <cnavi/output_services.h>

namespace cnavi {
namespace {

class DocumentListOfForm : public DocumentList {
public:
    BOOL Attach(CWnd* form, UINT id) override { return form != nullptr && m_list.SubclassDlgItem(id, form); }
    int Init(LPCSTR settingsFile) override { return m_list.Init(settingsFile); }
    void SetNode(CMMNode* node, LPCSTR reference) override { m_list.SetNode(node, reference); }
    void SetNodes(const CPtrArray& nodes, LPCSTR reference) override { m_list.SetNodes(nodes, reference); }
    void Refresh() override { m_list.Refresh(); }
    void ShowPlaceholder() override { m_list.ShowPlaceholder(); }
    void SetDragWnd(CWnd* window) override { m_list.SetDragHost(window); }
    void OnSaveAs() override { m_list.SaveDocumentAs(); }
    int GetDocumentCount() const override { return int(m_list.GetFiles().GetSize()); }
    CString GetDocumentFile(int index) const override
    {
        return index >= 0 && index < m_list.GetFiles().GetSize() ? m_list.GetFiles()[index] : CString();
    }

private:
    CListDoc m_list;
};

DocumentList* CreateDocumentListOfForm() { return new DocumentListOfForm; }

// Fills the table while the library is loaded.
struct ListDocRegistration {
    ListDocRegistration() { RegisteredOutputServices().createDocumentList = &CreateDocumentListOfForm; }
    ~ListDocRegistration() { RegisteredOutputServices().createDocumentList = nullptr; }
} listDocRegistration;

} // namespace
} // namespace cnavi
