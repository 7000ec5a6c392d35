// The record object: construction, creation and change in transactions, reading and
// positioning.
#include "xtra/db_record.h"

#include <windows.h>

namespace {

// The database of the additional catalogue opened last.
VistaDb* currentDb = nullptr;

// Windows-1252 text of the message shown when a record of another type is read.
const char wrongTypeMessage[] =
    "Probl\xE8me Read: le type du record courant est diff\xE9rent du type de record \xE0 lire !";

} // namespace

VistaDb* CDbRecord::GetCurrentDb() { return currentDb; }
void CDbRecord::SetCurrentDb(VistaDb* db) { currentDb = db; }

CDbRecord::CDbRecord() : m_pDb(nullptr) {}

CDbRecord::CDbRecord(VistaDb* db) : m_pDb(db) {}

CDbRecord::CDbRecord(VistaDb* db, void* data, WORD type, WORD keyField, WORD ownedSet, WORD memberSet)
    : m_pDb(db), m_pData(static_cast<BYTE*>(data)), m_nRecordType(type), m_nKeyField(keyField),
      m_nOwnedSet(ownedSet), m_nMemberSet(memberSet)
{
}

void CDbRecord::copyBase(const CDbRecord& other)
{
    m_pDb = other.m_pDb;
    m_address = other.m_address;
    m_nRecordType = other.m_nRecordType;
    m_nKeyField = other.m_nKeyField;
    m_nOwnedSet = other.m_nOwnedSet;
    m_nMemberSet = other.m_nMemberSet;
    m_bAutoRead = other.m_bAutoRead;
}

// Changes run on the task of the record's own database, so that two catalogues open side
// by side never write inside each other's transactions.
VistaAppTask* CDbRecord::task() const
{
    return m_pDb == nullptr ? nullptr : dynamic_cast<VistaAppTask*>(m_pDb->GetTask());
}

BOOL CDbRecord::makeCurrent() { return m_pDb != nullptr && m_pDb->SetCurrent(m_address) == RDM_OKAY; }

BOOL CDbRecord::currentForReading()
{
    RdmAddr current = 0;
    if (m_pDb != nullptr && m_address != 0 && m_pDb->GetCurrentAddress(&current) == RDM_OKAY && current == m_address)
        return TRUE;
    return makeCurrent();
}

BOOL CDbRecord::positioned(int status)
{
    if (status != RDM_OKAY) return FALSE;
    return m_bAutoRead ? Read() : TRUE;
}

BOOL CDbRecord::createInTransaction(const void* data, WORD type, BOOL connect, WORD set)
{
    if (m_pDb == nullptr || data == nullptr) return FALSE;
    VistaTransaction transaction(task());
    const int status = m_pDb->CreateRecord(type, data);
    if (status != RDM_OKAY && status != RDM_DUPLICATE) return FALSE;
    RdmAddr address = 0;
    if (m_pDb->GetCurrentAddress(&address) != RDM_OKAY) return FALSE;
    m_address = address;
    if (status == RDM_OKAY && connect && !Connect(set)) return FALSE;
    transaction.Commit();
    return TRUE;
}

BOOL CDbRecord::Create(BOOL connect) { return createInTransaction(GetData(), GetRecordType(), connect, xtra::none); }

BOOL CDbRecord::CreateInSet(WORD set) { return createInTransaction(GetData(), GetRecordType(), TRUE, set); }

BOOL CDbRecord::CreateAs(const void* data, WORD type, BOOL connect)
{
    return createInTransaction(data != nullptr ? data : GetData(), typeOr(type), connect, xtra::none);
}

BOOL CDbRecord::CreateAtEnd(WORD set, BOOL last)
{
    if (m_pDb == nullptr) return FALSE;
    VistaTransaction transaction(task());
    // The new member goes after the current member: the last one, or the first one.
    if (const WORD s = memberSetOr(set); s != xtra::none) {
        if (last) m_pDb->LastMember(s);
        else m_pDb->FirstMember(s);
    }
    if (!CreateInSet(set)) return FALSE;
    transaction.Commit();
    return TRUE;
}

