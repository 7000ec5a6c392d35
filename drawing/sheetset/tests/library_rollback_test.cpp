// Edits of a folio that edits a symbol of its own library, failing after they began to
// write the symbol back: the library is put back record for record with the folio, and
// every string keeps the references it had, the ones the write-back let go included.
#include "edited_symbol_fixture.h"

using namespace edited_symbol;

TEST_F(EditedSymbolTest, AnEditFailingMidWriteBackLeavesTheLibraryAndItsStringsAsTheyWere) {
    for (const Edit& c : edits()) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(FL_LstSelRemove(folio, nullptr), 0);
        c.prepare();
        twinTheLastAttribute();
        const std::string libraryBefore = zoneImage(own), stringsBefore = stringsImage(), folioBefore = folioImage();
        bool failed = false;
        const std::string lines = tracesOf([&] { failed = c.run(); });
        EXPECT_TRUE(failed);
        EXPECT_NE(lines.find(c.trace), std::string::npos) << lines;
        EXPECT_EQ(zoneImage(own), libraryBefore);
        EXPECT_EQ(stringsImage(), stringsBefore);
        EXPECT_EQ(folioImage(), folioBefore);
        // The twin goes again, with the reference it took.
        ASSERT_EQ(deleteEntityWithAttributes(folio, twin), 0);
    }
}
