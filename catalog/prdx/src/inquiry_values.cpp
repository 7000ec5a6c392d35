// Inquiry interface: data values of references, families and manufacturers, read and
// written through the caller's value buffers, and the creation of a reference.
#include "export_support.h"
#include "typed_values.h"

using namespace prdx;

namespace {

// Date values travel as their text with its terminator, other values as their raw words.
constexpr size_t dateTextSize = 11;
// The longest date text a caller may hand in is read no further than this.
constexpr size_t maxDateTextRead = 32;

SHORT readValue(CPrdxRecord& owner, int type, void* buffer)
{
    const CPrdxDataType dataType(type);
    if (dataType.GetAddress() == 0 || buffer == nullptr) return PRDX_ERR_DATA_TYPE;
    CWordArray words;
    if (!dataType.ReadWords(owner, words)) return PRDX_ERR_DATA_TYPE;
    uint8_t* out = static_cast<uint8_t*>(buffer);
    if (CPrdxValueType::codeOf(dataType.GetValueType()) == dateCode) {
        putText(out, 0, dateTextSize, formatValue(dateCode, words));
        return 0;
    }
    for (int i = 0; i < int(words.GetSize()); ++i) foundation::storeU16(out + 2 * i, words[i]);
    return 0;
}

// Reads up to three values in order; the first that fails gives -402, -403 or -404.
SHORT readValues(CPrdxRecord& owner, int count, const SHORT* types, void* const* buffers)
{
    if (count == 1) return readValue(owner, types[0], buffers[0]);
    for (int i = 0; i < count; ++i)
        if (readValue(owner, types[i], buffers[i]) != 0) return SHORT(PRDX_ERR_FIELD1 - i);
    return 0;
}

SHORT writeValue(CPrdxRecord& owner, const CPrdxDataType& dataType, const void* buffer)
{
    if (buffer == nullptr) return PRDX_ERR_DATA_TYPE;
    CWordArray words;
    if (CPrdxValueType::codeOf(dataType.GetValueType()) == dateCode) {
        const char* text = static_cast<const char*>(buffer);
        if (!parseValue(dateCode, CString(text, int(strnlen(text, maxDateTextRead))), words))
            return PRDX_ERR_DATA_TYPE;
    } else {
        const int count = dataType.ValueWordCount();
        if (count < 0) return PRDX_ERR_DATA_TYPE;
        const uint8_t* in = static_cast<const uint8_t*>(buffer);
        for (int i = 0; i < count; ++i) words.Add(foundation::loadU16(in + 2 * i));
    }
    return dataType.WriteWords(words, owner) ? 0 : PRDX_ERR_DATA_TYPE;
}

// A write of one value of a data type of the owner's kind, in the write frame.
template <class Lookup> SHORT setValue(LONG number, bool (*ofKind)(int), SHORT type, const void* value, Lookup lookup)
{
    return withCatalogue(number, [&](CPrdxCat& cat) -> SHORT {
        if (cat.IsReadOnly()) return PRDX_ERR_OPEN;
        return inWriteFrame(cat, [&] {
            return lookup([&](CPrdxRecord& owner) -> SHORT {
                const CPrdxDataType dataType(type);
                if (dataType.GetAddress() == 0 || !ofKind(dataType.GetNumber())) return PRDX_ERR_DATA_TYPE;
                return writeValue(owner, dataType, value);
            });
        });
    });
}

} // namespace

SHORT PRDXCATX_GetRefOneData(LONG number, const char* fabr, const char* ref, SHORT type, void* value)
{
    return onRef(number, fabr, ref, [&](CPrdxRecord& owner) { return readValue(owner, type, value); });
}

SHORT PRDXCATX_GetRefTwoData(LONG number, const char* fabr, const char* ref, SHORT type1, SHORT type2, void* value1,
                             void* value2)
{
    const SHORT types[] = {type1, type2};
    void* const buffers[] = {value1, value2};
    return onRef(number, fabr, ref, [&](CPrdxRecord& owner) { return readValues(owner, 2, types, buffers); });
}

SHORT PRDXCATX_GetRefThreeData(LONG number, const char* fabr, const char* ref, SHORT type1, SHORT type2, SHORT type3,
                               void* value1, void* value2, void* value3)
{
    const SHORT types[] = {type1, type2, type3};
    void* const buffers[] = {value1, value2, value3};
    return onRef(number, fabr, ref, [&](CPrdxRecord& owner) { return readValues(owner, 3, types, buffers); });
}

SHORT PRDXCATX_GetFamOneData(LONG number, const char* fabr, const char* fam, SHORT type, void* value)
{
    return onFam(number, fabr, fam, [&](CPrdxRecord& owner) { return readValue(owner, type, value); });
}

SHORT PRDXCATX_GetFamTwoData(LONG number, const char* fabr, const char* fam, SHORT type1, SHORT type2, void* value1,
                             void* value2)
{
    const SHORT types[] = {type1, type2};
    void* const buffers[] = {value1, value2};
    return onFam(number, fabr, fam, [&](CPrdxRecord& owner) { return readValues(owner, 2, types, buffers); });
}

