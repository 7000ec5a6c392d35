// Selection texts are typed by users and stored in settings: any text is parsed, and every
// range stays bounded.
#include "cnavi/liste_chaines.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    cnavi::CListeChaines list;
    list.Parse(text.c_str());
    for (INT_PTR i = 0; i < list.GetCount(); ++i) (void)list.GetAt(i);
    cnavi::CChaine trimmed(text.c_str());
    trimmed.Trim();
    return 0;
}
