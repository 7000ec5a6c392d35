// The standard shapes. Cursors are monochrome with a white edge around black strokes so
// that they show on any background; icons are in colour. Each is drawn once into a grid
// of letters and made through CreateCursor or CreateIcon.
#include "standard_icons.h"

#include "icon_table.h"

#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

namespace user32 {
namespace {

constexpr int side = 32;

// ' ' transparent, 'k' black, 'w' white, and colours for icons.
struct Grid {
    char cells[side][side];
    Grid() { std::memset(cells, ' ', sizeof cells); }
    void set(int x, int y, char c) {
        if (x >= 0 && y >= 0 && x < side && y < side) cells[y][x] = c;
    }
    void art(int left, int top, const char* const* rows, size_t count, int scale = 1, char ink = 0) {
        for (size_t r = 0; r < count; ++r)
            for (int c = 0; rows[r][c]; ++c)
                if (rows[r][c] != ' ' && rows[r][c] != '.')
                    for (int dy = 0; dy < scale; ++dy)
                        for (int dx = 0; dx < scale; ++dx)
                            set(left + c * scale + dx, top + int(r) * scale + dy, ink ? ink : rows[r][c]);
    }
    // Paints every transparent cell next to a black one white: the cursor's edge.
    void outline() {
        Grid before = *this;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                if (before.cells[y][x] != ' ') continue;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx >= 0 && ny >= 0 && nx < side && ny < side && before.cells[ny][nx] == 'k') cells[y][x] = 'w';
                    }
            }
    }
};

const char* const arrowArt[] = {
    "k", "kk", "kwk", "kwwk", "kwwwk", "kwwwwk", "kwwwwwk", "kwwwwwwk", "kwwwwwwwk", "kwwwwwwwwk",
    "kwwwwwkkkkk", "kwwkwwk", "kwk kwwk", "kk  kwwk", "k    kwwk", "     kwwk", "      kwwk", "      kwwk", "       kk",
};
const char* const questionArt[] = {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."};
const char* const exclamationArt[] = {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."};
const char* const informationArt[] = {"..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."};

// Strokes of double or single arrows along (dx, dy), centred on the grid.
void arrowStroke(Grid& g, double dx, double dy, bool bothEnds) {
    double length = std::hypot(dx, dy);
    dx /= length;
    dy /= length;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            double px = x - 15.5, py = y - 15.5;
            double u = px * dx + py * dy, v = -px * dy + py * dx;
            double along = bothEnds ? std::fabs(u) : -u;  // single arrows point to -u
            bool shaft = std::fabs(v) < 0.8 && std::fabs(u) < 10 && (bothEnds || u < 10);
            bool head = along > 4 && along < 11 && std::fabs(v) < 11 - along;
            if (shaft || head) g.set(x, y, 'k');
        }
}

void disc(Grid& g, double radius, char fill, char edge) {
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            double d = std::hypot(x - 15.5, y - 15.5);
            if (d < radius - 1) g.set(x, y, fill);
            else if (d < radius) g.set(x, y, edge);
        }
}

Grid cursorGrid(int id, POINT& hotSpot) {
    Grid g;
    hotSpot = {16, 16};
    switch (id) {
    case 32513:  // IDC_IBEAM
        for (int y = 8; y <= 24; ++y) g.set(16, y, 'k');
        for (int x = 13; x <= 19; ++x) {
            if (x == 16) continue;
            g.set(x, 7, 'k');
            g.set(x, 25, 'k');
        }
        break;
    case 32514:  // IDC_WAIT: an hourglass
        for (int x = 8; x <= 23; ++x) {
            g.set(x, 3, 'k');
            g.set(x, 4, 'k');
            g.set(x, 27, 'k');
            g.set(x, 28, 'k');
        }
        for (int y = 5; y <= 26; ++y) {
            int half = 1 + int(std::fabs(y - 15.5) * 6 / 10.5);
            for (int x = 16 - half; x < 16 + half; ++x) g.set(x, y, 'w');
            g.set(16 - half - 1, y, 'k');
            g.set(16 + half, y, 'k');
            if (y > 21) for (int x = 16 - half; x < 16 + half; ++x) g.set(x, y, 'k');  // the sand
        }
        break;
    case 32515:  // IDC_CROSS
        for (int i = 4; i <= 28; ++i) {
            g.set(i, 16, 'k');
            g.set(16, i, 'k');
        }
        break;
    case 32516:  // IDC_UPARROW
        arrowStroke(g, 0, 1, false);
        hotSpot = {16, 5};
        break;
    case 32642: arrowStroke(g, 1, 1, true); break;   // IDC_SIZENWSE
    case 32643: arrowStroke(g, 1, -1, true); break;  // IDC_SIZENESW
    case 32644: arrowStroke(g, 1, 0, true); break;   // IDC_SIZEWE
    case 32645: arrowStroke(g, 0, 1, true); break;   // IDC_SIZENS
    case 32640:                                      // IDC_SIZE
    case 32646:                                      // IDC_SIZEALL
        arrowStroke(g, 1, 0, true);
        arrowStroke(g, 0, 1, true);
        break;
    case 32648:  // IDC_NO: a ring and its bar
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                double d = std::hypot(x - 15.5, y - 15.5);
                if ((d > 8 && d < 11) || (d <= 8 && std::fabs((x - 15.5) - (y - 15.5)) < 1.5)) g.set(x, y, 'k');
            }
        break;
    default:  // IDC_ARROW, and the arrow of IDC_APPSTARTING, IDC_HELP, IDC_ICON
        g.art(0, 0, arrowArt, std::size(arrowArt));
        hotSpot = {0, 0};
        if (id == 32651) g.art(14, 0, questionArt, std::size(questionArt), 2, 'k');
        return g;  // drawn with its own edge
    }
    g.outline();
    return g;
}

