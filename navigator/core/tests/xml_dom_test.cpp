// The navigator's XML cursor over the DOM component: documents written top-down, read back
// through the cursor, and the bytes a save writes.
#include "cnavi/xml_dom.h"

#include "archive_bytes.h"

#include <busplan/scratch_folder.h>

#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace {

class XmlDomTest : public ::testing::Test {
protected:
    std::string saved(cnavi::CXmlDom& dom)
    {
        const std::string path = (scratch.path() / ("doc" + std::to_string(++files) + ".xml")).string();
        EXPECT_EQ(dom.Save(path.c_str()), S_OK);
        return fileBytes(path);
    }
    busplan::ScratchFolder scratch{"xmldom_"};
    int files = 0;
};

TEST_F(XmlDomTest, AWriterBuildsTheDocumentTopDown)
{
    cnavi::CXmlDom dom;
    ASSERT_TRUE(dom.Create());
    dom.CreateRoot("root");
    // Deliberate: the declaration goes first although the root was made before it.
    dom.AddXmlDeclaration("version=\"1.0\" encoding=\"UTF-8\"");
    dom.AddElement("child");
    dom.GoLastChild();
    CString name;
    dom.GetTagName(name);
    EXPECT_STREQ(name, "child") << "the cursor stands on the element just added";
    dom.SetAttribute("b", "2");
    dom.SetAttribute(CString("a"), CString("1"));
    dom.SetText("abc");
    dom.GoParent();
    dom.GetTagName(name);
    EXPECT_STREQ(name, "root");
    dom.AddCData("x < y");
    dom.AddComment("note");
    EXPECT_EQ(saved(dom), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                          "<root><child b=\"2\" a=\"1\">abc\n</child><![CDATA[x < y]]><!--note--></root>\r\n");
}

TEST_F(XmlDomTest, InsertionsGoBeforeTheCurrentNode)
{
    cnavi::CXmlDom dom;
    ASSERT_TRUE(dom.Create());
    dom.CreateRoot("root");
    dom.AddElement("last");
    dom.GoFirstChild();
    dom.InsertElementBefore("first");
    dom.InsertCommentBefore("c");
    dom.InsertCDataBefore("d");
    dom.InsertTextBefore("t");
    EXPECT_EQ(saved(dom), "<root><first/><!--c--><![CDATA[d]]>t<last/></root>\r\n");
    dom.GoPreviousSibling();
    dom.GoPreviousSibling();
    CString text;
    dom.GetText(text);
    EXPECT_STREQ(text, "d") << "two steps back from <last/> is the CDATA section";
    dom.GoRoot();
    EXPECT_EQ(dom.CountElements("last"), 1);
    dom.GoLastChild();
    dom.RemoveCurrent();
    dom.GetTagName(text);
    EXPECT_STREQ(text, "root") << "the parent of the removed node is current";
    EXPECT_EQ(dom.CountElements("last"), 0);
}

TEST_F(XmlDomTest, TextsAreWindows1252AndHaveNoLengthLimit)
{
    const std::string longText(1000, 'L');
    cnavi::CXmlDom dom;
    ASSERT_TRUE(dom.Create());
    dom.CreateRoot("r");
    dom.SetAttribute("long", longText.c_str());
    dom.SetAttribute("accent", "\xE9t\xE9 \x80");
    dom.SetText(longText.c_str());
    CString text;
    dom.GetText(text);
    EXPECT_EQ(std::string(LPCSTR(text)), longText) << "read back trimmed of its line feed, whole";
    dom.GetAttribute("long", text);
    EXPECT_EQ(text.GetLength(), 1000);
    dom.GetAttribute("accent", text);
    EXPECT_STREQ(text, "\xE9t\xE9 \x80");
    dom.GetAttribute("missing", text);
    EXPECT_STREQ(text, "");
    const std::string bytes = saved(dom);
    EXPECT_NE(bytes.find("accent=\"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC\""), std::string::npos) << bytes.substr(0, 80);
}

TEST_F(XmlDomTest, AMoveToANodeThatDoesNotExistLeavesTheCursor)
{
    cnavi::CXmlDom dom;
    ASSERT_TRUE(dom.Create());
    dom.CreateRoot("root");
    using Move = void (*)(cnavi::CXmlDom&);
    const Move moves[] = {[](cnavi::CXmlDom& d) { d.GoFirstChild(); }, [](cnavi::CXmlDom& d) { d.GoLastChild(); },
                          [](cnavi::CXmlDom& d) { d.GoNextSibling(); }, [](cnavi::CXmlDom& d) { d.GoPreviousSibling(); }};
    for (const Move move : moves) {
        move(dom);
        CString name;
        dom.GetTagName(name);
        EXPECT_STREQ(name, "root");
    }
}

TEST_F(XmlDomTest, LoadingPutsTheCursorOnTheRootAndCreateStartsAgain)
{
    const std::string path = (scratch.path() / "in.xml").string();
    std::ofstream(path, std::ios::binary) << "<?xml version=\"1.0\"?><top k=\"v\"><a/><a/></top>";
    cnavi::CXmlDom dom;
    ASSERT_TRUE(dom.LoadFile(path.c_str()));
    CString text;
    dom.GetTagName(text);
    EXPECT_STREQ(text, "top");
    dom.GetAttribute("k", text);
    EXPECT_STREQ(text, "v");
    EXPECT_EQ(dom.CountElements("a"), 2);

    EXPECT_TRUE(dom.LoadFile((scratch.path() / "missing.xml").string().c_str())) << "the document is made";
    EXPECT_EQ(dom.LoadXml("<x><y/></x>"), S_OK);
    dom.GoRoot();
    dom.GetTagName(text);
    EXPECT_STREQ(text, "x");
    EXPECT_EQ(dom.LoadXml("<x>"), S_FALSE);
    ASSERT_TRUE(dom.Create());
    EXPECT_EQ(saved(dom), "") << "a new document is empty";
}

TEST_F(XmlDomTest, TheCursorUndoesItsComInitialisation)
{
    {
        cnavi::CXmlDom dom;
        ASSERT_TRUE(dom.Create());
        ASSERT_TRUE(dom.Create());
    }
    // With every initialisation of the cursor undone, the thread's next one is its first.
    EXPECT_EQ(CoInitialize(nullptr), S_OK);
    CoUninitialize();
}

} // namespace
