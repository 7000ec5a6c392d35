// The product-structure document: one module result of the catalogue access library (the
// eight counts, the 100-byte model block and the eight element lists of the request
// record's catalogue-access structure) as XML text, and back.
//
// The document: root `productStructure` (type "CSTR") with `productHeader` (an optional
// `externalHierarchy` of `hierarchy` levels, `modelInfo`, `varCalcsList`,
// `attributesList`), `productModelsList`, `caracteristicsList`, `accessoriesList` (each
// `accessorie` with its `accChoice` children) and `partModelsList` (each `partModel`'s
// text is the designation). Record fields are attributes of the same name; coded fields
// are written as keywords, and a code without keyword is left out. The seventh list is
// held and handed back, never written or read.
//
// Reading walks the document by position. Texts longer than their field are cut (the
// NUL kept); lists are allocated cleared, so a coded field whose keyword is missing or
// unknown reads 0; only the first twenty `accChoice` of an accessory fill its choice
// slots; a list is cut at 65,535 entries. Write and Read initialise COM on the calling
// thread for their own work when the caller has not.
#pragma once

#include <afx.h>

#include "qryset/requete.h"

class CProductStructXml : public CObject {
public:
    // Bytes of one entry of each list, in list order.
    static const UINT s_recordSize[CATX_LIST_COUNT];

    CProductStructXml();
    ~CProductStructXml() override;
    CProductStructXml(const CProductStructXml&) = delete;
    CProductStructXml& operator=(const CProductStructXml&) = delete;

    // Zeroes the counts and the model block and frees the eight lists.
    void Reset();
    // Copies a module result in; nothing unless every argument is given. A list whose
    // count is 0 is left empty.
    void SetModRes(const WORD* counts, const CatxModelBlock* block, CatxHierEntry* const* hier,
                   CatxVarCalcEntry* const* varCalc, CatxModelEntry* const* models, CatxCaractEntry* const* caracts,
                   CatxAccEntry* const* accs, CatxRefEntry* const* refs, CatxSeventhEntry* const* seventh,
                   StdAttrEntry* const* standards);
    // Copies the counts and the model block out and hands out the held lists (the object
    // keeps them); nothing unless every argument is given.
    void GetModRes(WORD* counts, CatxModelBlock* block, CatxHierEntry** hier, CatxVarCalcEntry** varCalc,
                   CatxModelEntry** models, CatxCaractEntry** caracts, CatxAccEntry** accs, CatxRefEntry** refs,
                   CatxSeventhEntry** seventh, StdAttrEntry** standards) const;

    // The document of the held module result (Windows-1252, no declaration); empty when
    // no document can be made.
    void Write(CString& text);
    // Fills the held module result from a document: 1, or 0 when the text does not parse.
    int Read(LPCSTR text);

    // The file form for the exports. WriteFile writes the document in UTF-8 (ASCII text
    // is byte for byte the Windows-1252 form) beside the file and renames it over it:
    // FALSE when no document or no file could be made, the old file then unchanged.
    BOOL WriteFile(LPCSTR path);
    // Reads a whole file as written by WriteFile, or Windows-1252 text that is not valid
    // UTF-8: 1 read, 0 not a document, -1 the file cannot be read.
    int ReadFile(LPCSTR path);

    // Value of the `lang` attribute of every part model (empty unless set).
    CString m_language;

protected:
    WORD m_counts[CATX_LIST_COUNT];
    CatxModelBlock m_block;
    BYTE* m_lists[CATX_LIST_COUNT];

private:
    friend class CProductStructWriter;
    friend class CProductStructReader;
    // Replaces list `list` by `count` cleared entries (none for 0); false when memory fails.
    bool allocateList(int list, UINT count);
    void freeList(int list);
};
