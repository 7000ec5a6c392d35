#include "template_classes.h"

#include "framework/dezorodo_view.h"
#include "framework/framework_document.h"
#include "framework/split_frame.h"
#include "framework/working_view.h"

CRuntimeClass* FrameworkDocumentClass() {
    return RUNTIME_CLASS(CDezorodoDoc);
}

CRuntimeClass* FrameworkViewClass() {
    return RUNTIME_CLASS(CDezorodoView);
}

CRuntimeClass* FrameworkFrameClass() {
    return RUNTIME_CLASS(CSplitFrame);
}
