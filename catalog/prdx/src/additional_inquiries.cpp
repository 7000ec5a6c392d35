// Additional-catalogue interface: the data-type structure, the data and the titles,
// gathered over every database of the catalogue.
#include "export_support.h"

using namespace prdx;

namespace {

using ListTypes = int (*)(CWordArray&);

// The number of data types of the kind over every database.
int totalTypes(CPrdxCat& cat, ListTypes list)
{
    int total = 0;
    onEachDb(cat, [&](CPrdxCatDb&) -> SHORT {
        CWordArray numbers;
        total += list(numbers);
        return 0;
    });
    return total;
}

enum class CountOut { beforeTest, afterTest };

SHORT inquireStructure(LONG number, ListTypes list, CountOut when, bool withResourceNames, WORD capacity, WORD* count,
                       void* entries)
{
    return withCatalogue(number, [&](CPrdxCat& cat) -> SHORT {
        const int total = totalTypes(cat, list);
        if (when == CountOut::beforeTest && count != nullptr) *count = WORD(total);
        if (capacity < total) return PRDX_ERR_CAPACITY_ADD;
        if (count != nullptr) *count = WORD(total);
        uint8_t* out = static_cast<uint8_t*>(entries);
        int index = 0;
        return onEachDb(cat, [&](CPrdxCatDb& db) -> SHORT {
            CWordArray numbers;
            list(numbers);
            for (int i = 0; out != nullptr && i < int(numbers.GetSize()) && index < total; ++i) {
                const CPrdxDataType dataType(numbers[i]);
                CString name = dataType.GetName();
                CString unit = dataType.GetUnit();
                if (withResourceNames) applyResourceNames(cat, numbers[i], &name, &unit);
                uint8_t* entry = out + size_t(index++) * PRDX_STRUCT_ENTRY_SIZE;
                putText(entry, 0, 4, db.m_strCode);
                foundation::storeU16(entry + 4, numbers[i]);
                putText(entry, 6, 32, name);
                putText(entry, 38, 8, unit);
                foundation::storeU16(entry + 46, WORD(dataType.GetValueType()));
                putText(entry, 48, 32, dataType.GetInitialText());
            }
            return 0;
        });
    });
}

SHORT countStructure(LONG number, ListTypes list, WORD* count)
{
    return withCatalogue(number, [&](CPrdxCat& cat) -> SHORT {
        const int total = totalTypes(cat, list);
        if (count != nullptr) *count = WORD(total);
        return 0;
    });
}

// One data entry per data type of the kind, for the owner that `findOwner` finds in each
// database; the first database that lacks it stops the inquiry.
template <class FindOwner>
SHORT inquireData(LONG number, ListTypes list, SHORT codeCheck, WORD capacity, WORD* count, void* entries,
                  FindOwner findOwner)
{
    return withCatalogue(number, [&](CPrdxCat& cat) -> SHORT {
        const int total = totalTypes(cat, list);
        if (capacity < total) return PRDX_ERR_CAPACITY_ADD;
        if (count != nullptr) *count = WORD(total);
        uint8_t* out = static_cast<uint8_t*>(entries);
        int index = 0;
        return onEachDb(cat, [&](CPrdxCatDb& db) -> SHORT {
            if (codeCheck != 0) return codeCheck;
            return findOwner([&](CPrdxRecord& owner) -> SHORT {
                CWordArray numbers;
                list(numbers);
                for (int i = 0; out != nullptr && i < int(numbers.GetSize()) && index < total; ++i) {
                    const CPrdxDataType dataType(numbers[i]);
                    uint8_t* entry = out + size_t(index++) * PRDX_DATA_ENTRY_SIZE;
                    putText(entry, 0, 4, db.m_strCode);
                    foundation::storeU16(entry + 4, numbers[i]);
                    putText(entry, 6, 32, dataType.GetValueText(&owner));
                    for (int d = 0; d < 3; ++d) foundation::storeU16(entry + 38 + 2 * d, dataType.GetDateWord(d));
                }
                return 0;
            });
        });
    });
}

SHORT codesOf(const char* fabr, const char* fam, const char* ref)
{
    if (fabrTooLong(fabr)) return PRDX_ERR_FABR;
    if (famTooLong(fam)) return PRDX_ERR_FAM;
    if (refTooLong(ref)) return PRDX_ERR_REF;
    return 0;
}

// Each database in turn until one has the title's owner; -21 when none has.
template <class F> SHORT firstAnswering(CPrdxCat& cat, SHORT none, F ask)
{
    SHORT result = none;
    for (int i = 0; i < cat.GetDbCount(); ++i) {
        cat.MakeDbCurrent(i);
        result = ask();
        if (result == 0) return 0;
    }
    return result;
}

} // namespace

