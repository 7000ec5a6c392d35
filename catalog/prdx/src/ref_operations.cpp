// References: creation in a family (or in none) with their data groups, deletion, and the
// family they belong to.
#include "member_deletion.h"
#include "records.h"

namespace prdx {

BOOL CPrdxRef::FindRefOf(const char* fabrCode, const char* reference)
{
    SetFabrCode(fabrCode);
    SetReference(reference);
    return Find();
}

// The manufacturer must be the current owner of its families.
BOOL CPrdxRef::CreateRef(const char* fabrCode, const char* reference, const char* famCode, int groupCount,
                         const WORD* groupTable)
{
    if (reference == nullptr || reference[0] == 0) return FALSE;
    if (famCode == nullptr || famCode[0] == 0)
        return CreateRefIn(fabrCode, reference, 0, groupCount, groupTable);
    CPrdxFam family;
    if (!family.FirstMember()) return FALSE;
    do {
        if (family.GetCode() == famCode)
            return CreateRefIn(fabrCode, reference, family.GetAddress(), groupCount, groupTable);
    } while (family.NextMember());
    return CreateRefIn(fabrCode, reference, 0, groupCount, groupTable);
}

BOOL CPrdxRef::CreateRefIn(const char* fabrCode, const char* reference, RdmAddr famAddress, int groupCount,
                           const WORD* groupTable)
{
    VistaDb* db = GetDb();
    if (db == nullptr) return FALSE;
    if (famAddress != 0) {
        CPrdxFam family;
        if (!family.GoTo(famAddress)) return FALSE;
        family.SetAsOwnerOfRefs();
    } else {
        db->SetCurrentOwner(setFamRefs, 0);
    }
    SetFabrCode(fabrCode);
    SetReference(reference);
    if (!Create()) return FALSE;
    for (int g = 0; g < groupCount; ++g) {
        SetAsOwner();
        CPrdxRefData group;
        for (int w = 0; w < groupWords; ++w) group.SetWord(w, groupTable != nullptr ? groupTable[g * groupWords + w] : 0);
        if (!group.CreateLast()) return FALSE;
    }
    return TRUE;
}

BOOL CPrdxRef::DeleteRef()
{
    VistaTransaction transaction;
    if (!deleteEveryMember<CPrdxRefData>([&] { SetAsOwner(); }, [](CPrdxRefData& group) { return group.Delete(); }))
        return FALSE;
    if (!Delete()) return FALSE;
    transaction.Commit();
    return TRUE;
}

CString CPrdxRef::GetFamCode()
{
    const RdmAddr owner = GetOwnerAddress();
    if (owner == 0) return CString();
    CPrdxFam family(owner);
    return family.GetCode();
}

BOOL CPrdxRef::WriteDataWords(int group, int position, const CWordArray& words)
{
    SetAsOwner();
    CPrdxRefData data;
    return data.WriteGroupWords(group, position, words);
}

} // namespace prdx
