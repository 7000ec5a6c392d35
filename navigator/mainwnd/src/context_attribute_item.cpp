// The 68-byte context-attribute item.
#include "cnavi/context_attribute_item.h"

#include <cstring>

namespace cnavi {
namespace {

template <size_t N>
void CopyField(char (&field)[N], LPCSTR text)
{
    if (text == nullptr) return;
    const size_t length = strnlen(text, N - 1);
    std::memcpy(field, text, length);
}

} // namespace

void FillContextAttributeItem(ContextAttributeItem& item, LPCSTR family, LPCSTR attribute, WORD contextType,
                              LPCSTR value)
{
    std::memset(&item, 0, sizeof item);
    CopyField(item.catalogue, "STD");
    CopyField(item.family, family);
    CopyField(item.attribute, attribute);
    item.contextType = contextType;
    CopyField(item.value, value);
}

} // namespace cnavi
