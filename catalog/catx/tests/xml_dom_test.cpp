// The XML cursor: building, navigating, reading, loading and saving documents.
#include "catx/xml_dom.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

class XmlDomTest : public ::testing::Test {
protected:
    void SetUp() override { CoInitialize(nullptr); }
    void TearDown() override { CoUninitialize(); }

    static std::string xmlOf(CXmlDom& dom)
    {
        BSTR text = nullptr;
        dom.GetXml(text);
        std::string out;
        for (UINT i = 0; i < SysStringLen(text); ++i) out.push_back(char(text[i]));
        SysFreeString(text);
        return out;
    }
    static std::string compact(std::string s)
    {
        std::string out;
        for (char c : s)
            if (c != '\r' && c != '\n' && c != '\t') out.push_back(c);
        return out;
    }
};

// AppendElement: the element goes last below the cursor and the cursor onto it, so
// writers nest elements with it and come back with GoParent; long and accented texts
// (laid out beyond the cursor's in-place room) arrive whole.
TEST_F(XmlDomTest, AppendedElementsNestWithTheCursorOnEach)
{
    CXmlDom dom;
    ASSERT_TRUE(dom.Create());
    dom.AddRootElement("root");
    dom.AddElement("first");
    dom.AppendElement("a");
    EXPECT_STREQ(dom.GetTagName(), "a");
    dom.AppendElement("b");
    const std::string longValue(300, 'v');
    dom.SetAttribute("x", longValue.c_str());
    dom.SetAttribute("y", "\xE9t\xE9");
    dom.GoParent();
    dom.GoParent();
    EXPECT_STREQ(dom.GetTagName(), "root");
    dom.AppendElement("c");
    EXPECT_EQ(xmlOf(dom), "<root><first/><a><b x=\"" + longValue + "\" y=\"\xE9t\xE9\"/></a><c/></root>\r\n");
    // Deeper than the cursor holds the nodes it stepped down from, and back up to "c".
    std::string nested = "<n/>";
    dom.AppendElement("n");
    for (int depth = 1; depth < 40; ++depth) {
        dom.AppendElement("n");
        nested = "<n>" + nested + "</n>";
    }
    for (int depth = 0; depth < 40; ++depth) dom.GoParent();
    EXPECT_STREQ(dom.GetTagName(), "c");
    // A node stepped down from and removed goes from the document all the same.
    dom.GoParent();
    dom.AppendElement("gone");
    dom.AppendElement("inside");
    dom.GoParent();
    dom.RemoveCurrent();
    EXPECT_STREQ(dom.GetTagName(), "root");
    EXPECT_EQ(xmlOf(dom),
              "<root><first/><a><b x=\"" + longValue + "\" y=\"\xE9t\xE9\"/></a><c>" + nested + "</c></root>\r\n");
}

