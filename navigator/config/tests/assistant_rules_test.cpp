// The motor-starter assistants' rule files on a fixture folder: selection tables (decimal
// commas, quantities, second rows, series-D and class-20 substitutions), inheritance files,
// the described choices, range rules and the text files "refdef.txt" and "ptentree.txt".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "busplan/scratch_folder.h"
#include "cnavi/config/assistant_results.h"
#include "cnavi/config/assistant_rules.h"
#include "cnavi/config/dpm_properties.h"
#include "cnavi/config/selection_tables.h"
#include "cnavi/configur.h"
#include "cnavi/result.h"
#include "gdc_recorder.h"
#include "navdata/std_scramble.h"
#include "scx_double.h"
#include "qryset/qryset.h"

using namespace cnavi;

namespace {

std::string joined(const CStringArray& list)
{
    std::string text;
    for (int i = 0; i < list.GetSize(); ++i) text += (i == 0 ? "" : "|") + std::string(LPCSTR(list[i]));
    return text;
}

using Equal = std::vector<std::pair<const char*, const char*>>;

// Criteria "name = value", each with the operator equal.
struct EqualCriteria : CriteriaList {
    EqualCriteria(const Equal& equal) { Add(equal); }
    void Add(const Equal& equal)
    {
        for (const auto& [name, value] : equal) {
            names.Add(name);
            operators.Add(1);
            values.Add(value);
        }
    }
};

// The assistant's folder: the script beside "TABLE\" and "HERIT\".
class AssistantFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directory(folder.file("TABLE"));
        std::filesystem::create_directory(folder.file("HERIT"));
    }
    // A table of "TABLE\"; an ".SDC" one is written scrambled, as the assistants' tables are.
    std::string table(const std::string& name, const std::string& plain)
    {
        std::string bytes = plain;
        if (name.size() > 4 && name.substr(name.size() - 4) == ".SDC") {
            EXPECT_TRUE(StdScrambleTable(plain, bytes));
        }
        std::ofstream(folder.file("TABLE/" + name), std::ios::binary) << bytes;
        return folder.file("TABLE") + "\\" + name;
    }
    void text(const std::string& name, const std::string& bytes)
    {
        std::ofstream(folder.file(name), std::ios::binary) << bytes;
    }
    std::string script() const { return folder.file("assist.scx"); }

    busplan::ScratchFolder folder{"cnavi_rules_"};
};

const char kSelection[] = "MOTEUR\tCOURANT\tQUANTITE\tREF_CONTACTEUR\tREF_RELAIS THERMIQUE\tRES_ICC\n"
                          "M1\t2.5\t2\tLC1D09\tLRD07\t50\n"
                          "M2\t4\t1\tLC1D12\t-\t36\n"
                          "M3\t9\t1\tLC1D18\tLRD12\t25\n"
                          "M3\t9\t1\tLC1D25\tLRD14\t15\n";

} // namespace

TEST_F(AssistantFolder, SelectionRowGivesReferencesQuantitiesAndResult)
{
    const std::string file = table("SELECT.SDC", kSelection);
    struct Case {
        const char* caption;
        Equal criteria;
        BOOL secondRow;
        const char* references;
        const char* quantities;
        const char* result;
        int matches;
    };
    const Case cases[] = {
        // "2,5" is queried as 2.5; the quantity 2 applies to the first reference only.
        {"decimal comma", Equal({{"COURANT", "2,5"}}), FALSE, "LC1D09|LRD07", "2|1", "50", kOneMatch},
        // A "-" reference keeps its place: a position without product.
        {"dash", Equal({{"MOTEUR", "M2"}}), FALSE, "LC1D12|-", "1|1", "36", kOneMatch},
        {"first of two", Equal({{"MOTEUR", "M3"}}), FALSE, "LC1D18|LRD12", "1|1", "25", kManyMatches},
        {"second of two", Equal({{"MOTEUR", "M3"}}), TRUE, "LC1D25|LRD14", "1|1", "15", kManyMatches},
    };
    for (const Case& c : cases) {
        CStringArray quantities, references;
        CString result;
        int matches = -1;
        const EqualCriteria chosen(c.criteria);
        EXPECT_EQ(SelectTableRow(file.c_str(), &chosen, quantities, references, result, c.secondRow, FALSE, FALSE,
                                 matches),
                  1)
            << c.caption;
        EXPECT_EQ(joined(references), c.references) << c.caption;
        EXPECT_EQ(joined(quantities), c.quantities) << c.caption;
        EXPECT_EQ(std::string(result), c.result) << c.caption;
        EXPECT_EQ(matches, c.matches) << c.caption;
    }
}