SHORT PRDXADD_FabrInqStruct(LONG number, WORD capacity, WORD* count, void* entries)
{
    return inquireStructure(number, CPrdxDataType::ListFabrTypes, CountOut::afterTest, false, capacity, count, entries);
}

SHORT PRDXADD_FamInqStruct(LONG number, WORD capacity, WORD* count, void* entries)
{
    return inquireStructure(number, CPrdxDataType::ListFamTypes, CountOut::afterTest, false, capacity, count, entries);
}

SHORT PRDXADD_ArtInqStruct(LONG number, WORD capacity, WORD* count, void* entries)
{
    return inquireStructure(number, CPrdxDataType::ListRefTypes, CountOut::beforeTest, true, capacity, count, entries);
}

SHORT PRDXADD_FabrInqStructNb(LONG number, WORD* count) { return countStructure(number, CPrdxDataType::ListFabrTypes, count); }
SHORT PRDXADD_FamInqStructNb(LONG number, WORD* count) { return countStructure(number, CPrdxDataType::ListFamTypes, count); }
SHORT PRDXADD_ArtInqStructNb(LONG number, WORD* count) { return countStructure(number, CPrdxDataType::ListRefTypes, count); }

SHORT PRDXADD_FabrInqData(LONG number, const char* fabr, WORD capacity, WORD* count, void* entries)
{
    return inquireData(number, CPrdxDataType::ListFabrTypes, codesOf(fabr, nullptr, nullptr), capacity, count, entries,
                       [&](auto read) -> SHORT {
                           CPrdxFabr manufacturer;
                           if (!findFabr(manufacturer, textOrEmpty(fabr))) return PRDX_ERR_FABR;
                           return read(manufacturer);
                       });
}

SHORT PRDXADD_FamInqData(LONG number, const char* fabr, const char* fam, WORD capacity, WORD* count, void* entries)
{
    return inquireData(number, CPrdxDataType::ListFamTypes, codesOf(fabr, fam, nullptr), capacity, count, entries,
                       [&](auto read) -> SHORT {
                           CPrdxFabr manufacturer;
                           if (!findFabr(manufacturer, textOrEmpty(fabr))) return PRDX_ERR_FABR;
                           manufacturer.SetAsOwnerOfFamilies();
                           CPrdxFam family;
                           if (!family.FindFam(textOrEmpty(fam))) return PRDX_ERR_FAM;
                           return read(family);
                       });
}

SHORT PRDXADD_ArtInqData(LONG number, const char* fabr, const char* ref, WORD capacity, WORD* count, void* entries)
{
    return inquireData(number, CPrdxDataType::ListRefTypes, codesOf(fabr, nullptr, ref), capacity, count, entries,
                       [&](auto read) -> SHORT {
                           CPrdxFabr manufacturer;
                           if (!findFabr(manufacturer, textOrEmpty(fabr))) return PRDX_ERR_FABR;
                           CPrdxRef reference;
                           if (!reference.FindRefOf(textOrEmpty(fabr), textOrEmpty(ref))) return PRDX_ERR_REF;
                           return read(reference);
                       });
}

SHORT PRDXADD_FabrInqTtl(LONG number, const char* fabr, char* title)
{
    return withCatalogue(number, [&](CPrdxCat& cat) -> SHORT {
        return firstAnswering(cat, PRDX_ERR_FABR, [&]() -> SHORT {
            if (fabrTooLong(fabr)) return PRDX_ERR_FABR;
            CPrdxFabr manufacturer;
            if (!findFabr(manufacturer, textOrEmpty(fabr))) return PRDX_ERR_FABR;
            if (title != nullptr)
                putText(reinterpret_cast<uint8_t*>(title), 0, 60, CPrdxText::GetFabrTitle(textOrEmpty(fabr)));
            return 0;
        });
    });
}

SHORT PRDXADD_FamInqTtl(LONG number, const char* fabr, const char* fam, char* title)
{
    return withCatalogue(number, [&](CPrdxCat& cat) -> SHORT {
        return firstAnswering(cat, PRDX_ERR_FABR, [&]() -> SHORT {
            if (fabrTooLong(fabr)) return PRDX_ERR_FABR;
            if (famTooLong(fam)) return PRDX_ERR_FAM;
            CPrdxFabr manufacturer;
            if (!findFabr(manufacturer, textOrEmpty(fabr))) return PRDX_ERR_FABR;
            manufacturer.SetAsOwnerOfFamilies();
            CPrdxFam family;
            if (!family.FindFam(textOrEmpty(fam))) return PRDX_ERR_FAM;
            if (title != nullptr)
                putText(reinterpret_cast<uint8_t*>(title), 0, 46,
                        CPrdxText::GetFamTitle(textOrEmpty(fabr), textOrEmpty(fam)));
            return 0;
        });
    });
}
