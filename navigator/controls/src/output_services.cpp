// The outputs' services as the dialogs call them, and what happens without them.
#include "cnavi/output_services.h"

namespace cnavi {
namespace {

class EmptyDocumentList : public DocumentList {
public:
    BOOL Attach(CWnd*, UINT) override { return FALSE; }
    int Init(LPCSTR) override { return 0; }
    void SetNode(CMMNode*, LPCSTR) override {}
    void SetNodes(const CPtrArray&, LPCSTR) override {}
    void Refresh() override {}
    void ShowPlaceholder() override {}
    void SetDragWnd(CWnd*) override {}
    void OnSaveAs() override {}
    int GetDocumentCount() const override { return 0; }
    CString GetDocumentFile(int) const override { return CString(); }
};

} // namespace

OutputServices& RegisteredOutputServices()
{
    static OutputServices services;
    return services;
}

DocumentList* CreateDocumentList()
{
    if (auto create = RegisteredOutputServices().createDocumentList)
        if (DocumentList* list = create()) return list;
    return new EmptyDocumentList;
}

int FindGuidePair(CWnd* parent, LPCSTR catalogue, LPCSTR guideFile, CListResult* results, CConfigur& settings,
                  LPCSTR partNumber, int& taken)
{
    taken = 0;
    auto find = RegisteredOutputServices().findGuidePair;
    return find != nullptr ? find(parent, catalogue, guideFile, results, settings, partNumber, taken) : 0;
}

INT_PTR RunReportDialog(CConfigur& settings, CWnd* parent, CListResult* results, CResultData* data, BOOL assistant)
{
    auto run = RegisteredOutputServices().runReportDialog;
    return run != nullptr ? run(settings, parent, results, data, assistant) : IDCANCEL;
}

} // namespace cnavi