TEST_F(AssistantFolder, SelectionWithoutRowOrCriteriaGivesNothing)
{
    const std::string file = table("SELECT.SDC", kSelection);
    CStringArray quantities, references;
    CString result;
    int matches = -1;
    const EqualCriteria none(Equal({{"MOTEUR", "M9"}}));
    EXPECT_EQ(SelectTableRow(file.c_str(), &none, quantities, references, result, FALSE, FALSE, FALSE, matches), 0);
    EXPECT_EQ(matches, kNoMatch);
    EXPECT_EQ(SelectTableRow(file.c_str(), nullptr, quantities, references, result, FALSE, FALSE, FALSE, matches), 0);
    EXPECT_EQ(SelectTableRow(table("MISSING.SDC", "").c_str(), &none, quantities, references, result, FALSE, FALSE,
                             FALSE, matches),
              0);
    EXPECT_EQ(references.GetSize(), 0);
}

TEST_F(AssistantFolder, SeriesDAndClass20ReplaceTheirReferences)
{
    const std::string file = table("SELECT.SDC", kSelection);
    table("SERIED.SDC", "MOTEUR\tREF_CONTACTEUR\n"
                        "M1\tLC1D09D\n");
    table("CLASSE20.SDC", "REF_RELAIS THERMIQUE\tCLASSE20\n"
                          "LRD07\tLR2D07\n"
                          "LRD12\tLR2D12\n"
                          "LRD12\tLR3D12\n");
    struct Case {
        const char* moteur;
        BOOL serieD, classe20;
        const char* references;
    };
    const Case cases[] = {
        {"M1", TRUE, FALSE, "LC1D09D|LRD07"},  // the series-D row has the contactor only
        {"M3", TRUE, FALSE, "LC1D18|LRD12"},   // no series-D row: as selected
        {"M1", FALSE, TRUE, "LC1D09|LR2D07"},  // exactly one class-20 row
        {"M3", FALSE, TRUE, "LC1D18|LRD12"},   // two class-20 rows: kept
        {"M1", TRUE, TRUE, "LC1D09D|LR2D07"},
    };
    for (const Case& c : cases) {
        CStringArray quantities, references;
        CString result;
        int matches = 0;
        const EqualCriteria chosen(Equal({{"MOTEUR", c.moteur}}));
        ASSERT_EQ(SelectTableRow(file.c_str(), &chosen, quantities, references, result, FALSE, c.serieD, c.classe20,
                                 matches),
                  1);
        EXPECT_EQ(joined(references), c.references) << c.moteur << " serieD=" << c.serieD << " classe20=" << c.classe20;
    }
}

