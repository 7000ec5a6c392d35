// Named files are written aside and take the old file's place only when complete, so
// that a failed save never leaves a half-written library or dump behind.
#include <cstdio>
#include <string>

#include "symlib_internal.h"

namespace symlib {

bool writeAside(const char* fileName, bool (*write)(HFILE file, void* context), void* context) {
    const std::string aside = std::string(fileName) + ".tmp";
    OFSTRUCT info{};
    HFILE out = OpenFile(aside.c_str(), &info, OF_CREATE | OF_WRITE);
    if (out == HFILE_ERROR) return false;
    bool ok = write(out, context);
    ok = _lclose(out) != HFILE_ERROR && ok;
    if (!ok || std::rename(aside.c_str(), fileName) != 0) {
        std::remove(aside.c_str());
        return false;
    }
    return true;
}

} // namespace symlib
