// mmbase_build: makes a multi-brand base (QCGH.dbd) in a folder from its readable text.
//   mmbase_build <text file> <folder>
#include <cstdio>
#include <string>

#include "mm_text_base.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: mmbase_build <text file> <folder>\n");
        return 2;
    }
    std::string error;
    if (!MMBuildBaseFromText(argv[1], argv[2], error)) {
        std::fprintf(stderr, "mmbase_build: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
