// The MO_ variable functions: each acts on the active monitor's registry and answers 0 (or
// null) without an active monitor.
#include "monitor.h"

extern "C" {

void* MO_CreerVariable(LONG type, LONG size)
{
    CMoniteur* m = dlgwatch::activeMonitor();
    return m ? m->m_variables.create(type, size) : nullptr;
}

LONG MO_ComparerVariable(const void* first, const void* second, LONG count)
{
    CMoniteur* m = dlgwatch::activeMonitor();
    return m ? m->m_variables.compare(first, second, count) : 0;
}

LONG MO_CopierVariable(void* destination, const void* source, LONG count)
{
    CMoniteur* m = dlgwatch::activeMonitor();
    return m ? m->m_variables.copy(destination, source, count) : 0;
}

LONG MO_DetruireVariable(void* block)
{
    CMoniteur* m = dlgwatch::activeMonitor();
    return m ? m->m_variables.destroy(block) : 0;
}

LONG MO_DetruireToutesVariables()
{
    CMoniteur* m = dlgwatch::activeMonitor();
    return m ? m->m_variables.destroyAll() : 0;
}

} // extern "C"
