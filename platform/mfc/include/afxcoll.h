// The collection classes: arrays, lists and maps of objects, pointers, texts and numbers.
// Iteration order, growth and hashing are those of the class library (see mfc/array_base.h,
// mfc/list_base.h and mfc/map_base.h), because saved files depend on them.
#pragma once

#include "afx.h"
#include "mfc/array_base.h"
#include "mfc/list_base.h"
#include "mfc/map_base.h"

// ---- arrays ----

class CObArray : public mfc::ArrayBase<CObject*, CObject*> {
    DECLARE_SERIAL(CObArray)
public:
    CObArray() = default;
    void Serialize(CArchive& ar) override;
};

class CPtrArray : public mfc::ArrayBase<void*, void*> {
    DECLARE_DYNAMIC(CPtrArray)
public:
    CPtrArray() = default;
};

class CStringArray : public mfc::ArrayBase<CString, LPCTSTR> {
    DECLARE_SERIAL(CStringArray)
public:
    CStringArray() = default;
    void Serialize(CArchive& ar) override;
};

class CByteArray : public mfc::ArrayBase<BYTE, BYTE> {
    DECLARE_SERIAL(CByteArray)
public:
    CByteArray() = default;
    void Serialize(CArchive& ar) override;
};

class CWordArray : public mfc::ArrayBase<WORD, WORD> {
    DECLARE_SERIAL(CWordArray)
public:
    CWordArray() = default;
    void Serialize(CArchive& ar) override;
};

class CDWordArray : public mfc::ArrayBase<DWORD, DWORD> {
    DECLARE_SERIAL(CDWordArray)
public:
    CDWordArray() = default;
    void Serialize(CArchive& ar) override;
};

class CUIntArray : public mfc::ArrayBase<UINT, UINT> {
    DECLARE_DYNAMIC(CUIntArray)
public:
    CUIntArray() = default;
};

// ---- lists ----

class CObList : public mfc::ListBase<CObject*, CObject*> {
    DECLARE_SERIAL(CObList)
public:
    explicit CObList(int nBlockSize = 10) : ListBase(nBlockSize) {}
    void Serialize(CArchive& ar) override;
};

class CPtrList : public mfc::ListBase<void*, void*> {
    DECLARE_DYNAMIC(CPtrList)
public:
    explicit CPtrList(int nBlockSize = 10) : ListBase(nBlockSize) {}
};

class CStringList : public mfc::ListBase<CString, LPCTSTR> {
    DECLARE_SERIAL(CStringList)
public:
    explicit CStringList(int nBlockSize = 10) : ListBase(nBlockSize) {}
    void Serialize(CArchive& ar) override;
};

// ---- maps ----

class CMapStringToPtr : public mfc::MapBase<CString, LPCTSTR, void*, void*, mfc::TextKeyTraits> {
    DECLARE_DYNAMIC(CMapStringToPtr)
public:
    explicit CMapStringToPtr(int nBlockSize = 10) : MapBase(nBlockSize) {}
};

class CMapStringToString
    : public mfc::MapBase<CString, LPCTSTR, CString, LPCTSTR, mfc::TextKeyTraits> {
    DECLARE_SERIAL(CMapStringToString)
public:
    explicit CMapStringToString(int nBlockSize = 10) : MapBase(nBlockSize) {}
    void Serialize(CArchive& ar) override;
};

class CMapStringToOb : public mfc::MapBase<CString, LPCTSTR, CObject*, CObject*, mfc::TextKeyTraits> {
    DECLARE_SERIAL(CMapStringToOb)
public:
    explicit CMapStringToOb(int nBlockSize = 10) : MapBase(nBlockSize) {}
    void Serialize(CArchive& ar) override;
};

class CMapPtrToPtr : public mfc::MapBase<void*, void*, void*, void*, mfc::ValueKeyTraits<void*>> {
    DECLARE_DYNAMIC(CMapPtrToPtr)
public:
    explicit CMapPtrToPtr(int nBlockSize = 10) : MapBase(nBlockSize) {}
};

class CMapPtrToWord : public mfc::MapBase<void*, void*, WORD, WORD, mfc::ValueKeyTraits<void*>> {
    DECLARE_DYNAMIC(CMapPtrToWord)
public:
    explicit CMapPtrToWord(int nBlockSize = 10) : MapBase(nBlockSize) {}
};

class CMapWordToPtr : public mfc::MapBase<WORD, WORD, void*, void*, mfc::ValueKeyTraits<WORD>> {
    DECLARE_DYNAMIC(CMapWordToPtr)
public:
    explicit CMapWordToPtr(int nBlockSize = 10) : MapBase(nBlockSize) {}
};

class CMapWordToOb : public mfc::MapBase<WORD, WORD, CObject*, CObject*, mfc::ValueKeyTraits<WORD>> {
    DECLARE_SERIAL(CMapWordToOb)
public:
    explicit CMapWordToOb(int nBlockSize = 10) : MapBase(nBlockSize) {}
    void Serialize(CArchive& ar) override;
};