TEST_F(XmlDomTest, BuildsInTheWriterOrder)
{
    CXmlDom dom;
    ASSERT_TRUE(dom.Create());
    dom.AddXmlInstruction("version=\"1.0\"");
    dom.AddStylesheetInstruction("type=\"text/xsl\" href=\"s.xsl\"");
    dom.AddRootElement("Produit");
    dom.SetAttribute("code", "ABC");
    dom.AddElement("Article");
    dom.AddElement("Article");
    dom.GoLastChild();
    dom.SetAttribute(CString("ref"), CString("R2"));
    dom.SetText("deuxi\xE8me");
    dom.GoParent();
    dom.GoFirstChild();
    dom.SetAttribute("ref", "R1");
    dom.InsertCommentBefore("premier");
    dom.InsertTextBefore("t");
    dom.InsertElementBefore("Avant");
    dom.GoParent();
    dom.AddCData("a<b");
    dom.AddComment("fin");
    const std::string xml = compact(xmlOf(dom));
    EXPECT_NE(xml.find("<?xml version=\"1.0\"?><?xsl-stylesheet type=\"text/xsl\" href=\"s.xsl\"?>"), std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<Produit code=\"ABC\"><!--premier-->t<Avant/><Article ref=\"R1\"/>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<Article ref=\"R2\">deuxi"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<![CDATA[a<b]]><!--fin--></Produit>"), std::string::npos) << xml;

    dom.GoRoot();
    dom.GoLastChild();
    dom.GoPrevSibling();
    dom.GoPrevSibling();
    EXPECT_STREQ(dom.GetTagName(), "Article");
    EXPECT_STREQ(dom.GetText(), "deuxi\xE8me") << "texts come back in the ANSI code page";
    EXPECT_STREQ(dom.GetAttribute("ref"), "R2");
    EXPECT_TRUE(dom.GetAttribute("absent").IsEmpty());
}

TEST_F(XmlDomTest, CursorStaysWhereThereIsNoNeighbour)
{
    CXmlDom dom;
    ASSERT_TRUE(dom.Create());
    ASSERT_EQ(dom.LoadXml("<a><b n=\"1\"/><b n=\"2\"><c/></b></a>"), VARIANT_TRUE);
    dom.GoRoot();
    dom.GoFirstChild();
    for (int i = 0; i < 4; ++i) dom.GoNextSibling();
    EXPECT_STREQ(dom.GetAttribute("n"), "2") << "past the last sibling the cursor stays on it";
    dom.GoLastChild();
    dom.GoLastChild();
    EXPECT_STREQ(dom.GetTagName(), "c");
    dom.GoRoot();
    dom.GoPrevSibling();
    EXPECT_STREQ(dom.GetTagName(), "a");
}

TEST_F(XmlDomTest, FindCountSetTextAndRemove)
{
    CXmlDom dom;
    ASSERT_TRUE(dom.Create());
    ASSERT_EQ(dom.LoadXml("<x id=\"1\"><x id=\"2\"><x id=\"3\"/></x><y><x/></y></x>"), VARIANT_TRUE);
    dom.GoRoot();
    EXPECT_EQ(dom.CountElements("x"), 3) << "nested matches count, not the element itself";
    EXPECT_FALSE(dom.FindElement("x", "id", "1")) << "the root is not one of its descendants";
    ASSERT_TRUE(dom.FindElement("x", "id", "3"));
    EXPECT_STREQ(dom.GetAttribute("id"), "3");
    ASSERT_TRUE(dom.FindElement("x", "id", "")) << "a missing attribute reads as an empty text";
    dom.GoParent();
    EXPECT_STREQ(dom.GetTagName(), "y");
    dom.GoRoot();
    dom.GoFirstChild();
    dom.SetText("seul");
    EXPECT_EQ(dom.CountElements("x"), 0) << "the text replaced the children";
    dom.SetText(nullptr);
    EXPECT_STREQ(dom.GetText(), "seul");
    dom.RemoveCurrent();
    EXPECT_STREQ(dom.GetAttribute("id"), "1") << "the parent becomes current";
    dom.GoRoot();
    EXPECT_EQ(dom.CountElements("x"), 1);
    CXmlDom empty;
    EXPECT_EQ(empty.CountElements("x"), 0);
}

TEST_F(XmlDomTest, MalformedTextLeavesAnEmptyDocument)
{
    CXmlDom dom;
    EXPECT_EQ(dom.LoadXml("<a/>"), VARIANT_FALSE) << "no document yet";
    ASSERT_TRUE(dom.Create());
    EXPECT_FALSE(dom.Create()) << "once per object";
    EXPECT_EQ(dom.LoadXml("<a><b></a>"), VARIANT_FALSE);
    EXPECT_EQ(compact(xmlOf(dom)), "");
    dom.GoRoot();
    EXPECT_TRUE(dom.GetTagName().IsEmpty());
}

TEST_F(XmlDomTest, SavesAndLoadsFiles)
{
    const std::string path = ::testing::TempDir() + "catx_xml_dom_test.xml";
    {
        CXmlDom dom;
        ASSERT_TRUE(dom.Create());
        dom.AddRootElement("Racine");
        dom.AddElement("Enfant");
        dom.GoFirstChild();
        dom.SetAttribute("nom", "\xE9t\xE9");
        dom.Save(path.c_str());
    }
    CXmlDom loaded;
    ASSERT_EQ(loaded.LoadFile(path.c_str()), VARIANT_TRUE);
    EXPECT_STREQ(loaded.GetTagName(), "Racine") << "a loaded document's cursor is its root";
    loaded.GoFirstChild();
    EXPECT_STREQ(loaded.GetAttribute("nom"), "\xE9t\xE9");
    std::remove(path.c_str());
    CXmlDom missing;
    EXPECT_EQ(missing.LoadFile((path + ".absent").c_str()), VARIANT_FALSE);
}

} // namespace
