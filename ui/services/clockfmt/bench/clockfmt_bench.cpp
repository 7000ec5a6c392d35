// The long date against the C library's strftime with an equivalent picture.
#include "clockfmt/clockfmt.h"

#include <benchmark/benchmark.h>

namespace {

tm sampleDay() {
    tm time{};
    time.tm_year = 126;
    time.tm_mon = 11;
    time.tm_mday = 13;
    time.tm_wday = 0;
    return time;
}

void BM_TimeFormatDateLong(benchmark::State& state) {
    WriteProfileString("intl", "sLongDate", "dddd d MMMM yyyy");
    TimeResetInternational();
    tm time = sampleDay();
    char buffer[CLOCKFMT_RESULT_SIZE];
    for (auto _ : state) {
        benchmark::DoNotOptimize(TimeFormatDate(buffer, &time, 0));
    }
}
BENCHMARK(BM_TimeFormatDateLong);

void BM_StrftimeLong(benchmark::State& state) {
    tm time = sampleDay();
    char buffer[CLOCKFMT_RESULT_SIZE];
    for (auto _ : state) {
        benchmark::DoNotOptimize(strftime(buffer, sizeof buffer, "%A %e %B %Y", &time));
    }
}
BENCHMARK(BM_StrftimeLong);

} // namespace
