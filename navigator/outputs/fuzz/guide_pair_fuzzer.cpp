// Model guide files, CATX.INI and the choice guide's combination tables are outside data:
// any of them through the search of a head and body pair must end without a crash or a
// hang, every request freed and every model left. The input gives the guide file, the
// catalogue ini and then the tables of the selector models and of the models they name.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "choice_guide_fake.h"
#include "cnavi/configur.h"
#include "cnavi/guided_selection.h"
#include "cnavi/list_result.h"
#include "dialog_ender.h"
#include "fuzz_file.h"

namespace {

class Input {
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    std::string Text(size_t length)
    {
        std::string text;
        while (length-- > 0 && m_at < m_size) text += char(m_data[m_at++]);
        return text;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

gdcfake::ModelTable tableOf(Input& in)
{
    gdcfake::ModelTable table;
    const uint8_t flags = in.Byte();
    table.initFails = flags & 1;
    table.combinationsFail = flags & 2;
    table.nextModelFollows = flags & 4;
    for (int i = in.Byte() % 4; i > 0; --i) table.caracts.push_back(WORD(in.Byte()));
    for (int i = in.Byte() % 6; i > 0; --i) {
        gdcfake::Combination c;
        const uint8_t kind = in.Byte();
        c.code = kind % 3 == 0 ? "P1" : kind % 3 == 1 ? std::to_string(kind % 4) : in.Text(kind % 8);
        for (int v = in.Byte() % 6; v > 0; --v) c.values.push_back(WORD(in.Byte() % 4));
        table.combinations.push_back(c);
    }
    return table;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input in(data, size);
    const std::string guideText = in.Text(in.Byte());
    const std::string catalogueText = in.Text(in.Byte());
    const std::string guideFile = fuzzFile("guide.ini", reinterpret_cast<const uint8_t*>(guideText.data()), guideText.size());
    char windows[4096] = {};
    ::GetWindowsDirectory(windows, sizeof windows);
    if (std::FILE* out = std::fopen((std::string(windows) + "/CATX.INI").c_str(), "wb")) {
        std::fwrite(catalogueText.data(), 1, catalogueText.size(), out);
        std::fclose(out);
    }
    gdcfake::Guide guide;
    const cnavi::GuideFile named = cnavi::ReadGuideFile(guideFile.c_str());
    for (const cnavi::ModelReference* model : {&named.head, &named.body}) {
        const std::string code = LPCSTR(model->code);
        guide.models[code + ";" + std::to_string(model->number)] = tableOf(in);
        for (int number = 0; number < 4; ++number) guide.models[code + ";" + std::to_string(number)] = tableOf(in);
    }
    guide.beginFails = in.Byte() == 0xFF;

    CConfigur settings;
    CListResult results;
    {
        gdcfake::Session fake(guide);
        DialogEnder ender({IDCANCEL});
        int code = 0;
        cnavi::guided::FindGuidePair(nullptr, "FUZZ", guideFile.c_str(), &results, settings, "P1", code);
        if (fake.LiveRequests() != 0 || fake.OpenModelsWhenEnded() > 0) std::abort();
    }
    return 0;
}
