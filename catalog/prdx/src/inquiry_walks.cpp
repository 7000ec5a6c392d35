// Inquiry interface: walks over the references of a manufacturer or a family, in key
// order, on every database in turn; the caller carries the position in its reference.
#include "export_support.h"

using namespace prdx;

namespace {

constexpr size_t refOutSize = 18;

void handBack(char* out, const char* reference)
{
    if (out != nullptr) putText(reinterpret_cast<uint8_t*>(out), 0, refOutSize, textOrEmpty(reference));
}

template <class F> SHORT walk(LONG number, const char* fabr, const char* ref, F step)
{
    return withCatalogue(number, [&](CPrdxCat& cat) -> SHORT {
        if (fabrTooLong(fabr)) return PRDX_ERR_FABR;
        if (refTooLong(ref)) return PRDX_ERR_REF;
        return onEachDb(cat, [&](CPrdxCatDb&) -> SHORT {
            CPrdxFabr manufacturer;
            if (!findFabr(manufacturer, textOrEmpty(fabr))) return PRDX_ERR_FABR;
            return step(manufacturer);
        });
    });
}

} // namespace

SHORT PRDXCATX_GetNextRef(LONG number, const char* fabr, const char* ref, char* refOut)
{
    const CString code = textOrEmpty(fabr);
    return walk(number, fabr, ref, [&](CPrdxFabr&) -> SHORT {
        CPrdxRef reference;
        const bool present = reference.FindRefOf(code, textOrEmpty(ref));
        if (lengthOf(ref) == 0) {
            if (present || (reference.Next() && reference.GetFabrCode() == code)) {
                handBack(refOut, reference.GetReference());
                return 0;
            }
            handBack(refOut, "");
            return PRDX_NO_NEXT_REF;
        }
        if (reference.Next() && reference.GetFabrCode() == code) {
            handBack(refOut, reference.GetReference());
            return 0;
        }
        handBack(refOut, reference.Prev() ? (LPCSTR)reference.GetReference() : textOrEmpty(ref));
        return PRDX_NO_NEXT_REF;
    });
}

// "zzz" stands for the high end of a manufacturer's references.
SHORT PRDXCATX_GetPrevRef(LONG number, const char* fabr, const char* ref, char* refOut)
{
    const CString code = textOrEmpty(fabr);
    const CString given = lengthOf(ref) == 0 ? CString("zzz") : CString(ref);
    return walk(number, fabr, ref, [&](CPrdxFabr&) -> SHORT {
        CPrdxRef reference;
        const bool present = reference.FindRefOf(code, given);
        if (given != "zzz") {
            if (reference.Prev() && reference.GetFabrCode() == code) {
                handBack(refOut, reference.GetReference());
                return 0;
            }
            handBack(refOut, textOrEmpty(ref));
            return PRDX_NO_PREV_REF;
        }
        if (present) {
            handBack(refOut, reference.GetReference());
            return 0;
        }
        while (reference.Next() && reference.GetFabrCode() == code) {
        }
        if (reference.Prev() && reference.GetFabrCode() == code) {
            handBack(refOut, reference.GetReference());
            return 0;
        }
        handBack(refOut, textOrEmpty(ref));
        return PRDX_NO_PREV_REF;
    });
}

SHORT PRDXCATX_GetNextFamRef(LONG number, const char* fabr, const char* fam, const char* ref, char* refOut)
{
    const CString code = textOrEmpty(fabr);
    return withCatalogue(number, [&](CPrdxCat& cat) -> SHORT {
        if (fabrTooLong(fabr)) return PRDX_ERR_FABR;
        if (famTooLong(fam)) return PRDX_ERR_FAM;
        if (refTooLong(ref)) return PRDX_ERR_REF;
        return onEachDb(cat, [&](CPrdxCatDb&) -> SHORT {
            CPrdxFabr manufacturer;
            if (!findFabr(manufacturer, code)) return PRDX_ERR_FABR;
            manufacturer.SetAsOwnerOfFamilies();
            CPrdxFam family;
            if (!family.FindFam(textOrEmpty(fam))) return PRDX_ERR_FAM_NOT_FOUND;
            family.SetAsOwnerOfRefs();
            CPrdxRef reference;
            if (lengthOf(ref) == 0) {
                if (reference.FindRefOf(code, "") ||
                    (family.SetAsOwnerOfRefs() == RDM_OKAY && reference.FirstMember() && reference.GetFabrCode() == code)) {
                    handBack(refOut, reference.GetReference());
                    return 0;
                }
                handBack(refOut, "");
                return PRDX_NO_NEXT_REF;
            }
            if (!reference.FindRefOf(code, ref)) return PRDX_ERR_REF_NOT_FOUND;
            // A reference of no family or of another one has no next reference in this
            // family: walking on from it would answer this family's first reference, or
            // another family's next one.
            if (reference.GetOwnerAddress() != family.GetAddress()) {
                handBack(refOut, ref);
                return PRDX_NO_NEXT_REF;
            }
            if (reference.NextMember() && reference.GetFabrCode() == code) {
                handBack(refOut, reference.GetReference());
                return 0;
            }
            handBack(refOut, ref);
            return PRDX_NO_NEXT_REF;
        });
    });
}
