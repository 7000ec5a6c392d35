// The label texts of a data object on the topology drawing: created as attribute texts of
// its symbol, found by their number among the object's graphic objects, read, replaced at
// the same anchor (left, centre or right) and removed.
#include "framework_fixture.h"

#include "framework/network_objects.h"
#include "sketch/sketch.h"

namespace {

constexpr DWORD kCentred = 0x1000;
constexpr DWORD kRightAligned = 0x2000;

class SymbolLabelsTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        CBasicData::SetEchelleSymboles(100, 1.0);
        drawing = EG_InitSketch();
        ASSERT_NE(drawing, 0);
        // The element's symbol in the drawing: its identifier is the object's key.
        WORD scratch = EG_InitSketch();
        const RECT outline{-500, 400, 500, -400};
        EG_CreateRectangle(scratch, nullptr, &outline, FALSE);
        const DWORD block = EG_VCompactCreate(scratch, nullptr, 0);
        EG_FreeSketch(scratch);
        POINT at{1000, 2000};
        object.m_dwCle = EG_CreateSymbol(drawing, nullptr, WORD(block), "TESCL", &at, 1.0, 0, FALSE, 0, "Esclave");
        ASSERT_NE(object.m_dwCle, 0u);
        other = EG_CreateRectangle(drawing, nullptr, &outline, FALSE);
        object.AjouterObjetGraphique(other, -1);
    }
    void TearDown() override {
        EG_FreeSketch(drawing);
        CBasicData::SetEchelleSymboles(1, 1.0);
        FrameworkTest::TearDown();
    }
    // CreerTexte as the topology sheet calls it, the caller recording the new object.
    DWORD create(int number, LPCTSTR text, LONG x, LONG y, DWORD style, LONG angle = 0) {
        int index = number;
        DWORD id = object.CreerTexte(drawing, index, text, x, y, style, angle);
        if (id) object.AjouterObjetGraphique(id, index);
        return id;
    }
    RECT rectOf(DWORD id) {
        RECT rect{};
        EXPECT_GT(EG_GetRectObject(drawing, id, FALSE, &rect), 0);
        return rect;
    }
    bool exists(DWORD id) {
        RECT rect{};
        return EG_GetRectObject(drawing, id, FALSE, &rect) > 0;
    }
    // The number of attribute texts of the element's symbol.
    int attributeTexts() {
        int count = 0;
        char name[64];
        for (DWORD a = EG_GetNextAttribute(drawing, object.m_dwCle, 0, name); a && count < 100;
             a = EG_GetNextAttribute(drawing, object.m_dwCle, a, name))
            ++count;
        return count;
    }
    static LONG anchorOf(const RECT& rect, DWORD style) {
        return style == kCentred ? (rect.left + rect.right) / 2 : style == kRightAligned ? rect.right : rect.left;
    }
    CString read(int number) {
        CString text;
        object.LireTexte(drawing, number, text);
        return text;
    }

    WORD drawing = 0;
    DWORD other = 0;
    CBasicData object;
};

TEST_F(SymbolLabelsTest, CreatedFoundReplacedAndRemovedAtEachAnchor) {
    for (DWORD style : {DWORD(0), kCentred, kRightAligned}) {
        SCOPED_TRACE(style);
        const DWORD first = create(1, "K1", -3000, -1500, style);
        ASSERT_NE(first, 0u);
        EXPECT_EQ(object.m_dwaObjets.GetSize(), 2);
        const RECT placed = rectOf(first);
        EXPECT_NEAR(anchorOf(placed, style), -3000, style == kCentred ? 1 : 0);   // a centre is an integer half

        int number = 1;
        EXPECT_EQ(object.TrouverTexte(drawing, number), first);
        EXPECT_EQ(number, 1);   // its index among the graphic objects
        EXPECT_STREQ(read(1), "K1");

        // Replaced by a longer text: same anchor and bottom, same place in the list.
        const DWORD second = create(1, "K1 - 3RK1 400-1CE00-0AA2", 0, 0, style);
        ASSERT_NE(second, 0u);
        EXPECT_EQ(object.m_dwaObjets.GetSize(), 2);
        EXPECT_EQ(object.m_dwaObjets[1], second);
        EXPECT_EQ(attributeTexts(), 1);   // the old text is gone
        const RECT replaced = rectOf(second);
        EXPECT_NEAR(anchorOf(replaced, style), anchorOf(placed, style), style == kCentred ? 1 : 0);
        EXPECT_EQ(replaced.bottom, placed.bottom);
        EXPECT_GT(replaced.right - replaced.left, placed.right - placed.left);
        EXPECT_STREQ(read(1), "K1 - 3RK1 400-1CE00-0AA2");

        number = 1;
        EXPECT_EQ(object.SupprimerTexte(drawing, number), second);
        EXPECT_EQ(object.m_dwaObjets.GetSize(), 1);
        EXPECT_EQ(object.m_dwaObjets[0], other);
        EXPECT_EQ(attributeTexts(), 0);
        number = 1;
        EXPECT_EQ(object.TrouverTexte(drawing, number), 0u);
        EXPECT_EQ(number, 1);
    }
}

