// Serialize of the collection classes, in the class library's layouts: a count (WriteCount),
// then the elements; map entries as key and value in iteration order.
#include "afx.h"
#include "afxcoll.h"
#include "serialize_elements.h"

#include <algorithm>

IMPLEMENT_SERIAL(CObArray, CObject, 0)
IMPLEMENT_DYNAMIC(CPtrArray, CObject)
IMPLEMENT_SERIAL(CStringArray, CObject, 0)
IMPLEMENT_SERIAL(CByteArray, CObject, 0)
IMPLEMENT_SERIAL(CWordArray, CObject, 0)
IMPLEMENT_SERIAL(CDWordArray, CObject, 0)
IMPLEMENT_DYNAMIC(CUIntArray, CObject)
IMPLEMENT_SERIAL(CObList, CObject, 0)
IMPLEMENT_DYNAMIC(CPtrList, CObject)
IMPLEMENT_SERIAL(CStringList, CObject, 0)
IMPLEMENT_DYNAMIC(CMapStringToPtr, CObject)
IMPLEMENT_SERIAL(CMapStringToString, CObject, 0)
IMPLEMENT_SERIAL(CMapStringToOb, CObject, 0)
IMPLEMENT_DYNAMIC(CMapPtrToPtr, CObject)
IMPLEMENT_DYNAMIC(CMapPtrToWord, CObject)
IMPLEMENT_DYNAMIC(CMapWordToPtr, CObject)
IMPLEMENT_SERIAL(CMapWordToOb, CObject, 0)

namespace {
// The most objects an array makes room for in the archive's index before writing them.
constexpr INT_PTR kObjectsExpectedAtOnce = INT_PTR(1) << 18;

// Arrays of numbers: count, then each element little-endian.
template <class Array, class Element>
void serializeNumbers(CArchive& ar, Array& array)
{
    if (ar.IsStoring()) {
        ar.WriteCount(DWORD(array.GetSize()));
        for (int i = 0; i < array.GetSize(); ++i) ar << Element(array.GetAt(i));
    } else {
        mfc::readArrayElements(ar, array, ar.ReadCount(), [&](Element& e) { ar >> e; });
    }
}

// Lists: count, then each element from head to tail; loading adds them at the tail in the
// order read.
template <class Element, class List>
void serializeList(CArchive& ar, List& list)
{
    if (ar.IsStoring()) {
        ar.WriteCount(DWORD(list.GetCount()));
        for (POSITION position = list.GetHeadPosition(); position != nullptr;) ar << list.GetNext(position);
    } else {
        for (DWORD n = ar.ReadCount(); n > 0; --n) {
            Element element;
            ar >> element;
            list.AddTail(element);
        }
    }
}

// Maps: count, then each key and value in iteration order; loading adds them back in the
// order read.
template <class Key, class Value, class Map>
void serializeAssociations(CArchive& ar, Map& map)
{
    if (ar.IsStoring()) {
        ar.WriteCount(DWORD(map.GetCount()));
        for (POSITION pos = map.GetStartPosition(); pos != NULL;) {
            Key key;
            Value value;
            map.GetNextAssoc(pos, key, value);
            ar << key << value;
        }
    } else {
        for (DWORD n = ar.ReadCount(); n > 0; --n) {
            Key key;
            Value value;
            ar >> key >> value;
            map.SetAt(key, value);
        }
    }
}
} // namespace

void CObArray::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        // Each element is likely a new object for the archive's index: room for them at
        // once (up to a bound: an array of nulls or of one object many times needs none).
        ar.SetStoreParams(UINT(std::min<INT_PTR>(GetSize(), kObjectsExpectedAtOnce)));
        ar.WriteCount(DWORD(GetSize()));
        for (int i = 0; i < GetSize(); ++i) ar << GetAt(i);
    } else {
        mfc::readArrayElements(ar, *this, ar.ReadCount(), [&](CObject*& e) { ar >> e; });
    }
}

void CStringArray::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteCount(DWORD(GetSize()));
        for (int i = 0; i < GetSize(); ++i) ar << m_pData[i];
    } else {
        mfc::readArrayElements(ar, *this, ar.ReadCount(), [&](CString& e) { ar >> e; });
    }
}

void CByteArray::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    serializeNumbers<CByteArray, BYTE>(ar, *this);
}

void CWordArray::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    serializeNumbers<CWordArray, WORD>(ar, *this);
}

void CDWordArray::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    serializeNumbers<CDWordArray, DWORD>(ar, *this);
}

void CObList::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    serializeList<CObject*>(ar, *this);
}

void CStringList::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    serializeList<CString>(ar, *this);
}

void CMapStringToString::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    serializeAssociations<CString, CString>(ar, *this);
}

void CMapStringToOb::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    serializeAssociations<CString, CObject*>(ar, *this);
}

void CMapWordToOb::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    serializeAssociations<WORD, CObject*>(ar, *this);
}
