// Building documents node by node the way the system's XML cursor does, then reading
// them back as text and as files.
#include "dom_test_support.h"

#include <filesystem>

using namespace domtest;

namespace {

class BuildSave : public ::testing::Test {
protected:
    void SetUp() override { createDocument(document); }
    ComScope com;
    Ptr<IXMLDOMDocument> document;
};

} // namespace

TEST_F(BuildSave, WritesWhatWasBuiltInOrder)
{
    Ptr<IXMLDOMComment> comment;
    ASSERT_EQ(document->createComment(Bstr(u"head"), comment.out()), S_OK);
    appendTo(document.get(), comment.get());
    Ptr<IXMLDOMNode> root, first, second, inserted;
    newElement(document.get(), "billOfMaterial", root);
    appendTo(document.get(), root.get());
    newElement(document.get(), "versionInfo", first);
    newElement(document.get(), "productGroupsList", second);
    appendTo(root.get(), first.get());
    appendTo(root.get(), second.get());
    // Inserted before the second child, the reference given as the node's IDispatch.
    newElement(document.get(), "between", inserted);
    ASSERT_EQ(root->insertBefore(inserted.get(), objectVariant(second.get()), nullptr), S_OK);
    setAttribute(first.get(), "organisation", "Acme & Co <\"x\">");
    setAttribute(first.get(), "version", "2");
    setAttribute(first.get(), "date", "03/04/01");
    setAttribute(first.get(), "organisation", "Acme");  // replaced in place, order kept
    ASSERT_EQ(second->put_text(Bstr(u"a<b\n")), S_OK);

    const std::string expected =
        "<!--head-->\r\n"
        "<billOfMaterial><versionInfo organisation=\"Acme\" version=\"2\" date=\"03/04/01\"/>"
        "<between/><productGroupsList>a&lt;b\n</productGroupsList></billOfMaterial>\r\n";
    EXPECT_EQ(xmlOf(document.get()), expected);
    EXPECT_EQ(xmlOf(first.get()), "<versionInfo organisation=\"Acme\" version=\"2\" date=\"03/04/01\"/>");

    const std::string path = scratchFolder() + "/bom.xml";
    ASSERT_EQ(saveFile(document.get(), path), S_OK);
    EXPECT_EQ(readBytes(path), expected) << "no declaration is added; the file is UTF-8";

    Ptr<IXMLDOMDocument> reloaded;
    createDocument(reloaded);
    ASSERT_TRUE(loadFile(reloaded.get(), path));
    EXPECT_EQ(xmlOf(reloaded.get()), expected);
}

TEST_F(BuildSave, TheCommentOccupiesExactlyItsTextAndSevenCharacters)
{
    // A writer overwrites the saved comment with a header of the same length.
    const std::string text = "commentaire pour pas avoir dtd ";
    Ptr<IXMLDOMComment> comment;
    ASSERT_EQ(document->createComment(Bstr(text), comment.out()), S_OK);
    appendTo(document.get(), comment.get());
    Ptr<IXMLDOMNode> root;
    newElement(document.get(), "billOfMaterial", root);
    appendTo(document.get(), root.get());
    const std::string path = scratchFolder() + "/c.xml";
    ASSERT_EQ(saveFile(document.get(), path), S_OK);
    const std::string saved = readBytes(path);
    EXPECT_EQ(saved.substr(0, text.size() + 7), "<!--" + text + "-->");
    EXPECT_EQ(saved.substr(text.size() + 7), "\r\n<billOfMaterial/>\r\n");
}

