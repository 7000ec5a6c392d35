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
    root.AjouterEnfant(c, TRUE);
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

    // A root and, after it, a second mention of its child: the same object owned twice.
    CBasicData root;
    auto* child = new CDonneeEssai("a");
    root.AjouterEnfant(child);
    auto bytes = frameworktest::archiveBytes([&](CArchive& ar) { ar << &root << child; });
    root.SupprimerEnfants(0);
    CBasicData* first = nullptr;
    CBasicData* shared = nullptr;
    try {
        frameworktest::readArchive(bytes, [&](CArchive& ar) {
            CBasicData::ReadObjectBasicData(ar, &first);
            CBasicData::ReadObjectBasicData(ar, &shared);
        });
        ADD_FAILURE() << "a child read twice was accepted";
    } catch (CArchiveException* error) {
        EXPECT_EQ(error->m_cause, CArchiveException::badIndex);
        error->Delete();
    }
    EXPECT_EQ(shared, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetNombreEnfants(), 1);
    delete first;
}

}  // namespace
