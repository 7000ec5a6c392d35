// Templates: text files beside the library in which a line holding "$$NAME$$" opens a marked
// place, the lines after it are its default value and a line holding "$$" closes it.
#include <cstdio>
#include <cstring>

#include "templates.h"
#include "work_files.h"

namespace cadxchg {
namespace {

constexpr size_t kMaxDefault = 255;

// A number as "%8.2lf" or "%6.2lf" print it, with ".0" when the text has no dot.
std::string fixed(double v, int width) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%*.2f", width, v);
    std::string text = buffer;
    if (text.find('.') == std::string::npos) text += ".0";
    return text;
}

} // namespace

std::optional<std::string> headerValue(const std::string& name, const RECT& r) {
    if (name == "LTSCALE") return fixed((double(r.right) - r.left + double(r.top) - r.bottom) * 0.0025, 6) + "\n";
    if (name == "LIMMIN" || name == "EXTMIN")
        return "10\n" + fixed(r.left * 0.1, 8) + "\n20\n" + fixed(r.bottom * 0.1, 8) + "\n";
    if (name == "LIMMAX" || name == "EXTMAX")
        return "10\n" + fixed(r.right * 0.1, 8) + "\n20\n" + fixed(r.top * 0.1, 8) + "\n";
    return std::nullopt;
}

int copyTemplate(ExportContext& c, int slot, const TemplateValues& values) {
    if (DXFFILE_OpOne(c, slot, kRead) != 0) return 1;
    char line[256];
    int result = 0;
    while (result == 0 && DXFFILE_ReadLine(c, slot, line) == 0) {
        const char* mark = std::strstr(line, "$$");
        if (!mark) {
            result = DXFFILE_WriteLine(c, kDxfSlot, line);
            continue;
        }
        std::string name = mark + 2;
        name = name.substr(0, std::min(name.find("$$"), name.find_first_of("\r\n")));
        std::string fallback;
        bool closed = false;
        while (DXFFILE_ReadLine(c, slot, line) == 0) {
            if (std::strstr(line, "$$")) {
                closed = true;
                break;
            }
            fallback += line;
            if (fallback.size() > kMaxDefault) break;
        }
        if (!closed) {
            MSG_Debug("Template : '$$%s' sans fin\n", name.c_str());
            result = 1;
            break;
        }
        std::optional<std::string> value = values(name, fallback);
        result = DXFFILE_WriteLine(c, kDxfSlot, value ? value->c_str() : fallback.c_str());
    }
    DXFFILE_OpOne(c, slot, kClose);
    return result;
}

} // namespace cadxchg
