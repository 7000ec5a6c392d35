// The expert assistant's calculation commands (see expert_commands.h).
#include "cnavi/config/expert_commands.h"

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cnavi/config/assistant_context.h"
#include "cnavi/config/num_caract_edit.h"
#include "cnavi/config/numeric_range.h"
#include "modlnk/modlnk.h"
#include "navres_expert_ids.h"
#include "qryset/qryset.h"

namespace cnavi {
namespace {

constexpr double kCommandMillimetresPerMetre = 1000.0;
constexpr WORD kCommandRuleKindValueNumber = 1;
constexpr WORD kRuleFlagChosen = 14;  // the value is one the next model offers

// A characteristic value whose text reads as a range.
struct RangeValue {
    WORD id;
    Interval range;
};

// The characteristic's values whose texts are ranges; a value whose text is no range
// takes part in nothing.
std::vector<RangeValue> rangeValues(const std::vector<CaractValue>& values) {
    std::vector<RangeValue> ranges;
    for (const CaractValue& v : values) {
        Interval r;
        if (ParseRange(v.text.c_str(), r)) ranges.push_back({v.id, r});
    }
    return ranges;
}

bool addValueRule(Requete* request, WORD caract, WORD valueId) {
    const auto value = static_cast<signed char>(valueId);
    return QREQ_SetValCaract(request, caract, &value, kCommandRuleKindValueNumber, kRuleFlagChosen) != 0;
}

WORD idWord(const std::string& word) { return WORD(std::atoi(word.c_str())); }

// The request's model, open in the choice guide for one command and closed after it.
class OpenedModel {
public:
    OpenedModel(ExpertCommandHost& host, Requete* request)
        : session_(host.CommandSession()), open_(host.OpenModel(request) != 0) {}
    ~OpenedModel() {
        if (open_) QGDC_EndModel(session_, 1);
    }
    OpenedModel(const OpenedModel&) = delete;
    OpenedModel& operator=(const OpenedModel&) = delete;
    bool open() const { return open_; }
    // The ranges of `caract`; false when its values cannot be read.
    bool ranges(WORD caract, std::vector<RangeValue>& out) const {
        std::vector<CaractValue> values;
        if (!ReadCaractValues(session_, caract, values)) return false;
        out = rangeValues(values);
        return true;
    }

private:
    BLBXSESSION session_;
    bool open_;
};

// The first steps of both detection-distance commands: the ratio of the typed distance to
// the value of characteristic A in the script's request, and B's ranges in the working
// request's model, opened for the command.
struct DistanceStep {
    std::unique_ptr<OpenedModel> model;
    std::vector<RangeValue> ranges;
    double ratio = 0;
    double largest = 0;  // the largest high end of B's ranges
};

// The ratio is clamped to the largest high end, and a message says so. Nothing when a
// step fails.
std::optional<DistanceStep> distanceRatio(ExpertCommandHost& host, const std::string& variable, bool removeRules,
                                          WORD a, WORD b) {
    Requete* working = host.WorkingRequest();
    Requete* scriptRequest = host.FindScriptRequest(variable.c_str());
    if (removeRules) QREQ_RemoveReglesValCaract(working);
    if (scriptRequest == nullptr) return std::nullopt;
    BYTE index = 0;
    char* text = nullptr;
    if (!QREQ_GetValCaract(scriptRequest, a, &index, &text) || text == nullptr) return std::nullopt;
    const double reference = CatalogueNumber(text);
    DistanceStep step;
    step.ratio = host.Distance() / reference;
    step.model = std::make_unique<OpenedModel>(host, working);
    if (!step.model->open() || !step.model->ranges(b, step.ranges)) return std::nullopt;
    for (const RangeValue& v : step.ranges) step.largest = std::max(step.largest, v.range.high);
    if (step.ratio > step.largest) {
        step.ratio = step.largest;
        host.SetDistance(step.largest);
        CString format, caption;
        format.LoadString(IDS_EXPERT_RATIO_CLAMPED);
        caption.LoadString(IDS_EXPERT_CAPTION);
        char message[512];
        std::snprintf(message, sizeof message, format, reference * step.ratio, step.ratio);
        ::MessageBox(host.MessageOwner(), message, caption, MB_OK | MB_ICONSTOP);
    }
    return step;
}

// Rules the values of B around the smallest that takes the ratio: from it to twice the
// next whole number, at most the largest high end.
void SetSnKDCasGene(ExpertCommandHost& host, const std::string& variable, WORD a, WORD b) {
    const auto step = distanceRatio(host, variable, true, a, b);
    if (!step) return;
    double best = DBL_MAX;
    for (const RangeValue& v : step->ranges) {
        const Interval& r = v.range;
        const bool counts = r.low == r.high ? r.low >= step->ratio && r.low < best : InRange(step->ratio, r) != 0;
        if (counts) best = r.low;
    }
    const Interval around{1, best, 1, std::min((best + 1) * 2, step->largest)};
    for (const RangeValue& v : step->ranges)
        if (!RangesDisjoint(v.range, around) && !addValueRule(host.WorkingRequest(), b, v.id)) return;
}

// Rules the values of B whose range holds the ratio.
void SetSnKDAna(ExpertCommandHost& host, const std::string& variable, WORD a, WORD b) {
    const auto step = distanceRatio(host, variable, false, a, b);
    if (!step) return;
    for (const RangeValue& v : step->ranges)
        if (InRange(step->ratio, v.range) && !addValueRule(host.WorkingRequest(), b, v.id)) return;
}

// Rules the values of B whose range holds the typed distance in metres.
void SetSnKFSys(ExpertCommandHost& host, WORD b) {
    const double x = host.Distance() / kCommandMillimetresPerMetre;
    OpenedModel model(host, host.WorkingRequest());
    std::vector<RangeValue> ranges;
    if (!model.open() || !model.ranges(b, ranges)) return;
    for (const RangeValue& v : ranges)
        if (InRange(x, v.range) && !addValueRule(host.WorkingRequest(), b, v.id)) return;
}

// Rules the first value of B that reads as the rating of the last calibration.
void SetPSW(ExpertCommandHost& host, WORD b) {
    OpenedModel model(host, host.WorkingRequest());
    std::vector<CaractValue> values;
    if (!model.open() || !ReadCaractValues(host.CommandSession(), b, values)) return;
    const CAssistantContext* context = host.CommandContext();
    if (context == nullptr) return;
    const double rating = context->GetCalibration();
    for (const CaractValue& v : values)
        if (CatalogueNumber(v.text.c_str()) == rating) {
            addValueRule(host.WorkingRequest(), b, v.id);
            return;
        }
}

} // namespace

void LancerTraitement(ExpertCommandHost& host, const char* commandLine) {
    std::vector<std::string> words;
    SplitList(commandLine, words);
    if (words.empty()) return;
    // Words are numbered from 1 in the scripts; the second is not read.
    const auto word = [&](size_t n) -> const std::string& { return words[n - 1]; };
    const std::string& command = word(1);
    if (command == "SetSnKDCasGene" || command == "SetSnKDAna") {
        if (words.size() < 5) return;
        if (command == "SetSnKDCasGene") SetSnKDCasGene(host, word(3), idWord(word(4)), idWord(word(5)));
        else SetSnKDAna(host, word(3), idWord(word(4)), idWord(word(5)));
    } else if (command == "SetSnKFSys" || command == "SetSnKFBoitier") {
        if (words.size() >= 3) SetSnKFSys(host, idWord(word(3)));
    } else if (command == "SetPSW") {
        if (words.size() >= 3) SetPSW(host, idWord(word(3)));
    }
}

Requete* FindScriptRequest(SCXENGINE engine, SCXSCRIPT script, const char* name) {
    if (name == nullptr) return nullptr;
    ScxRequestList list{};
    if (SCX_ReqGet(engine, script, &list) != SCX_OK) return nullptr;
    Requete* found = nullptr;
    for (WORD i = 0; i < list.count && list.items != nullptr; ++i)
        if (strncmp(list.items[i].name, name, SCX_NAME_SIZE) == 0) {
            found = list.items[i].request;
            break;
        }
    SCX_ReqFree(engine, &list);
    return found;
}

} // namespace cnavi
