// The record operations of the manager: each one engine call on the task's current
// database (number -1), its status handed back as it is.
#include "dbm.h"

namespace blobex {

namespace {
constexpr int current = -1;
}

int CDbm::SelectDb(int number) { return dt_setdb(number, &task_); }
int CDbm::GetCurrentAddress(RdmAddr* address) { return dt_getaddr(address, &task_, current); }
int CDbm::SetCurrentAddress(const RdmAddr* address) { return dt_setaddr(address, &task_, current); }
int CDbm::ReadField(int field, void* buffer) { return dt_readfield(field, buffer, &task_, current); }
int CDbm::ReadRecord(void* buffer) { return dt_readrec(buffer, &task_, current); }
int CDbm::WriteRecord(const void* buffer) { return dt_writerec(buffer, &task_, current); }
int CDbm::ReadOwnerField(int set, int field, void* buffer) { return dt_readownerfield(set, field, buffer, &task_, current); }
int CDbm::FindKey(int field, const void* value) { return dt_keyfind(field, value, &task_, current); }
int CDbm::FirstKey(int field) { return dt_keyfirst(field, &task_, current); }
int CDbm::NextKey(int field) { return dt_keynext(field, &task_, current); }
int CDbm::PrevKey(int field) { return dt_keyprev(field, &task_, current); }
int CDbm::MakeOwner(int set) { return dt_setowner(set, &task_, current); }
int CDbm::MakeMember(int set) { return dt_setmember(set, &task_, current); }
int CDbm::FindFirstMember(int set) { return dt_firstmember(set, &task_, current); }
int CDbm::FindNextMember(int set) { return dt_nextmember(set, &task_, current); }
int CDbm::FindOwner(int set) { return dt_findowner(set, &task_, current); }
int CDbm::CountMembers(int set, int32_t* count) { return dt_countmembers(set, count, &task_, current); }
int CDbm::IsMember(int set) { return dt_ismember(set, &task_, current); }
int CDbm::FirstOfType(int recordType) { return dt_firstoftype(recordType, &task_, current); }
int CDbm::NextOfType() { return dt_nextoftype(&task_, current); }
int CDbm::CreateRecord(int recordType, const void* buffer) { return dt_createrec(recordType, buffer, &task_, current); }
int CDbm::DeleteRecord() { return dt_deleterec(&task_, current); }
int CDbm::Connect(int set) { return dt_connect(set, &task_, current); }
int CDbm::LockType(int recordType, const char* mode) { return dt_locktype(recordType, mode, &task_, current); }
int CDbm::UnlockType(int recordType) { return dt_freetype(recordType, &task_, current); }
int CDbm::BeginTransaction() { return dt_transbegin("DBM", &task_); }
int CDbm::EndTransaction() { return dt_transend(&task_); }
int CDbm::AbortTransaction() { return dt_transabort(&task_); }
int CDbm::BeginRead() { return dt_readbegin(&task_); }
int CDbm::EndRead() { return dt_readend(&task_); }

} // namespace blobex
