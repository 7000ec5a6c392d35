// What the navigator window reads at start: the allowed modes, the start mode, its place.
#include "cnavi/start_settings.h"

#include "toolbar_fixture.h"

using namespace cnavi;

namespace {

class StartSettings : public mainwndtest::ToolbarFixture {};

TEST_F(StartSettings, AccessItemsKeepOnlyTheModesTheyName)
{
    struct Case {
        const char* settingsText;
        DWORD expected;
    };
    const DWORD every = 0x8FFFFFFF;
    const Case cases[] = {
        {"", every},
        {"[ACCESS]\nNBITEM=0\nITEM1=RESULT\n", every},
        {"[ACCESS]\nNBITEM=-3\n", every},
        {"[ACCESS]\nNBITEM=2\nITEM1=result\nITEM2=Search\n", every & ~DWORD(1 | 2 | 4 | 8 | 32 | 256)},
        // Unknown and empty items name nothing; bits outside the modes stay.
        {"[ACCESS]\nNBITEM=3\nITEM1=NONSENSE\nITEM2=\nITEM3=GUIDE\n", every & ~DWORD(1 | 2 | 4 | 32 | 128 | 256 | 1024)},
        {"[ACCESS]\nNBITEM=1\nITEM1=SEPARATOR\n", every & ~DWORD(1 | 2 | 4 | 8 | 32 | 128 | 256 | 1024)},
        // A count far past the items the file holds: only those are read.
        {"[ACCESS]\nNBITEM=2147483647\n", every & ~DWORD(1 | 2 | 4 | 8 | 32 | 128 | 256 | 1024)},
        {"[ACCESS]\nNBITEM=2147483647\nITEM7=GUIDE\n", every & ~DWORD(1 | 2 | 4 | 32 | 128 | 256 | 1024)},
    };
    for (const Case& c : cases) {
        writeSettings(c.settingsText);
        EXPECT_EQ(RestrictModes(every, ini.c_str()), c.expected) << c.settingsText;
    }
}

TEST_F(StartSettings, TheStartModeComesFromStartOrLast)
{
    struct Case {
        const char* settingsText;
        BOOL reloaded;
        int mode;
    };
    const Case cases[] = {
        {"", FALSE, 1},
        {"[PARAM]\nSTART=PRODUCT\n", FALSE, 2},
        {"[PARAM]\nSTART=last\nLAST=FAVORITE\n", FALSE, 256},
        {"[PARAM]\nSTART=Last\nLAST=\n", FALSE, 1},
        {"[PARAM]\nSTART=LAST\nLAST=LAST\n", FALSE, 1},
        {"[PARAM]\nSTART=whatever\n", FALSE, 1},
        {"[PARAM]\nSTART=SEPARATOR\n", FALSE, 1},
        {"[PARAM]\nSTART=PRODUCT\n", TRUE, 1024},
    };
    for (const Case& c : cases) {
        writeSettings(c.settingsText);
        EXPECT_EQ(StartMode(ini.c_str(), c.reloaded), c.mode) << c.settingsText;
    }
}

TEST_F(StartSettings, TheWindowPlaceIsKeptOnTheScreenOrCentred)
{
    struct Case {
        const char* settingsText;
        BOOL centred;
        CRect rect;
    };
    const Case cases[] = {
        {"", TRUE, CRect(-1, -1, -2, -2)},
        {"[POSCST]\nX=-1\nY=50\nCX=800\nCY=600\n", TRUE, CRect(-1, 50, 799, 650)},
        {"[POSCST]\nX=10\nY=20\nCX=800\nCY=600\n", FALSE, CRect(10, 20, 810, 620)},
        {"[POSCST]\nX=1024\nY=768\nCX=800\nCY=600\n", FALSE, CRect(0, 0, 800, 600)},
        {"[POSCST]\nX=1023\nY=767\nCX=800\nCY=600\n", FALSE, CRect(1023, 767, 1823, 1367)},
        {"[POSCST]\nX=5\nY=5\nCX=2147483647\nCY=2147483647\n", FALSE, CRect(5, 5, 2147483647, 2147483647)},
    };
    for (const Case& c : cases) {
        writeSettings(c.settingsText);
        const WindowPlace place = ReadWindowPlace(ini.c_str(), CSize(1024, 768));
        EXPECT_EQ(place.centred, c.centred) << c.settingsText;
        EXPECT_EQ(place.rect, c.rect) << c.settingsText;
    }
}

} // namespace
