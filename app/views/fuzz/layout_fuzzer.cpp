// Any screen size and layout settings through the project frame's layout and its store
// view's layout: no pane, band or list is ever negative, none reaches past the screen or
// the client area, and nothing divides by zero.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "views/store_view.h"

#include "framework/split_frame.h"

namespace {
int32_t word(const uint8_t* data, size_t index) {
    int32_t value;
    std::memcpy(&value, data + 4 * index, sizeof value);
    return value;
}
void check(bool ok) {
    if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 7 * 4 + 1) return 0;
    const int w = word(data, 0), h = word(data, 1);
    DispositionCadre d = CalculerDisposition(w, h, data[28] & 1, word(data, 2), word(data, 3));
    const int largeur = w > 0 ? w : 0, hauteur = h > 0 ? h : 0;
    check(d.nLargeurMagasin >= 0 && d.nLargeurTravail >= 0 && d.nHauteurHaut >= 0 && d.nHauteurBas >= 0);
    check(d.nLargeurMagasin + d.nLargeurTravail == largeur && d.nHauteurHaut + d.nHauteurBas == hauteur);
    // The store view of a pane of the frame's size, with any margin and line height.
    const CRect client(0, 0, int(word(data, 4) & 0xFFFF), int(word(data, 5) & 0xFFFF));
    const int marge = int(word(data, 6) & 0x3FF);
    DispositionMagasin m = CalculerDispositionMagasin(client, marge, data[28] & 2, data[28] & 4, int(int8_t(data[28])) >> 3);
    for (const CRect& r : {m.titreMagasin, m.magasin, m.titreInfo, m.info}) {
        check(r.Width() >= 0 && r.Height() >= 0);
        check(r.IsRectEmpty() || (r.left >= client.left && r.right <= client.right && r.top >= client.top && r.bottom <= client.bottom));
    }
    return 0;
}
