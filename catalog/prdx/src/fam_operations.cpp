// Families: creation under their manufacturer, deletion with their references, their
// title, and the change of their code (which merges two families when the new code is
// taken).
#include "member_deletion.h"
#include "records.h"

namespace prdx {

CPrdxFam::CPrdxFam(RdmAddr address) : CPrdxFam()
{
    if (address != 0) GoTo(address);
}

void CPrdxFam::Load()
{
    CPrdxRecord::Load();
    if (VistaDb* db = GetDb()) {
        db->MakeOwner(setFamData);
        db->MakeOwner(setFamRefs);
    }
}

int CPrdxFam::SetAsOwnerOfData()
{
    SetOwnedSet(setFamData);
    return SetAsOwner();
}

int CPrdxFam::SetAsOwnerOfRefs()
{
    SetOwnedSet(setFamRefs);
    return SetAsOwner();
}

BOOL CPrdxFam::GoTo(RdmAddr address)
{
    VistaDb* db = GetDb();
    if (db == nullptr || db->SetCurrent(address) != RDM_OKAY) return FALSE;
    Load();
    return TRUE;
}

BOOL CPrdxFam::FindFam(const char* code)
{
    for (BOOL found = FirstMember(); found; found = NextMember())
        if (GetCode() == code) return TRUE;
    return FALSE;
}

CString CPrdxFam::GetTitle() { return CPrdxText::GetFamTitleOf(GetCode()); }

BOOL CPrdxFam::CreateFam(const char* fabrCode, const char* famCode, const char* title)
{
    VistaTransaction transaction;
    CPrdxFabr fabr;
    fabr.SetCode(fabrCode);
    fabr.Find();
    fabr.SetAsOwnerOfFamilies();
    SetCode(famCode);
    if (!Create()) return FALSE;
    if (!CPrdxText::CreateFamTitle(fabrCode, famCode, title)) return FALSE;
    const int groups = CPrdxDataType::FamGroupCount();
    for (int g = 0; g < groups; ++g) {
        SetAsOwnerOfData();
        CPrdxFamData group;
        if (!group.CreateLast()) return FALSE;
    }
    CWordArray numbers;
    CPrdxDataType::ListFamTypes(numbers);
    for (int i = 0; i < int(numbers.GetSize()); ++i) {
        CPrdxDataType dataType(numbers[i]);
        dataType.SetValue(dataType.GetInitialText(), *this);
    }
    transaction.Commit();
    return TRUE;
}

BOOL CPrdxFam::DeleteFam(const char* fabrCode)
{
    VistaTransaction transaction;
    if (!deleteEveryMember<CPrdxRef>([&] { SetAsOwnerOfRefs(); }, [](CPrdxRef& ref) { return ref.DeleteRef(); }))
        return FALSE;
    if (!deleteEveryMember<CPrdxFamData>([&] { SetAsOwnerOfData(); },
                                         [](CPrdxFamData& group) { return group.Delete(); }))
        return FALSE;
    if (!CPrdxText::DeleteTitles(fabrCode, GetCode(), kindFamTitle)) return FALSE;
    if (!Delete()) return FALSE;
    transaction.Commit();
    return TRUE;
}

// The title is compared with the one this manufacturer's family has: a title kept under
// another manufacturer's family of the same code says nothing about this one.
BOOL CPrdxFam::SetTitle(const char* fabrCode, const char* title)
{
    const CString code = GetCode();
    if (CPrdxText::GetFamTitle(fabrCode, code) == (title != nullptr ? title : "")) return TRUE;
    VistaTransaction transaction;
    if (!CPrdxText::DeleteTitles(fabrCode, code, kindFamTitle)) return FALSE;
    if (!CPrdxText::CreateFamTitle(fabrCode, code, title)) return FALSE;
    transaction.Commit();
    return TRUE;
}

// The manufacturer must be the current owner of its families. Each step commits on its
// own. Afterwards the object stands on the family that carries the new code.
BOOL CPrdxFam::ModifyFam(const char* fabrCode, const char* oldCode, const char* newCode, const char* title)
{
    if (newCode == nullptr || newCode[0] == 0 || CString(newCode) == oldCode)
        return FindFam(oldCode) ? SetTitle(fabrCode, title) : FALSE;
    if (!FindFam(oldCode)) return FALSE;
    const RdmAddr oldAddress = GetAddress();

    CPrdxFam target;
    if (target.FindFam(newCode)) {
        CPrdxFam old(oldAddress);
        RdmAddr lastMoved = 0;
        for (;;) {
            old.SetAsOwnerOfRefs();
            CPrdxRef ref;
            if (!ref.FirstMember()) break;
            // A reference that stays under the old family would be found again.
            if (ref.GetAddress() == lastMoved || !ref.Disconnect()) return FALSE;
            lastMoved = ref.GetAddress();
            target.SetAsOwnerOfRefs();
            if (!ref.Connect()) return FALSE;
        }
        if (!old.DeleteFam(fabrCode)) return FALSE;
        GoTo(target.GetAddress());
    } else {
        GoTo(oldAddress);
        SetCode(newCode);
        if (!Write()) return FALSE;
    }

    if (title != nullptr && title[0] != 0) {
        // The title given replaces whatever title the family under the new code had.
        if (!CPrdxText::DeleteTitles(fabrCode, oldCode, kindFamTitle) ||
            !CPrdxText::DeleteTitles(fabrCode, newCode, kindFamTitle) ||
            !CPrdxText::CreateFamTitle(fabrCode, newCode, title))
            return FALSE;
    } else {
        for (;;) {
            CPrdxText moved;
            if (!moved.FindTitle(fabrCode, oldCode, '0', kindFamTitle)) break;
            moved.SetFamCode(newCode);
            if (!moved.Write()) return FALSE;
        }
    }
    return TRUE;
}

} // namespace prdx
