// Products added to a project through the frame's commands: the parts of other makers of
// the additional catalogue (scripted answers of a network host of the test's), the maker
// catalogue's non-AS-i products refused while the navigator is not available, and the
// additions by group name.
#include "project_fixture.h"

#include "network/asi_data.h"
#include "network/catalogue_choices.h"
#include "network/network_host.h"

namespace {

using viewstest::CPageTemoin;

// A network host whose additional catalogue answers the parts of the script: each with its
// quantity and its "TYPE_ASI" value.
class HoteArticles : public NetworkHost {
public:
    struct Article {
        LONG quantity;
        const char* asiType;
    };
    std::vector<Article> articles;
    int calls = 0;

    int ChoisirArticles(CWnd*, CObArray& choices, int) override {
        ++calls;
        for (const Article& a : articles) {
            auto* choice = new CChoixAdditionnel;
            choice->SetQuantite(a.quantity);
            choice->SetTexte(36, 18, a.asiType);  // the part number field carries the type
            choices.Add(choice);
        }
        return int(choices.GetSize());
    }
    BOOL GetDonneeArticle(CChoixAdditionnel& choice, WORD, CString& value) override {
        value = choice.Texte(36, 18);
        return TRUE;
    }
};

class ProductAdditions : public viewstest::ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        previous = &network::Host();
        network::SetHost(&host);
    }
    void TearDown() override {
        network::SetHost(previous);
        ProjectTest::TearDown();
    }
    // The element types the references page heard of with code 2; the objects go.
    static std::vector<WORD> added(CPageTemoin* page) {
        std::vector<WORD> types;
        for (CObject* object : page->added) {
            types.push_back(static_cast<CAsiData*>(object)->m_nType);
            viewstest::deleteUnlessStored(object);
        }
        page->added.clear();
        page->notices.clear();
        return types;
    }

    HoteArticles host;
    NetworkHost* previous = nullptr;
};

TEST_F(ProductAdditions, PartsOfOtherMakersByKind) {
    CAsiSplit* split = openFrame();
    ASSERT_NE(split, nullptr);
    auto* page = dynamic_cast<CPageTemoin*>(split->GetAsiWorkingView()->GetView(1));
    ASSERT_NE(page, nullptr);
    host.articles = {{2, "1"}, {1, "0"}};
    struct Case {
        const char* name;
        std::function<void()> command;
        std::vector<WORD> types;
        size_t warnings;  // parts of the other kind than asked
    };
    const Case cases[] = {
        {"5119: AS-i parts", [&] { split->SendMessage(WM_COMMAND, CAsiSplit::kCmdAjouterTiersAsi); },
         {kTypeAsiTiers, kTypeAsiTiers, kTypeNonAsiTiers}, 1},
        {"5152: non-AS-i parts", [&] { split->SendMessage(WM_COMMAND, CAsiSplit::kCmdAjouterTiersNonAsi); },
         {kTypeAsiTiers, kTypeAsiTiers, kTypeNonAsiTiers}, 1},
        {"5151: both", [&] { split->SendMessage(WM_COMMAND, CAsiSplit::kCmdAjouterTiers); }, {16, 16, 16}, 0},
        {"by name ASI TIERS", [&] { split->AjouterParNom("ASI TIERS"); },
         {kTypeAsiTiers, kTypeAsiTiers, kTypeNonAsiTiers}, 1},
        {"by name NON ASI TIERS", [&] { split->AjouterParNom("NON ASI TIERS"); },
         {kTypeAsiTiers, kTypeAsiTiers, kTypeNonAsiTiers}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frameworktest::boxes().clear();
        c.command();
        EXPECT_EQ(added(page), c.types);
        EXPECT_EQ(frameworktest::boxes().size(), c.warnings);
    }
    // Nothing chosen: no update at all.
    host.articles.clear();
    split->SendMessage(WM_COMMAND, CAsiSplit::kCmdAjouterTiersAsi);
    EXPECT_TRUE(page->notices.empty());
}

TEST_F(ProductAdditions, TheMakerCatalogueWithoutItsNavigatorShowsMessage7003) {
    CAsiSplit* split = openFrame();
    ASSERT_NE(split, nullptr);
    auto* page = dynamic_cast<CPageTemoin*>(split->GetAsiWorkingView()->GetView(1));
    ASSERT_NE(page, nullptr);
    CString expected;
    expected.LoadString(7003);
    ASSERT_FALSE(expected.IsEmpty());
    for (auto command : std::vector<std::function<void()>>{
             [&] { split->SendMessage(WM_COMMAND, CAsiSplit::kCmdAjouterNonAsi); },
             [&] { split->AjouterParNom("NON ASI"); }}) {
        frameworktest::boxes().clear();
        command();
        ASSERT_EQ(frameworktest::boxes().size(), 1u);
        EXPECT_EQ(frameworktest::boxes()[0].text, std::string(expected));
        EXPECT_TRUE(page->notices.empty());
    }
}

TEST_F(ProductAdditions, AGroupNameTheDocumentDoesNotHaveAddsNothing) {
    CAsiSplit* split = openFrame();
    ASSERT_NE(split, nullptr);
    auto* page = dynamic_cast<CPageTemoin*>(split->GetAsiWorkingView()->GetView(1));
    ASSERT_NE(page, nullptr);
    frameworktest::boxes().clear();
    split->AjouterParNom("INCONNU");
    EXPECT_TRUE(page->notices.empty());
    EXPECT_TRUE(frameworktest::boxes().empty());
    EXPECT_EQ(host.calls, 0);
}

}  // namespace
