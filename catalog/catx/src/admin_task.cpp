// The task record: its database session, its reader and buffer slots, and the registry
// of tasks by process key.
#include "catx/admin_task.h"

#include "additional_catalogue.h"
#include "catx/catx_app.h"
#include "model_work.h"

#include <blobex/blobex.h>
#include <prdx/prdx.h>

CAdminTask::CAdminTask(DWORD processKey) : m_dwProcessKey(processKey) {}

CAdminTask::~CAdminTask()
{
    if (m_dwSession != 0) EndDbms();
    freeSessionData();
}

void CAdminTask::SetIdentity(LPCSTR name, LPCSTR path, LPCSTR resourceFile, LPCSTR treeDir, LPCSTR helpFile,
                             BOOL admin)
{
    m_strTaskName = name;
    m_strPath = path;
    m_strResourceFile = resourceFile;
    m_strTreeDir = treeDir;
    m_strHelpFile = helpFile;
    m_bAdmin = admin;
}

short CAdminTask::BeginDbms()
{
    BLBXSESSION session = 0;
    const short result = BLBX_Begin(m_strPath, m_strTaskName, &session);
    m_dwSession = session;
    return result;
}

void CAdminTask::freeSessionData()
{
    FreeCatBloc();
    FreeHierBloc();
    FreeModBloc();
    FreeRefInfoBloc();
    FreeCarInfoBloc();
    FreeRefSearchBloc();
    m_heritChars.Free();
    m_heritVars.clear();
    // The model session belongs to the model logic, which ends it with its own call.
    FreeModelWork();
    m_textBuffer1.Free();
    m_textBuffer2.Free();
    m_refEntries.Free();
    m_modBlocks.Free();
    for (CObArray& objects : m_symbolArrays) {
        for (INT_PTR i = 0; i < objects.GetSize(); ++i) delete objects[i];
        objects.RemoveAll();
    }
    m_heritage.Clear();
}

short CAdminTask::EndDbms()
{
    freeSessionData();
    catx::CloseAdditionalCatalogue(m_dwProcessKey);
    PRDXCATX_AdmCloseCat(LONG(m_dwProcessKey));
    BLBXSESSION session = m_dwSession;
    if (BLBX_End(&session) != 0) return -102;
    m_dwSession = 0;
    m_nDbmsState = CATX_DBMS_INACTIVE;
    return 0;
}

CResBlocCat* CAdminTask::RenewCatBloc() { return (m_pCatBloc = std::make_unique<CResBlocCat>()).get(); }
CResBlocHier* CAdminTask::RenewHierBloc() { return (m_pHierBloc = std::make_unique<CResBlocHier>()).get(); }
CResBlocMod* CAdminTask::RenewModBloc() { return (m_pModBloc = std::make_unique<CResBlocMod>()).get(); }
CResBlocRefInfo* CAdminTask::RenewRefInfoBloc()
{
    return (m_pRefInfoBloc = std::make_unique<CResBlocRefInfo>()).get();
}
CResBlocCarInfo* CAdminTask::RenewCarInfoBloc()
{
    return (m_pCarInfoBloc = std::make_unique<CResBlocCarInfo>()).get();
}
CResBlocRefSearch* CAdminTask::RenewRefSearchBloc()
{
    return (m_pRefSearchBloc = std::make_unique<CResBlocRefSearch>()).get();
}

short CAdminTask::LoadCatBloc()
{
    CCatxWait wait;
    FreeCatBloc();
    CResBlocCat* list = RenewCatBloc();
    return BLBX_GetCat(m_dwSession, BLBX_ALLOCATE, list->GetResultSizePtr(), list->GetResultPtr());
}

CResBlocCat* CAdminTask::GetCatList()
{
    if (!m_pCatBloc) LoadCatBloc();
    return m_pCatBloc.get();
}

void CAdminTask::ViewCatBloc(void* block, DWORD size) { m_pCatBloc = std::make_unique<CResBlocCat>(block, size); }

void CAdminTask::PackHeritage(LPCSTR key, LPCSTR catalogue)
{
    std::vector<DWORD> characteristics;
    m_heritage.Pack(key, catalogue, characteristics, m_heritVars);
    m_heritChars.Renew(characteristics.size());
    BYTE* out = m_heritChars.Get();
    for (size_t i = 0; i < characteristics.size(); ++i)
        for (int b = 0; b < 4; ++b) out[i * 4 + b] = BYTE(characteristics[i] >> (8 * b));
}

// Registry.

CAdminGen::~CAdminGen()
{
    for (INT_PTR i = 0; i < m_tasks.GetSize(); ++i) delete static_cast<CAdminTask*>(m_tasks[i]);
    m_tasks.RemoveAll();
}

DWORD CAdminGen::KeyOf(DWORD key) { return key != 0 ? key : DWORD(uintptr_t(GetCurrentProcess())); }

CAdminTask* CAdminGen::CreateTask(DWORD key)
{
    key = KeyOf(key);
    if (HasTask(key)) return nullptr;
    CAdminTask* task = new CAdminTask(key);
    m_tasks.Add(task);
    return task;
}

CAdminTask* CAdminGen::FindTask(DWORD key) const
{
    key = KeyOf(key);
    for (INT_PTR i = 0; i < m_tasks.GetSize(); ++i) {
        CAdminTask* task = static_cast<CAdminTask*>(m_tasks[i]);
        if (task->GetProcessKey() == key) return task;
    }
    return nullptr;
}

BOOL CAdminGen::HasTaskNamed(LPCSTR name) const
{
    for (INT_PTR i = 0; i < m_tasks.GetSize(); ++i)
        if (static_cast<CAdminTask*>(m_tasks[i])->GetTaskName() == (name != nullptr ? name : "")) return TRUE;
    return FALSE;
}

BOOL CAdminGen::RemoveTask(DWORD key)
{
    key = KeyOf(key);
    for (INT_PTR i = 0; i < m_tasks.GetSize(); ++i) {
        CAdminTask* task = static_cast<CAdminTask*>(m_tasks[i]);
        if (task->GetProcessKey() != key) continue;
        m_tasks.RemoveAt(i);
        delete task;
        return TRUE;
    }
    return FALSE;
}
