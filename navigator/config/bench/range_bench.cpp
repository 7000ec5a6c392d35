// The numeric range solver and its users beside their floors: the range parser over
// 100,000 value texts beside strtod over the same numbers; the PSWB calibration solver over
// 10,000 inputs beside the same formulas written inline; the distance entry's rules over
// characteristics of 1,000 and 4,000 range values (linear: the second about four times the
// first).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <afxwin.h>

#include <cfloat>

#include "cnavi/config/calibration_tables.h"
#include "cnavi/config/num_caract_edit.h"
#include "cnavi/config/numeric_range.h"
#include "gdc_recorder.h"

namespace {

constexpr int kTexts = 100000;

struct Corpus {
    std::vector<std::string> ranges;   // "Sn <= 4.25", "2.5 < Sn <= 4.25", "3.75"
    std::vector<std::string> numbers;  // the same numbers, alone
};

const Corpus& corpus() {
    static const Corpus c = [] {
        Corpus made;
        char low[32], high[32];
        for (int i = 0; i < kTexts; ++i) {
            std::snprintf(low, sizeof low, "%d.%02d", i % 997, i % 100);
            std::snprintf(high, sizeof high, "%d.%02d", i % 997 + 5, (i * 7) % 100);
            switch (i % 3) {
            case 0:
                made.ranges.push_back(std::string("Sn <= ") + high);
                made.numbers.push_back(high);
                break;
            case 1:
                made.ranges.push_back(std::string(low) + " < Sn <= " + high);
                made.numbers.push_back(low);
                made.numbers.push_back(high);
                break;
            default:
                made.ranges.push_back(low);
                made.numbers.push_back(low);
            }
        }
        return made;
    }();
    return c;
}

void ParseRangeTexts(benchmark::State& state) {
    const Corpus& c = corpus();
    for (auto _ : state) {
        double sum = 0;
        for (const std::string& text : c.ranges) {
            cnavi::Interval r;
            if (cnavi::ParseRange(text.c_str(), r)) sum += r.high;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kTexts);
}

void StrtodFloor(benchmark::State& state) {
    const Corpus& c = corpus();
    for (auto _ : state) {
        double sum = 0;
        for (const std::string& text : c.numbers) sum += std::strtod(text.c_str(), nullptr);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kTexts);
}

constexpr int kInputs = 10000;

// Inputs of the first box spread over the family's whole range, vacuum products included.
std::vector<double> calibrationInputs() {
    std::vector<double> inputs;
    for (int i = 0; i < kInputs; ++i) inputs.push_back(-1.0 + 501.0 * i / kInputs);
    return inputs;
}

void SolveFamilyBInputs(benchmark::State& state) {
    const cnavi::CalibrationFamily& family = *cnavi::FindCalibrationFamily("PSWB");
    const auto tables = cnavi::ComputeCalibrationTables();
    const cnavi::CalibrationDerived& d = tables->of(family);
    const std::vector<double> inputs = calibrationInputs();
    std::vector<double> out1(size_t(family.count)), out2(size_t(family.count));
    for (auto _ : state) {
        double sum = 0;
        for (double x : inputs) {
            int best = -1;
            cnavi::SolveFamilyB(1, x, family.count, family.V, family.U, family.D1, family.D2, d.recommended.data(),
                                family.ratings, d.P.data(), d.Q.data(), d.R.data(), d.S.data(), out1.data(),
                                out2.data(), best);
            sum += out1[0] + best;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kInputs);
}

// The floor: the first box's formulas of the family, written out in one loop.
void SolveFamilyBInline(benchmark::State& state) {
    const cnavi::CalibrationFamily& f = *cnavi::FindCalibrationFamily("PSWB");
    const auto tables = cnavi::ComputeCalibrationTables();
    const cnavi::CalibrationDerived& d = tables->of(f);
    const std::vector<double> inputs = calibrationInputs();
    std::vector<double> out1(size_t(f.count)), out2(size_t(f.count));
    for (auto _ : state) {
        double sum = 0;
        for (double x : inputs) {
            int best = -1;
            for (int i = 0; i < f.count; ++i) {
                out1[size_t(i)] = out2[size_t(i)] = DBL_MAX;
                const cnavi::Interval& U = f.U[i];
                if (x < U.low || x > U.high) continue;
                if (f.ratings[i] < 0) {
                    if (f.D1[i] == 0 && f.D2[i] == 0) {
                        out1[size_t(i)] = f.V[i].low;
                        out2[size_t(i)] = (x - d.R[size_t(i)]) / d.P[size_t(i)];
                    } else {
                        out1[size_t(i)] = x < f.D2[i] ? f.V[i].low : x * d.Q[size_t(i)] + d.S[size_t(i)];
                        out2[size_t(i)] = x * d.P[size_t(i)] + d.R[size_t(i)];
                    }
                } else {
                    out1[size_t(i)] = x < f.D2[i] ? f.V[i].low : (x - d.R[size_t(i)]) / d.P[size_t(i)];
                    out2[size_t(i)] = (x - d.S[size_t(i)]) / d.Q[size_t(i)];
                }
                const cnavi::Interval& r = d.recommended[size_t(i)];
                if (r.low <= x && x <= r.high && (best < 0 || f.ratings[i] < f.ratings[best])) best = i;
            }
            sum += out1[0] + best;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kInputs);
}

// The distance entry's rules over a characteristic of state.range(0) range values, the
// choice guide answered by the recording double.
void ApplyRulesValues(benchmark::State& state) {
    const int count = int(state.range(0));
    gdcrec::Shape shape;
    auto& values = shape.caractValues[30];
    char text[64];
    for (int i = 0; i < count; ++i) {
        std::snprintf(text, sizeof text, "%d < Sn <= %d", i, i + 1);
        values.emplace_back(WORD(i + 1), text);
    }
    CWnd parent;
    parent.CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 200, 50), nullptr, 0);
    cnavi::CNumCaractEdit entry;
    entry.Create(WS_CHILD | ES_AUTOHSCROLL, CRect(0, 0, 100, 20), &parent, 100);
    entry.Bind(7, 30);
    entry.SetWindowText("2500");
    gdcrec::Recording recording(shape);
    for (auto _ : state) benchmark::DoNotOptimize(entry.ApplyRules());
    state.SetItemsProcessed(state.iterations() * count);
    entry.DestroyWindow();
    parent.DestroyWindow();
}

} // namespace

BENCHMARK(ParseRangeTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(StrtodFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(SolveFamilyBInputs)->Unit(benchmark::kMillisecond);
BENCHMARK(SolveFamilyBInline)->Unit(benchmark::kMillisecond);
BENCHMARK(ApplyRulesValues)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);