TEST_F(BuildSave, DeclarationNamesTheEncodingOfTheSavedFile)
{
    struct Case { const char* declaration; std::string bytes, attribute, property; };
    const Case cases[] = {
        {"version='1.0'", "caf\xC3\xA9 \xE2\x82\xAC", "\xC3\xA9", "<?xml version='1.0'?>"},
        {"version=\"1.0\" encoding=\"ISO-8859-1\"", "caf\xE9 &#8364;", "\xE9", "<?xml version=\"1.0\"?>"},
        {"version='1.0' encoding='windows-1252' standalone='no'", "caf\xE9 \x80", "\xE9",
         "<?xml version='1.0' standalone='no'?>"},
    };
    for (const Case& c : cases) {
        Ptr<IXMLDOMDocument> doc;
        createDocument(doc);
        Ptr<IXMLDOMProcessingInstruction> declaration;
        ASSERT_EQ(doc->createProcessingInstruction(Bstr(u"xml"), Bstr(std::string(c.declaration)), declaration.out()),
                  S_OK);
        appendTo(doc.get(), declaration.get());
        Ptr<IXMLDOMNode> root;
        newElement(doc.get(), "t", root);
        appendTo(doc.get(), root.get());
        ASSERT_EQ(root->put_text(Bstr(u"caf\u00e9 \u20ac")), S_OK);
        setAttribute(root.get(), "a", "\xC3\xA9");

        // The xml property is Unicode text: its declaration names no encoding.
        EXPECT_EQ(xmlOf(doc.get()), c.property + "\r\n<t a=\"\xC3\xA9\">caf\xC3\xA9 \xE2\x82\xAC</t>\r\n") << c.declaration;
        const std::string path = scratchFolder() + "/enc.xml";
        ASSERT_EQ(saveFile(doc.get(), path), S_OK);
        EXPECT_EQ(readBytes(path), std::string("<?xml ") + c.declaration + "?>\r\n<t a=\"" + c.attribute + "\">" + c.bytes
                                       + "</t>\r\n");

        Ptr<IXMLDOMDocument> back;
        createDocument(back);
        ASSERT_TRUE(loadFile(back.get(), path)) << c.declaration;
        Ptr<IXMLDOMElement> element;
        ASSERT_EQ(back->get_documentElement(element.out()), S_OK);
        EXPECT_EQ(textOf(element.get()), "caf\xC3\xA9 \xE2\x82\xAC") << c.declaration;
    }
}

TEST_F(BuildSave, AnUnknownDeclaredEncodingIsNotWritten)
{
    loadXml(document.get(), "<?xml version='1.0' encoding='x-no-such'?><a/>");
    const std::string path = scratchFolder() + "/unknown.xml";
    EXPECT_EQ(saveFile(document.get(), path), E_FAIL);
    EXPECT_EQ(readBytes(path), "");
}

TEST_F(BuildSave, SaveReplacesTheFileWholeAndLeavesNothingBeside)
{
    const std::string folder = scratchFolder();
    writeBytes(folder + "/doc.xml", "old content that is longer than the new one");
    loadXml(document.get(), "<n/>");
    ASSERT_EQ(saveFile(document.get(), folder + "/doc.xml"), S_OK);
    EXPECT_EQ(readBytes(folder + "/doc.xml"), "<n/>\r\n");
    EXPECT_EQ(saveFile(document.get(), folder + "/missing/doc.xml"), E_FAIL);
    EXPECT_EQ(saveFile(document.get(), "http://example.invalid/doc.xml"), E_ACCESSDENIED);
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) entries += entry.is_regular_file();
    EXPECT_EQ(entries, 1) << "no scratch file is left";
}

TEST_F(BuildSave, InsertionsObeyTheTreeRules)
{
    Ptr<IXMLDOMNode> root, other, child;
    newElement(document.get(), "root", root);
    newElement(document.get(), "other", other);
    newElement(document.get(), "child", child);
    appendTo(document.get(), root.get());
    appendTo(root.get(), child.get());
    Ptr<IXMLDOMText> text;
    ASSERT_EQ(document->createTextNode(Bstr(u"t"), text.out()), S_OK);

    EXPECT_EQ(document->appendChild(other.get(), nullptr), E_FAIL) << "a second root element";
    EXPECT_EQ(document->appendChild(text.get(), nullptr), E_FAIL) << "text at the top level";
    EXPECT_EQ(child->appendChild(root.get(), nullptr), E_FAIL) << "an ancestor below its descendant";
    EXPECT_EQ(root->appendChild(document.get(), nullptr), E_FAIL) << "the document below an element";
    EXPECT_EQ(text->appendChild(other.get(), nullptr), E_FAIL) << "below a text";
    EXPECT_EQ(root->insertBefore(other.get(), objectVariant(other.get()), nullptr), E_INVALIDARG)
        << "the reference is no child";
    EXPECT_EQ(root->appendChild(nullptr, nullptr), E_INVALIDARG);

    Ptr<IXMLDOMDocument> foreign;
    createDocument(foreign);
    Ptr<IXMLDOMNode> stranger;
    newElement(foreign.get(), "stranger", stranger);
    EXPECT_EQ(root->appendChild(stranger.get(), nullptr), E_INVALIDARG) << "a node of another document";

    // Moving a node: appending it again puts it last.
    Ptr<IXMLDOMComment> note;
    ASSERT_EQ(document->createComment(Bstr(u"n"), note.out()), S_OK);
    ASSERT_EQ(document->insertBefore(note.get(), emptyVariant(), nullptr), S_OK);
    ASSERT_EQ(document->insertBefore(note.get(), objectVariant(root.get()), nullptr), S_OK);
    EXPECT_EQ(xmlOf(document.get()), "<!--n-->\r\n<root><child/></root>\r\n");
    Ptr<IXMLDOMNode> moved;
    ASSERT_EQ(document->appendChild(note.get(), moved.out()), S_OK);
    EXPECT_EQ(moved.get(), static_cast<IXMLDOMNode*>(note.get()));
    EXPECT_EQ(xmlOf(document.get()), "<root><child/></root>\r\n<!--n-->\r\n");
}

