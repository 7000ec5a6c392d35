// The complete-product and product-environment files are written by hand: any text must load
// and be searched without a crash or a hang. The input's first line is the search text.
#include "cnavi/prod_tables.h"
#include "fuzz_file.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string path = fuzzFile("PRODCOMP.TXT", data, size);
    const std::string search = input.substr(0, input.find('\n')).c_str();
    CProdComplet table;
    table.Load(path.c_str());
    CStringArray found;
    for (int column = 0; column <= CProdComplet::kColumns; ++column) table.Search(search.c_str(), column, found);
    CProdEnv environment;
    environment.LoadText(path.c_str(), TRUE);
    CStringArray terms;
    std::string rest = search;
    for (size_t plus; (plus = rest.find('+')) != std::string::npos; rest = rest.substr(plus + 1))
        terms.Add(rest.substr(0, plus).c_str());
    terms.Add(rest.c_str());
    CString value;
    environment.Find(terms, value);
    return 0;
}