TEST_F(AssistantFolder, AssociationTableNamesTableAndSchema)
{
    const std::string file = table("TABASSO.SDC", "DEMARRAGE\tTABLE\tSCHEMA\n"
                                                  "DIRECT\tDIRECT.SDC\tdirect.wmf\n");
    table("NOSCHEMA.SDC", "DEMARRAGE\tTABLE\n"
                          "DIRECT\tDIRECT.SDC\n");
    const EqualCriteria direct(Equal({{"DEMARRAGE", "DIRECT"}}));
    CString tableName, schemaName;
    int both = -1;
    ASSERT_EQ(FindTableAndSchema(file.c_str(), &direct, tableName, schemaName, both), 1);
    EXPECT_EQ(std::string(tableName), "DIRECT.SDC");
    EXPECT_EQ(std::string(schemaName), "direct.wmf");
    EXPECT_EQ(both, 1);
    ASSERT_EQ(FindTableAndSchema(folder.file("TABLE/NOSCHEMA.SDC").c_str(), &direct, tableName, schemaName, both), 1);
    EXPECT_EQ(both, 0);
}

namespace {

// A request of an assistant model whose characteristics carry chosen values.
class ChosenRequest {
public:
    struct Chosen {
        WORD valIndex;
        const char* value;
    };
    ChosenRequest(std::initializer_list<Chosen> chosen, const char* heritFile)
    {
        QREQ_InitRequete(&request);
        std::vector<CatxCaractEntry> caracts;
        for (const Chosen& c : chosen) {
            CatxCaractEntry e{};
            e.id = WORD(caracts.size() + 1);
            e.valIndex = c.valIndex;
            lstrcpyn(e.value, c.value, sizeof e.value);
            caracts.push_back(e);
        }
        scxdouble::SetChosenCaracts(request, std::move(caracts));
        if (heritFile != nullptr) QREQ_AddProperty(request, "FILE_HERIT", heritFile);
    }
    ~ChosenRequest() { QREQ_FreeRequete(&request); }
    Requete* request = nullptr;
};

std::string criteriaText(const CriteriaList& c)
{
    std::string text;
    for (int i = 0; i < c.names.GetSize(); ++i)
        text += (i == 0 ? "" : " ") + std::string(LPCSTR(c.names[i])) + std::to_string(c.operators[i]) + "=" +
                LPCSTR(c.values[i]);
    return text;
}

const char kHerit[] = "[ATTRIBUT_ASSOC]\n"
                      "NBATT=3\n"
                      "ATT0=TENSION\n"
                      "OPE0=OP_INFEG\n"
                      "ATT1=COURANT\n"
                      "ATT2=DEMARRAGE\n"
                      "OPE2=OP_DIFF\n"
                      "[CARACT]\n"
                      "TENSION=0\n"
                      "COURANT=1\n"
                      "DEMARRAGE=2\n"
                      "[VAL_DEMARRAGE]\n"
                      "2=ETOILE\n";

} // namespace

TEST_F(AssistantFolder, InheritanceFileMapsChosenValuesToCriteria)
{
    text("HERIT/moteur.ini", kHerit);
    ChosenRequest chosen({{1, "400"}, {3, "2,5"}, {2, "Etoile-triangle"}}, "moteur.ini");
    EqualCriteria c(Equal({{"COURANT", "old"}}));
    ASSERT_EQ(MapAttributesFromHerit(chosen.request, &c, script().c_str(), "ATTRIBUT_ASSOC"), 1);
    // COURANT keeps its place (replaced), a missing "OPE1" is equal, the value key of
    // "VAL_DEMARRAGE" replaces the value text.
    EXPECT_EQ(criteriaText(c), "COURANT1=2,5 TENSION17=400 DEMARRAGE48=ETOILE");
}

