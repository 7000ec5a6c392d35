// The navigator's own module context (see navigator_context.h).
#include "navigator_context.h"

#include <widgetry/widgetry_state.h>

namespace cnavi {

// AfxGetStaticModuleState answers for the module whose code calls it: this library.
// The component library keeps its state per context: its resources and shared state are
// found in this context only once it was initialised there (the first call makes it).
NavigatorContext::NavigatorContext() : m_state(AfxGetStaticModuleState()) { InitWidgetryDll(); }

} // namespace cnavi
