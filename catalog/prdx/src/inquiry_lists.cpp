// Inquiry interface: counts and lists of references, families, manufacturers and info
// records.
#include "export_support.h"

using namespace prdx;

namespace {

constexpr size_t famTitleSize = 46;

void setCount(SHORT* count, int value)
{
    if (count != nullptr) *count = SHORT(value);
}

// Manufacturers of the current database, in code order.
int countFabrs()
{
    int count = 0;
    CPrdxFabr manufacturer;
    for (BOOL found = manufacturer.First(); found; found = manufacturer.Next()) ++count;
    return count;
}

template <class F> SHORT forEachInfo(F visit)
{
    VistaDb* db = g_pCurrentVistaDb;
    if (db == nullptr) return 0;
    int count = 0;
    for (int status = db->FirstKey(0); status == RDM_OKAY; status = db->NextKey(0)) {
        CPrdxInfo info;
        info.Load();
        visit(info);
        ++count;
    }
    return SHORT(count);
}

} // namespace

SHORT PRDXCATX_InqNbRef(LONG number, SHORT* count)
{
    setCount(count, 0);
    return withCatalogue(number, [&](CPrdxCat& cat) {
        return onFirstDb(cat, [&](CPrdxCatDb&) -> SHORT {
            int n = 0;
            CPrdxRef reference;
            for (BOOL found = reference.First(); found; found = reference.Next()) ++n;
            setCount(count, n);
            return 0;
        });
    });
}

SHORT PRDXCATX_InqNbRefFabr(LONG number, const char* fabr, SHORT* count)
{
    setCount(count, 0);
    return withCatalogue(number, [&](CPrdxCat& cat) -> SHORT {
        if (fabrTooLong(fabr)) return PRDX_ERR_FABR;
        return onFirstDb(cat, [&](CPrdxCatDb&) -> SHORT {
            CPrdxFabr manufacturer;
            if (!findFabr(manufacturer, textOrEmpty(fabr))) return PRDX_ERR_FABR;
            CPrdxRef reference;
            if (!reference.First()) return PRDX_ERR_FABR;
            int n = 0;
            do {
                if (reference.GetFabrCode() == textOrEmpty(fabr)) ++n;
            } while (reference.Next());
            setCount(count, n);
            return 0;
        });
    });
}

SHORT PRDXCATX_InqNbRefFam(LONG number, const char* fabr, const char* fam, SHORT* count)
{
    setCount(count, 0);
    return withCatalogue(number, [&](CPrdxCat& cat) -> SHORT {
        if (fabrTooLong(fabr)) return PRDX_ERR_FABR;
        if (famTooLong(fam)) return PRDX_ERR_FAM;
        return onFirstDb(cat, [&](CPrdxCatDb&) -> SHORT {
            CPrdxFabr manufacturer;
            if (!findFabr(manufacturer, textOrEmpty(fabr))) return PRDX_ERR_FABR;
            manufacturer.SetAsOwnerOfFamilies();
            CPrdxFam family;
            if (!family.FindFam(textOrEmpty(fam))) return PRDX_ERR_FAM_NOT_FOUND;
            family.SetAsOwnerOfRefs();
            const LONG n = family.CountMembers();
            setCount(count, n < 0 ? 0 : n);
            return 0;
        });
    });
}

SHORT PRDXCATX_InqNbFam(LONG number, const char* fabr, SHORT* count)
{
    setCount(count, 0);
    return onFabr(number, fabr, [&](CPrdxFabr& manufacturer) -> SHORT {
        manufacturer.SetAsOwnerOfFamilies();
        const LONG n = manufacturer.CountMembers();
        if (n < 0) return PRDX_ERR_READ_ONLY_ADD;
        setCount(count, n);
        return 0;
    });
}

SHORT PRDXCATX_InqNbFabr(LONG number, SHORT* count)
{
    setCount(count, 0);
    return withCatalogue(number, [&](CPrdxCat& cat) -> SHORT {
        int total = 0;
        const SHORT result = onEachDb(cat, [&](CPrdxCatDb&) -> SHORT {
            total += countFabrs();
            return 0;
        });
        if (result == 0) setCount(count, total);
        return result;
    });
}

SHORT PRDXCATX_InqFabr(LONG number, SHORT capacity, SHORT* count, void* entries)
{
    setCount(count, 0);
    return withCatalogue(number, [&](CPrdxCat& cat) -> SHORT {
        int total = 0;
        onEachDb(cat, [&](CPrdxCatDb&) -> SHORT {
            total += countFabrs();
            return 0;
        });
        if (capacity < total) return PRDX_ERR_CAPACITY_ADD;
        setCount(count, total);
        uint8_t* out = static_cast<uint8_t*>(entries);
        int index = 0;
        return onEachDb(cat, [&](CPrdxCatDb&) -> SHORT {
            CPrdxFabr manufacturer;
            for (BOOL found = manufacturer.First(); found && out != nullptr && index < total;
                 found = manufacturer.Next(), ++index) {
                uint8_t* entry = out + size_t(index) * PRDX_FABR_ENTRY_SIZE;
                putText(entry, 0, 4, manufacturer.GetCode());
                putText(entry, 4, 32, CPrdxText::GetFabrTitle(manufacturer.GetCode()));
            }
            return 0;
        });
    });
}

