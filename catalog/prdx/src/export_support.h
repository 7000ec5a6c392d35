// What every export shares: finding the catalogue by number, the read and write frames,
// the length checks of caller codes, and bounded access to caller records.
#pragma once

#include <cstring>

#include "catalogue.h"
#include "foundation/byte_io.h"
#include "prdx/prdx.h"
#include "records.h"

namespace prdx {

inline const char* textOrEmpty(const char* text) { return text != nullptr ? text : ""; }
inline size_t lengthOf(const char* text) { return text != nullptr ? std::strlen(text) : 0; }

// Caller codes: a manufacturer below 4 characters, a family below 10, a reference below 18,
// a title below 60.
inline bool fabrTooLong(const char* code) { return lengthOf(code) >= 4; }
inline bool famTooLong(const char* code) { return lengthOf(code) >= 10; }
inline bool refTooLong(const char* code) { return lengthOf(code) >= 18; }
inline bool titleTooLong(const char* text) { return lengthOf(text) >= 60; }

// Runs `work` on the catalogue of that number: -4 when the library object is missing or
// the number is not open.
template <class F> SHORT withCatalogue(LONG number, F work)
{
    CPrdxApp* app = prdxApp();
    CPrdxCat* cat = app != nullptr ? app->FindCat(number) : nullptr;
    if (cat == nullptr) return PRDX_ERR_NOT_OPEN;
    return work(*cat);
}

// A read of the first database alone; a catalogue without databases is not open.
template <class F> SHORT onFirstDb(CPrdxCat& cat, F work)
{
    if (cat.GetDbCount() == 0) return PRDX_ERR_NOT_OPEN;
    cat.MakeDbCurrent(0);
    return work(*cat.GetDb(0));
}

// Each database in order until one answers non-zero; that answer, else 0.
template <class F> SHORT onEachDb(CPrdxCat& cat, F work)
{
    for (int i = 0; i < cat.GetDbCount(); ++i) {
        cat.MakeDbCurrent(i);
        const SHORT result = work(*cat.GetDb(i));
        if (result != 0) return result;
    }
    return 0;
}

// A change inside a transaction on every database, committed also after a failure: what
// was written before the failure stays.
template <class F> SHORT inWriteFrame(CPrdxCat& cat, F change)
{
    cat.BeginTrans();
    const SHORT result = change();
    cat.CommitTrans();
    return result;
}

// A text of a caller record, read within its field even without a terminator.
inline CString fieldText(const uint8_t* record, size_t offset, size_t size)
{
    const char* text = reinterpret_cast<const char*>(record + offset);
    return CString(text, int(strnlen(text, size)));
}

// Writes a text into a caller's field of `size` bytes, cut to size - 1 characters.
inline void putText(uint8_t* record, size_t offset, size_t size, const char* text)
{
    std::memset(record + offset, 0, size);
    std::memcpy(record + offset, text, strnlen(text, size - 1));
}

// Looks up a manufacturer by its code.
inline bool findFabr(CPrdxFabr& fabr, const char* code)
{
    fabr.SetCode(code);
    return fabr.Find();
}

// Names and units of data types from the catalogue's resource file, when it has one:
// the catalogue-code section first, then the resource-key section, which wins.
void applyResourceNames(const CPrdxCat& cat, int number, CString* name, CString* unit);

// The owner record an export works on, after the length checks of the caller's codes:
// a reference (manufacturer -411, then reference -400), a family (manufacturer -411, then
// family) or a manufacturer (-411), in the first database.
template <class F> SHORT onRef(LONG number, const char* fabr, const char* ref, F work)
{
    return withCatalogue(number, [&](CPrdxCat& cat) -> SHORT {
        if (fabrTooLong(fabr)) return PRDX_ERR_FABR;
        if (refTooLong(ref)) return PRDX_ERR_REF;
        return onFirstDb(cat, [&](CPrdxCatDb&) -> SHORT {
            CPrdxFabr manufacturer;
            if (!findFabr(manufacturer, textOrEmpty(fabr))) return PRDX_ERR_FABR_NOT_FOUND;
            CPrdxRef reference;
            if (!reference.FindRefOf(textOrEmpty(fabr), textOrEmpty(ref))) return PRDX_ERR_REF_NOT_FOUND;
            return work(reference);
        });
    });
}

template <class F> SHORT onFam(LONG number, const char* fabr, const char* fam, F work)
{
    return withCatalogue(number, [&](CPrdxCat& cat) -> SHORT {
        if (fabrTooLong(fabr)) return PRDX_ERR_FABR;
        if (famTooLong(fam)) return PRDX_ERR_FAM;
        return onFirstDb(cat, [&](CPrdxCatDb&) -> SHORT {
            CPrdxFabr manufacturer;
            if (!findFabr(manufacturer, textOrEmpty(fabr))) return PRDX_ERR_FABR_NOT_FOUND;
            manufacturer.SetAsOwnerOfFamilies();
            CPrdxFam family;
            if (!family.FindFam(textOrEmpty(fam))) return PRDX_ERR_FAM_NOT_FOUND;
            return work(family);
        });
    });
}

template <class F> SHORT onFabr(LONG number, const char* fabr, F work)
{
    return withCatalogue(number, [&](CPrdxCat& cat) -> SHORT {
        if (fabrTooLong(fabr)) return PRDX_ERR_FABR;
        return onFirstDb(cat, [&](CPrdxCatDb&) -> SHORT {
            CPrdxFabr manufacturer;
            if (!findFabr(manufacturer, textOrEmpty(fabr))) return PRDX_ERR_FABR_NOT_FOUND;
            return work(manufacturer);
        });
    });
}

} // namespace prdx
