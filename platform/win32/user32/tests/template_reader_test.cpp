// The template readers refuse what their bytes cannot hold: counts, strings, offsets and
// nesting are checked against the size given, never read past it.
#include "template_reader.h"
#include "template_writer.h"

#include <gtest/gtest.h>

using namespace testwin;
using namespace user32;

namespace {

TemplateWriter twoItemDialog() {
    TemplateWriter t;
    t.dialog(WS_POPUP, 2, 1, 2, 100, 50, "Two");
    t.item(WS_VISIBLE, 0, 0, 10, 10, 1, "A", "first");
    t.item(WS_VISIBLE, 0, 0, 10, 10, 2, "B", "second");
    return t;
}

TEST(TemplateReader, ReadsADialogAndRefusesEveryCutOfIt) {
    TemplateWriter t = twoItemDialog();
    auto whole = readDialogTemplate(t.data(), t.bytes.size());
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->items.size(), 2u);
    EXPECT_EQ(whole->items[1].title.text, "second");
    EXPECT_EQ(whole->face, "Arial");
    EXPECT_EQ(whole->pointSize, 8);
    for (size_t size = 0; size < t.bytes.size(); ++size)
        EXPECT_FALSE(readDialogTemplate(t.data(), size)) << "cut at " << size;
}

TEST(TemplateReader, ACountShorterThanTheItemsReadsThatMany) {
    TemplateWriter t = twoItemDialog();
    t.bytes[8] = 1; // one item declared, two held
    auto d = readDialogTemplate(t.data(), t.bytes.size());
    ASSERT_TRUE(d);
    ASSERT_EQ(d->items.size(), 1u);
    EXPECT_EQ(d->items[0].title.text, "first");
}

TEST(TemplateReader, RefusesCountsTheBytesCannotHold) {
    TemplateWriter t = twoItemDialog();
    t.bytes[8] = 0xFF;
    t.bytes[9] = 0xFF; // 65535 items
    EXPECT_FALSE(readDialogTemplate(t.data(), t.bytes.size()));
}

TEST(TemplateReader, NamesOrdinalsAndCreationData) {
    TemplateWriter t;
    t.dialog(WS_POPUP, 1, 0, 0, 10, 10, "\xC9t\xE9");
    t.align().u32(0).u32(0).u16(0).u16(0).u16(5).u16(5).u16(9).ordinal(0x80).ordinal(42).u16(4).u16(0xABCD).u16(0x1234);
    auto d = readDialogTemplate(t.data(), t.bytes.size());
    ASSERT_TRUE(d);
    EXPECT_EQ(d->title, "\xC9t\xE9") << "UTF-16 to Windows-1252";
    EXPECT_TRUE(d->items[0].className.isOrdinal);
    EXPECT_EQ(d->items[0].className.ordinal, 0x80);
    EXPECT_EQ(d->items[0].title.ordinal, 42);
    EXPECT_EQ(d->items[0].creationData.size(), 6u) << "the 4 bytes behind their size word";
}

TEST(TemplateReader, MenusRefuseCutsBadOffsetsAndRunawayNesting) {
    TemplateWriter m;
    m.u16(0).u16(0).u16(MF_POPUP | MF_END).text("&File").u16(MF_END).u16(7).text("&Open");
    auto items = readMenuTemplate(m.data(), m.bytes.size());
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 1u);
    EXPECT_EQ((*items)[0].children[0].id, 7u);
    for (size_t size = 0; size < m.bytes.size(); ++size) EXPECT_FALSE(readMenuTemplate(m.data(), size)) << size;

    TemplateWriter deep;
    deep.u16(0).u16(0);
    for (int i = 0; i < 100; ++i) deep.u16(MF_POPUP | MF_END).text("p");
    EXPECT_FALSE(readMenuTemplate(deep.data(), deep.bytes.size())) << "nesting is bounded";

    TemplateWriter badOffset;
    badOffset.u16(1).u16(2).u32(0);
    EXPECT_FALSE(readMenuTemplate(badOffset.data(), badOffset.bytes.size())) << "MENUEX offset inside its header";
}

TEST(TemplateReader, AcceleratorTablesNeedTheirLastEntry) {
    TemplateWriter a;
    a.u16(FVIRTKEY | FCONTROL).u16('S').u16(100).u16(0).u16(0x80 | FVIRTKEY).u16(VK_F2).u16(101).u16(0);
    auto table = readAcceleratorTable(a.data(), a.bytes.size());
    ASSERT_TRUE(table);
    ASSERT_EQ(table->size(), 2u);
    EXPECT_EQ((*table)[1].key, VK_F2);
    EXPECT_EQ((*table)[1].fVirt, BYTE(FVIRTKEY)) << "the end flag is not a key flag";
    EXPECT_FALSE(readAcceleratorTable(a.data(), 8)) << "no last entry within the bytes";
    EXPECT_FALSE(readAcceleratorTable(a.data(), 12));
}

} // namespace
