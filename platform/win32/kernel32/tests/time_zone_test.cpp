// The local time zone's biases, for zones with and without daylight saving.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <ctime>
#include <string>

#include <windows.h>

#include "zone_setting.h"

namespace {

bool daylightNow() {
    const time_t now = time(nullptr);
    tm fields;
    localtime_r(&now, &fields);
    return fields.tm_isdst > 0;
}

} // namespace

TEST(TimeZone, BiasesOfZonesWithAndWithoutDaylightSaving) {
    struct Case {
        const char* zone;
        LONG bias, standardBias, daylightBias;
        bool hasDaylight;
        const char* standardName;
    };
    const Case cases[] = {
        {"UTC0", 0, 0, 0, false, "UTC"},
        {"JST-9", -540, 0, 0, false, "JST"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", -60, 0, -60, true, "CET"},
        {"EST5EDT,M3.2.0,M11.1.0", 300, 0, -60, true, "EST"},
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", -600, 0, -60, true, "AEST"},  // daylight in January
        {"<+0530>-5:30", -330, 0, 0, false, "+0530"},
    };
    for (const Case& c : cases) {
        ZoneSetting zone(c.zone);
        TIME_ZONE_INFORMATION info;
        const DWORD id = GetTimeZoneInformation(&info);
        EXPECT_EQ(info.Bias, c.bias) << c.zone;
        EXPECT_EQ(info.StandardBias, c.standardBias) << c.zone;
        EXPECT_EQ(info.DaylightBias, c.daylightBias) << c.zone;
        const DWORD expected = !c.hasDaylight ? TIME_ZONE_ID_UNKNOWN
                               : daylightNow()  ? TIME_ZONE_ID_DAYLIGHT
                                                : TIME_ZONE_ID_STANDARD;
        EXPECT_EQ(id, expected) << c.zone;
        std::string name;
        for (const WCHAR* w = info.StandardName; *w; ++w) name += char(*w);
        EXPECT_EQ(name, c.standardName) << c.zone;
        EXPECT_EQ(info.StandardDate.wMonth, 0) << "no transition dates";
    }
    EXPECT_EQ(GetTimeZoneInformation(nullptr), TIME_ZONE_ID_INVALID);
}
