// The configurator's readers of catalogue texts and files: any bytes, as a template
// description file, a guide file, an index file and as the texts themselves, must be read
// without a crash, a hang or a read past the text.
#include <string>

#include "cnavi/config/guide_texts.h"
#include "cnavi/config/help_topics.h"
#include "cnavi/config/template_description.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzzFile("READER.INI", data, size);
    cnavi::ReadTemplateDescription(path.c_str(), 40);
    cnavi::ReadGuideFile(path.c_str());
    cnavi::ReadCoherenceRules(path.c_str());
    DWORD topic = 0;
    cnavi::HelpTopicNumber(path.c_str(), "m_ABC_15", topic);

    const CString text(std::string(reinterpret_cast<const char*>(data), size).c_str());
    cnavi::ModelReference model;
    cnavi::ReadModelReference(text, model);
    cnavi::NodeLink link;
    cnavi::ReadNodeLink(text, link);
    cnavi::ParseCoherenceRules(text, text, text, text);
    long number = 0;
    cnavi::ReadNumber(text, 9, number);
    return 0;
}
