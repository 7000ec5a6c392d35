// The motor-starter scripts' property readers (see dpm_properties.h).
#include "cnavi/config/dpm_properties.h"

#include <cstring>

#include "cnavi/config/template_description.h"

namespace cnavi {

namespace {

constexpr int kLongestNumber = 9;
constexpr int kLongestId = 5;

} // namespace

std::vector<long> ReadRememberedPositions(const char* list)
{
    std::vector<long> positions;
    for (const char* p = list; p != nullptr && *p != '\0';) {
        const char* end = std::strchr(p, ';');
        CString item(p, int(end != nullptr ? end - p : std::strlen(p)));
        item.TrimLeft();
        item.TrimRight();
        if (item.IsEmpty()) break;
        long position = -1;
        if (ReadNumber(item, kLongestNumber, position)) positions.push_back(position);
        p = end != nullptr ? end + 1 : nullptr;
    }
    return positions;
}

bool ReadDeclassing(const char* text, WORD& caract, BYTE& value)
{
    const char* equal = text != nullptr ? std::strchr(text, '=') : nullptr;
    if (equal == nullptr) return false;
    long id = 0, number = 0;
    if (!ReadNumber(CString(text, int(equal - text)), kLongestId, id) || id > 0xFFFF ||
        !ReadNumber(CString(equal + 1), kLongestNumber, number))
        return false;
    caract = WORD(id);
    value = BYTE(number & 0xFF);
    return true;
}

} // namespace cnavi
