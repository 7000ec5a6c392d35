// The model tests' session and state (see model_fixture.h).
#include "model_fixture.h"

#include "modcor/modcor.h"

namespace moddsp_test {

StateBuilder::StateBuilder()
{
    header.catCode = "CAT";
    header.modelCode = "MOD";
    header.modelId = 1;
    header.modeIhm = 1;
    header.visQteNF = 1;
    header.helpType = 1;
    header.modVis = 1;
    nomFonc.text = "NF";
    nomFonc.word0 = 10; nomFonc.word2 = 20; nomFonc.word8 = 80;
}

const char* StateBuilder::keep(const std::string& text) { return texts.emplace_back(text).c_str(); }

StateBuilder& StateBuilder::caract(const char* code, WORD id, WORD kind, WORD index1, const char* value, WORD index2)
{
    ExtCaractEntry e{};
    e.hierarchy = keep(code); e.id = id; e.word6 = 3; e.valIndex1 = index1; e.valIndex2 = index2;
    e.choiceKind = kind; e.value = value ? keep(value) : nullptr;
    caracts.push_back(e);
    return *this;
}

StateBuilder& StateBuilder::acc(const char* code, char letter, WORD state)
{
    ExtAccStateEntry e{};
    e.hierarchy = keep(code); e.letter = letter; e.word5 = 3; e.state = state;
    accs.push_back(e);
    return *this;
}

ExtModelState StateBuilder::state()
{
    ExtModelState s{};
    s.entete = &header;
    s.nomFonc = &nomFonc;
    s.modeles = models.data(); s.nbModeles = WORD(models.size());
    s.caracts = caracts.data(); s.nbCaracts = WORD(caracts.size());
    s.valeurs = accs.data(); s.nbValeurs = WORD(accs.size());
    s.varCalc = vars.data(); s.nbVarCalc = WORD(vars.size());
    s.etats = etats.data(); s.nbEtats = WORD(etats.size());
    s.attributs = attributes.data(); s.nbAttributs = WORD(attributes.size());
    return s;
}

DWORD ModelFixture::nextHandle = 0x7100;

ModelFixture::ModelFixture() : handle(nextHandle++) {}

ModelFixture::~ModelFixture() { MODCOR_FreeAll(handle); }

void ModelFixture::start(const std::vector<std::pair<std::string, std::string>>& pairs)
{
    const ExtModelState s = builder.state();
    EXPECT_EQ(session.Preparer(handle, &s, 1), 0);
    designation = buildDesignation(pairs);
    session.SetDesignation(designation.data());
}

std::string logicRules(const CModExtModel& model)
{
    std::string s;
    const CListeReglesLogiques& l = model.GetLogicRules();
    for (int i = 0; i < l.GetSize(); ++i) {
        const RegleLogique& r = *l.Regle(i);
        s += std::to_string(r.condition) + " " + std::to_string(r.code) + " " + std::to_string(r.op) + " " +
             std::to_string(r.a) + " " + std::to_string(r.b) + "\n";
    }
    return s;
}

std::string MessageRecorder::text, MessageRecorder::caption;
int MessageRecorder::count = 0;

MessageRecorder::MessageRecorder()
{
    text.clear(), caption.clear(), count = 0;
    win32SetMessageBoxHook([](HWND, LPCSTR t, LPCSTR c, UINT) {
        text = t ? t : ""; caption = c ? c : "<null>";
        ++count;
        return IDOK;
    });
}

MessageRecorder::~MessageRecorder() { win32SetMessageBoxHook(nullptr); }

} // namespace moddsp_test
