// The catalogue questions of the result grid and the part-number search list, through one
// table so that a test or a fuzz target can stand a catalogue of its own in their place.
// The table starts with the catalogue access library's functions.
#pragma once

#include <afx.h>
#include <afxcoll.h>

#include <catx/catx_exports.h>
#include <catx/catx_maker.h>

namespace cnavi {

struct ResultCatalogueCalls {
    decltype(&CATX_CstrFindRefRes) findRefRes = CATX_CstrFindRefRes;
    decltype(&CATX_ArtSearchRefData) searchRefData = CATX_ArtSearchRefData;
    decltype(&CATX_ArtGetRefOneData) getRefOneData = CATX_ArtGetRefOneData;
    decltype(&CATX_ArtGetRefTwoData) getRefTwoData = CATX_ArtGetRefTwoData;
    decltype(&CATX_CstrModRefRes) modRefRes = CATX_CstrModRefRes;
    decltype(&CATX_CatInqConnect) inqConnect = CATX_CatInqConnect;
};

// The calls in use (user-interface thread only).
ResultCatalogueCalls& CatalogueCalls();

// The article base and data numbers the grids read: price, delay text and EAN code.
constexpr const char* kTradeBase = "TF";
constexpr short kPriceData = 0;
constexpr short kEanData = 152;
constexpr short kDelayData = 153;

// A text of a fixed field of a catalogue answer: up to its first zero, never beyond the field.
CString FieldText(const char* field, size_t size);

// Fills a fixed field with the text, cut to the field and zero-filled behind it.
void PutField(char* field, size_t size, LPCSTR text);

// CATX_CstrFindRefRes for a brand. A brand code names a catalogue, or, for a maker whose
// catalogues carry a letter after its code ("ASI" for the brand "AS"), each connected
// catalogue of three characters holding the brand code, asked in turn until one answers with
// part numbers. The status of the last question asked (-302 when the brand has no catalogue).
short FindBrandReferences(LPCSTR brand, LPCSTR pattern, LPCSTR mode, LPCSTR language, WORD capacity, WORD* count,
                          CatxRefSearchRecord* records);
// The codes of the connected catalogues of three characters that hold the brand code.
void BrandCatalogues(LPCSTR brand, CStringArray& codes);

// The first brand of `brands` (in order) whose catalogue knows the part number `text` as a
// result; its 82-byte answer in `record`. -1 when none does. The mode is the search mode
// ("" exact, "*" prefix).
int FindReferenceInBrands(const CStringArray& brands, LPCSTR text, LPCSTR mode, CatxRefSearchRecord& record);

// The part number of an EAN code in the article base of `brand`; empty when not found.
CString FindReferenceByEan(LPCSTR brand, LPCSTR ean);

} // namespace cnavi
