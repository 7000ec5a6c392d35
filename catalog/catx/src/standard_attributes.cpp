#include "standard_attributes.h"

#include "catx/res_bloc_std.h"
#include "record_fields.h"
#include "standard_status.h"

#include <blobex/blobex.h>

namespace catx {

namespace {

constexpr short NoSuchAttribute = -701;
constexpr WORD firstNumericAttrType = 3;

} // namespace

short ResolveStdValueId(CAdminTask& task, CatxStdAttrEntry& entry)
{
    if (entry.valAttrId != 0) return 0;
    const CString catalogue = fieldText(entry.catStdCode);
    const CString attribute = fieldText(entry.attributeId);
    CResBlocStdAttrInfo block;
    const short result = stdQueryStatus(BLBX_StdGetAttrInfo(task.GetDbaSession(), catalogue, attribute, BLBX_ALLOCATE,
                                                            block.GetResultSizePtr(), block.GetResultPtr()),
                                        NoSuchAttribute);
    if (result != 0) return result;
    WORD type = 0;
    CString name, text, third;
    if (block.GetInfo(type, name, text, third) != 0 && type >= firstNumericAttrType) return 0;
    CWordArray ids;
    CStringArray texts;
    const int n = block.GetValues(ids, texts);
    const CString value = fieldText(entry.value);
    for (int i = 0; i < n; ++i)
        if (texts[i] == value) {
            entry.valAttrId = ids[i];
            return 0;
        }
    return NoSuchAttribute;
}

} // namespace catx
