// Monitor events posted and delivered through the monitor application against a plain
// queue of the same records, and the monitor view's grid against the same lines drawn
// with direct calls.
#include "framework/monitor_app.h"
#include "framework/monitor_view.h"

#include <benchmark/benchmark.h>

#include <deque>

namespace {

constexpr int kEvents = 1000;

struct Record {
    LONG code;
    LONG rect[4];
};

void BM_PlainQueue(benchmark::State& state) {
    std::deque<Record> queue;
    LONG rect[4] = {1, 2, 3, 4};
    for (auto _ : state) {
        for (int i = 0; i < kEvents; ++i) {
            Record r{0xFF02, {rect[0], rect[1], rect[2], i}};
            queue.push_back(r);
        }
        while (!queue.empty()) {
            Record r = queue.front();
            queue.pop_front();
            benchmark::DoNotOptimize(r);
        }
    }
    state.SetItemsProcessed(state.iterations() * kEvents);
}
BENCHMARK(BM_PlainQueue);

// The engine takes the last event itself: the application is then without one.
class CApplicationBanc : public CBaoWinAppMoniteur {
public:
    using CBaoWinAppMoniteur::CBaoWinAppMoniteur;
    void eventPris() { m_bEvenementEnAttente = 0; }
};

// Posts 1,000 events and delivers them as the engine asks for them: the engine holds the
// pending event and asks for the next one while the queue has events. `engineBuffer` is
// the rectangle the engine hands with each request.
void postAndDeliver(benchmark::State& state, CApplicationBanc& app, LONG* engineBuffer) {
    for (auto _ : state) {
        for (int i = 0; i < kEvents; ++i) {
            *app.GetX1() = 1;
            *app.GetY2() = i;
            app.PosterEvenement(0xFF02);
        }
        for (int i = 0; i < kEvents - 1; ++i) {
            WORD pending = 1, code = 0xFF02;
            benchmark::DoNotOptimize(app.DonnerEvenement(0xFF02, &pending, &code, engineBuffer, 0));
            benchmark::DoNotOptimize(engineBuffer[3]);
        }
        app.eventPris();
    }
    state.SetItemsProcessed(state.iterations() * kEvents);
}

// As in the program: the engine was given the working rectangle as its data buffer when
// the monitor was made, hands it back with each request and reads the event in place.
void BM_PostAndDeliver(benchmark::State& state) {
    CApplicationBanc app("Banc");
    postAndDeliver(state, app, *app.GetAdresseRectEvenement());
}
BENCHMARK(BM_PostAndDeliver);

// An engine with a buffer of its own: each delivery also copies the event out into it.
void BM_PostAndDeliverOwnBuffer(benchmark::State& state) {
    CApplicationBanc app("Banc");
    LONG rect[4] = {0, 0, 0, 0};
    postAndDeliver(state, app, rect);
}
BENCHMARK(BM_PostAndDeliverOwnBuffer);

// A view of 1,000 x 1,000 pixels on a document of 10,000 units with a grid of 100.
struct GridView {
    CWinApp app{"Banc"};
    CWnd parent;
    CBaoDocumentMoniteur* document = new CBaoDocumentMoniteur;
    CBaoViewMoniteur* view = new CBaoViewMoniteur;
    GridView() {
        document->m_bAutoDelete = FALSE;
        document->m_rectTravail = RECT{0, 10000, 10000, 0};
        parent.CreateEx(0, AfxRegisterWndClass(0), "Banc", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1100, 1100), NULL, 0);
        CCreateContext context;
        context.m_pCurrentDoc = document;
        view->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1000, 1000), &parent, AFX_IDW_PANE_FIRST, &context);
        view->SetEspace(POINT{0, 10000}, SIZE{10000, -10000});
        document->m_bGrilleVisible = 1;
        document->SetPasGrille(100, 100);
    }
};

GridView& gridView() {
    static GridView shared;
    return shared;
}

void BM_ViewGrid(benchmark::State& state) {
    GridView& g = gridView();
    CClientDC dc(g.view);
    for (auto _ : state) g.view->DessinerGrille(&dc);
}
BENCHMARK(BM_ViewGrid);

void BM_DirectGrid(benchmark::State& state) {
    GridView& g = gridView();
    CClientDC dc(g.view);
    g.view->OnPrepareDC(&dc);
    for (auto _ : state) {
        HPEN pen = ::CreatePen(PS_SOLID, 1, RGB(210, 210, 210));
        HGDIOBJ old = ::SelectObject(dc.GetSafeHdc(), pen);
        for (int x = -100; x <= 10100; x += 100) {
            ::MoveToEx(dc.GetSafeHdc(), x, -100, NULL);
            ::LineTo(dc.GetSafeHdc(), x, 10100);
        }
        for (int y = -100; y <= 10100; y += 100) {
            ::MoveToEx(dc.GetSafeHdc(), -100, y, NULL);
            ::LineTo(dc.GetSafeHdc(), 10100, y);
        }
        ::SelectObject(dc.GetSafeHdc(), old);
        ::DeleteObject(pen);
    }
}
BENCHMARK(BM_DirectGrid);

} // namespace
