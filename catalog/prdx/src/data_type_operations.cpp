// Data types and value types: which data types each kind of record has, how many data
// groups that kind needs, and a data type's value in an owner's data groups.
#include "records.h"
#include "typed_values.h"

namespace prdx {
namespace {

using KindTest = bool (*)(int);

int listTypes(CWordArray& numbers, KindTest ofKind)
{
    numbers.RemoveAll();
    CPrdxDataType dataType;
    for (BOOL found = dataType.First(); found; found = dataType.Next())
        if (ofKind(dataType.GetNumber())) numbers.Add(WORD(dataType.GetNumber()));
    return int(numbers.GetSize());
}

int groupCount(KindTest ofKind)
{
    int count = 0;
    CPrdxDataType dataType;
    for (BOOL found = dataType.First(); found; found = dataType.Next())
        if (ofKind(dataType.GetNumber()) && dataType.GetGroup() + 1 > count) count = dataType.GetGroup() + 1;
    return count;
}

// The owner's set of data groups for a data type of that number.
int groupSetOf(int number)
{
    if (CPrdxDataType::isRefType(number)) return setRefData;
    if (CPrdxDataType::isFamType(number)) return setFamData;
    return setFabrData;
}

// A data-group record of the set, on the owner made current owner of it.
template <class F> BOOL onGroupOf(int number, CPrdxRecord& owner, F work)
{
    const int set = groupSetOf(number);
    owner.SetOwnedSet(set);
    if (owner.SetAsOwner() != RDM_OKAY) return FALSE;
    if (set == setRefData) {
        CPrdxRefData group;
        return work(group);
    }
    if (set == setFamData) {
        CPrdxFamData group;
        return work(group);
    }
    CPrdxFabrData group;
    return work(group);
}

} // namespace

CPrdxValueType::CPrdxValueType(int code) : CPrdxValueType()
{
    SetCode(code);
    Find();
}

BOOL CPrdxValueType::Parse(const char* text, CWordArray& words) const { return parseValue(GetCode(), text, words); }

CString CPrdxValueType::Format(const CWordArray& words) const { return formatValue(GetCode(), words); }

CPrdxDataType::CPrdxDataType(int number) : CPrdxDataType()
{
    SetNumber(number);
    Find();
}

int CPrdxDataType::ListRefTypes(CWordArray& numbers) { return listTypes(numbers, isRefType); }
int CPrdxDataType::ListFamTypes(CWordArray& numbers) { return listTypes(numbers, isFamType); }
int CPrdxDataType::ListFabrTypes(CWordArray& numbers) { return listTypes(numbers, isFabrType); }
int CPrdxDataType::RefGroupCount() { return groupCount(isRefType); }
int CPrdxDataType::FamGroupCount() { return groupCount(isFamType); }
int CPrdxDataType::FabrGroupCount() { return groupCount(isFabrType); }

BOOL CPrdxDataType::ParseValue(const char* text, CWordArray& words) const
{
    return parseValue(CPrdxValueType::codeOf(GetValueType()), text, words);
}

// The code fixes how many words a value has: the size stored beside it is only checked,
// since it is the byte count of the caller's value buffer. A size that disagrees with the
// code, or a code without a conversion, marks a damaged catalogue.
int CPrdxDataType::ValueWordCount() const
{
    CPrdxValueType valueType(GetValueType());
    if (valueType.GetAddress() == 0) return -1;
    const int count = valueKindWords(valueType.GetCode());
    if (count == 0 || valueType.GetSize() != 2 * count) return -1;
    return GetPosition() / 2 + count <= groupWords ? count : -1;
}

BOOL CPrdxDataType::SetValue(const char* text, CPrdxRecord& owner) const
{
    CWordArray words;
    if (!ParseValue(text, words)) return FALSE;
    return WriteWords(words, owner);
}

BOOL CPrdxDataType::WriteWords(const CWordArray& words, CPrdxRecord& owner) const
{
    return onGroupOf(GetNumber(), owner,
                     [&](CPrdxRecord& group) { return group.WriteGroupWords(GetGroup(), GetPosition(), words); });
}

BOOL CPrdxDataType::ReadWords(CPrdxRecord& owner, CWordArray& words) const
{
    words.RemoveAll();
    const int count = ValueWordCount();
    if (count < 0) return FALSE;
    return onGroupOf(GetNumber(), owner, [&](CPrdxRecord& group) {
        return group.ReadGroupWords(GetGroup(), GetPosition(), count, words);
    });
}

CString CPrdxDataType::GetValueText(CPrdxRecord* owner) const
{
    if (owner == nullptr) return CString();
    CWordArray words;
    if (!ReadWords(*owner, words)) return CString();
    return formatValue(CPrdxValueType::codeOf(GetValueType()), words);
}

} // namespace prdx
