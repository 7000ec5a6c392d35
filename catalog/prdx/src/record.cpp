// Generic record operations: each a short, fixed sequence of engine calls on the record
// layer's current database. Writes run in a transaction that is committed only when every
// step succeeded.
#include <cstring>

#include "foundation/byte_io.h"
#include "records.h"

namespace prdx {

VistaDb* g_pCurrentVistaDb = nullptr;

CPrdxRecord::CPrdxRecord(int recordType, int dataSize, int keyField, int ownedSet, int memberSet)
    : m_recordType(recordType), m_dataSize(dataSize), m_keyField(keyField), m_ownedSet(ownedSet),
      m_memberSet(memberSet), m_data(new uint8_t[maxRecordBytes]())
{
}

CPrdxRecord::~CPrdxRecord() { delete[] m_data; }

CString CPrdxRecord::getText(int offset, int size) const
{
    const char* field = reinterpret_cast<const char*>(m_data + offset);
    return CString(field, int(strnlen(field, size_t(size))));
}

void CPrdxRecord::setText(int offset, int size, const char* text)
{
    char* field = reinterpret_cast<char*>(m_data + offset);
    std::memset(field, 0, size_t(size));
    if (text != nullptr) std::memcpy(field, text, strnlen(text, size_t(size - 1)));
}

WORD CPrdxRecord::getU16(int offset) const { return foundation::loadU16(m_data + offset); }
void CPrdxRecord::setU16(int offset, WORD value) { foundation::storeU16(m_data + offset, value); }

void CPrdxRecord::SetWord(int index, WORD value)
{
    if (index >= 0 && index < groupWords) setU16(2 * index, value);
}

WORD CPrdxRecord::GetWord(int index) const { return index >= 0 && index < groupWords ? getU16(2 * index) : 0; }

void CPrdxRecord::Load()
{
    VistaDb* db = GetDb();
    if (db == nullptr) return;
    db->ReadCurrent(m_data);
    db->GetCurrentAddress(&m_address);
}

BOOL CPrdxRecord::Find()
{
    VistaDb* db = GetDb();
    if (db == nullptr || db->FindKey(m_keyField, m_data) != RDM_OKAY) return FALSE;
    Load();
    return TRUE;
}

BOOL CPrdxRecord::FindOnFirstField()
{
    VistaDb* db = GetDb();
    if (db == nullptr || db->FindKey((m_recordType - 10000) * 1000, m_data) != RDM_OKAY) return FALSE;
    Load();
    return TRUE;
}

BOOL CPrdxRecord::First()
{
    VistaDb* db = GetDb();
    if (db == nullptr) return FALSE;
    const int status = m_keyField != 0 ? db->FirstKey(m_keyField) : db->FirstOfType(m_recordType);
    if (status != RDM_OKAY) return FALSE;
    Load();
    return TRUE;
}

BOOL CPrdxRecord::Next()
{
    VistaDb* db = GetDb();
    if (db == nullptr) return FALSE;
    if (m_keyField != 0) {
        if (db->NextKey(m_keyField) != RDM_OKAY) return FALSE;
    } else if (db->SetCurrent(m_address) != RDM_OKAY || db->SetTypePosition(m_recordType) != RDM_OKAY ||
               db->NextOfType() != RDM_OKAY) {
        return FALSE;
    }
    Load();
    return TRUE;
}

BOOL CPrdxRecord::Prev()
{
    VistaDb* db = GetDb();
    if (db == nullptr) return FALSE;
    if (m_keyField != 0) {
        if (db->PrevKey(m_keyField) != RDM_OKAY) return FALSE;
    } else if (db->SetCurrent(m_address) != RDM_OKAY || db->SetTypePosition(m_recordType) != RDM_OKAY ||
               db->PrevOfType() != RDM_OKAY) {
        return FALSE;
    }
    Load();
    return TRUE;
}

BOOL CPrdxRecord::FirstMember()
{
    VistaDb* db = GetDb();
    if (db == nullptr || db->FirstMember(m_memberSet) != RDM_OKAY) return FALSE;
    Load();
    return TRUE;
}

BOOL CPrdxRecord::NextMember()
{
    VistaDb* db = GetDb();
    if (db == nullptr) return FALSE;
    if (m_address != 0) db->SetCurrentMember(m_memberSet, m_address);
    if (db->NextMember(m_memberSet) != RDM_OKAY) return FALSE;
    Load();
    return TRUE;
}

BOOL CPrdxRecord::PrevMember()
{
    VistaDb* db = GetDb();
    if (db == nullptr) return FALSE;
    if (m_address != 0) db->SetCurrentMember(m_memberSet, m_address);
    if (db->PrevMember(m_memberSet) != RDM_OKAY) return FALSE;
    Load();
    return TRUE;
}

LONG CPrdxRecord::CountMembers()
{
    VistaDb* db = GetDb();
    LONG count = 0;
    if (db == nullptr || db->CountMembers(m_ownedSet, &count) != RDM_OKAY) return -1;
    return count;
}

int CPrdxRecord::SetAsOwner()
{
    VistaDb* db = GetDb();
    return db == nullptr ? RDM_BADTASK : db->SetCurrentOwner(m_ownedSet, m_address);
}

BOOL CPrdxRecord::Create()
{
    VistaDb* db = GetDb();
    if (db == nullptr) return FALSE;
    VistaTransaction transaction;
    if (db->CreateRecord(m_recordType, m_data) != RDM_OKAY) return FALSE;
    db->GetCurrentAddress(&m_address);
    if (HasOwner() && !Connect()) return FALSE;
    transaction.Commit();
    return TRUE;
}

BOOL CPrdxRecord::CreateLast()
{
    VistaDb* db = GetDb();
    if (db == nullptr) return FALSE;
    VistaTransaction transaction;
    // Whatever the answer, a new member then connects behind the last one.
    db->LastMember(m_memberSet);
    if (!Create()) return FALSE;
    transaction.Commit();
    return TRUE;
}

BOOL CPrdxRecord::Delete()
{
    VistaDb* db = GetDb();
    if (db == nullptr) return FALSE;
    VistaTransaction transaction;
    if (db->SetCurrent(m_address) != RDM_OKAY || db->DeleteCurrent() != RDM_OKAY) return FALSE;
    transaction.Commit();
    return TRUE;
}

// A write that the engine refuses (a taken key, a read-only database) is a failure too,
// never reported as done.
BOOL CPrdxRecord::Write()
{
    VistaDb* db = GetDb();
    if (db == nullptr) return FALSE;
    VistaTransaction transaction;
    if (db->SetCurrent(m_address) != RDM_OKAY || db->WriteCurrent(m_data) != RDM_OKAY) return FALSE;
    transaction.Commit();
    return TRUE;
}

BOOL CPrdxRecord::HasOwner()
{
    VistaDb* db = GetDb();
    if (db == nullptr || m_memberSet == 0) return FALSE;
    RdmAddr owner = 0;
    return db->GetOwnerAddress(m_memberSet, &owner) == RDM_OKAY && owner != 0;
}

BOOL CPrdxRecord::Connect()
{
    VistaDb* db = GetDb();
    if (db == nullptr) return FALSE;
    db->SetCurrent(m_address);
    if (m_memberSet == 0) return FALSE;
    return db->Connect(m_memberSet) == RDM_OKAY;
}

BOOL CPrdxRecord::Disconnect()
{
    VistaDb* db = GetDb();
    if (db == nullptr || m_memberSet == 0) return FALSE;
    db->SetCurrent(m_address);
    if (db->IsMember(m_memberSet) != RDM_OKAY) return TRUE;
    if (db->MakeMember(m_memberSet) != RDM_OKAY) return FALSE;
    const int status = db->Disconnect(m_memberSet);
    return status == RDM_OKAY || status == RDM_END;
}

int CPrdxRecord::MakeCurrentMember()
{
    VistaDb* db = GetDb();
    if (db == nullptr) return RDM_BADTASK;
    int status = db->SetCurrent(m_address);
    if (status == RDM_OKAY) status = db->IsMember(m_memberSet);
    if (status == RDM_OKAY) status = db->MakeMember(m_memberSet);
    return status;
}

RdmAddr CPrdxRecord::GetOwnerAddress()
{
    VistaDb* db = GetDb();
    if (db == nullptr || MakeCurrentMember() != RDM_OKAY) return 0;
    RdmAddr owner = 0;
    return db->GetOwnerAddress(m_memberSet, &owner) == RDM_OKAY ? owner : 0;
}

bool CPrdxRecord::walkToGroup(int group)
{
    if (!FirstMember()) return false;
    for (int g = 0; g < group; ++g)
        if (!NextMember()) return false;
    return true;
}

// A value outside the group's 16 words (a damaged data type) is refused rather than read
// or written beyond the group.
BOOL CPrdxRecord::ReadGroupWords(int group, int position, int wordCount, CWordArray& words)
{
    words.RemoveAll();
    const int first = position / 2;
    if (wordCount < 0 || first + wordCount > groupWords) return FALSE;
    if (!walkToGroup(group)) return FALSE;
    for (int i = 0; i < wordCount; ++i) words.Add(GetWord(first + i));
    return TRUE;
}

BOOL CPrdxRecord::WriteGroupWords(int group, int position, const CWordArray& words)
{
    const int first = position / 2;
    if (first + int(words.GetSize()) > groupWords) return FALSE;
    if (!walkToGroup(group)) return FALSE;
    for (int i = 0; i < int(words.GetSize()); ++i) SetWord(first + i, words[i]);
    return Write();
}

} // namespace prdx
