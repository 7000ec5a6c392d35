// Additional-catalogue interface: creation, change and deletion of manufacturers,
// families and articles with their data fields, on every database of the catalogue.
#include <algorithm>
#include <vector>

#include "export_support.h"

using namespace prdx;

namespace {

constexpr size_t valueTextSize = 32;

// The data entries meant for this database (by its code), written in order into the
// owner's data groups; the first that fails stops with -13.
SHORT writeDataEntries(const CPrdxCatDb& db, CPrdxRecord& owner, WORD count, const void* entries)
{
    const uint8_t* in = static_cast<const uint8_t*>(entries);
    for (int i = 0; in != nullptr && i < count; ++i) {
        const uint8_t* entry = in + size_t(i) * PRDX_DATA_ENTRY_SIZE;
        if (fieldText(entry, 0, 4) != db.m_strCode) continue;
        const CPrdxDataType dataType(foundation::loadU16(entry + 4));
        if (dataType.GetAddress() == 0 || !dataType.SetValue(fieldText(entry, 6, valueTextSize), owner))
            return PRDX_ERR_WRITE_FIELD;
    }
    return 0;
}

// A change on each database in turn, in the write frame; read-only catalogues refuse it.
// When a database answers non-zero, `undo` takes back what the change did before, inside
// the same frame.
template <class F, class U> SHORT change(LONG number, SHORT codeCheck, F onDb, U undo)
{
    return withCatalogue(number, [&](CPrdxCat& cat) -> SHORT {
        if (cat.IsReadOnly()) return PRDX_ERR_READ_ONLY_ADD;
        if (codeCheck != 0) return codeCheck;
        return inWriteFrame(cat, [&] {
            const SHORT result = onEachDb(cat, onDb);
            if (result != 0) undo(cat);
            return result;
        });
    });
}

template <class F> SHORT change(LONG number, SHORT codeCheck, F onDb)
{
    return change(number, codeCheck, onDb, [](CPrdxCat&) {});
}

SHORT checkCodes(const char* fabr, const char* fam, const char* ref, const char* title)
{
    if (fabrTooLong(fabr)) return PRDX_ERR_FABR;
    if (famTooLong(fam)) return PRDX_ERR_FAM;
    if (refTooLong(ref)) return PRDX_ERR_REF;
    if (titleTooLong(title)) return PRDX_ERR_TITLE;
    return 0;
}

// The manufacturer, made owner of its families, and the family when one is asked for.
SHORT findFamily(const char* fabr, const char* fam, CPrdxFabr& manufacturer, CPrdxFam& family)
{
    if (!findFabr(manufacturer, textOrEmpty(fabr))) return PRDX_ERR_FABR;
    manufacturer.SetAsOwnerOfFamilies();
    if (!family.FindFam(textOrEmpty(fam))) return PRDX_ERR_FAM;
    return 0;
}

// Deletes the reference of that manufacturer in the current database.
SHORT deleteRefOf(const char* fabr, const char* ref)
{
    CPrdxFabr manufacturer;
    if (!findFabr(manufacturer, textOrEmpty(fabr))) return PRDX_ERR_FABR;
    CPrdxRef reference;
    if (!reference.FindRefOf(textOrEmpty(fabr), textOrEmpty(ref))) return PRDX_ERR_REF;
    return reference.DeleteRef() ? 0 : PRDX_ERR_REF;
}

} // namespace

SHORT PRDXADD_FabrCreate(LONG number, const char* fabr, const char* title, WORD count, const void* entries)
{
    return change(number, checkCodes(fabr, nullptr, nullptr, title), [&](CPrdxCatDb& db) -> SHORT {
        CPrdxFabr existing;
        if (findFabr(existing, textOrEmpty(fabr))) return PRDX_ERR_FABR;
        CPrdxFabr manufacturer;
        if (!manufacturer.CreateFabr(textOrEmpty(fabr), textOrEmpty(title))) return PRDX_ERR_FABR;
        return writeDataEntries(db, manufacturer, count, entries);
    });
}

SHORT PRDXADD_FabrDelete(LONG number, const char* fabr)
{
    return change(number, checkCodes(fabr, nullptr, nullptr, nullptr), [&](CPrdxCatDb&) -> SHORT {
        CPrdxFabr manufacturer;
        if (!findFabr(manufacturer, textOrEmpty(fabr))) return PRDX_ERR_FABR;
        return manufacturer.DeleteFabr() ? 0 : PRDX_ERR_FAM;
    });
}

SHORT PRDXADD_FabrModify(LONG number, const char* fabr, const char* newFabr, const char* title, WORD count,
                         const void* entries)
{
    const SHORT codes = fabrTooLong(newFabr) ? PRDX_ERR_FABR : checkCodes(fabr, nullptr, nullptr, title);
    return change(number, codes, [&](CPrdxCatDb& db) -> SHORT {
        CPrdxFabr manufacturer;
        if (!findFabr(manufacturer, textOrEmpty(fabr))) return PRDX_ERR_FABR;
        if (CString(textOrEmpty(newFabr)) != textOrEmpty(fabr)) return PRDX_ERR_FAM;
        manufacturer.Modify(textOrEmpty(fabr), textOrEmpty(newFabr), textOrEmpty(title));
        return writeDataEntries(db, manufacturer, count, entries);
    });
}