Grid iconGrid(int id) {
    Grid g;
    switch (id) {
    case 32513:  // IDI_HAND: a red disc and a white cross
        disc(g, 14, 'r', 'k');
        for (int i = -6; i <= 6; ++i)
            for (int t = -1; t <= 1; ++t) {
                g.set(16 + i + t, 16 + i, 'w');
                g.set(16 + i + t, 16 - i, 'w');
            }
        break;
    case 32514:  // IDI_QUESTION
        disc(g, 14, 'w', 'k');
        g.art(9, 6, questionArt, std::size(questionArt), 3, 'b');
        break;
    case 32515:  // IDI_EXCLAMATION: a yellow triangle
        for (int y = 2; y <= 29; ++y) {
            int half = (y - 2) / 2 + 1;
            for (int x = 16 - half; x < 16 + half; ++x) g.set(x, y, y == 29 ? 'k' : 'y');
            g.set(16 - half - 1, y, 'k');
            g.set(16 + half, y, 'k');
        }
        g.art(9, 8, exclamationArt, std::size(exclamationArt), 3, 'k');
        break;
    case 32516:  // IDI_ASTERISK
        disc(g, 14, 'w', 'k');
        g.art(9, 6, informationArt, std::size(informationArt), 3, 'b');
        break;
    case 32517:  // IDI_WINLOGO: four panes
        for (int y = 4; y < 28; ++y)
            for (int x = 4; x < 28; ++x) g.set(x, y, y < 16 ? (x < 16 ? 'r' : 'g') : (x < 16 ? 'b' : 'y'));
        break;
    default:  // IDI_APPLICATION: a window with a title bar
        for (int y = 3; y <= 28; ++y)
            for (int x = 2; x <= 29; ++x) {
                bool edge = x == 2 || x == 29 || y == 3 || y == 28;
                g.set(x, y, edge ? 'k' : y <= 8 ? 'n' : 'w');
            }
        break;
    }
    return g;
}

COLORREF colourOf(char c) {
    switch (c) {
    case 'w': return RGB(255, 255, 255);
    case 'r': return RGB(255, 0, 0);
    case 'g': return RGB(0, 128, 0);
    case 'b': return RGB(0, 0, 255);
    case 'y': return RGB(255, 255, 0);
    case 'n': return RGB(0, 0, 128);
    default: return RGB(0, 0, 0);
    }
}

HICON makeShape(int id, bool cursor) {
    constexpr size_t monoRow = side / 8;  // 32 pixels: already a multiple of 16 bits
    std::vector<uint8_t> andBits(monoRow * side, 0), xorBits(monoRow * side, 0), colourBits(size_t(side) * side * 4, 0);
    POINT hotSpot{side / 2, side / 2};
    Grid g = cursor ? cursorGrid(id, hotSpot) : iconGrid(id);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            char c = g.cells[y][x];
            uint8_t bit = uint8_t(0x80 >> (x % 8));
            if (c == ' ') andBits[size_t(y) * monoRow + size_t(x) / 8] |= bit;
            if (c == 'w') xorBits[size_t(y) * monoRow + size_t(x) / 8] |= bit;
            if (c != ' ') {
                COLORREF colour = colourOf(c);
                uint8_t* pixel = &colourBits[(size_t(y) * side + size_t(x)) * 4];
                pixel[0] = GetBValue(colour);
                pixel[1] = GetGValue(colour);
                pixel[2] = GetRValue(colour);
            }
        }
    if (cursor) return CreateCursor(nullptr, hotSpot.x, hotSpot.y, side, side, andBits.data(), xorBits.data());
    return CreateIcon(nullptr, side, side, 1, 32, andBits.data(), colourBits.data());
}

bool isStandard(int id, bool cursor) {
    if (cursor) return (id >= 32512 && id <= 32516) || (id >= 32640 && id <= 32646) || id == 32648 || id == 32650 || id == 32651;
    return id >= 32512 && id <= 32517;
}

} // namespace

HICON standardShape(LPCSTR name, bool cursor) {
    if (!IS_INTRESOURCE(name) || !isStandard(LOWORD(name), cursor)) return nullptr;
    static auto* lock = new std::mutex;
    static auto* made = new std::map<int, HICON>;
    int key = (cursor ? 0x10000 : 0) | LOWORD(name);
    std::lock_guard guard(*lock);
    HICON& handle = (*made)[key];
    if (!handle) {
        handle = makeShape(LOWORD(name), cursor);
        if (handle) shareIcon(handle);
    }
    return handle;
}

} // namespace user32