TEST_F(AssistantFolder, InheritanceFileThatCannotMapFails)
{
    struct Case {
        const char* caption;
        const char* file;
        const char* heritName;
        int answer;
        const char* criteria;
    };
    const Case cases[] = {
        {"no FILE_HERIT: nothing to map", kHerit, nullptr, 1, ""},
        {"a missing file maps nothing", kHerit, "absent.ini", 1, ""},
        // A name that leaves the folder reads as a file that is not there.
        {"folder part", kHerit, "..\\HERIT\\moteur.ini", 1, ""},
        {"missing ATT name", "[ATTRIBUT_ASSOC]\nNBATT=1\n", "moteur.ini", 0, ""},
        {"missing CARACT key", "[ATTRIBUT_ASSOC]\nNBATT=1\nATT0=TENSION\n", "moteur.ini", 0, "TENSION0="},
        // A position past the model's characteristics maps nothing rather than reading on.
        {"position past the model", "[ATTRIBUT_ASSOC]\nNBATT=1\nATT0=TENSION\n[CARACT]\nTENSION=7\n", "moteur.ini", 0,
         "TENSION0="},
    };
    for (const Case& c : cases) {
        text("HERIT/moteur.ini", c.file);
        ChosenRequest chosen({{1, "400"}}, c.heritName);
        CriteriaList list;
        EXPECT_EQ(MapAttributesFromHerit(chosen.request, &list, script().c_str(), "ATTRIBUT_ASSOC"), c.answer)
            << c.caption;
        EXPECT_EQ(criteriaText(list), c.criteria) << c.caption;
    }
}

TEST(HeritOperators, NamesGiveTheirCodesAndAnythingElseEqual)
{
    const std::pair<const char*, WORD> cases[] = {{"OP_EGAL", 1},  {"OP_INF", 16},   {"OP_INFEG", 17}, {"OP_SUP", 32},
                                                  {"OP_SUPEG", 33}, {"OP_DIFF", 48}, {"", 1},          {"op_inf", 1}};
    for (const auto& [name, code] : cases) EXPECT_EQ(HeritOperatorCode(name), code) << name;
}

namespace {

constexpr DWORD kSession = 7;

// A characteristic with its values (value number, text).
struct Caract {
    WORD id;
    std::string text;
    std::vector<std::pair<WORD, std::string>> values;
};

gdcrec::Shape modelWith(const std::vector<Caract>& caracts, std::map<WORD, WORD> current = {})
{
    gdcrec::Shape shape;
    for (const Caract& c : caracts) {
        shape.caractLists[kSession].push_back({c.id, c.text});
        shape.caractValues[c.id] = c.values;
    }
    shape.currentValues[kSession] = std::move(current);
    return shape;
}

} // namespace

TEST(AssistantChoices, CollectsChosenCharacteristicsOrThoseListed)
{
    const std::vector<Caract> model = {
        {10, "Tension", {{1, "230"}, {2, "400"}}},
        {11, "Puissance", {{1, "1,5"}, {2, "2,2"}}},
        {12, "Calibre", {{1, "9"}}},
    };
    struct Case {
        const char* remembered;  // "CHOIX_MEM", or none
        const char* texts;
        const char* values;
        int count;
    };
    const Case cases[] = {
        {nullptr, "Tension|Puissance", "400|2,2", 2},  // the third has no current value
        {"0;2", "Tension", "400", 1},
        {"1;;0", "Puissance", "2,2", 1},                // an empty item ends the list
        {"9;x;1", "Puissance", "2,2", 1},               // no such position, not a number
    };
    for (const Case& c : cases) {
        gdcrec::Recording recording(modelWith(model, {{10, 2}, {11, 2}, {12, 0}}));
        ChosenRequest chosen({}, nullptr);
        if (c.remembered != nullptr) QREQ_AddProperty(chosen.request, "CHOIX_MEM", c.remembered);
        CStringArray texts, values;
        int count = 0;
        EXPECT_EQ(CollectCurrentChoices(kSession, chosen.request, texts, values, count), 1);
        EXPECT_EQ(joined(texts), c.texts) << (c.remembered ? c.remembered : "all");
        EXPECT_EQ(joined(values), c.values) << (c.remembered ? c.remembered : "all");
        EXPECT_EQ(count, c.count);
    }
    gdcrec::Shape failing = modelWith(model, {{10, 2}, {11, 2}, {12, 0}});
    failing.caractValues.erase(11);  // the choice guide cannot list the values of 11
    gdcrec::Recording recording(failing);
    ChosenRequest chosen({}, nullptr);
    CStringArray texts, values;
    int count = 0;
    EXPECT_EQ(CollectCurrentChoices(kSession, chosen.request, texts, values, count), 0);
}

