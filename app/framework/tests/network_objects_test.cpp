// Data objects' trees: linking, storing with their subtree, refusing damaged or shared
// trees. The test's data object class is implemented here for every test of the program.
#include <gtest/gtest.h>

#include <vector>

#include "fake_network.h"
#include "document_fixture.h"

namespace frameworktest {
IMPLEMENT_SERIAL(CDonneeEssai, CBasicData, 0)
}

namespace {

using frameworktest::CDonneeEssai;

std::vector<CString> childNames(const CBasicData* parent) {
    std::vector<CString> names;
    for (CBasicData* child = parent->m_pEnfant; child; child = child->m_pSuivant) {
        CString name;
        child->GetNom(name, 0);
        names.push_back(name);
        EXPECT_EQ(child->m_pParent, parent);
        if (child->m_pSuivant) {
            EXPECT_EQ(child->m_pSuivant->m_pPrecedent, child);
        }
    }
    return names;
}

TEST(BasicData, ChildrenAreLinkedAndDetached) {
    CBasicData root;
    auto* a = new CDonneeEssai("a");
    auto* b = new CDonneeEssai("b");
    auto* c = new CDonneeEssai("c");
    root.AjouterEnfant(a);
    root.AjouterEnfant(b);
    root.AjouterEnfant(c, FALSE);
    EXPECT_EQ(childNames(&root), (std::vector<CString>{"c", "a", "b"}));
    a->AjouterEnfant(b);   // moves b under a
    EXPECT_EQ(childNames(&root), (std::vector<CString>{"c", "a"}));
    EXPECT_EQ(childNames(a), (std::vector<CString>{"b"}));
    root.SupprimerEnfants(0);
    EXPECT_EQ(root.m_pEnfant, nullptr);
}

TEST(BasicData, ATreeIsStoredAndReadBack) {
    CBasicData root;
    root.m_dwCle = 0x80000001;
    auto* a = new CDonneeEssai("a", "F1");
    root.AjouterEnfant(a);
    a->AjouterEnfant(new CDonneeEssai("a1"));
    root.AjouterEnfant(new CDonneeEssai("b", "F2"));
    auto bytes = frameworktest::archiveBytes([&](CArchive& ar) { ar << &root; });
    root.SupprimerEnfants(0);

    CBasicData* back = nullptr;
    frameworktest::readArchive(bytes, [&](CArchive& ar) { CBasicData::ReadObjectBasicData(ar, &back); });
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_dwCle, 0x80000001u);
    EXPECT_EQ(childNames(back), (std::vector<CString>{"a", "b"}));
    EXPECT_EQ(childNames(back->m_pEnfant), (std::vector<CString>{"a1"}));
    CString functional;
    back->m_pEnfant->m_pSuivant->GetNomFonc(functional);
    EXPECT_STREQ(functional, "F2");
    back->SupprimerEnfants(0);
    delete back;
}

TEST(BasicData, AnotherClassOrASharedObjectIsRefused) {
    // A string array where a data object is expected.
    CStringArray other;
    auto wrong = frameworktest::archiveBytes([&](CArchive& ar) { ar << &other; });
    CBasicData* back = nullptr;
    try {
        frameworktest::readArchive(wrong, [&](CArchive& ar) { CBasicData::ReadObjectBasicData(ar, &back); });
        ADD_FAILURE() << "another class was accepted";
    } catch (CArchiveException* error) {
        EXPECT_EQ(error->m_cause, CArchiveException::badClass);
        error->Delete();
    }

    // A root whose second child is a back-reference to its first: the same object twice.
    CBasicData root;
    root.AjouterEnfant(new CDonneeEssai("a"));
    auto bytes = frameworktest::archiveBytes([&](CArchive& ar) { ar << &root; });
    root.SupprimerEnfants(0);
    // Count 1 -> 2, then a reference to object 3 (the child, after the two classes... the
    // root is object 2, its class 1, the child's class 3 and the child 4).
    ASSERT_GT(bytes.size(), 12u);
    // Find the count word after the root's key (class record "CBasicData", schema, name).
    size_t countAt = 2 + 2 + 2 + 10 + 4;
    ASSERT_EQ(bytes[countAt], 1);
    bytes[countAt] = 2;
    bytes.push_back(0x04);   // the object with index 4: the first child again
    bytes.push_back(0x00);
    CBasicData* shared = nullptr;
    try {
        frameworktest::readArchive(bytes, [&](CArchive& ar) { CBasicData::ReadObjectBasicData(ar, &shared); });
        ADD_FAILURE() << "a child read twice was accepted";
    } catch (CArchiveException* error) {
        EXPECT_EQ(error->m_cause, CArchiveException::badIndex);
        error->Delete();
    }
}

}  // namespace
