#include <windows.h>

#include <gtest/gtest.h>

namespace {

struct AtomFunctions {
    const char* table;
    ATOM (*add)(LPCSTR);
    ATOM (*find)(LPCSTR);
    ATOM (*remove)(ATOM);
    UINT (*name)(ATOM, LPSTR, int);
};

const AtomFunctions tables[] = {
    {"local", AddAtom, FindAtom, DeleteAtom, GetAtomName},
    {"global", GlobalAddAtom, GlobalFindAtom, GlobalDeleteAtom, GlobalGetAtomName},
};

TEST(Atoms, StringAtomsIgnoreCaseAndCountReferences) {
    for (const AtomFunctions& t : tables) {
        SCOPED_TRACE(t.table);
        const ATOM atom = t.add("Busplan.Counted");
        ASSERT_GE(atom, MAXINTATOM);
        EXPECT_EQ(t.add("BUSPLAN.COUNTED"), atom) << "same name in other case";
        EXPECT_EQ(t.find("busplan.counted"), atom);
        char name[64];
        EXPECT_EQ(t.name(atom, name, sizeof name), 15u);
        EXPECT_STREQ(name, "Busplan.Counted") << "the first spelling is kept";

        EXPECT_EQ(t.remove(atom), 0) << "first reference gone";
        EXPECT_EQ(t.find("Busplan.Counted"), atom) << "one reference left";
        EXPECT_EQ(t.remove(atom), 0);
        SetLastError(0);
        EXPECT_EQ(t.find("Busplan.Counted"), 0);
        EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
        EXPECT_EQ(t.remove(atom), atom) << "deleting a dead atom fails with the atom";
        EXPECT_EQ(t.name(atom, name, sizeof name), 0u);
    }
}

TEST(Atoms, IntegerAtomsAreTheirOwnValue) {
    struct Case { LPCSTR name; ATOM expected; };
    const Case cases[] = {
        {"#123", 123},
        {MAKEINTATOM(77), 77},
        {"#49151", 0xBFFF},
        {"#49152", 0},   // MAXINTATOM and above are no integer atoms
        {"#0", 0},
        {MAKEINTATOM(0xC001), 0},
        {"", 0},
        {nullptr, 0},
    };
    for (const AtomFunctions& t : tables)
        for (const Case& c : cases)
            EXPECT_EQ(t.add(c.name), c.expected) << t.table << " " << (IS_INTRESOURCE(c.name) ? "int" : c.name);

    char name[16];
    EXPECT_EQ(GetAtomName(123, name, sizeof name), 4u);
    EXPECT_STREQ(name, "#123");
    EXPECT_EQ(DeleteAtom(123), 0) << "integer atoms always delete";
    const ATOM notNumber = AddAtom("#12a");
    EXPECT_GE(notNumber, MAXINTATOM) << "'#' and more than digits is a plain name";
    DeleteAtom(notNumber);
}

TEST(Atoms, NamesAreCutToTheBufferAndTablesAreApart) {
    const ATOM local = AddAtom("Apart.Name");
    EXPECT_EQ(GlobalFindAtom("Apart.Name"), 0) << "the local table is not the global one";
    char name[6] = "xxxxx";
    EXPECT_EQ(GetAtomName(local, name, 6), 5u);
    EXPECT_STREQ(name, "Apart");
    EXPECT_EQ(GetAtomName(local, name, 1), 0u);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(GetAtomName(local, name, 0), 0u);
    EXPECT_EQ(AddAtom(std::string(256, 'a').c_str()), 0) << "names are at most 255 characters";
    EXPECT_NE(AddAtom(std::string(255, 'a').c_str()), 0);
    EXPECT_EQ(AddAtom("\xC9t\xE9"), AddAtom("\xE9T\xC9")) << "accented letters fold too";
    EXPECT_EQ(FindAtom("\xC9T\xC9"), FindAtom("\xE9t\xE9"));
}

} // namespace
