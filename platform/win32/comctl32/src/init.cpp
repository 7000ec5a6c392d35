// InitCommonControls and InitCommonControlsEx: the classes of every control are
// registered whichever group a caller names, as the first versions of the library did;
// a second call finds them registered and changes nothing.
#include <commctrl.h>

#include <vector>

#include "control_classes.h"

namespace comctl {
namespace {

std::vector<ControlClass::RegisterFunction>& registrations() {
    static std::vector<ControlClass::RegisterFunction> functions;
    return functions;
}

} // namespace

ControlClass::ControlClass(RegisterFunction registerClass) {
    registrations().push_back(registerClass);
}

bool registerControlClasses() {
    bool allRegistered = true;
    for (ControlClass::RegisterFunction registerClass : registrations())
        allRegistered = registerClass() && allRegistered;
    return allRegistered;
}

} // namespace comctl

extern "C" {

void WINAPI InitCommonControls(void) { comctl::registerControlClasses(); }

BOOL WINAPI InitCommonControlsEx(const INITCOMMONCONTROLSEX* init) {
    if (init == nullptr || init->dwSize != sizeof(INITCOMMONCONTROLSEX)) return FALSE;
    return comctl::registerControlClasses() ? TRUE : FALSE;
}

} // extern "C"