TEST(AssistantRangeRules, RuleOutValuesOutsideTheRange)
{
    // Low bounds on 20, high bounds on 21; "-" and a text without a number get no rule.
    const std::vector<Caract> starter = {
        {20, "Umin", {{1, "200"}, {2, "380"}, {3, "-"}, {4, "x"}}},
        {21, "Umax", {{1, "240"}, {2, "415,5"}, {3, "-"}}},
    };
    {
        gdcrec::Recording recording(modelWith(starter));
        AddRangeRulesMinMax(kSession, 400, 20, 21);
        EXPECT_EQ(recording.only({"AddRules"}), "AddRules(21:1/1/9)");
    }
    {
        gdcrec::Recording recording(modelWith(starter));
        AddRangeRulesMinMax(kSession, 230, 20, 21);
        EXPECT_EQ(recording.only({"AddRules"}), "AddRules(20:2/1/9)");
    }
    {
        gdcrec::Recording recording(modelWith(starter));
        AddRangeRulesMinMax(kSession, 100, 0, 21);  // no low characteristic
        EXPECT_EQ(recording.only({"AddRules"}), "");
    }
    {
        gdcrec::Recording recording(modelWith(starter));
        AddRangeRules(kSession, 210, 400, 21);
        EXPECT_EQ(recording.only({"AddRules"}), "AddRules(21:2/1/9)");
        AddRangeRules(kSession, 100000.0, 0.0, 20);  // empty bounds rule out every number
        EXPECT_EQ(recording.only({"AddRules"}), "AddRules(21:2/1/9) AddRules(20:1/1/9,20:2/1/9)");
    }
}

TEST(ValueTextNumbers, OnlyTextsThatAreNumbersHaveOne)
{
    const std::tuple<const char*, bool, double> cases[] = {
        {"2,5", true, 2.5}, {" 415,5 ", true, 415.5}, {"7.5", true, 7.5}, {"-", false, 0},
        {"", false, 0},     {"kW", false, 0},         {"-3", true, -3},   {nullptr, false, 0},
        {",5", true, 0.5},
    };
    for (const auto& [text, parsed, expected] : cases) {
        double value = 0;
        EXPECT_EQ(ValueTextNumber(text, value), parsed) << (text ? text : "null");
        if (parsed) {
            EXPECT_DOUBLE_EQ(value, expected) << text;
        }
    }
}

TEST_F(AssistantFolder, RefDefLineAfterTheControlCircuit)
{
    text("refdef.txt", "[24V DC]\r\n"
                       "LC1D09BD\r\n"
                       "[230V AC]\r\n"
                       "LC1D09P7\r\n"
                       "LC1D12P7\r\n");
    const std::string file = folder.file("refdef.txt");
    struct Case {
        const char* section;
        const char* key;
        int found;
        const char* line;
    };
    const Case cases[] = {
        {"[230V AC]", "LC1D09", 1, "LC1D09P7"},
        {"[24V DC]", "LC1D09", 1, "LC1D09BD"},
        {"", "LC1D12", 1, "LC1D12P7"},
        {"[400V AC]", "LC1D09", 0, ""},  // no such section line
        {"[230V AC]", "LC1D18", 0, ""},
    };
    for (const Case& c : cases) {
        CString line;
        EXPECT_EQ(FindRefDefLine(file.c_str(), c.section, c.key, line), c.found) << c.section << " " << c.key;
        if (c.found) {
            EXPECT_EQ(std::string(line), c.line) << c.section << " " << c.key;
        }
    }
    CString line;
    EXPECT_EQ(FindRefDefLine(folder.file("absent.txt").c_str(), "", "LC1", line), 0);
    EXPECT_EQ(FindRefDefLine(folder.file("TABLE").c_str(), "", "LC1", line), 0);  // a folder
}

