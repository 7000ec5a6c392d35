// The record object's set operations.
#include "xtra/db_record.h"

BOOL CDbRecord::Connect(WORD set)
{
    const WORD s = memberSetOr(set);
    if (s == xtra::none) return TRUE;
    return makeCurrent() && m_pDb->Connect(s) == RDM_OKAY;
}

BOOL CDbRecord::Disconnect(WORD set)
{
    const WORD s = memberSetOr(set);
    if (s == xtra::none) return TRUE;
    if (!makeCurrent()) return FALSE;
    const int status = m_pDb->Disconnect(s);
    return status == RDM_OKAY || status == RDM_END;
}

BOOL CDbRecord::IsMember(BOOL findOwner, WORD set)
{
    const WORD s = memberSetOr(set);
    if (!makeCurrent() || m_pDb->IsMember(s) != RDM_OKAY) return FALSE;
    return !findOwner || m_pDb->FindOwner(s) == RDM_OKAY;
}

BOOL CDbRecord::IsOwner(WORD set)
{
    return currentForReading() && m_pDb->IsOwner(ownedSetOr(set)) == RDM_OKAY;
}

BOOL CDbRecord::SetOwner(WORD set) { return makeCurrent() && m_pDb->MakeOwner(ownedSetOr(set)) == RDM_OKAY; }

BOOL CDbRecord::SetMember(WORD set) { return makeCurrent() && m_pDb->MakeMember(memberSetOr(set)) == RDM_OKAY; }

BOOL CDbRecord::FindOwner(WORD set) { return m_pDb != nullptr && m_pDb->FindOwner(memberSetOr(set)) == RDM_OKAY; }

BOOL CDbRecord::CountMembers(LONG* count, WORD set)
{
    return m_pDb != nullptr && m_pDb->CountMembers(ownedSetOr(set), count) == RDM_OKAY;
}

BOOL CDbRecord::CountOwnMembers(LONG* count, WORD set)
{
    return SetOwner(set) && CountMembers(count, set) && Read();
}

BOOL CDbRecord::FirstMember(WORD set) { return m_pDb != nullptr && positioned(m_pDb->FirstMember(memberSetOr(set))); }
BOOL CDbRecord::NextMember(WORD set) { return m_pDb != nullptr && positioned(m_pDb->NextMember(memberSetOr(set))); }
BOOL CDbRecord::PrevMember(WORD set) { return m_pDb != nullptr && positioned(m_pDb->PrevMember(memberSetOr(set))); }
BOOL CDbRecord::LastMember(WORD set) { return m_pDb != nullptr && positioned(m_pDb->LastMember(memberSetOr(set))); }
