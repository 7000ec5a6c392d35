// The template collections: CArray, CList and CMap over any element type, and the typed
// pointer wrappers over the object and pointer collections.
//
// CMap hashes keys with HashKey (a key's low 32 bits shifted right by 4; texts with the
// text hash) and compares them with ==; a program may overload HashKey for its own keys.
// Serialize writes elements with SerializeElements: numbers little-endian, texts as the
// archive writes texts; other element types need their own SerializeElements overload.
#pragma once

#include <cstring>
#include <type_traits>

#include "afxcoll.h"
#include "mfc/geometry.h"

template <class ARG_KEY>
inline UINT AFXAPI HashKey(ARG_KEY key)
{
    return mfc::hashValueKey(ULONG_PTR(key));
}
inline UINT AFXAPI HashKey(LPCTSTR key) { return mfc::hashTextKey(key); }
inline UINT AFXAPI HashKey(const CString& key) { return mfc::hashTextKey(key); }

namespace mfc {
template <class TYPE>
constexpr bool isGeometry = std::is_base_of_v<POINT, TYPE> || std::is_base_of_v<SIZE, TYPE> ||
                            std::is_base_of_v<RECT, TYPE>;

// `long` was 32 bits for the Windows compiler and is so in every file it wrote.
template <class TYPE>
constexpr bool isWindowsLong = std::is_same_v<TYPE, long> || std::is_same_v<TYPE, unsigned long>;

template <class Raw, class TYPE>
void serializeValue(CArchive& ar, TYPE& element)
{
    if (ar.IsStoring()) {
        ar << Raw(element);
    } else {
        Raw raw;
        ar >> raw;
        element = TYPE(raw);
    }
}

template <class Raw, class TYPE>
void serializeImage(CArchive& ar, TYPE& element)
{
    Raw raw;
    if (ar.IsStoring()) {
        memcpy(&raw, &element, sizeof raw);
        ar << raw;
    } else {
        ar >> raw;
        memcpy(&element, &raw, sizeof raw);
    }
}
} // namespace mfc

// Numbers as little-endian values of their size (`long` as 32 bits); points, sizes and
// rectangles as their 32-bit fields in order. Any other type needs an overload of its own:
// CArray's Serialize is virtual, so it is compiled for every element type, and writing one
// without a layout raises CNotSupportedException.
template <class TYPE>
void AFXAPI SerializeElements(CArchive& ar, TYPE* pElements, int nCount)
{
    for (int i = 0; i < nCount; ++i) {
        TYPE& e = pElements[i];
        if constexpr (std::is_arithmetic_v<TYPE> || std::is_enum_v<TYPE>) {
            if constexpr (std::is_floating_point_v<TYPE> && sizeof(TYPE) == 8)
                mfc::serializeImage<double>(ar, e);
            else if constexpr (std::is_floating_point_v<TYPE> && sizeof(TYPE) == 4)
                mfc::serializeImage<float>(ar, e);
            else if constexpr (mfc::isWindowsLong<TYPE>)
                mfc::serializeValue<std::conditional_t<std::is_signed_v<TYPE>, LONG, DWORD>>(ar, e);
            else if constexpr (sizeof(TYPE) == 1)
                mfc::serializeImage<BYTE>(ar, e);
            else if constexpr (sizeof(TYPE) == 2)
                mfc::serializeImage<WORD>(ar, e);
            else if constexpr (sizeof(TYPE) == 4)
                mfc::serializeImage<DWORD>(ar, e);
            else
                AfxThrowNotSupportedException();
        } else if constexpr (mfc::isGeometry<TYPE>) {
            if (ar.IsStoring())
                ar << e;
            else
                ar >> e;
        } else {
            AfxThrowNotSupportedException();
        }
    }
}

inline void AFXAPI SerializeElements(CArchive& ar, CString* pElements, int nCount)
{
    for (int i = 0; i < nCount; ++i) {
        if (ar.IsStoring())
            ar << pElements[i];
        else
            ar >> pElements[i];
    }
}

