// Inquiry interface: the data types of each kind, their names, units, visibility and
// dates.
#include "export_support.h"

using namespace prdx;

namespace {

using ListTypes = int (*)(CWordArray&);

SHORT countTypes(LONG number, ListTypes list, SHORT* count)
{
    if (count != nullptr) *count = 0;
    return withCatalogue(number, [&](CPrdxCat& cat) {
        return onFirstDb(cat, [&](CPrdxCatDb&) -> SHORT {
            CWordArray numbers;
            const int n = list(numbers);
            if (count != nullptr) *count = SHORT(n);
            return 0;
        });
    });
}

// Short entries (number, name, value-type word) or long ones (with the unit); names and
// units of reference data types may come from the catalogue's resource file.
SHORT listTypeEntries(LONG number, ListTypes list, bool longForm, bool withResourceNames, SHORT capacity, SHORT* count,
                void* entries)
{
    return withCatalogue(number, [&](CPrdxCat& cat) {
        return onFirstDb(cat, [&](CPrdxCatDb&) -> SHORT {
            CWordArray numbers;
            const int n = list(numbers);
            if (count != nullptr) *count = SHORT(n);
            if (capacity < n) return PRDX_ERR_CAPACITY;
            uint8_t* out = static_cast<uint8_t*>(entries);
            const size_t entrySize = longForm ? PRDX_DATATYPE_LONG_SIZE : PRDX_DATATYPE_SHORT_SIZE;
            for (int i = 0; out != nullptr && i < n; ++i) {
                const CPrdxDataType dataType(numbers[i]);
                if (dataType.GetAddress() == 0) return PRDX_ERR_CAPACITY;
                CString name = dataType.GetName();
                CString unit = dataType.GetUnit();
                if (withResourceNames) applyResourceNames(cat, numbers[i], &name, longForm ? &unit : nullptr);
                uint8_t* entry = out + size_t(i) * entrySize;
                foundation::storeU16(entry, WORD(numbers[i]));
                putText(entry, 2, 32, name);
                if (longForm) putText(entry, 34, 8, unit);
                foundation::storeU16(entry + entrySize - 2, WORD(dataType.GetValueType()));
            }
            return 0;
        });
    });
}

// A change of one data-type record in the write frame of the first database.
template <class F> SHORT changeDataType(LONG number, bool refuseReadOnly, F change)
{
    return withCatalogue(number, [&](CPrdxCat& cat) -> SHORT {
        if (refuseReadOnly && cat.IsReadOnly()) return PRDX_ERR_OPEN;
        return inWriteFrame(cat, [&] { return onFirstDb(cat, [&](CPrdxCatDb&) -> SHORT { return change(); }); });
    });
}

} // namespace

SHORT PRDXCATX_InqNbRefDataTyp(LONG number, SHORT* count) { return countTypes(number, CPrdxDataType::ListRefTypes, count); }
SHORT PRDXCATX_InqNbFamDataTyp(LONG number, SHORT* count) { return countTypes(number, CPrdxDataType::ListFamTypes, count); }
SHORT PRDXCATX_InqNbFabrDataTyp(LONG number, SHORT* count)
{
    return countTypes(number, CPrdxDataType::ListFabrTypes, count);
}

SHORT PRDXCATX_InqRefDataTyp(LONG number, SHORT capacity, SHORT* count, void* entries)
{
    return listTypeEntries(number, CPrdxDataType::ListRefTypes, false, true, capacity, count, entries);
}

SHORT PRDXCATX_InqFamDataTyp(LONG number, SHORT capacity, SHORT* count, void* entries)
{
    return listTypeEntries(number, CPrdxDataType::ListFamTypes, false, false, capacity, count, entries);
}

SHORT PRDXCATX_InqFabrDataTyp(LONG number, SHORT capacity, SHORT* count, void* entries)
{
    return listTypeEntries(number, CPrdxDataType::ListFabrTypes, false, false, capacity, count, entries);
}

SHORT PRDXCATX_InqRefDataTyp2(LONG number, SHORT capacity, SHORT* count, void* entries)
{
    return listTypeEntries(number, CPrdxDataType::ListRefTypes, true, true, capacity, count, entries);
}

// Names and units given replace the stored ones; empty ones and unknown numbers are
// passed over.
SHORT PRDXCATX_SetRefDataTyp(LONG number, SHORT count, const void* entries)
{
    return changeDataType(number, true, [&]() -> SHORT {
        const uint8_t* in = static_cast<const uint8_t*>(entries);
        for (int i = 0; in != nullptr && i < count; ++i) {
            const uint8_t* entry = in + size_t(i) * PRDX_DATATYPE_LONG_SIZE;
            CPrdxDataType dataType(foundation::loadU16(entry));
            if (dataType.GetAddress() == 0) continue;
            const CString name = fieldText(entry, 2, 32);
            const CString unit = fieldText(entry, 34, 8);
            if (!name.IsEmpty()) dataType.SetName(name);
            if (!unit.IsEmpty()) dataType.SetUnit(unit);
            dataType.Write();
        }
        return 0;
    });
}

// Showing or hiding a data type writes into the catalogue, so a read-only catalogue
// refuses it as it refuses every other write.
SHORT PRDXCATX_SetVisDataTyp(LONG number, SHORT type, LONG show)
{
    return changeDataType(number, true, [&]() -> SHORT {
        CPrdxDataType dataType(type);
        if (dataType.GetAddress() == 0) return PRDX_ERR_VISIBILITY;
        const int word = dataType.GetValueType();
        if (show == 0 && word < 100) dataType.SetValueType(word + 100);
        else if (show != 0 && word >= 100) dataType.SetValueType(word - 100);
        else return 0;
        dataType.Write();
        return 0;
    });
}

// The record keeps the date words in the reverse order of the arguments.
SHORT PRDXCATX_GetDataDate(LONG number, SHORT type, SHORT* first, SHORT* second, SHORT* third)
{
    return withCatalogue(number, [&](CPrdxCat& cat) {
        return onFirstDb(cat, [&](CPrdxCatDb&) -> SHORT {
            const CPrdxDataType dataType(type);
            if (dataType.GetAddress() == 0) return PRDX_ERR_DATA_TYPE;
            if (first != nullptr) *first = SHORT(dataType.GetDateWord(2));
            if (second != nullptr) *second = SHORT(dataType.GetDateWord(1));
            if (third != nullptr) *third = SHORT(dataType.GetDateWord(0));
            return 0;
        });
    });
}

SHORT PRDXCATX_SetDataDate(LONG number, SHORT type, SHORT first, SHORT second, SHORT third)
{
    return changeDataType(number, true, [&]() -> SHORT {
        CPrdxDataType dataType(type);
        if (dataType.GetAddress() == 0) return PRDX_ERR_DATA_TYPE;
        dataType.SetDateWord(2, WORD(first));
        dataType.SetDateWord(1, WORD(second));
        dataType.SetDateWord(0, WORD(third));
        return dataType.Write() ? 0 : PRDX_ERR_DATE;
    });
}