SHORT PRDXADD_FamCreate(LONG number, const char* fabr, const char* fam, const char* title, WORD count,
                        const void* entries)
{
    return change(number, checkCodes(fabr, fam, nullptr, title), [&](CPrdxCatDb& db) -> SHORT {
        CPrdxFabr manufacturer;
        CPrdxFam existing;
        const SHORT found = findFamily(fabr, fam, manufacturer, existing);
        if (found == PRDX_ERR_FABR) return found;
        if (found == 0) return PRDX_ERR_FAM;
        CPrdxFam family;
        if (!family.CreateFam(textOrEmpty(fabr), textOrEmpty(fam), textOrEmpty(title))) return PRDX_ERR_FAM;
        return writeDataEntries(db, family, count, entries);
    });
}

SHORT PRDXADD_FamDelete(LONG number, const char* fabr, const char* fam)
{
    return change(number, checkCodes(fabr, fam, nullptr, nullptr), [&](CPrdxCatDb&) -> SHORT {
        CPrdxFabr manufacturer;
        CPrdxFam family;
        if (const SHORT found = findFamily(fabr, fam, manufacturer, family)) return found;
        return family.DeleteFam(textOrEmpty(fabr)) ? 0 : PRDX_ERR_FAM;
    });
}

SHORT PRDXADD_FamModify(LONG number, const char* fabr, const char* fam, const char* newFam, const char* title,
                        WORD count, const void* entries)
{
    const SHORT codes = famTooLong(newFam) && !fabrTooLong(fabr) && !famTooLong(fam) ? PRDX_ERR_FAM
                                                                                      : checkCodes(fabr, fam, nullptr, title);
    return change(number, codes, [&](CPrdxCatDb& db) -> SHORT {
        CPrdxFabr manufacturer;
        CPrdxFam family;
        if (const SHORT found = findFamily(fabr, fam, manufacturer, family)) return found;
        manufacturer.SetAsOwnerOfFamilies();
        CPrdxFam changed;
        if (!changed.ModifyFam(textOrEmpty(fabr), textOrEmpty(fam), newFam, textOrEmpty(title))) return PRDX_ERR_FAM;
        return writeDataEntries(db, changed, count, entries);
    });
}

// All or nothing: when a value is refused, or a later database already holds the
// reference, the references this call created are deleted again, so a retry can create them.
SHORT PRDXADD_ArtCreate(LONG number, const char* fabr, const char* fam, const char* ref, WORD count,
                        const void* entries)
{
    std::vector<const CPrdxCatDb*> createdOn;
    const auto create = [&](CPrdxCatDb& db) -> SHORT {
        CPrdxFabr manufacturer;
        if (!findFabr(manufacturer, textOrEmpty(fabr))) return PRDX_ERR_FABR;
        manufacturer.SetAsOwnerOfFamilies();
        CPrdxFam family;
        if (lengthOf(fam) > 0 && !family.FindFam(fam)) return PRDX_ERR_FAM;
        CPrdxRef existing;
        if (existing.FindRefOf(textOrEmpty(fabr), textOrEmpty(ref))) return PRDX_ERR_REF_EXISTS;
        manufacturer.SetAsOwnerOfFamilies();
        createdOn.push_back(&db);
        CPrdxRef reference;
        if (!reference.CreateRef(textOrEmpty(fabr), textOrEmpty(ref), textOrEmpty(fam), db.m_nGroupCount,
                                 db.m_pGroupTable))
            return PRDX_ERR_REF;
        return writeDataEntries(db, reference, count, entries);
    };
    const auto removeCreated = [&](CPrdxCat& cat) {
        for (int i = 0; i < cat.GetDbCount(); ++i) {
            if (std::find(createdOn.begin(), createdOn.end(), cat.GetDb(i)) == createdOn.end()) continue;
            cat.MakeDbCurrent(i);
            deleteRefOf(fabr, ref);
        }
    };
    return change(number, checkCodes(fabr, fam, ref, nullptr), create, removeCreated);
}

SHORT PRDXADD_ArtDelete(LONG number, const char* fabr, const char* ref)
{
    return change(number, checkCodes(fabr, nullptr, ref, nullptr),
                  [&](CPrdxCatDb&) -> SHORT { return deleteRefOf(fabr, ref); });
}

SHORT PRDXADD_ArtModify(LONG number, const char* fabr, const char* ref, WORD count, const void* entries)
{
    return change(number, checkCodes(fabr, nullptr, ref, nullptr), [&](CPrdxCatDb& db) -> SHORT {
        CPrdxFabr manufacturer;
        if (!findFabr(manufacturer, textOrEmpty(fabr))) return PRDX_ERR_FABR;
        CPrdxRef reference;
        if (!reference.FindRefOf(textOrEmpty(fabr), textOrEmpty(ref))) return PRDX_ERR_REF;
        return writeDataEntries(db, reference, count, entries);
    });
}
