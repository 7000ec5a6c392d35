// One catalogue model result as the navigator keeps it: the counts, the 100-byte model block
// and the seven element lists that the catalogue access library hands out, optionally the
// standard variant (an eighth list of standard attributes), and per part model the data read
// from the article catalogue. Results own one each; the result, list and request-list files
// store it.
//
// The lists are kept as the catalogue access library's byte blocks: packed little-endian
// elements (the record types of qryset/requete.h and catx/catx_standard_model.h), so they
// travel to the library and to the files unchanged.
//
//   list  element  content
//   1      44      external hierarchy levels        (CatxHierEntry)
//   2      52      calculation variables            (CatxVarCalcEntry)
//   3      64      product models                   (CatxModelEntry)
//   4      82      characteristics                  (CatxCaractEntry)
//   5      72      accessories                      (CatxAccEntry)
//   6     100      part models (reference lines)    (CatxRefEntry)
//   7     106      seventh list, carried unchanged  (CatxSeventhEntry)
//   std    68      standard attributes              (CatxStdAttrEntry)
//
// Stored form (Serialize), plain request:
//   14 bytes  the seven counts (signed 16-bit each)
//   100 bytes the model block
//   then each list whose count is above 0: count x element size bytes
// Standard request:
//   14 bytes  the first seven standard counts
//   100 bytes the model block
//   the seven lists sized by the standard counts
//   16 bytes  the whole standard counts block again (its eighth count: standard attributes)
//   count x 68 bytes of standard attributes, when that count is above 0
// The flag itself is not stored: the reader knows the variant before it loads (the result
// file's entry label; in list files the stored class, `CRequeteStd` for a standard request).
#pragma once

#include <afx.h>
#include <afxcoll.h>

#include <catx/catx_standard_model.h>
#include <qryset/requete.h>

#include "cnavi/ref_data_lists.h"

namespace cnavi {
class CXmlDom;
}

class CRequete : public CObject {
    DECLARE_SERIAL(CRequete)
public:
    // The seven lists of the catalogue result, in count order.
    static constexpr int kListCount = 7;
    static constexpr int kElementSize[kListCount] = {44, 52, 64, 82, 72, 100, 106};
    static constexpr int kStdAttrSize = 68;
    static constexpr int kModelBlockSize = 100;
    static constexpr int kCountsSize = 2 * kListCount;
    static constexpr int kStandardCountsSize = 2 * (kListCount + 1);

    // Standard flag 0: a plain request; 1: the standard variant.
    explicit CRequete(BOOL standard = FALSE);
    ~CRequete() override;
    CRequete(const CRequete&) = delete;
    CRequete& operator=(const CRequete&) = delete;

    // Takes the other's standard flag, counts, standard counts, model block and lists (by the
    // counts of its variant); reference data and texts are not copied.
    void CopyFrom(const CRequete& other);
    // Replaces counts (14 bytes) and model block when given, and reallocates the seven lists
    // to the counts, copying each list given; a list not given stays allocated, zeroed.
    void SetData(const short* counts, const CatxModelBlock* block, const void* const lists[kListCount]);

    short* GetCounts() { return m_counts; }
    const short* GetCounts() const { return m_counts; }
    short* GetStandardCounts() { return m_standardCounts; }
    const short* GetStandardCounts() const { return m_standardCounts; }
    CatxModelBlock* GetModelBlock() { return &m_block; }
    const CatxModelBlock* GetModelBlock() const { return &m_block; }
    void SetCounts(const short* counts);
    void SetStandardCounts(const short* counts);
    void SetModelBlock(const CatxModelBlock* block);
    // Takes ownership of `attributes` (allocated with malloc), sized by the eighth standard count.
    void SetStandardAttributes(CatxStdAttrEntry* attributes);
    BOOL IsStandard() const { return m_standard != 0; }
    void SetStandard(BOOL standard) { m_standard = standard ? 1 : 0; }