TEST_F(BuildSave, RemovedNodesStayUsable)
{
    loadXml(document.get(), "<r><a><b>x</b></a><c/></r>");
    Ptr<IXMLDOMElement> root;
    ASSERT_EQ(document->get_documentElement(root.out()), S_OK);
    Ptr<IXMLDOMNode> a, removed, parent;
    ASSERT_EQ(root->get_firstChild(a.out()), S_OK);
    ASSERT_EQ(root->removeChild(a.get(), removed.out()), S_OK);
    EXPECT_EQ(removed.get(), a.get());
    EXPECT_EQ(a->get_parentNode(parent.out()), S_FALSE);
    EXPECT_EQ(parent.get(), nullptr);
    EXPECT_EQ(xmlOf(root.get()), "<r><c/></r>");
    EXPECT_EQ(xmlOf(a.get()), "<a><b>x</b></a>");
    EXPECT_EQ(root->removeChild(a.get(), nullptr), E_INVALIDARG) << "no longer a child";

    // Put back elsewhere; replaced content lets go of its old children.
    ASSERT_EQ(root->appendChild(a.get(), nullptr), S_OK);
    ASSERT_EQ(root->put_text(Bstr(u"plain")), S_OK);
    EXPECT_EQ(xmlOf(root.get()), "<r>plain</r>");
    EXPECT_EQ(xmlOf(a.get()), "<a><b>x</b></a>") << "held by the caller, it survives";

    Ptr<IXMLDOMNode> c, replaced;
    newElement(document.get(), "new", c);
    Ptr<IXMLDOMNode> textNode;
    ASSERT_EQ(root->get_firstChild(textNode.out()), S_OK);
    ASSERT_EQ(root->replaceChild(c.get(), textNode.get(), replaced.out()), S_OK);
    EXPECT_EQ(xmlOf(root.get()), "<r><new/></r>");
}

TEST_F(BuildSave, NodesOutliveTheDocumentReferenceAndReloads)
{
    loadXml(document.get(), "<r><a>1</a></r>");
    Ptr<IXMLDOMNode> a;
    ASSERT_EQ(document->selectSingleNode(Bstr(u"/r/a"), a.out()), S_OK);
    loadXml(document.get(), "<other/>");  // the old tree lives on for the node held
    EXPECT_EQ(xmlOf(a.get()), "<a>1</a>");
    Ptr<IXMLDOMDocument> owner;
    ASSERT_EQ(a->get_ownerDocument(owner.out()), S_OK);
    EXPECT_EQ(owner.get(), document.get());
    owner.reset();
    document.reset();  // the caller's last document reference; the node keeps it alive
    Ptr<IXMLDOMNode> parent;
    ASSERT_EQ(a->get_parentNode(parent.out()), S_OK);
    EXPECT_EQ(nameOf(parent.get()), "r");
}

