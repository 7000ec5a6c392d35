// The navigator's own module context, made current by every entry point its callers reach.
//
// The library keeps its satellite library as the resource handle of its own context
// (`CCnaviApp::LoadResourceLibrary`): the class library looks the navigator's dialog
// templates, menus and texts up there only while that context is current. In the caller's
// context the search starts with the caller's resources, which do not hold the navigator's
// (the hierarchy pane's form template was not found and the window ended at its creation)
// or hold other resources under the same numbers.
#pragma once

#include <afxwin.h>

namespace cnavi {

class NavigatorContext {
public:
    // Makes the context current (and the component library's state known in it) until the
    // end of the scope.
    NavigatorContext();
    NavigatorContext(const NavigatorContext&) = delete;
    NavigatorContext& operator=(const NavigatorContext&) = delete;

private:
    AFX_MAINTAIN_STATE2 m_state;
};

} // namespace cnavi
