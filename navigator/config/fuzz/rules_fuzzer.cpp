// The motor-starter assistants' rule files: any bytes, as an inheritance file (both
// mappings, over a request whose model has three characteristics), as the entry-point file
// "ptentree.txt" and as "refdef.txt", must be read without a crash, a hang or a read past
// the model's characteristics.
#include <filesystem>
#include <string>

#include "cnavi/config/assistant_results.h"
#include "cnavi/config/assistant_rules.h"
#include "fuzz_file.h"
#include "qryset/qryset.h"

namespace {

// A request of three chosen characteristics whose inheritance file is "rules.ini".
Requete* assistantRequest()
{
    Requete* request = nullptr;
    QREQ_InitRequete(&request);
    CatxCaractEntry caracts[3] = {};
    for (WORD i = 0; i < 3; ++i) {
        caracts[i].id = WORD(10 + i);
        caracts[i].valIndex = WORD(i + 1);
        caracts[i].value[0] = char('1' + i);
    }
    WORD counts[CATX_LIST_COUNT] = {};
    counts[CATX_CARACTS] = 3;
    CatxModelBlock block{};
    CatxHierEntry* hier = nullptr;
    CatxVarCalcEntry* vars = nullptr;
    CatxModelEntry* models = nullptr;
    CatxCaractEntry* list = caracts;
    CatxAccEntry* accs = nullptr;
    CatxRefEntry* refs = nullptr;
    CatxSeventhEntry* seventh = nullptr;
    QREQ_SetStructCATX(request, counts, &block, &hier, &vars, &models, &list, &accs, &refs, &seventh);
    QREQ_AddProperty(request, "FILE_HERIT", "rules.ini");
    return request;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Requete* request = assistantRequest();
    const std::string path = fuzzFile("ptentree.txt", data, size);
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::filesystem::create_directories(folder / "HERIT");
    std::filesystem::copy_file(path, folder / "HERIT" / "rules.ini", std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(path, folder / "refdef.txt", std::filesystem::copy_options::overwrite_existing);
    const std::string script = (folder / "DPM.SCX").string();

    cnavi::CriteriaList criteria;
    cnavi::MapAttributesFromHerit(request, &criteria, script.c_str(), "ATTRIBUT_ASSOC");
    cnavi::MapAttributesFromHerit(request, &criteria, script.c_str(), "ATTRIBUT_TABLE");
    CString entryPoint, code;
    cnavi::ReadEntryPoint(path.c_str(), "GV2NS", entryPoint);
    std::vector<StdAttrEntry> attributes;
    cnavi::ReadStdAttributes(path.c_str(), "GV2NS", attributes, code);
    CString line;
    cnavi::FindRefDefLine((folder / "refdef.txt").string().c_str(), "[230V AC]", "LC1", line);
    cnavi::FindRefDefLine((folder / "refdef.txt").string().c_str(), "", "LC1", line);
    QREQ_FreeRequete(&request);
    return 0;
}