namespace mfc {
template <class KEY, class ARG_KEY>
struct TemplateKeyTraits {
    static UINT hash(ARG_KEY key) { return HashKey(key); }
    static bool equal(const KEY& a, ARG_KEY b) { return a == b; }
};
} // namespace mfc

template <class TYPE, class ARG_TYPE>
class CArray : public mfc::ArrayBase<TYPE, ARG_TYPE> {
public:
    CArray() = default;
    void Serialize(CArchive& ar) override
    {
        CObject::Serialize(ar);
        if (ar.IsStoring()) {
            ar.WriteCount(DWORD(this->m_nSize));
            SerializeElements(ar, this->m_pData, this->m_nSize);
            return;
        }
        DWORD count = ar.ReadCount();
        if (count > 0x7FFFFFFFu) AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
        // Grown as the elements arrive, so a damaged count cannot claim memory by itself.
        this->SetSize(0);
        for (DWORD done = 0; done < count;) {
            DWORD step = count - done < 4096 ? count - done : 4096;
            this->SetSize(int(done + step));
            SerializeElements(ar, this->m_pData + done, int(step));
            done += step;
        }
    }
};

template <class TYPE, class ARG_TYPE>
class CList : public mfc::ListBase<TYPE, ARG_TYPE> {
public:
    explicit CList(int nBlockSize = 10) : mfc::ListBase<TYPE, ARG_TYPE>(nBlockSize) {}
    void Serialize(CArchive& ar) override
    {
        CObject::Serialize(ar);
        if (ar.IsStoring()) {
            ar.WriteCount(DWORD(this->m_nCount));
            for (auto* node = this->m_pNodeHead; node != nullptr; node = node->pNext)
                SerializeElements(ar, &node->data, 1);
            return;
        }
        for (DWORD n = ar.ReadCount(); n > 0; --n) {
            TYPE value{};
            SerializeElements(ar, &value, 1);
            this->AddTail(value);
        }
    }
};

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public mfc::MapBase<KEY, ARG_KEY, VALUE, ARG_VALUE, mfc::TemplateKeyTraits<KEY, ARG_KEY>> {
    using Base = mfc::MapBase<KEY, ARG_KEY, VALUE, ARG_VALUE, mfc::TemplateKeyTraits<KEY, ARG_KEY>>;

public:
    explicit CMap(int nBlockSize = 10) : Base(nBlockSize) {}
    // Count, then key and value of each entry in iteration order.
    void Serialize(CArchive& ar) override
    {
        CObject::Serialize(ar);
        if (ar.IsStoring()) {
            ar.WriteCount(DWORD(this->m_nCount));
            for (UINT n = 0; this->m_pHashTable != nullptr && n < this->m_nHashTableSize; ++n)
                for (auto* a = this->m_pHashTable[n]; a != nullptr; a = a->pNext) {
                    SerializeElements(ar, &a->key, 1);
                    SerializeElements(ar, &a->value, 1);
                }
            return;
        }
        for (DWORD n = ar.ReadCount(); n > 0; --n) {
            KEY key{};
            VALUE value{};
            SerializeElements(ar, &key, 1);
            SerializeElements(ar, &value, 1);
            this->SetAt(key, value);
        }
    }
};

template <class BASE_CLASS, class TYPE>
class CTypedPtrArray : public BASE_CLASS {
public:
    TYPE GetAt(int nIndex) const { return (TYPE)BASE_CLASS::GetAt(nIndex); }
    TYPE& ElementAt(int nIndex) { return (TYPE&)BASE_CLASS::ElementAt(nIndex); }
    void SetAt(int nIndex, TYPE ptr) { BASE_CLASS::SetAt(nIndex, ptr); }
    void SetAtGrow(int nIndex, TYPE newElement) { BASE_CLASS::SetAtGrow(nIndex, newElement); }
    int Add(TYPE newElement) { return BASE_CLASS::Add(newElement); }
    int Append(const CTypedPtrArray& src) { return BASE_CLASS::Append(src); }
    void Copy(const CTypedPtrArray& src) { BASE_CLASS::Copy(src); }
    void InsertAt(int nIndex, TYPE newElement, int nCount = 1) { BASE_CLASS::InsertAt(nIndex, newElement, nCount); }
    void InsertAt(int nStartIndex, CTypedPtrArray* pNewArray) { BASE_CLASS::InsertAt(nStartIndex, pNewArray); }
    TYPE operator[](int nIndex) const { return (TYPE)BASE_CLASS::operator[](nIndex); }
    TYPE& operator[](int nIndex) { return (TYPE&)BASE_CLASS::operator[](nIndex); }
};

