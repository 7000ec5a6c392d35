// Deleting every member of a set under its current owner.
#pragma once

#include "records.h"

namespace prdx {

// Deletes members of the owner's set, first member first, with `erase`, until none is
// left. A member that cannot be deleted would be found again, so the walk stops there and
// answers false.
template <class Member, class Owner, class Erase> BOOL deleteEveryMember(Owner selectOwner, Erase erase)
{
    for (;;) {
        selectOwner();
        Member member;
        if (!member.FirstMember()) return TRUE;
        if (!erase(member)) return FALSE;
    }
}

} // namespace prdx
