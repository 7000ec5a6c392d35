// The window classes of the common controls. Each control's file registers its class
// procedure with one static ControlClass object, so the initialisation calls need no
// list of the controls:
//     static const comctl::ControlClass listViewClass(registerListView);
#pragma once

namespace comctl {

class ControlClass {
public:
    // Answers true when the class is registered, by this call or an earlier one.
    using RegisterFunction = bool (*)();
    explicit ControlClass(RegisterFunction registerClass);
};

// Registers every control's class (CS_GLOBALCLASS, so dialog templates find them);
// false when one of them could not be registered.
bool registerControlClasses();

} // namespace comctl