TEST_F(BuildSave, NamesAreCheckedAndNodeTypesGivenEitherWay)
{
    Ptr<IXMLDOMElement> element;
    EXPECT_EQ(document->createElement(Bstr(u"1bad"), element.out()), E_FAIL);
    EXPECT_EQ(document->createElement(Bstr(u""), element.out()), E_FAIL);
    Ptr<IXMLDOMNode> node;
    EXPECT_EQ(document->createNode(intVariant(NODE_ELEMENT), Bstr(u"a b"), nullptr, node.out()), E_FAIL);
    EXPECT_EQ(document->createNode(intVariant(NODE_DOCUMENT), Bstr(u"x"), nullptr, node.out()), E_INVALIDARG);
    VARIANT byName = stringVariant("comment");
    ASSERT_EQ(document->createNode(byName, nullptr, nullptr, node.out()), S_OK);
    VariantClear(&byName);
    DOMNodeType type;
    node->get_nodeType(&type);
    EXPECT_EQ(type, NODE_COMMENT);
    ASSERT_EQ(document->createNode(intVariant(NODE_ELEMENT), Bstr(u"p:e"), Bstr(u"urn:x"), node.out()), S_OK);
    EXPECT_EQ(xmlOf(node.get()), "<p:e xmlns:p=\"urn:x\"/>");
}

TEST_F(BuildSave, SavingIntoAnotherDocumentGivesItACopy)
{
    loadXml(document.get(), "<?xml version='1.0'?><r><a/></r>");
    Ptr<IXMLDOMDocument> target;
    createDocument(target);
    ASSERT_EQ(document->save(objectVariant(target.get())), S_OK);
    EXPECT_EQ(xmlOf(target.get()), xmlOf(document.get()));
    Ptr<IXMLDOMElement> root;
    ASSERT_EQ(target->get_documentElement(root.out()), S_OK);
    ASSERT_EQ(root->put_text(Bstr(u"changed")), S_OK);
    EXPECT_EQ(xmlOf(document.get()), "<?xml version='1.0'?>\r\n<r><a/></r>\r\n");
}

TEST_F(BuildSave, AUtf16DeclarationSavesAFileThatLoadsAgain)
{
    loadXml(document.get(), "<?xml version='1.0' encoding='UTF-16'?><a>\xE2\x82\xAC</a>");
    const std::string path = scratchFolder() + "/wide.xml";
    ASSERT_EQ(saveFile(document.get(), path), S_OK);
    const std::string bytes = readBytes(path);
    EXPECT_EQ(bytes.substr(0, 6), std::string("\xFF\xFE<\0?\0", 6)) << "a byte-order mark, two bytes a character";
    Ptr<IXMLDOMDocument> back;
    createDocument(back);
    ASSERT_TRUE(loadFile(back.get(), path));
    EXPECT_EQ(xmlOf(back.get()), xmlOf(document.get()));
}

// Texts cross between the caller's UTF-16 and the tree's UTF-8 unchanged, whatever mix of
// ASCII runs (shorter and longer than a machine word) and other characters they hold; a
// lone surrogate, which no UTF-8 text can hold, reads back as U+FFFD.
TEST_F(BuildSave, TextsOfEveryKindOfCharacterComeBackAsTheyWent)
{
    struct Case { std::u16string sent, expected; };
    const std::u16string longRun(37, u'a');
    const Case cases[] = {
        {u"", u""},
        {u"abcdefg", u"abcdefg"},
        {u"abcdefgh", u"abcdefgh"},
        {u"abcdefghi\u00e9", u"abcdefghi\u00e9"},
        {u"\u00e9" + longRun + u"\u20ac" + longRun, u"\u00e9" + longRun + u"\u20ac" + longRun},
        {u"12345678\U0001F600" u"12345678", u"12345678\U0001F600" u"12345678"},
        {u"\u00e9\u00e8\u00ea\u00eb\u00e0\u00e2\u00e4\u00f4\u00f6", u"\u00e9\u00e8\u00ea\u00eb\u00e0\u00e2\u00e4\u00f4\u00f6"},
        {u"abcdefgh\xD800" u"abcdefgh", u"abcdefgh\uFFFD" u"abcdefgh"},
        {u"\xDC00z", u"\uFFFDz"},
    };
    Ptr<IXMLDOMNode> root;
    newElement(document.get(), "t", root);
    appendTo(document.get(), root.get());
    for (const Case& c : cases) {
        ASSERT_EQ(root->put_text(Bstr(c.sent.c_str())), S_OK);
        Bstr text;
        ASSERT_EQ(root->get_text(text.out()), S_OK);
        const BSTR got = text;
        EXPECT_EQ(std::u16string(got != nullptr ? got : u"", SysStringLen(got)), c.expected)
            << "sent " << c.sent.size() << " units";
    }
}