// Only a key that is not stored leads to a creation; a found key answers 1 without
// reading, and an engine failure is a failure (not a found key).
BOOL CDbRecord::FindOrCreate(BOOL connect, WORD keyField)
{
    if (m_pDb == nullptr || GetData() == nullptr) return FALSE;
    const int status = m_pDb->FindKey(keyFieldOr(keyField), GetData());
    if (status == RDM_NOTFOUND) return Create(connect);
    return status == RDM_OKAY;
}

BOOL CDbRecord::Write()
{
    if (m_pDb == nullptr || GetData() == nullptr) return FALSE;
    VistaTransaction transaction(task());
    if (!makeCurrent() || m_pDb->WriteCurrent(GetData()) != RDM_OKAY) return FALSE;
    transaction.Commit();
    return TRUE;
}

BOOL CDbRecord::Delete()
{
    if (m_pDb == nullptr) return FALSE;
    VistaTransaction transaction(task());
    if (!makeCurrent() || m_pDb->DeleteCurrent() != RDM_OKAY) return FALSE;
    transaction.Commit();
    return TRUE;
}

BOOL CDbRecord::Read()
{
    if (m_pDb == nullptr || GetData() == nullptr) return FALSE;
    int type = 0;
    if (m_pDb->GetCurrentRecordType(&type) != RDM_OKAY) return FALSE;
    if (type != GetRecordType()) {
        MessageBox(NULL, wrongTypeMessage, NULL, MB_OK);
        return FALSE;
    }
    RdmAddr address = 0;
    if (m_pDb->ReadCurrent(GetData()) != RDM_OKAY || m_pDb->GetCurrentAddress(&address) != RDM_OKAY) return FALSE;
    m_address = address;
    return TRUE;
}

BOOL CDbRecord::Reread()
{
    if (GetData() == nullptr || !makeCurrent()) return FALSE;
    return m_pDb->ReadCurrent(GetData()) == RDM_OKAY;
}

BOOL CDbRecord::SetAddress(RdmAddr address)
{
    m_address = address;
    return m_pDb != nullptr && positioned(m_pDb->SetCurrent(address));
}

BOOL CDbRecord::First() { return GetKeyField() != xtra::none ? FirstKey() : FirstOfType(); }
BOOL CDbRecord::Last() { return GetKeyField() != xtra::none ? LastKey() : LastOfType(); }
BOOL CDbRecord::Next() { return GetKeyField() != xtra::none ? NextKey() : NextInFile(); }
BOOL CDbRecord::Prev() { return GetKeyField() != xtra::none ? PrevKey() : PrevInFile(); }

BOOL CDbRecord::FindKey(WORD field)
{
    if (m_pDb == nullptr || GetData() == nullptr) return FALSE;
    return positioned(m_pDb->FindKey(keyFieldOr(field), GetData()));
}
BOOL CDbRecord::FirstKey(WORD field) { return m_pDb != nullptr && positioned(m_pDb->FirstKey(keyFieldOr(field))); }
BOOL CDbRecord::LastKey(WORD field) { return m_pDb != nullptr && positioned(m_pDb->LastKey(keyFieldOr(field))); }
BOOL CDbRecord::NextKey(WORD field) { return m_pDb != nullptr && positioned(m_pDb->NextKey(keyFieldOr(field))); }
BOOL CDbRecord::PrevKey(WORD field) { return m_pDb != nullptr && positioned(m_pDb->PrevKey(keyFieldOr(field))); }
BOOL CDbRecord::FirstOfType(WORD type) { return m_pDb != nullptr && positioned(m_pDb->FirstOfType(typeOr(type))); }
BOOL CDbRecord::LastOfType(WORD type) { return m_pDb != nullptr && positioned(m_pDb->LastOfType(typeOr(type))); }
BOOL CDbRecord::NextInFile() { return m_pDb != nullptr && positioned(m_pDb->NextOfType()); }
BOOL CDbRecord::PrevInFile() { return m_pDb != nullptr && positioned(m_pDb->PrevOfType()); }
