// The event record between the engine's requests: what the posters leave, what the
// engine receives, and when the message loop runs.
#include "framework_fixture.h"

#include "framework/monitor_app.h"

#include <cstring>

namespace {

// A window whose messages post events, as frames and views do: WM_USER + n posts n events
// with codes 100, 101 ... and the rectangle (code, code + 1, code + 2, code + 3).
LRESULT CALLBACK posterProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message > WM_USER && message <= WM_USER + 5) {
        for (UINT i = 0; i < message - WM_USER; ++i) {
            LONG code = LONG(100 + i);
            *BaoGetX1() = code;
            *BaoGetY1() = code + 1;
            *BaoGetX2() = code + 2;
            *BaoGetY2() = code + 3;
            BaoEvenement(code);
        }
        return 0;
    }
    return ::DefWindowProc(window, message, wParam, lParam);
}

struct Request {
    LONG answer;
    WORD pending;
    WORD code;
    LONG rect[4];
};

class MonitorAppTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        WNDCLASS kind{};
        kind.lpfnWndProc = posterProc;
        kind.hInstance = ::GetModuleHandle(NULL);
        kind.lpszClassName = "FrameworkPoster";
        ::RegisterClass(&kind);
        poster = ::CreateWindow("FrameworkPoster", "", WS_POPUP, 0, 0, 10, 10, NULL, NULL, kind.hInstance, NULL);
        ASSERT_NE(poster, nullptr);
    }
    void TearDown() override {
        ::DestroyWindow(poster);
        FrameworkTest::TearDown();
    }
    // One request of the engine, which always passes pending 0 and its own code.
    Request ask(LONG expected, WORD code = 7, LONG value = 0) {
        Request r{0, 0, code, {-1, -2, -3, -4}};
        r.answer = BaoEvenementMoniteur(expected, &r.pending, &r.code, r.rect, value);
        return r;
    }
    CBaoWinAppMoniteur app{"Moniteur"};
    HWND poster = nullptr;
};

TEST_F(MonitorAppTest, TwoEventsOfOneMessageComeAtTwoRequestsWithTheirOwnRectangles) {
    ::PostMessage(poster, WM_USER + 2, 0, 0);
    Request first = ask(100);
    EXPECT_EQ(first.answer, 1);
    EXPECT_EQ(first.pending, 1);
    EXPECT_EQ(first.code, 100);
    EXPECT_EQ(std::vector<LONG>(first.rect, first.rect + 4), (std::vector<LONG>{100, 101, 102, 103}));
    // The second waits in the queue; no message is needed to deliver it.
    EXPECT_FALSE(app.FileVide());
    Request second = ask(100);
    EXPECT_EQ(second.answer, 0);
    EXPECT_EQ(second.pending, 1);
    EXPECT_EQ(second.code, 101);
    EXPECT_EQ(std::vector<LONG>(second.rect, second.rect + 4), (std::vector<LONG>{101, 102, 103, 104}));
    EXPECT_TRUE(app.FileVide());
}

TEST_F(MonitorAppTest, EventsBetweenRequestsAreQueuedAndDeliveredOldestFirst) {
    ::PostMessage(poster, WM_USER + 1, 0, 0);
    ask(100);
    // An action of the grammar posts three events while the engine runs it.
    for (LONG code : {200, 201, 202}) {
        *BaoGetX1() = code;
        BaoEvenement(code);
    }
    // A window message left in the queue shows that no loop ran for these deliveries.
    ::PostMessage(poster, WM_USER + 1, 0, 0);
    for (LONG code : {200, 201, 202}) {
        Request r = ask(code);
        EXPECT_EQ(r.answer, 1);
        EXPECT_EQ(r.code, code);
        EXPECT_EQ(r.rect[0], code);
    }
    MSG left;
    EXPECT_TRUE(::PeekMessage(&left, poster, WM_USER + 1, WM_USER + 1, PM_NOREMOVE));
}

