#include "template_classes.h"

#include "framework/framework_document.h"

namespace {

class CVueDocumentMoniteur : public CView {
    DECLARE_DYNCREATE(CVueDocumentMoniteur)
public:
    void OnDraw(CDC* pDC) override {
        auto* document = dynamic_cast<CBaoDocumentMoniteur*>(GetDocument());
        if (!document) return;
        CRect client;
        GetClientRect(&client);
        LONG zone[4] = {client.left, client.top, client.right, client.bottom};
        document->Dessiner(pDC, zone);
    }
};
IMPLEMENT_DYNCREATE(CVueDocumentMoniteur, CView)

} // namespace

CRuntimeClass* FrameworkDocumentClass() {
    return RUNTIME_CLASS(CDezorodoDoc);
}

CRuntimeClass* FrameworkViewClass() {
    return RUNTIME_CLASS(CVueDocumentMoniteur);
}
