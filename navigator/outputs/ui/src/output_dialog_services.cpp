// The outputs' entries in the table of services the dialogs and the navigator window call:
// set when the library loads, put back to null when it unloads.
#include "cnavi/guided_selection.h"
#include "cnavi/output_services.h"

namespace cnavi {

namespace {

struct OutputRegistration {
    OutputRegistration()
    {
        OutputServices& services = RegisteredOutputServices();
        services.findGuidePair = &guided::FindGuidePair;
    }
    ~OutputRegistration()
    {
        OutputServices& services = RegisteredOutputServices();
        services.findGuidePair = nullptr;
    }
};

const OutputRegistration registration;

} // namespace

} // namespace cnavi
