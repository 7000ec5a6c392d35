// "FAV00.BIN" lies in the project folder: any bytes must load or be refused without a crash,
// a hang or a leak; every access path of a tree that loads is resolved (against whatever
// bases its numbers name) and the tree stored again.
#include "cnavi/data_favoris.h"
#include "fuzz_file.h"

namespace {

void resolveAll(CDataFavoris& node)
{
    node.ResolvePath();
    for (int i = 0; i < node.GetChildCount(); ++i) resolveAll(*node.GetChild(i));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzzFile("FAV00.BIN", data, size);
    CDataFavoris root;
    WORD selection = 0;
    if (!cnavi::LoadFavourites(path.c_str(), root, selection)) return 0;
    resolveAll(root);
    root.CountFavourites();
    cnavi::SaveFavourites(fuzzFile("FAV01.BIN", nullptr, 0).c_str(), root, selection);
    return 0;
}