SHORT PRDXCATX_InqFam(LONG number, const char* fabr, SHORT language, SHORT capacity, SHORT* count, void* entries)
{
    return withCatalogue(number, [&](CPrdxCat& cat) -> SHORT {
        if (fabrTooLong(fabr)) return PRDX_ERR_FABR;
        return onFirstDb(cat, [&](CPrdxCatDb&) -> SHORT {
            CPrdxFabr manufacturer;
            if (!findFabr(manufacturer, textOrEmpty(fabr))) return PRDX_ERR_FABR_NOT_FOUND;
            manufacturer.SetAsOwnerOfFamilies();
            const LONG n = manufacturer.CountMembers();
            setCount(count, n < 0 ? 0 : n);
            if (capacity < n) return PRDX_ERR_CAPACITY;
            uint8_t* out = static_cast<uint8_t*>(entries);
            CPrdxFam family;
            int index = 0;
            for (BOOL found = family.FirstMember(); found && out != nullptr && index < n;
                 found = family.NextMember(), ++index) {
                uint8_t* entry = out + size_t(index) * PRDX_FAMILY_ENTRY_SIZE;
                putText(entry, 0, 10, family.GetCode());
                CPrdxText title;
                if (title.FindTitle(textOrEmpty(fabr), family.GetCode(), char('0' + language), kindFamTitle))
                    putText(entry, 10, famTitleSize, title.GetText());
            }
            return 0;
        });
    });
}

SHORT PRDXCATX_InqRefFam(LONG number, const char* fabr, const char* ref, SHORT language, void* entry)
{
    return withCatalogue(number, [&](CPrdxCat& cat) -> SHORT {
        if (fabrTooLong(fabr)) return PRDX_ERR_FABR;
        if (refTooLong(ref)) return PRDX_ERR_REF;
        return onFirstDb(cat, [&](CPrdxCatDb&) -> SHORT {
            CPrdxFabr manufacturer;
            if (!findFabr(manufacturer, textOrEmpty(fabr))) return PRDX_ERR_FABR_NOT_FOUND;
            CPrdxRef reference;
            if (!reference.FindRefOf(textOrEmpty(fabr), textOrEmpty(ref))) return PRDX_ERR_REF_NOT_FOUND;
            if (entry == nullptr) return 0;
            uint8_t* out = static_cast<uint8_t*>(entry);
            const CString famCode = reference.GetFamCode();
            putText(out, 0, 10, famCode);
            CPrdxText title;
            if (!famCode.IsEmpty() &&
                title.FindTitle(textOrEmpty(fabr), famCode, char('0' + language), kindFamTitle)) {
                putText(out, 10, famTitleSize, title.GetText());
                foundation::storeU16(out + 56, WORD(language));
            }
            return 0;
        });
    });
}

SHORT PRDXCATX_InqInfo(LONG number, SHORT capacity, SHORT* count, void* entries)
{
    return withCatalogue(number, [&](CPrdxCat& cat) {
        return onFirstDb(cat, [&](CPrdxCatDb&) -> SHORT {
            const SHORT n = forEachInfo([](CPrdxInfo&) {});
            setCount(count, n);
            if (capacity < n) return PRDX_ERR_CAPACITY;
            uint8_t* out = static_cast<uint8_t*>(entries);
            int index = 0;
            forEachInfo([&](CPrdxInfo& info) {
                if (out == nullptr || index >= n) return;
                uint8_t* entry = out + size_t(index++) * PRDX_INFO_ENTRY_SIZE;
                foundation::storeU16(entry, info.GetKind());
                putText(entry, 2, 32, info.GetText());
            });
            return 0;
        });
    });
}

// Texts of info records that exist are replaced; other kinds are passed over.
SHORT PRDXCATX_SetInfo(LONG number, SHORT count, const void* entries)
{
    return withCatalogue(number, [&](CPrdxCat& cat) -> SHORT {
        if (cat.IsReadOnly()) return PRDX_ERR_OPEN;
        return inWriteFrame(cat, [&] {
            return onFirstDb(cat, [&](CPrdxCatDb&) -> SHORT {
                const uint8_t* in = static_cast<const uint8_t*>(entries);
                for (int i = 0; in != nullptr && i < count; ++i) {
                    const uint8_t* entry = in + size_t(i) * PRDX_INFO_ENTRY_SIZE;
                    CPrdxInfo info;
                    info.SetKind(foundation::loadU16(entry));
                    if (!info.FindOnFirstField()) continue;
                    info.SetText(fieldText(entry, 2, 32));
                    info.Write();
                }
                return 0;
            });
        });
    });
}
