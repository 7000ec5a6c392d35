// Writes the golden blocks as the seed corpora of the three block fuzz targets:
// write_corpus <folder of fuzz/corpus>.
#include "golden_blocks.h"

#include <cstdio>
#include <fstream>
#include <string>

using namespace catx_test;

namespace {

void write(const std::string& folder, const std::string& name, const Block& block)
{
    std::ofstream out(folder + "/" + name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(block.data()), std::streamsize(block.size()));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) return std::fprintf(stderr, "usage: write_corpus <corpus folder>\n"), 2;
    const std::string root = argv[1];
    ModelShape partial, acc, large;
    partial.tag = 301, acc.tag = 302;
    large.combis = 60, large.refs = 7;
    write(root + "/model", "model_300", goldenModelBlock());
    write(root + "/model", "model_301", goldenModelBlock(partial));
    write(root + "/model", "model_302", goldenModelBlock(acc));
    write(root + "/model", "model_300_60_combis", goldenModelBlock(large));
    write(root + "/catalogue", "catalogue_list", goldenCatalogueList());
    write(root + "/catalogue", "catalogue_list_empty", emptyCatalogueList());
    write(root + "/catalogue", "hierarchy", goldenHierarchy());
    write(root + "/catalogue", "ref_info", goldenRefInfo());
    write(root + "/catalogue", "ref_search", goldenRefSearch());
    write(root + "/catalogue", "ref_search_no_exact", goldenRefSearch(false));
    write(root + "/catalogue", "ref_part", goldenRefPart());
    write(root + "/catalogue", "car_info", goldenCarInfo());
    write(root + "/catalogue", "add_type", goldenAddType());
    write(root + "/catalogue", "add_ref", goldenAddRef(1));
    write(root + "/catalogue", "add_ref_first", goldenAddRef(0));
    write(root + "/standard_symbol", "std_families", goldenStdFamilies());
    write(root + "/standard_symbol", "std_attrs", goldenStdAttrs());
    write(root + "/standard_symbol", "std_fam_info", goldenStdFamInfo());
    write(root + "/standard_symbol", "std_attr_info_text", goldenStdAttrInfo(1));
    write(root + "/standard_symbol", "std_attr_info_number", goldenStdAttrInfo(12));
    write(root + "/standard_symbol", "symbol_model_3000", goldenSymbolModelBlock(3000, 'Y'));
    write(root + "/standard_symbol", "symbol_model_3010", goldenSymbolModelBlock(3010));
    write(root + "/standard_symbol", "symbol_ref_search", goldenSymbolRefSearch());
    write(root + "/standard_symbol", "symbol_car_info", goldenSymbolCarInfo());
    return 0;
}
