// One database of a task: open and close with their counts, and the record-level engine
// calls, each keeping its status.
#include <cstring>
#include <string>

#include "prdx/vista.h"
#include "write_probe.h"

VistaDb::VistaDb(VistaTask* task, const char* name) : m_pTask(task), m_pTaskHandle(task->GetHandle())
{
    // An empty name never reaches the engine.
    if (name != nullptr) m_name = name;
}

VistaDb::~VistaDb()
{
    m_nOpenCount = 0;
    Close();
    // A database whose close failed is still listed as active; it must not stay listed
    // once destroyed.
    m_pTask->DeactivateDb(this);
    m_pTask->RemoveDb(this);
}

// Each entry of the name must lie in a folder that takes new files: an exclusive open
// is meant for writing.
bool VistaDb::probeAccess() const
{
    const std::string& names = m_name;
    size_t start = 0;
    while (start <= names.size()) {
        size_t end = names.find(';', start);
        if (end == std::string::npos) end = names.size();
        const std::string entry = names.substr(start, end - start);
        if (!entry.empty()) {
            const size_t slash = entry.find_last_of("\\/");
            if (!prdx::probeFolderWritable(slash == std::string::npos ? std::string() : entry.substr(0, slash + 1)))
                return false;
        }
        start = end + 1;
    }
    return true;
}

BOOL VistaDb::Open()
{
    if (m_bOpen) {
        ++m_nOpenCount;
        return TRUE;
    }
    if (!m_pTask->ActivateDb(this)) return FALSE;
    if (std::strcmp(m_pTask->GetOpenMode(), "x") == 0 && !probeAccess()) {
        m_pTask->DeactivateDb(this);
        return FALSE;
    }
    if (m_name.empty()) {
        m_pTask->DeactivateDb(this);
        return FALSE;
    }
    if (m_nDbNumber == 0)
        keep(dt_open(m_name.c_str(), m_pTask->GetOpenMode(), m_pTaskHandle));
    else
        keep(dt_iopen(m_name.c_str(), m_pTaskHandle));
    if (m_nStatus != RDM_OKAY) {
        m_pTask->DeactivateDb(this);
        return FALSE;
    }
    m_bOpen = TRUE;
    ++m_nOpenCount;
    return TRUE;
}

BOOL VistaDb::Close()
{
    if (!m_bOpen) return TRUE;
    if (--m_nOpenCount > 0) return FALSE;
    if (m_nStatus == RDM_DBNOTOPEN) return TRUE;
    if (dt_dbclose(m_pTaskHandle, m_nDbNumber) != RDM_OKAY) return FALSE;
    m_pTask->DeactivateDb(this);
    m_bOpen = FALSE;
    return TRUE;
}

int VistaDb::Connect(int set) { return keep(dt_connect(set, m_pTaskHandle, m_nDbNumber)); }
int VistaDb::Disconnect(int set) { return keep(dt_disconnect(set, m_pTaskHandle, m_nDbNumber)); }
int VistaDb::GetCurrentAddress(RdmAddr* address) { return keep(dt_getaddr(address, m_pTaskHandle, m_nDbNumber)); }
int VistaDb::SetCurrent(RdmAddr address) { return keep(dt_setaddr(&address, m_pTaskHandle, m_nDbNumber)); }
int VistaDb::SetCurrentMember(int set, RdmAddr address)
{
    return keep(dt_setmemberaddr(set, &address, m_pTaskHandle, m_nDbNumber));
}
int VistaDb::SetCurrentOwner(int set, RdmAddr address)
{
    return keep(dt_setowneraddr(set, &address, m_pTaskHandle, m_nDbNumber));
}
int VistaDb::GetOwnerAddress(int set, RdmAddr* address)
{
    return keep(dt_owneraddr(set, address, m_pTaskHandle, m_nDbNumber));
}
int VistaDb::MakeOwner(int set) { return keep(dt_setowner(set, m_pTaskHandle, m_nDbNumber)); }
int VistaDb::MakeMember(int set) { return keep(dt_setmember(set, m_pTaskHandle, m_nDbNumber)); }
int VistaDb::IsMember(int set) { return keep(dt_ismember(set, m_pTaskHandle, m_nDbNumber)); }
int VistaDb::IsOwner(int set) { return keep(dt_isowner(set, m_pTaskHandle, m_nDbNumber)); }
int VistaDb::FindOwner(int set) { return keep(dt_findowner(set, m_pTaskHandle, m_nDbNumber)); }
int VistaDb::GetCurrentRecordType(int* recordType)
{
    int type = 0;
    keep(dt_rectype(&type, m_pTaskHandle, m_nDbNumber));
    if (recordType != nullptr) *recordType = type;
    return m_nStatus;
}
int VistaDb::CreateRecord(int recordType, const void* data)
{
    return keep(dt_createrec(recordType, data, m_pTaskHandle, m_nDbNumber));
}
int VistaDb::DeleteCurrent() { return keep(dt_deleterec(m_pTaskHandle, m_nDbNumber)); }
int VistaDb::ReadCurrent(void* buffer) { return keep(dt_readrec(buffer, m_pTaskHandle, m_nDbNumber)); }
int VistaDb::WriteCurrent(const void* buffer) { return keep(dt_writerec(buffer, m_pTaskHandle, m_nDbNumber)); }
int VistaDb::FindKey(int keyField, const void* value)
{
    return keep(dt_keyfind(keyField, value, m_pTaskHandle, m_nDbNumber));
}
int VistaDb::FirstKey(int keyField) { return keep(dt_keyfirst(keyField, m_pTaskHandle, m_nDbNumber)); }
int VistaDb::LastKey(int keyField) { return keep(dt_keylast(keyField, m_pTaskHandle, m_nDbNumber)); }
int VistaDb::NextKey(int keyField) { return keep(dt_keynext(keyField, m_pTaskHandle, m_nDbNumber)); }
int VistaDb::PrevKey(int keyField) { return keep(dt_keyprev(keyField, m_pTaskHandle, m_nDbNumber)); }
int VistaDb::FirstOfType(int recordType) { return keep(dt_firstoftype(recordType, m_pTaskHandle, m_nDbNumber)); }
int VistaDb::LastOfType(int recordType) { return keep(dt_lastoftype(recordType, m_pTaskHandle, m_nDbNumber)); }
int VistaDb::SetTypePosition(int recordType) { return keep(dt_settypepos(recordType, m_pTaskHandle, m_nDbNumber)); }
int VistaDb::NextOfType() { return keep(dt_nextoftype(m_pTaskHandle, m_nDbNumber)); }
int VistaDb::PrevOfType() { return keep(dt_prevoftype(m_pTaskHandle, m_nDbNumber)); }
int VistaDb::FirstMember(int set) { return keep(dt_firstmember(set, m_pTaskHandle, m_nDbNumber)); }
int VistaDb::LastMember(int set) { return keep(dt_lastmember(set, m_pTaskHandle, m_nDbNumber)); }
int VistaDb::NextMember(int set) { return keep(dt_nextmember(set, m_pTaskHandle, m_nDbNumber)); }
int VistaDb::PrevMember(int set) { return keep(dt_prevmember(set, m_pTaskHandle, m_nDbNumber)); }
int VistaDb::CountMembers(int set, LONG* count)
{
    int32_t n = 0;
    keep(dt_countmembers(set, &n, m_pTaskHandle, m_nDbNumber));
    if (count != nullptr) *count = n;
    return m_nStatus;
}
