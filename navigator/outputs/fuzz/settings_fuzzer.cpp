// Settings files are edited by hand and by other programs: any text must read through the
// typed settings functions, the splitters, the field count and the regional date and time
// texts (the same text as the user profile) without a crash or a hang.
#include "cnavi/nav_utils.h"
#include "fuzz_file.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace cnavi;
    const std::string settings = fuzzFile("NAVIG.INI", data, size);
    CString value;
    IniGetString(settings.c_str(), value, "PARAM", "LIST", "");
    IniGetInt(settings.c_str(), "PARAM", "COUNT", 0);
    IniGetDouble(settings.c_str(), "PARAM", "PRICE", 1.5);
    GetBrandName(value, "MA", settings.c_str());
    CountFileFields(settings.c_str());

    // The whole text through the splitters: each call must move forward or stop.
    const CString text(reinterpret_cast<const char*>(data), int(size));
    for (const char separator : {',', ';', '\t', '\0'}) {
        CString list = text, token;
        for (int guard = 0; guard <= int(size) + 1; ++guard) {
            const int before = list.GetLength();
            const int taken = ExtractToken(list, token, separator);
            if (taken == 0 && list.GetLength() == before) break;
            if (list.GetLength() >= before) std::abort();
        }
        list = text;
        while (ExtractTokenAny(list, token, ";@\t\n")) {
        }
        CStringArray fields;
        SplitFields(text, fields, separator);
        SplitFieldsKeepLast(text, fields, separator);
    }
    CString trimmed = text;
    TrimBlanks(trimmed);
    GetSecondTabField(text, value);
    FormatResourceText(text, "argument");

    // The same text as the user profile of the regional settings.
    char folder[4096];
    ::GetWindowsDirectory(folder, sizeof folder);
    std::string profile = std::string(folder) + "/WIN.INI";
    if (std::FILE* out = std::fopen(profile.c_str(), "wb")) {
        if (size > 0) std::fwrite(data, 1, size, out);
        std::fclose(out);
    }
    const CTime moment(2024, 12, 31, 23, 59, 58);
    FormatLongDate(moment, value, FALSE);
    FormatTimeText(moment, value, TRUE);
    return 0;
}