    // Counts of the variant in use: the standard counts when the flag is set.
    int GetListCount(int list) const;
    int GetNbHierarchy() const { return GetListCount(CATX_HIER); }
    int GetNbVarCalc() const { return GetListCount(CATX_VARCALC); }
    int GetNbModels() const { return GetListCount(CATX_MODELS); }
    int GetNbCaracts() const { return GetListCount(CATX_CARACTS); }
    int GetNbAccessories() const { return GetListCount(CATX_ACCS); }
    int GetNbPartModels() const { return GetListCount(CATX_REFS); }
    int GetNbItem7() const { return GetListCount(CATX_SEVENTH); }
    int GetNbStdAttr() const { return IsStandard() ? m_standardCounts[kListCount] : 0; }

    // Element i of each list; null when the list is not allocated or i is not below its count.
    CatxHierEntry* GetHierarchy(int i) const { return element<CatxHierEntry>(CATX_HIER, i); }
    CatxVarCalcEntry* GetVarCalc(int i) const { return element<CatxVarCalcEntry>(CATX_VARCALC, i); }
    CatxModelEntry* GetModel(int i) const { return element<CatxModelEntry>(CATX_MODELS, i); }
    CatxCaractEntry* GetCaract(int i) const { return element<CatxCaractEntry>(CATX_CARACTS, i); }
    CatxAccEntry* GetAccessory(int i) const { return element<CatxAccEntry>(CATX_ACCS, i); }
    CatxRefEntry* GetPartModel(int i) const { return element<CatxRefEntry>(CATX_REFS, i); }
    CatxSeventhEntry* GetItem7(int i) const { return element<CatxSeventhEntry>(CATX_SEVENTH, i); }
    CatxStdAttrEntry* GetStdAttr(int i) const;
    // The start of each list (null when not allocated), for the catalogue access calls.
    void* GetList(int list) const { return m_lists[list]; }
    struct ListStarts {
        CatxHierEntry* hier;
        CatxVarCalcEntry* varCalc;
        CatxModelEntry* models;
        CatxCaractEntry* caracts;
        CatxAccEntry* accs;
        CatxRefEntry* refs;
        CatxSeventhEntry* seventh;
    };
    ListStarts GetListStarts() const;
    CatxStdAttrEntry* GetStdAttrs() const { return m_stdAttrs; }

    // Frees each list and allocates it again, zeroed, to the counts of the variant in use
    // (standard: the standard attributes too).
    void AllocateLists();
    // Frees every list and the standard attributes; zeroes counts, standard counts and block.
    void FreeLists();
    // First part model: globalQuantity n, multQuantity and batchQuantity 1; first product
    // model: quantity n; each only when the list exists.
    void SetQuantity(long n);
    // The number of bytes Serialize stores.
    UINT GetSerialSize() const;
    // Empties `indexes` and appends the index of every part model of the given type.
    void FindPartModels(WORD type, CWordArray& indexes) const;
    // 1 when both have the same product models (internalHierarchy, internalId) and the same
    // characteristics (id, value index); else 0.
    BOOL IsSameConfiguration(const CRequete& other) const;

    // The first part model with this code gets the text (at most 59 characters).
    void SetPartText(LPCSTR code, LPCSTR text);
    // Every commercial part model (type 1310) whose reference the catalogue knows gets the
    // catalogue's text for it; others are left alone.
    void ResolvePartTexts();
    // One line of article data per part model (RefDataLists::Load).
    void LoadRefData();
    BOOL GetRefData(int i, LONG& value, WORD& wordA, WORD& wordB) const { return m_refData.Get(i, value, wordA, wordB); }
    BOOL SetRefData(int i, LONG value, WORD wordA, WORD wordB) { return m_refData.Set(i, value, wordA, wordB); }
    CString GetRefTextA(int i) const { return m_refData.GetTextA(i); }
    CString GetRefTextB(int i) const { return m_refData.GetTextB(i); }
    BOOL SetRefTextA(int i, LPCSTR text) { return m_refData.SetTextA(i, text); }
    BOOL SetRefTextB(int i, LPCSTR text) { return m_refData.SetTextB(i, text); }
    // The lines the result grid shows for the request: lines A and B and a parallel kind
    // list (0 reference line, 1 characteristic, 2 characteristic with a graphic value).
    // Marker mode puts 0xB2 before the texts of a reference line (and, with the quantity
    // mode, the quantity); the all-characteristics mode takes every characteristic of the
    // reference's hierarchy, not only those the reference determines.
    void BuildDisplayLists(CStringArray& linesA, CStringArray& linesB, CWordArray& kinds, BOOL markerMode,
                           BOOL quantityMode, BOOL allCaracts) const;

