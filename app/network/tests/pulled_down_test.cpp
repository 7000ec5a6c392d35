// The application's pieces the network model holds: the choice accumulator, the pixel
// buffers' area-averaging reduction and bitmaps made smaller.
#include "network_fixture.h"

#include <memory>

#include "network/asi_data.h"
#include "network/bitmap_resize.h"
#include "network/choice_accumulator.h"

namespace {

using namespace networktest;

CAsiData* withChoice(CChoixCatalogue* choice) {
    auto* e = new CAsiData(kTypeEsclave);
    e->m_pChoix = choice;
    return e;
}

TEST(ChoiceAccumulator, SamePartNumbersAddUp) {
    CBasicData root;
    root.AjouterEnfant(withChoice(makerChoice({{1, 2}}, {}, {{"A", "", 1}, {"B", "", 3}})));
    root.AjouterEnfant(withChoice(makerChoice({{1, 5}}, {}, {{"A", "", 2}, {"B", "", 1}})));
    root.AjouterEnfant(withChoice(makerChoice({{1, 1}}, {}, {{"B", "", 1}, {"A", "", 1}})));           // another order
    root.m_pEnfant->AjouterEnfant(withChoice(makerChoice({{1, 1}, {2, 1}}, {}, {{"A", "", 7}, {"B", "", 7}})));   // more models
    root.AjouterEnfant(new CAsiData(kTypeEsclave));   // no choice
    CCumulChoix accumulator;
    accumulator.AjouterArbre(&root);
    CObArray choices;
    accumulator.GetChoix(choices);
    ASSERT_EQ(choices.GetSize(), 2);
    for (int i = 0; i < 2; ++i) {
        auto* c = static_cast<CChoixConstructeur*>(choices[i]);
        CString first = network::champTexte(c->Enregistrement(CChoixConstructeur::ModelesPieces, 0), 20, 20);
        if (first != "A") continue;
        EXPECT_EQ(network::champ32(c->Enregistrement(CChoixConstructeur::ModelesPieces, 0), 10), 3u);
        EXPECT_EQ(network::champ32(c->Enregistrement(CChoixConstructeur::ModelesPieces, 1), 10), 4u);
        EXPECT_EQ(network::champ32(c->Enregistrement(CChoixConstructeur::Modeles, 0), 12), 7u);
    }
    CChoixAdditionnel a, b;
    a.SetQuantite(2);
    b.SetQuantite(3);
    EXPECT_EQ(CCumulChoix::Cumuler(&a, &b), 0);
    EXPECT_EQ(a.GetQuantite(), 5);
    CObjetInterface plain;
    EXPECT_EQ(CCumulChoix::Cumuler(&plain, &b), -1);
}

TamponPixels buffer(int width, int height, std::initializer_list<BYTE> grey) {
    TamponPixels t{};
    AllouerTamponPixels(width, height, &t);
    auto value = grey.begin();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, ++value)
            for (int c = 0; c < 3; ++c) t.pixels[y * t.pas + x * 3 + c] = *value;
    return t;
}

TEST(PixelBuffers, AreaAveraging) {
    TamponPixels five{};
    AllouerTamponPixels(5, 1, &five);
    EXPECT_EQ(five.pas, 16);
    LibererTamponPixels(&five);

    TamponPixels source = buffer(3, 1, {90, 60, 255}), destination{};
    ASSERT_TRUE(ReduireTampon(&source, &destination, 2, 1));
    EXPECT_EQ(destination.pixels[0], BYTE((90 + 30) * 2.0 / 3 + 0.5));
    EXPECT_EQ(destination.pixels[3], BYTE((30 + 255) * 2.0 / 3 + 0.5));
    LibererTamponPixels(&source);
    LibererTamponPixels(&destination);

    TamponPixels big{};
    AllouerTamponPixels(64, 64, &big);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            for (int c = 0; c < 3; ++c) big.pixels[y * big.pas + x * 3 + c] = BYTE((x * 4 + y * 3 + c * 50) & 0xFF);
    ASSERT_TRUE(ReduireTampon(&big, &destination, 32, 32));
    for (int y = 0; y < 32; y += 7)
        for (int x = 0; x < 32; x += 5)
            for (int c = 0; c < 3; ++c) {
                int total = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx) total += big.pixels[(2 * y + dy) * big.pas + (2 * x + dx) * 3 + c];
                EXPECT_EQ(destination.pixels[y * destination.pas + x * 3 + c], BYTE(total / 4.0 + 0.5)) << x << "," << y;
            }
    LibererTamponPixels(&big);
    LibererTamponPixels(&destination);
}

TEST(PixelBuffers, ABitmapMadeSmaller) {
    HBITMAP source = CreerBitmapEcran(4, 4);
    TamponPixels pixels = buffer(4, 4, {0, 0, 255, 255, 0, 0, 255, 255, 100, 100, 10, 10, 100, 100, 10, 10});
    ASSERT_TRUE(EcrireTamponDansBitmap(&pixels, source));
    HBITMAP small = RedimensionnerBitmap(source, 2, 2);
    TamponPixels back{};
    ASSERT_TRUE(LireBitmapDansTampon(small, &back));
    EXPECT_EQ(back.largeur, 2);
    EXPECT_EQ(back.pixels[0], 0);
    EXPECT_EQ(back.pixels[3], 255);
    EXPECT_EQ(back.pixels[back.pas], 100);
    EXPECT_EQ(back.pixels[back.pas + 3], 10);
    LibererTamponPixels(&pixels);
    LibererTamponPixels(&back);
    ::DeleteObject(source);
    ::DeleteObject(small);
}

}  // namespace