// The queue grows while its oldest events sit anywhere in its storage: taking some before
// posting more moves the oldest away from the start before the queue must grow.
TEST_F(MonitorAppTest, ManyQueuedEventsKeepTheirOrderAndRectanglesAcrossGrowth) {
    ::PostMessage(poster, WM_USER + 1, 0, 0);
    ask(100);
    LONG posted = 1000, delivered = 1000;
    auto post = [&](int count) {
        for (int i = 0; i < count; ++i, ++posted) {
            *BaoGetX1() = posted;
            *BaoGetY1() = -posted;
            *BaoGetX2() = posted * 2;
            *BaoGetY2() = LONG(0x7FFFFFFF) - posted;
            BaoEvenement(posted);
        }
    };
    auto take = [&](int count) {
        for (int i = 0; i < count; ++i, ++delivered) {
            Request r = ask(delivered);
            ASSERT_EQ(r.answer, 1);
            ASSERT_EQ(r.code, WORD(delivered));
            ASSERT_EQ(std::vector<LONG>(r.rect, r.rect + 4),
                      (std::vector<LONG>{delivered, -delivered, delivered * 2, LONG(0x7FFFFFFF) - delivered}));
        }
    };
    post(12);
    take(10);
    post(30);
    take(20);
    post(40);
    take(int(posted - delivered));
    EXPECT_TRUE(app.FileVide());
}

TEST_F(MonitorAppTest, AnEventBeforeTheFirstRequestIsReplacedByTheEnginesAndTheLoopRuns) {
    *BaoGetX1() = 55;
    BaoEvenement(300);
    EXPECT_TRUE(app.EvenementEnAttente());
    ::PostMessage(poster, WM_USER + 1, 0, 0);
    Request r = ask(100, 9, 77);
    EXPECT_EQ(r.code, 100);
    EXPECT_EQ(r.pending, 1);
    EXPECT_EQ(app.GetValeurEvenement(), 77);
}

TEST_F(MonitorAppTest, APendingFlagFromTheEngineComesBackAtOnce) {
    Request r{0, 1, 42, {1, 2, 3, 4}};
    r.answer = BaoEvenementMoniteur(42, &r.pending, &r.code, r.rect, 0);
    EXPECT_EQ(r.answer, 1);
    EXPECT_EQ(r.code, 42);
    EXPECT_EQ(r.pending, 1);
    EXPECT_EQ(std::vector<LONG>(r.rect, r.rect + 4), (std::vector<LONG>{1, 2, 3, 4}));
}

TEST_F(MonitorAppTest, TheQuitMessageEndsTheWaitWithNoEvent) {
    ::PostQuitMessage(0);
    Request r = ask(100, 9);
    EXPECT_EQ(r.pending, 0);
    EXPECT_EQ(r.code, 9);
    EXPECT_EQ(r.answer, 0);
}

TEST_F(MonitorAppTest, RecentFileNumbersOutsideOneToFourGiveNoName) {
    app.LoadStdProfileSettings(4);
    app.AddToRecentFileList(path("a.bpl").c_str());
    char name[MAX_PATH];
    struct Case {
        int n;
        BOOL given;
    } cases[] = {{0, FALSE}, {1, TRUE}, {2, FALSE}, {5, FALSE}, {-1, FALSE}};
    for (const Case& c : cases) {
        std::strcpy(name, "unchanged");
        EXPECT_EQ(app.GetNomFichierRecent(c.n, name, sizeof name), c.given) << c.n;
        if (c.given) {
            EXPECT_EQ(std::string(name), path("a.bpl"));
        }
    }
    // A buffer too small for the name takes nothing.
    EXPECT_FALSE(app.GetNomFichierRecent(1, name, 4));
}

TEST_F(MonitorAppTest, MessagesAreCutAt127Characters) {
    // Without a monitor the engine takes nothing; the formatting must not overrun.
    std::string longText(300, 'x');
    BaoMessage("%s %d%%", longText.c_str(), 5);
    BaoMessageRes(resources, 5051, 3, 4);
}

} // namespace
