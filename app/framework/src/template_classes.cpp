#include "template_classes.h"

#include "framework/dezorodo_view.h"
#include "framework/framework_document.h"

CRuntimeClass* FrameworkDocumentClass() {
    return RUNTIME_CLASS(CDezorodoDoc);
}

CRuntimeClass* FrameworkViewClass() {
    return RUNTIME_CLASS(CDezorodoView);
}