TEST_F(SymbolLabelsTest, LabelsAreTextsOfTheSymbolNamedByNumberAndKey) {
    const DWORD first = create(2, "Ma\xeetre", 100, 200, 0x31000 | kCentred, 90);
    const DWORD second = create(7, "\xc9quipement", 100, -200, 0);   // a first byte above 0x7F is a text too
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);
    EXPECT_EQ(object.m_dwaObjets.GetSize(), 3);
    DWORD generic = 0, symbol = 0;
    char name[64] = "";
    ASSERT_NE(EG_GetAttUsers(drawing, first, &generic, &symbol), 0);
    EXPECT_EQ(symbol, object.m_dwCle);
    ASSERT_NE(EG_GetGenericAtt(drawing, generic, name, nullptr), 0);
    CString expected;
    expected.Format("2#0x%08lx#0x00000000", (unsigned long)object.m_dwCle);
    EXPECT_STREQ(name, expected);
    DWORD style = 0;
    BYTE colour = 0;
    LONG height = 0;
    float expansion = 0;
    short angle = 0;
    ASSERT_GT(EG_GetTextAttributes(drawing, first, &style, &colour, &height, &expansion, &angle), 0);
    EXPECT_EQ(style & 0x233000, 0x201000u);
    EXPECT_EQ(colour, 10);
    EXPECT_EQ(height, 250);
    EXPECT_FLOAT_EQ(expansion, 0.8f);
    EXPECT_EQ(angle, 90);

    int number = 7;
    EXPECT_EQ(object.TrouverTexte(drawing, number), second);
    EXPECT_EQ(number, 2);
    EXPECT_STREQ(read(7), "\xc9quipement");
    EXPECT_STREQ(read(2), "Ma\xeetre");
    number = 3;
    CString text = "unchanged";
    EXPECT_EQ(object.LireTexte(drawing, number, text), 0u);
    EXPECT_STREQ(text, "unchanged");
    EXPECT_EQ(object.SupprimerTexte(drawing, number), 0u);
    EXPECT_EQ(object.m_dwaObjets.GetSize(), 3);

    // An empty text removes the label and makes none; a new label goes after the others.
    number = 2;
    EXPECT_EQ(object.CreerTexte(drawing, number, "", 0, 0, 0, 0), 0u);
    EXPECT_EQ(object.m_dwaObjets.GetSize(), 2);
    number = 2;
    EXPECT_EQ(object.CreerTexte(drawing, number, nullptr, 0, 0, 0, 0), 0u);
    number = 4;
    const DWORD third = object.CreerTexte(drawing, number, "X4", 0, 0, 0, 0);
    ASSERT_NE(third, 0u);
    EXPECT_EQ(number, 2);
}

TEST_F(SymbolLabelsTest, CreationsAndRemovalsCollected) {
    CDWordArray created, removed;
    object.DebutCollecte(0, &created, &removed);
    const DWORD label = create(1, "K1", 0, 0, 0);
    int number = 1;
    EXPECT_EQ(object.SupprimerTexte(drawing, number), label);
    object.FinCollecte();
    ASSERT_EQ(created.GetSize(), 1);
    EXPECT_EQ(created[0], label);
    ASSERT_EQ(removed.GetSize(), 1);
    EXPECT_EQ(removed[0], label);
    EXPECT_EQ(object.m_dwaObjets.GetSize(), 1);
    EXPECT_TRUE(exists(label));   // collected removals are the caller's to destroy
}

}  // namespace
