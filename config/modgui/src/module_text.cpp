// Modgui's own texts and resources (see module_text.h).
#include "module_text.h"

namespace modgui {

namespace {
HINSTANCE instance = nullptr;
}

HINSTANCE moduleInstance() { return instance; }
void setModuleInstance(HINSTANCE h) { instance = h; }

CString moduleText(UINT id)
{
    char buffer[512] = {};
    ::LoadString(instance, id, buffer, sizeof buffer);
    return buffer;
}

ModuleResources::ModuleResources() : m_previous(AfxGetModuleState()->m_hCurrentResourceHandle)
{
    AfxSetResourceHandle(instance);
}

ModuleResources::~ModuleResources() { AfxGetModuleState()->m_hCurrentResourceHandle = m_previous; }

} // namespace modgui
