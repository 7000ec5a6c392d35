// catcopy: carries the catalogue utility folder of an earlier installation forward.
#include "catcopy/util_folders.h"

int main(int argc, char** argv)
{
    return catcopy::RunCatcopy(argc, argv);
}
