// The record operations of the manager: each one engine call on the task's current
// database (number -1), its status handed back as it is. A record operation that meets
// a damaged file is also remembered, so that the query it serves cannot end as a success
// with what it read before the damage.
#include "dbm.h"

namespace blobex {

namespace {
constexpr int current = -1;
}

int CDbm::note(int status)
{
    if (status == RDM_BADFILE) damageSeen_ = true;
    return status;
}

int CDbm::SelectDb(int number) { return dt_setdb(number, &task_); }
int CDbm::GetCurrentAddress(RdmAddr* address) { return note(dt_getaddr(address, &task_, current)); }
int CDbm::SetCurrentAddress(const RdmAddr* address) { return note(dt_setaddr(address, &task_, current)); }
int CDbm::ReadField(int field, void* buffer) { return note(dt_readfield(field, buffer, &task_, current)); }
int CDbm::ReadRecord(void* buffer) { return note(dt_readrec(buffer, &task_, current)); }
int CDbm::WriteRecord(const void* buffer) { return note(dt_writerec(buffer, &task_, current)); }
int CDbm::ReadOwnerField(int set, int field, void* buffer) { return note(dt_readownerfield(set, field, buffer, &task_, current)); }
int CDbm::FindKey(int field, const void* value) { return note(dt_keyfind(field, value, &task_, current)); }
int CDbm::FirstKey(int field) { return note(dt_keyfirst(field, &task_, current)); }
int CDbm::NextKey(int field) { return note(dt_keynext(field, &task_, current)); }
int CDbm::PrevKey(int field) { return note(dt_keyprev(field, &task_, current)); }
int CDbm::MakeOwner(int set) { return note(dt_setowner(set, &task_, current)); }
int CDbm::MakeMember(int set) { return note(dt_setmember(set, &task_, current)); }
int CDbm::FindFirstMember(int set) { return note(dt_firstmember(set, &task_, current)); }
int CDbm::FindNextMember(int set) { return note(dt_nextmember(set, &task_, current)); }
int CDbm::FindOwner(int set) { return note(dt_findowner(set, &task_, current)); }
int CDbm::CountMembers(int set, int32_t* count) { return note(dt_countmembers(set, count, &task_, current)); }
int CDbm::IsMember(int set) { return note(dt_ismember(set, &task_, current)); }
int CDbm::FirstOfType(int recordType) { return note(dt_firstoftype(recordType, &task_, current)); }
int CDbm::NextOfType() { return note(dt_nextoftype(&task_, current)); }
int CDbm::CreateRecord(int recordType, const void* buffer) { return note(dt_createrec(recordType, buffer, &task_, current)); }
int CDbm::DeleteRecord() { return note(dt_deleterec(&task_, current)); }
int CDbm::Connect(int set) { return note(dt_connect(set, &task_, current)); }
int CDbm::LockType(int recordType, const char* mode) { return dt_locktype(recordType, mode, &task_, current); }
int CDbm::UnlockType(int recordType) { return dt_freetype(recordType, &task_, current); }
int CDbm::BeginTransaction() { return dt_transbegin("DBM", &task_); }
int CDbm::EndTransaction() { return dt_transend(&task_); }
int CDbm::AbortTransaction() { return dt_transabort(&task_); }
int CDbm::BeginRead() { return dt_readbegin(&task_); }
int CDbm::EndRead() { return dt_readend(&task_); }

} // namespace blobex
