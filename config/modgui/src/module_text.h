// Modgui's own texts and resources, found in its library whatever module context the
// caller runs in.
#pragma once

#include <afxwin.h>

namespace modgui {

HINSTANCE moduleInstance();
void setModuleInstance(HINSTANCE instance);
// A string of the library's string table ("" when missing).
CString moduleText(UINT id);

// Makes the library's resources the current ones while it lives.
class ModuleResources {
public:
    ModuleResources();
    ~ModuleResources();
    ModuleResources(const ModuleResources&) = delete;
    ModuleResources& operator=(const ModuleResources&) = delete;

private:
    HINSTANCE m_previous;
};

} // namespace modgui
