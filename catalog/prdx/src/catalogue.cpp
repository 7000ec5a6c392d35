// The open-catalogue list: opening (or reusing) a number, closing it, its resource file,
// its transactions and the database every record operation runs on.
#include <windows.h>

#include "catalogue.h"
#include "records.h"

namespace prdx {
namespace {

// Built when the library is loaded, gone when it is unloaded; a plain pointer, so that
// load and unload code never meets an unbuilt or destroyed static object.
CPrdxApp* theApp = nullptr;

} // namespace

CPrdxApp* prdxApp() { return theApp; }
void createPrdxApp()
{
    if (theApp == nullptr) theApp = new CPrdxApp;
}
void destroyPrdxApp()
{
    if (theApp == nullptr) return;
    theApp->ExitInstance();
    delete theApp;
    theApp = nullptr;
}

LONG processKey() { return LONG(intptr_t(GetCurrentProcess())); }

CPrdxCat::~CPrdxCat() { CloseDbs(); }

void CPrdxCat::MakeDbCurrent(int index)
{
    CPrdxCatDb* db = GetDb(index);
    m_pCurrentTask = db->m_pTask;
    db->MakeCurrent();
}

void CPrdxCat::BeginTrans()
{
    for (int i = 0; i < GetDbCount(); ++i) {
        m_pCurrentTask = GetDb(i)->m_pTask;
        if (m_pCurrentTask != nullptr) m_pCurrentTask->BeginTransaction(VISTA_TRANSACTION_ID);
    }
}

void CPrdxCat::CommitTrans()
{
    for (int i = 0; i < GetDbCount(); ++i) {
        MakeDbCurrent(i);
        if (m_pCurrentTask != nullptr) m_pCurrentTask->EndTransaction();
    }
}

void CPrdxCat::AbortTrans()
{
    for (int i = 0; i < GetDbCount(); ++i) {
        MakeDbCurrent(i);
        if (m_pCurrentTask != nullptr) m_pCurrentTask->AbortTransaction();
    }
}

// A database whose close fails is deleted all the same; its task goes with it.
int CPrdxCat::CloseDbs()
{
    for (int i = 0; i < GetDbCount(); ++i) {
        CPrdxCatDb* db = GetDb(i);
        m_pCurrentTask = db->m_pTask;
        db->Close();
        delete db;
    }
    m_dbs.RemoveAll();
    m_pCurrentTask = nullptr;
    return 0;
}

CPrdxApp::CPrdxApp() : CWinApp("Zed Ovozori") {}

CPrdxApp::~CPrdxApp()
{
    for (int i = 0; i < int(m_cats.GetSize()); ++i) delete static_cast<CPrdxCat*>(m_cats[i]);
}

CPrdxCat* CPrdxApp::FindCat(LONG number) const
{
    for (int i = 0; i < int(m_cats.GetSize()); ++i) {
        CPrdxCat* cat = static_cast<CPrdxCat*>(m_cats[i]);
        if (cat->m_nNumber == number) return cat;
    }
    return nullptr;
}

// An open of a number that another export family holds, on other databases, is refused:
// reopening it in place would silently switch the other library onto these databases.
short CPrdxApp::OpenCat(LONG number, short mode, WORD count, const uint8_t* descriptions, ExportFamily family)
{
    if (count > 0 && descriptions == nullptr) return -3;
    CPrdxCat* cat = FindCat(number);
    if (cat != nullptr) {
        if (count > 0 && cat->GetDbCount() == 1) {
            const DbDescription first = readDbDescription(descriptions);
            const CPrdxCatDb* db = cat->GetDb(0);
            const bool sameMode = (mode == 1 && db->m_strOpenMode == "x") || (mode == 0 && db->m_strOpenMode == "r");
            if (db->m_strCode == first.code && db->m_strDirectory == first.directory && sameMode) {
                cat->m_owners |= family;
                return 0;
            }
        }
        if ((cat->m_owners & ~unsigned(family)) != 0) return -3;
        cat->CloseDbs();
    } else {
        cat = new CPrdxCat(number);
        m_cats.Add(cat);
    }
    cat->m_owners = family;
    cat->m_nMode = mode;
    for (int i = 0; i < count; ++i) {
        const DbDescription description = readDbDescription(descriptions + size_t(i) * dbDescriptionSize);
        CPrdxCatDb* db = new CPrdxCatDb;
        if (!db->Open(description, mode, i)) {
            delete db;
            cat->CloseDbs();
            return -3;
        }
        cat->m_dbs.Add(db);
    }
    if (count > 0) cat->m_strCode = readDbDescription(descriptions).code;
    return 0;
}

// A number held by both families stays open for the one that did not close it.
short CPrdxApp::CloseCat(LONG number, ExportFamily family)
{
    CPrdxCat* cat = FindCat(number);
    if (cat == nullptr || (cat->m_owners & family) == 0) return -2;
    cat->m_owners &= ~unsigned(family);
    if (cat->m_owners != 0) return 0;
    cat->CloseDbs();
    for (int i = 0; i < int(m_cats.GetSize()); ++i) {
        if (m_cats[i] == cat) {
            m_cats.RemoveAt(i);
            break;
        }
    }
    delete cat;
    return 0;
}

short CPrdxApp::SetCatResource(LONG number, const char* key, const char* path)
{
    CPrdxCat* cat = FindCat(number);
    if (cat == nullptr || path == nullptr) return -2;
    CFile file;
    if (!file.Open(path, CFile::modeRead)) return -2;
    file.Close();
    cat->m_strResourceFile = path;
    cat->m_strResourceKey = key != nullptr ? key : "";
    return 0;
}

VistaAppTask* CPrdxApp::GetCatTask(LONG number) const
{
    const CPrdxCat* cat = FindCat(number == 0 ? processKey() : number);
    return cat != nullptr ? cat->m_pCurrentTask : nullptr;
}

int CPrdxApp::ExitInstance()
{
    for (int i = 0; i < int(m_cats.GetSize()); ++i) delete static_cast<CPrdxCat*>(m_cats[i]);
    m_cats.RemoveAll();
    return CWinApp::ExitInstance();
}

// The guard must never begin or abort a transaction of another task than the one whose
// database the operation in progress works on: that would end a transaction that another
// library of the process holds open on its own catalogue.
VistaAppTask* transactionTask()
{
    if (theApp == nullptr) return nullptr;
    VistaAppTask* task = theApp->GetCatTask(0);
    if (task == nullptr || g_pCurrentVistaDb == nullptr || g_pCurrentVistaDb->GetTask() != task) return nullptr;
    return task;
}

} // namespace prdx
