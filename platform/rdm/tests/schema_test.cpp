// The schema language: what it accepts, what it refuses and where it says the fault is,
// and the creation of a database file from it.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "rdm/dictionary.h"
#include "test_support.h"

using namespace rdmtest;

TEST(SchemaLanguage, RefusesFaultyDictionariesNamingTheLine) {
    struct Case {
        const char* text;
        const char* expected;  // part of the message
    };
    const Case cases[] = {
        {"record 10000 a\n field 0 x u16\nend\n", "the database has no name"},
        {"database d\nrecord 10001 a\n field 1000 x u16\nend\n", "line 2: record type 10001 out of order"},
        {"database d\nrecord 10000 a\n field 1 x u16\nend\n", "line 3: field 1 out of order: expected 0"},
        {"database d\nrecord 10000 a size 3\n field 0 x u16\nend\n", "line 4: record 'a' has 2 bytes, declared 3"},
        {"database d\nrecord 10000 a\n field 0 x float\nend\n", "line 3: unknown field kind 'float'"},
        {"database d\nrecord 10000 a\n field 0 x char\nend\n", "line 3: expected field NUMBER NAME KIND"},
        {"database d\nrecord 10000 a\n field 0 x u16 key maybe\nend\n", "line 3: expected field"},
        {"database d\nrecord 10000 a\n field 0 x u16 key optional\nend\n", "line 3: expected field"},
        {"database d\nrecord 10000 a\n field 0 x u16 key optional maybe\nend\n", "line 3: expected field"},
        {"database d\nrecord 10000 a\n field 0 x u16 key unique optional\nend\n", "line 3: expected field"},
        {"database d\nrecord 10000 a\n field 0 x u16\n", "end of schema: the last record is not closed"},
        {"database d\nrecord 10000 a\n group 0 g\n field 1 x u16\n", "a group is not closed"},
        {"database d\nrecord 10000 a\n group 0 g\n end\nend\n", "line 4: group 'g' has no fields"},
        {"database d\nrecord 10000 a\n field 0 x u16\n field 1 x u8\nend\n", "field 'x' declared twice"},
        {"database d\nrecord 10000 a\n field 0 x u16\nend\nset 20000 s owner a member b\n",
         "line 5: set 's': unknown member record 'b'"},
        {"database d\nrecord 10000 a\n field 0 x u16\nend\nset 20001 s owner a member a\n", "out of order"},
        {"database d\nrecord 10000 a\n field 0 x u16\nend\nset 20000 s owner a member a\nrecord 10001 b\n",
         "records must come before sets"},
        {"database d\nrecord 10000 a\n field 0 x bytes[40000]\nend\n", "bad length"},
        {"database d\nrecord 10000 9a\n field 0 x u16\nend\n", "must start with a letter"},
        {"database d\nrecord 10000 a\nend\n", "record 'a' has no fields"},
        {"database d\ntable t\n", "line 2: expected unknown word 'table'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(rdm::checkSchema(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.expected), std::string::npos) << "schema:\n" << c.text << "message: " << error;
    }
}

TEST(SchemaLanguage, AcceptsTheDictionariesOfTheTree) {
    std::string error;
    EXPECT_TRUE(rdm::checkSchema(testSchema, error)) << error;
    std::ifstream article(BUSPLAN_SOURCE_DIR "/catalog/prdx/schema/article.schema");
    ASSERT_TRUE(article) << "the article catalogue dictionary is missing";
    std::ostringstream text;
    text << article.rdbuf();
    EXPECT_TRUE(rdm::checkSchema(text.str(), error)) << error;
}

TEST(SchemaLanguage, PacksFieldsAndGroupsInDeclarationOrder) {
    // A group is as wide as its members; the field after it starts where they end.
    TempFolder folder;
    const std::string name = createTestDatabase(folder, R"(
        database packed
        record 10000 r size 13
          field 0 a u8
          group 1 g key unique
            field 2 b char[3]
            field 3 c i32
          end
          field 4 d u16[2]
          field 5 e u8
        end)");
    Task task;
    ASSERT_EQ(dt_open(name.c_str(), "x", &task), RDM_OKAY);
    const Bytes image = {1, 'x', 'y', 0, 4, 3, 2, 1, 9, 8, 7, 6, 5};
    ASSERT_EQ(dt_createrec(10000, image.data(), &task, -1), RDM_OKAY);
    struct Case {
        int field;
        Bytes expected;
    };
    const Case cases[] = {{0, {1}}, {1, {'x', 'y', 0, 4, 3, 2, 1}}, {3, {4, 3, 2, 1}}, {4, {9, 8, 7, 6}}, {5, {5}}};
    for (const Case& c : cases) {
        Bytes value(c.expected.size(), 0xEE);
        EXPECT_EQ(dt_readfield(c.field, value.data(), &task, -1), RDM_OKAY);
        EXPECT_EQ(value, c.expected) << "field " << c.field;
    }
}

TEST(CreateDatabase, NeverReplacesAnExistingFile) {
    TempFolder folder;
    const std::string file = folder.file("existing.dbd");
    std::ofstream(file) << "user data";
    std::string error;
    EXPECT_FALSE(rdm::createDatabase(testSchema, file, error));
    EXPECT_NE(error.find("already exists"), std::string::npos) << error;
    std::ifstream in(file);
    std::string content;
    std::getline(in, content);
    EXPECT_EQ(content, "user data");
}

TEST(CreateDatabase, LeavesNothingBehindWhenTheSchemaIsFaulty) {
    TempFolder folder;
    std::string error;
    EXPECT_FALSE(rdm::createDatabase("database d\nrecord 10000 a\n", folder.file("bad.dbd"), error));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}
