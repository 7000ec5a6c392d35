// Manufacturers: creation with their title, data groups and initial values; deletion of
// everything they own; their title.
#include "member_deletion.h"
#include "records.h"

namespace prdx {

void CPrdxFabr::Load()
{
    CPrdxRecord::Load();
    if (VistaDb* db = GetDb()) {
        db->MakeOwner(setFabrData);
        db->MakeOwner(setFabrFamilies);
    }
}

int CPrdxFabr::SetAsOwnerOfData()
{
    SetOwnedSet(setFabrData);
    return SetAsOwner();
}

int CPrdxFabr::SetAsOwnerOfFamilies()
{
    SetOwnedSet(setFabrFamilies);
    return SetAsOwner();
}

BOOL CPrdxFabr::FindByCode(const char* code)
{
    for (BOOL found = First(); found; found = Next())
        if (GetCode() == code) return TRUE;
    return FALSE;
}

// Writes the initial value of every data type of the owner's kind; values that cannot be
// written are passed over.
static void writeInitialValues(int (*listTypes)(CWordArray&), CPrdxRecord& owner)
{
    CWordArray numbers;
    listTypes(numbers);
    for (int i = 0; i < int(numbers.GetSize()); ++i) {
        CPrdxDataType dataType(numbers[i]);
        dataType.SetValue(dataType.GetInitialText(), owner);
    }
}

BOOL CPrdxFabr::CreateFabr(const char* code, const char* title)
{
    VistaTransaction transaction;
    SetCode(code);
    if (!Create()) return FALSE;
    if (!CPrdxText::CreateFabrTitle(code, title)) return FALSE;
    SetAsOwnerOfData();
    const int groups = CPrdxDataType::FabrGroupCount();
    for (int g = 0; g < groups; ++g) {
        SetAsOwnerOfData();
        CPrdxFabrData group;
        if (!group.CreateLast()) return FALSE;
    }
    writeInitialValues(CPrdxDataType::ListFabrTypes, *this);
    transaction.Commit();
    return TRUE;
}

BOOL CPrdxFabr::DeleteFabr()
{
    VistaTransaction transaction;
    const CString code = GetCode();
    if (!deleteEveryMember<CPrdxFam>([&] { SetAsOwnerOfFamilies(); },
                                     [&](CPrdxFam& family) { return family.DeleteFam(code); }))
        return FALSE;
    if (!deleteEveryMember<CPrdxFabrData>([&] { SetAsOwnerOfData(); },
                                          [](CPrdxFabrData& group) { return group.Delete(); }))
        return FALSE;
    if (!CPrdxText::DeleteTitles(code, "", kindFabrTitle)) return FALSE;
    if (!Delete()) return FALSE;
    transaction.Commit();
    return TRUE;
}

BOOL CPrdxFabr::SetTitle(const char* title)
{
    const CString code = GetCode();
    if (CPrdxText::GetFabrTitle(code) == (title != nullptr ? title : "")) return FALSE;
    VistaTransaction transaction;
    if (!CPrdxText::DeleteTitles(code, "", kindFabrTitle)) return FALSE;
    if (!CPrdxText::CreateFabrTitle(code, title)) return FALSE;
    transaction.Commit();
    return TRUE;
}

// A manufacturer's code never changes: only its title does.
BOOL CPrdxFabr::Modify(const char* oldCode, const char* newCode, const char* title)
{
    if (oldCode == nullptr || newCode == nullptr || CString(oldCode) != newCode || !FindByCode(oldCode)) return FALSE;
    SetTitle(title);
    return TRUE;
}

} // namespace prdx
