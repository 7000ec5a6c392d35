// The timed call trace: the switch in CERR.INI, the viewer present at construction, and
// the lines as they are written.
#include <vector>

#include "blobex_fixture.h"
#include "call_trace.h"

namespace blobextest {
namespace {

std::vector<std::string> lines;
bool viewerUp = true;

class TraceCapture {
public:
    explicit TraceCapture(const char* debugValue)
    {
        lines.clear();
        viewerUp = true;
        previous_ = blobex::setTraceOutput({[] { return viewerUp; }, [](const char* line) { lines.push_back(line); }});
        WritePrivateProfileString("BLBX", "DEBUG", debugValue, "CERR.INI");
    }
    ~TraceCapture()
    {
        WritePrivateProfileString("BLBX", nullptr, nullptr, "CERR.INI");
        blobex::setTraceOutput(previous_);
    }

private:
    blobex::TraceOutput previous_;
};

TEST(CallTrace, SwitchedOnOnlyByYesAndAViewer)
{
    struct Case { const char* value; bool viewer; bool on; };
    const Case cases[] = {{"y", true, true}, {"Yes", true, true}, {"N", true, false},
                          {"", true, false}, {nullptr, true, false}, {"Y", false, false}};
    for (const Case& c : cases) {
        TraceCapture capture(c.value);
        viewerUp = c.viewer;
        {
            blobex::CCallTrace trace("APP", "BLBX");
            viewerUp = true; // a viewer started later changes nothing
            trace.Begin("X");
            EXPECT_EQ(trace.enabled(), c.on) << (c.value ? c.value : "(missing)");
        }
        EXPECT_EQ(lines.size(), c.on ? 3u : 0u) << (c.value ? c.value : "(missing)");
    }
}

TEST(CallTrace, LinesCarryPrefixNameAndSignedStatus)
{
    TraceCapture capture("Y");
    const std::string longName(100, 'n');
    {
        blobex::CCallTrace trace("APP", "BLBX");
        trace.Begin("BLBX_GetCat");
        EXPECT_EQ(trace.End("BLBX_GetCat", -4), -4);
        EXPECT_EQ(trace.End("X", short(65535)), -1);
        EXPECT_EQ(trace.LogShort(-3, "label"), -3);
        EXPECT_EQ(trace.LogWord(65535, "w"), 65535);
        EXPECT_EQ(trace.LogString("op", "text"), "text");
        trace.Begin(longName);
    }
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "APP => Debug begin\n");
    EXPECT_EQ(lines[1], "APP => Begin BLBX_GetCat\n");
    EXPECT_EQ(lines[2].rfind("APP => End BLBX_GetCat : -4     Elapsed time : ", 0), 0u) << lines[2];
    EXPECT_EQ(lines[3].rfind("APP => End X : -1     Elapsed time : ", 0), 0u) << lines[3];
    EXPECT_EQ(lines[4], "APP => label : short: -3\n");
    EXPECT_EQ(lines[5], "APP => w : WORD: 65535\n");
    EXPECT_EQ(lines[6], "APP => op : string : text\n");
    EXPECT_EQ(lines[7], "APP => Begin " + std::string(80, 'n') + "\n") << "names are cut at 80 characters";
    EXPECT_EQ(lines[8], "APP => Debug end\n");
}

TEST(CallTrace, RefusedHandleWritesFourLines)
{
    TraceCapture capture("Y");
    EXPECT_EQ(BLBX_Init(0), -1);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "??? => Debug begin\n");
    EXPECT_EQ(lines[1], "??? => Begin BLBX_Init\n");
    EXPECT_EQ(lines[2].rfind("??? => End BLBX_Init : -1 ", 0), 0u);
    EXPECT_EQ(lines[3], "??? => Debug end\n");
}

} // namespace
} // namespace blobextest