template <class BASE_CLASS, class TYPE>
class CTypedPtrList : public BASE_CLASS {
public:
    explicit CTypedPtrList(int nBlockSize = 10) : BASE_CLASS(nBlockSize) {}
    TYPE& GetHead() { return (TYPE&)BASE_CLASS::GetHead(); }
    TYPE GetHead() const { return (TYPE)BASE_CLASS::GetHead(); }
    TYPE& GetTail() { return (TYPE&)BASE_CLASS::GetTail(); }
    TYPE GetTail() const { return (TYPE)BASE_CLASS::GetTail(); }
    TYPE RemoveHead() { return (TYPE)BASE_CLASS::RemoveHead(); }
    TYPE RemoveTail() { return (TYPE)BASE_CLASS::RemoveTail(); }
    POSITION AddHead(TYPE newElement) { return BASE_CLASS::AddHead(newElement); }
    POSITION AddTail(TYPE newElement) { return BASE_CLASS::AddTail(newElement); }
    void AddHead(CTypedPtrList* pNewList) { BASE_CLASS::AddHead(pNewList); }
    void AddTail(CTypedPtrList* pNewList) { BASE_CLASS::AddTail(pNewList); }
    TYPE& GetNext(POSITION& rPosition) { return (TYPE&)BASE_CLASS::GetNext(rPosition); }
    TYPE GetNext(POSITION& rPosition) const { return (TYPE)BASE_CLASS::GetNext(rPosition); }
    TYPE& GetPrev(POSITION& rPosition) { return (TYPE&)BASE_CLASS::GetPrev(rPosition); }
    TYPE GetPrev(POSITION& rPosition) const { return (TYPE)BASE_CLASS::GetPrev(rPosition); }
    TYPE& GetAt(POSITION position) { return (TYPE&)BASE_CLASS::GetAt(position); }
    TYPE GetAt(POSITION position) const { return (TYPE)BASE_CLASS::GetAt(position); }
    void SetAt(POSITION pos, TYPE newElement) { BASE_CLASS::SetAt(pos, newElement); }
    POSITION InsertBefore(POSITION position, TYPE newElement) { return BASE_CLASS::InsertBefore(position, newElement); }
    POSITION InsertAfter(POSITION position, TYPE newElement) { return BASE_CLASS::InsertAfter(position, newElement); }
};

template <class BASE_CLASS, class KEY, class VALUE>
class CTypedPtrMap : public BASE_CLASS {
public:
    explicit CTypedPtrMap(int nBlockSize = 10) : BASE_CLASS(nBlockSize) {}
    BOOL Lookup(typename BASE_CLASS::BaseKey key, VALUE& rValue) const
    {
        return BASE_CLASS::Lookup(key, (typename BASE_CLASS::BaseValue&)rValue);
    }
    VALUE& operator[](typename BASE_CLASS::BaseKey key) { return (VALUE&)BASE_CLASS::operator[](key); }
    void SetAt(KEY key, VALUE newValue) { BASE_CLASS::SetAt(key, newValue); }
    BOOL RemoveKey(KEY key) { return BASE_CLASS::RemoveKey(key); }
    void GetNextAssoc(POSITION& rPosition, KEY& rKey, VALUE& rValue) const
    {
        BASE_CLASS::GetNextAssoc(rPosition, rKey, (typename BASE_CLASS::BaseValue&)rValue);
    }
};
