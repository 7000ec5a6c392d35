// Writes the golden blocks as the seed corpora of the three block fuzz targets:
// catx_write_corpus <corpus folder>. The folder and its three family folders are made
// when missing; each file is written aside and renamed into place, and any failure ends
// the program with a message and status 1, so that it never reports a corpus it did not
// write.
#include "golden_blocks.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

using namespace catx_test;

namespace {

namespace fs = std::filesystem;

class CorpusWriter {
public:
    explicit CorpusWriter(fs::path root) : root_(std::move(root)) {}

    void write(const char* family, const char* name, const Block& block)
    {
        if (failed_) return;
        const fs::path folder = root_ / family;
        std::error_code error;
        fs::create_directories(folder, error);
        if (error) return fail(folder, error.message());
        const fs::path target = folder / name, aside = folder / (std::string(name) + ".part");
        {
            std::ofstream out(aside, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(block.data()), std::streamsize(block.size()));
            out.close();
            if (!out) return fail(aside, "cannot be written");
        }
        fs::rename(aside, target, error);
        if (error) {
            fs::remove(aside, error);
            return fail(target, "cannot be replaced");
        }
        ++written_;
    }
    bool failed() const { return failed_; }
    int written() const { return written_; }

private:
    void fail(const fs::path& path, const std::string& why)
    {
        std::fprintf(stderr, "catx_write_corpus: %s: %s\n", path.c_str(), why.c_str());
        failed_ = true;
    }

    fs::path root_;
    bool failed_ = false;
    int written_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 || !argv[1][0]) return std::fprintf(stderr, "usage: catx_write_corpus <corpus folder>\n"), 2;
    CorpusWriter corpus(argv[1]);
    ModelShape partial, acc, large;
    partial.tag = 301, acc.tag = 302;
    large.combis = 60, large.refs = 7;
    corpus.write("model", "model_300", goldenModelBlock());
    corpus.write("model", "model_301", goldenModelBlock(partial));
    corpus.write("model", "model_302", goldenModelBlock(acc));
    corpus.write("model", "model_300_60_combis", goldenModelBlock(large));
    corpus.write("catalogue", "catalogue_list", goldenCatalogueList());
    corpus.write("catalogue", "catalogue_list_empty", emptyCatalogueList());
    corpus.write("catalogue", "hierarchy", goldenHierarchy());
    corpus.write("catalogue", "ref_info", goldenRefInfo());
    corpus.write("catalogue", "ref_search", goldenRefSearch());
    corpus.write("catalogue", "ref_search_no_exact", goldenRefSearch(false));
    corpus.write("catalogue", "ref_part", goldenRefPart());
    corpus.write("catalogue", "car_info", goldenCarInfo());
    corpus.write("catalogue", "add_type", goldenAddType());
    corpus.write("catalogue", "add_ref", goldenAddRef(1));
    corpus.write("catalogue", "add_ref_first", goldenAddRef(0));
    corpus.write("standard_symbol", "std_families", goldenStdFamilies());
    corpus.write("standard_symbol", "std_attrs", goldenStdAttrs());
    corpus.write("standard_symbol", "std_fam_info", goldenStdFamInfo());
    corpus.write("standard_symbol", "std_attr_info_text", goldenStdAttrInfo(1));
    corpus.write("standard_symbol", "std_attr_info_number", goldenStdAttrInfo(12));
    corpus.write("standard_symbol", "symbol_model_3000", goldenSymbolModelBlock(3000, 'Y'));
    corpus.write("standard_symbol", "symbol_model_3010", goldenSymbolModelBlock(3010));
    corpus.write("standard_symbol", "symbol_ref_search", goldenSymbolRefSearch());
    corpus.write("standard_symbol", "symbol_car_info", goldenSymbolCarInfo());
    if (corpus.failed()) return 1;
    std::printf("catx_write_corpus: %d seed files written under %s\n", corpus.written(), argv[1]);
    return 0;
}