    // Writes the request as one "product" element below the cursor's element (the caller's
    // "productGroup"), in document order: description, structure (header, product models,
    // characteristics, accessories, part models) and parts list; the cursor ends back on the
    // parent. `key` names the article base read for each part number's kind (field 150) and
    // indivisible quantity (field 20); `productNumber` gives the id "P<n>". The two
    // pointers are the bill of materials' own and are not read. Coded attributes are
    // written only for the codes they know; "accChoice" pairs each product model (at most
    // 20) with the accessory's choice at the model's position.
    void WriteProductXml(cnavi::CXmlDom* dom, const void* reserved1, const void* reserved2, LPCSTR key,
                         WORD productNumber) const;

    // Loading refuses negative counts with CArchiveException badIndex; each list is
    // allocated as its bytes arrive, so a count beyond the data ends in endOfFile having
    // allocated no more than twice what was read.
    void Serialize(CArchive& ar) override;
    // Loads the stored form (of the variant the flag says) from an entry of `size` bytes:
    // counts that give another size (`exact`) or more (`exact` FALSE) are refused with
    // CArchiveException badIndex before the lists they size are allocated.
    void Load(CArchive& ar, UINT size, BOOL exact);
    // The plain layout whatever the variant: the counts in use, the model block and the seven
    // lists; what a standard request leaves in the plain list layout.
    void StorePlain(CArchive& ar) const;

    // Reference data per part model (article catalogue fields), see RefDataLists.
    RefDataLists& GetRefLists() { return m_refData; }
    const RefDataLists& GetRefLists() const { return m_refData; }

private:
    template <class T> T* element(int list, int i) const
    {
        if (m_lists[list] == nullptr || i < 0 || i >= GetListCount(list)) return nullptr;
        return reinterpret_cast<T*>(m_lists[list]) + i;
    }
    const short* countsInUse() const { return IsStandard() ? m_standardCounts : m_counts; }
    void freeListMemory();
    void loadCounts(CArchive& ar, short* counts, int n);
    void loadLists(CArchive& ar, const short* counts);
    void storeLists(CArchive& ar, const short* counts) const;

    short m_counts[kListCount] = {};
    CatxModelBlock m_block = {};
    BYTE* m_lists[kListCount] = {};
    short m_standardCounts[kListCount + 1] = {};
    CatxStdAttrEntry* m_stdAttrs = nullptr;
    RefDataLists m_refData;
    LONG m_standard = 0;
};

// A standard request under its own class, so that a list file tells a standard request from
// a plain one by the class it stores: created with the standard flag.
class CRequeteStd : public CRequete {
    DECLARE_SERIAL(CRequeteStd)
public:
    CRequeteStd() : CRequete(TRUE) {}
};

// Writes `request` as an object reference whose class tells its variant: `CRequeteStd` for a
// standard request, `CRequete` otherwise (the request must not have been written before).
void WriteRequestObject(CArchive& ar, const CRequete& request);

namespace cnavi {

// The request's counts, model block and seven lists into a request record of the choice
// guide; FALSE when the record refused them.
BOOL PutRequestIntoRecord(const CRequete& request, Requete* record);
// The record's counts, model block and seven lists replace the request's catalogue model
// data; FALSE, the request unchanged, when the record gives none.
BOOL TakeRequestFromRecord(Requete* record, CRequete& request);

} // namespace cnavi
