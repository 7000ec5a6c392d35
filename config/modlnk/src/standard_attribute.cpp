// The value id of a standard attribute entry, looked up by its value text in the standard
// catalogue (ResolveStandardAttribute, gdc_operations.h).
#include <cstring>
#include <string>

#include "catx/res_bloc_std.h"
#include "modlnk/gdc_operations.h"

namespace modlnk {
namespace {

// A text field of fixed room that need not end with a NUL.
template <size_t N> std::string fieldText(const char (&field)[N]) { return std::string(field, strnlen(field, N)); }

// Attribute kind whose values the maker catalogue's add-on gives as texts.
constexpr WORD kKindValuesAsTexts = 2;

} // namespace

bool ResolveStandardAttribute(BLBXSESSION session, const char* code, StdAttrEntry& entry)
{
    const std::string family = fieldText(entry.catStdCode);
    const std::string attribute = fieldText(entry.attributeId);
    CResBlocStdAttrInfo info;
    if (BLBX_StdGetAttrInfo(session, family.c_str(), attribute.c_str(), BLBX_ALLOCATE, info.GetResultSizePtr(),
                            info.GetResultPtr()) != 0)
        return false;
    WORD kind = 0;
    CString name, text, third;
    if (info.GetInfo(kind, name, text, third) == 0) return false;
    CWordArray ids;
    CStringArray texts;
    if (kind == kKindValuesAsTexts) {
        CResBlocStdAttrInfo textValues;
        if (BLBX_StdGetAttrTxtVal(session, "", code ? code : "", family.c_str(), attribute.c_str(), BLBX_ALLOCATE,
                                  textValues.GetResultSizePtr(), textValues.GetResultPtr()) != 0)
            return false;
        textValues.GetValues(ids, texts);
    } else {
        info.GetValues(ids, texts);
    }
    const std::string wanted = fieldText(entry.value);
    for (int i = 0; i < ids.GetSize() && i < texts.GetSize(); ++i) {
        if (wanted == LPCSTR(texts[i])) {
            entry.valAttrId = ids[i];
            break;
        }
    }
    return true;
}

} // namespace modlnk
