// The framework does not link upward: this library hands it the document names when the
// program loads, to be asked after the main frame's own.
#include "drawdocs/apmin_doc_names.h"

#include "framework/main_frame.h"

namespace {

const bool registered = [] {
    framework::SetDrawingDocumentResolver(&GetApminDocFunctionByName);
    return true;
}();

} // namespace
