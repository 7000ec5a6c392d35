// An engine task and the two lists of databases it knows (active, inactive).
#include <cstring>

#include "prdx/vista.h"

VistaTask::VistaTask(const char* accessMode) : m_pTask(new RdmTask{})
{
    // The result is not needed here: a task that failed to open answers every later call
    // with an error, which the caller sees at its first step.
    dt_opentask(m_pTask);
    const bool readOnly = accessMode != nullptr && std::strcmp(accessMode, "r") == 0;
    m_szOpenMode[0] = readOnly ? 's' : (accessMode != nullptr && accessMode[0] ? accessMode[0] : 'x');
    m_szOpenMode[1] = 0;
    m_bWritable = readOnly ? FALSE : TRUE;
}

VistaTask::~VistaTask()
{
    // Each database takes itself out of the lists as it is destroyed.
    while (m_nActive > 0) delete m_active[m_nActive - 1];
    while (m_nInactive > 0) delete m_inactive[m_nInactive - 1];
    dt_closetask(m_pTask);
    delete m_pTask;
}

VistaDb* VistaTask::FindDb(const char* name) const
{
    if (name == nullptr || name[0] == 0) return nullptr;
    for (int i = 0; i < m_nActive; ++i)
        if (std::strcmp(m_active[i]->GetName(), name) == 0) return m_active[i];
    for (int i = 0; i < m_nInactive; ++i)
        if (std::strcmp(m_inactive[i]->GetName(), name) == 0) return m_inactive[i];
    return nullptr;
}

VistaDb* VistaTask::GetDb(const char* name)
{
    if (VistaDb* known = FindDb(name)) return known;
    if (m_nInactive >= maxDatabases) return nullptr;
    VistaDb* db = new VistaDb(this, name);
    m_inactive[m_nInactive++] = db;
    return db;
}

// Moves db from one list to the end of the other; the entries behind it move up, and a
// database in the active list always carries its index as its database number.
BOOL VistaTask::moveBetween(VistaDb** from, int& fromCount, bool fromActive, VistaDb** to, int& toCount,
                            bool toActive, VistaDb* db)
{
    for (int i = 0; i < fromCount; ++i) {
        if (from[i] != db) continue;
        if (toCount >= maxDatabases) return FALSE;
        if (toActive) db->SetDbNumber(toCount);
        to[toCount++] = db;
        for (int j = i; j + 1 < fromCount; ++j) {
            from[j] = from[j + 1];
            if (fromActive) from[j]->SetDbNumber(j);
        }
        from[--fromCount] = nullptr;
        return TRUE;
    }
    return FALSE;
}

BOOL VistaTask::ActivateDb(VistaDb* db)
{
    for (int i = 0; i < m_nActive; ++i)
        if (m_active[i] == db) return TRUE;
    return moveBetween(m_inactive, m_nInactive, false, m_active, m_nActive, true, db);
}

BOOL VistaTask::DeactivateDb(VistaDb* db)
{
    for (int i = 0; i < m_nInactive; ++i)
        if (m_inactive[i] == db) return TRUE;
    return moveBetween(m_active, m_nActive, true, m_inactive, m_nInactive, false, db);
}

// Takes the database out of the inactive list wherever it stands there: a database that
// is being destroyed must never stay listed, also when the list is full.
BOOL VistaTask::RemoveDb(VistaDb* db)
{
    for (int i = 0; i < m_nInactive; ++i) {
        if (m_inactive[i] != db) continue;
        for (int j = i; j + 1 < m_nInactive; ++j) m_inactive[j] = m_inactive[j + 1];
        m_inactive[--m_nInactive] = nullptr;
        return TRUE;
    }
    return FALSE;
}