SHORT PRDXCATX_GetFamThreeData(LONG number, const char* fabr, const char* fam, SHORT type1, SHORT type2, SHORT type3,
                               void* value1, void* value2, void* value3)
{
    const SHORT types[] = {type1, type2, type3};
    void* const buffers[] = {value1, value2, value3};
    return onFam(number, fabr, fam, [&](CPrdxRecord& owner) { return readValues(owner, 3, types, buffers); });
}

SHORT PRDXCATX_GetFabrOneData(LONG number, const char* fabr, SHORT type, void* value)
{
    return onFabr(number, fabr, [&](CPrdxRecord& owner) { return readValue(owner, type, value); });
}

SHORT PRDXCATX_GetFabrTwoData(LONG number, const char* fabr, SHORT type1, SHORT type2, void* value1, void* value2)
{
    const SHORT types[] = {type1, type2};
    void* const buffers[] = {value1, value2};
    return onFabr(number, fabr, [&](CPrdxRecord& owner) { return readValues(owner, 2, types, buffers); });
}

SHORT PRDXCATX_GetFabrThreeData(LONG number, const char* fabr, SHORT type1, SHORT type2, SHORT type3, void* value1,
                                void* value2, void* value3)
{
    const SHORT types[] = {type1, type2, type3};
    void* const buffers[] = {value1, value2, value3};
    return onFabr(number, fabr, [&](CPrdxRecord& owner) { return readValues(owner, 3, types, buffers); });
}

SHORT PRDXCATX_SetRefData(LONG number, const char* fabr, const char* ref, SHORT type, const void* value)
{
    return setValue(number, CPrdxDataType::isRefType, type, value,
                    [&](auto write) { return onRef(number, fabr, ref, write); });
}

SHORT PRDXCATX_SetFamData(LONG number, const char* fabr, const char* fam, SHORT type, const void* value)
{
    return setValue(number, CPrdxDataType::isFamType, type, value,
                    [&](auto write) { return onFam(number, fabr, fam, write); });
}

SHORT PRDXCATX_SetFabrData(LONG number, const char* fabr, SHORT type, const void* value)
{
    return setValue(number, CPrdxDataType::isFabrType, type, value,
                    [&](auto write) { return onFabr(number, fabr, write); });
}

// One value for many references; references not found and failed writes are passed over.
SHORT PRDXCATX_SetRefData2(LONG number, SHORT type, WORD count, const PrdxRefValue* entries)
{
    return withCatalogue(number, [&](CPrdxCat& cat) -> SHORT {
        if (cat.IsReadOnly()) return PRDX_ERR_OPEN;
        return inWriteFrame(cat, [&] {
            return onFirstDb(cat, [&](CPrdxCatDb&) -> SHORT {
                const CPrdxDataType dataType(type);
                if (dataType.GetAddress() == 0 || !CPrdxDataType::isRefType(dataType.GetNumber()))
                    return PRDX_ERR_DATA_TYPE;
                for (int i = 0; entries != nullptr && i < count; ++i) {
                    CPrdxRef reference;
                    if (reference.FindRefOf(textOrEmpty(entries[i].fabr), textOrEmpty(entries[i].reference)))
                        writeValue(reference, dataType, entries[i].value);
                }
                return 0;
            });
        });
    });
}

// Creation of a reference (no data): on every database, as the additional catalogue's.
SHORT PRDXCATX_CreateRef(LONG number, const char* fabr, const char* fam, const char* ref)
{
    return withCatalogue(number, [&](CPrdxCat& cat) -> SHORT {
        if (cat.IsReadOnly()) return PRDX_ERR_OPEN;
        if (fabrTooLong(fabr)) return PRDX_ERR_FABR;
        if (famTooLong(fam)) return PRDX_ERR_FAM;
        if (refTooLong(ref)) return PRDX_ERR_REF;
        return inWriteFrame(cat, [&] {
            return onEachDb(cat, [&](CPrdxCatDb& db) -> SHORT {
                CPrdxFabr manufacturer;
                if (!findFabr(manufacturer, textOrEmpty(fabr))) return PRDX_ERR_FABR;
                manufacturer.SetAsOwnerOfFamilies();
                CPrdxFam family;
                if (lengthOf(fam) > 0 && !family.FindFam(fam)) return PRDX_ERR_FAM;
                CPrdxRef reference;
                if (reference.FindRefOf(textOrEmpty(fabr), textOrEmpty(ref))) return PRDX_ERR_REF_EXISTS;
                manufacturer.SetAsOwnerOfFamilies();
                CPrdxRef created;
                if (!created.CreateRef(textOrEmpty(fabr), textOrEmpty(ref), textOrEmpty(fam), db.m_nGroupCount,
                                       db.m_pGroupTable))
                    return PRDX_ERR_REF;
                return 0;
            });
        });
    });
}
