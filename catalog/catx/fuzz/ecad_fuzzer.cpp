// Fuzz target: the ECAD writer over any ecad.ini text and any article data. The input is
// the ini text, a line "@@", then one data type a line: "number,unit,format,value" (the
// value of every reference for that data type).
#include "catx/ecad.h"
#include "ecad_fixture.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <unistd.h>
#include "busplan/scratch_folder.h"

using namespace catx_test;

namespace {

// A folder of the process's own for the ini file and the output, removed at exit.
const std::string& folder()
{
    static const busplan::ScratchFolder scratch("ecadfuzz_");
    static const std::string path = scratch.path().string();
    return path;
}

FakeBase baseOf(const std::string& lines)
{
    FakeBase base;
    std::istringstream in(lines);
    std::string line;
    while (std::getline(in, line) && base.types.size() < 2000) {
        std::string fields[4];
        std::istringstream parts(line);
        for (std::string& field : fields) std::getline(parts, field, ',');
        const WORD number = WORD(std::atoi(fields[0].c_str()));
        base.types.push_back({number, fields[1], WORD(std::atoi(fields[2].c_str()))});
        for (const char* reference : {"R1", "R2"}) base.values[reference].emplace_back(number, fields[3]);
    }
    return base;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find("\n@@\n");
    const std::string iniText = input.substr(0, split);
    const std::string ini = folder() + "/ecad.ini";
    std::ofstream(ini, std::ios::binary | std::ios::trunc) << iniText;

    FakeCatalogues catalogues;
    catalogues.sections = {{"ASI", {1, "ASI"}}, {"CH", {1, "C01"}}};
    catalogues.bases = {{"ART", 7}, {"SYM", 8}};
    FakeArticles articles;
    articles.bases[7] = split == std::string::npos ? FakeBase() : baseOf(input.substr(split + 4));
    articles.bases[8] = articles.bases[7];
    const EcadReference records[] = {ecadReference("ASI", "R1", 2), ecadReference("CH", "R2"),
                                     ecadReference("ASI", "R3")};
    const std::string output = folder() + "/out.ecd";
    for (WORD append : {WORD(0), WORD(1)}) {
        CEcadWriter writer(output.c_str(), ini.c_str(), catalogues, &articles);
        writer.Run(3, records, append);
    }
    return 0;
}
