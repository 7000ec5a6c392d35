// symlib_sample_library OUTPUT: writes the sample library of AS-i symbols into OUTPUT.
#include <cstdio>

#include "sample_library.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    if (!symlib_samples::writeAsiLibrary(argv[1])) {
        std::fprintf(stderr, "%s: the sample library could not be written\n", argv[1]);
        return 1;
    }
    return 0;
}
