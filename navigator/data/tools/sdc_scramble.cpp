// sdc_scramble: writes the scrambled twin of a plain standard table, or (-d) the plain
// form of a scrambled one. The output is written beside its target and renamed over it.
//   sdc_scramble [-d] <input> <output>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "navdata/std_scramble.h"

namespace {
bool writeAside(const std::string& path, const std::string& bytes)
{
    std::string aside = path + ".XXXXXX";
    const int fd = mkstemp(aside.data());
    if (fd < 0) return false;
    bool ok = write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size());
    ok = close(fd) == 0 && ok;
    std::error_code code;
    if (ok) std::filesystem::rename(aside, path, code);
    if (!ok || code) std::filesystem::remove(aside, code);
    return ok && !code;
}
} // namespace

int main(int argc, char** argv)
{
    const bool plain = argc == 4 && std::strcmp(argv[1], "-d") == 0;
    if (argc != 3 && !plain) {
        std::fprintf(stderr, "usage: sdc_scramble [-d] <input> <output>\n");
        return 2;
    }
    std::ifstream in(argv[argc - 2], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "sdc_scramble: cannot read %s\n", argv[argc - 2]);
        return 1;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::string out;
    if (plain) {
        out = StdUnscrambleTable(bytes);
    } else if (!StdScrambleTable(bytes, out)) {
        std::fprintf(stderr, "sdc_scramble: %s holds a control byte a scrambled table cannot keep\n", argv[1]);
        return 1;
    }
    if (!writeAside(argv[argc - 1], out)) {
        std::fprintf(stderr, "sdc_scramble: cannot write %s\n", argv[argc - 1]);
        return 1;
    }
    return 0;
}