TEST_F(AssistantFolder, EntryPointAndAttributeItemsOfPtentree)
{
    text("TABLE/ptentree.txt", "[GV2NS]\n"
                               "POINT_ENTREE=DISJONCTEUR\n"
                               "ATTRIBUT=CALIB:Calibre:MOT:10;POLES:Poles:MOT:3\n");
    const std::string file = folder.file("TABLE") + "\\ptentree.txt";
    CString entryPoint;
    ReadEntryPoint(file.c_str(), "GV2NS", entryPoint);
    EXPECT_EQ(std::string(entryPoint), "DISJONCTEUR");
    ReadEntryPoint(file.c_str(), "ABSENT", entryPoint);
    EXPECT_EQ(std::string(entryPoint), "");
    std::vector<StdAttrEntry> entries;
    CString code;
    ReadStdAttributes(file.c_str(), "GV2NS", entries, code);
    EXPECT_EQ(entries.size(), 2u);  // one per item, known to the catalogue or not
    EXPECT_EQ(std::string(code), "10");
}

TEST_F(AssistantFolder, ReferencesBecomeResultsCompletedByTheirControlCircuit)
{
    text("TABLE/refdef.txt", "[24V DC]\n"
                             "LC1D09BD\n"
                             "[230V AC]\n"
                             "LC1D09P7\n");
    text("TABLE/ptentree.txt", "[GV2NS]\nPOINT_ENTREE=NO_SUCH_NODE\n");
    CConfigur settings;
    CStringArray quantities, references, labels, prefixes;
    for (const char* q : {"2", "1", "1"}) quantities.Add(q);
    for (const char* r : {"LC1 D09", "-", "GV2NS"}) references.Add(r);
    CObArray results;
    BuildAssistantResults(nullptr, &settings, quantities, references, labels, prefixes, results,
                          (folder.file("TABLE") + "\\ptentree.txt").c_str(), "[230V AC]");
    // The blanks go, "*" ends the reference; "-" is no product and an entry point that no
    // base holds makes no result.
    EXPECT_EQ(joined(prefixes), "LC1D09");
    ASSERT_EQ(results.GetSize(), 1);
    // The control circuit's line completes the reference: the result's part number.
    EXPECT_EQ(joined(labels), "LC1D09P7");
    auto* result = static_cast<CResult*>(results[0]);
    EXPECT_EQ(std::string(result->GetLabel()), "LC1D09*");
    delete result;
}

TEST(MotorStarterProperties, RememberedPositionsAndTheDeratingValue)
{
    struct List {
        const char* text;
        std::vector<long> positions;
    };
    const List lists[] = {
        {"0;2", {0, 2}}, {" 1 ; 3 ", {1, 3}}, {"1;;0", {1}}, {"9;x;1", {9, 1}}, {"", {}}, {"-1;2", {2}},
        {"1234567890;4", {4}},  // ten digits name no position
    };
    for (const List& l : lists) EXPECT_EQ(ReadRememberedPositions(l.text), l.positions) << l.text;
    struct Declassing {
        const char* text;
        bool read;
        WORD caract;
        BYTE value;
    };
    const Declassing cases[] = {
        {"12=3", true, 12, 3}, {" 310 = 2 ", true, 310, 2}, {"12", false, 0, 0},    {"x=3", false, 0, 0},
        {"12=", false, 0, 0},  {"70000=1", false, 0, 0},    {"-1=2", false, 0, 0},  {"12=259", true, 12, 3},
    };
    for (const Declassing& c : cases) {
        WORD caract = 0;
        BYTE value = 0;
        EXPECT_EQ(ReadDeclassing(c.text, caract, value), c.read) << c.text;
        if (c.read) {
            EXPECT_EQ(caract, c.caract) << c.text;
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}
