// Default values written back to the sample catalogue as step-by-step choices, and read
// back by the next chain from its model block.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "modcor/modcor.h"
#include "sample_session.h"

using namespace moddsp_test;

namespace {

// The rule model 15 of the chapter ASI (the choices are written with an empty catalogue
// code, so the model code names the chapter). A session keeps the model blocks it has
// delivered, so the next chain is opened on a session of its own.
class WrittenDefaults : public SampleCatalogue {
protected:
    void SetUp() override
    {
        SampleCatalogue::SetUp();
        builder.header.modelCode = "ASI";
    }
    ~WrittenDefaults() override { chains.clear(); }

    // Opens the model as the first model of a new chain on the current session (the model
    // logic holds one model a session).
    CModExtModel* open()
    {
        MODCOR_FreeAll(session);
        auto& chain = chains.emplace_back(std::make_unique<CExtModelSession>());
        const ExtModelState s = builder.state();
        EXPECT_EQ(chain->Preparer(session, &s, 1), 0);
        auto* model = new CModExtModel(chain.get(), nullptr);
        chain->SetModele(model);
        EXPECT_EQ(model->InitEpm(session, "", 0, "", ""), 0);
        return model;
    }
    // Writes the model's default values (or, unbuilt, an empty record) in write mode.
    void write(BOOL build)
    {
        CModExtModel* model = open();
        ASSERT_EQ(BLBX_SetAccessMode(session, 2), 0);
        ASSERT_TRUE(model->ReadDefaults(session, 0, build));
        EXPECT_EQ(moddsp_test::copyOf(model->GetResHeader()->nbCaracts), 0) << "the result copy is left empty";
    }
    // The model opened by the next chain, on a session of its own.
    CModExtModel* reopen()
    {
        MODCOR_FreeAll(session);
        BLBX_End(&session);
        session = blobextest::beginSession(install.path());
        return open();
    }
    // The first logic rules and the saved value of the model opened by the next chain.
    std::string next(DWORD& saved)
    {
        CModExtModel* model = reopen();
        WORD word = 0;
        saved = 0;
        model->GetHierInfo(word, saved);
        const std::string rules = logicRules(*model);
        return rules.substr(0, rules.find("0 240"));
    }

    std::vector<std::unique_ptr<CExtModelSession>> chains;
};

} // namespace

TEST_F(WrittenDefaults, TheNextChainOpensTheModelOnTheWrittenChoices)
{
    DWORD saved = 0;
    EXPECT_EQ(next(saved), "") << "nothing saved yet";
    EXPECT_EQ(saved, 1u);

    // The defaults are the first line A X (1, 3, 1) and the quantity held at the model's
    // minimum 15; the graphic characteristic 4 has no value index to save.
    write(TRUE);
    EXPECT_EQ(next(saved), "0 220 7 1 1\n0 220 7 2 3\n0 220 7 3 1\n");
    EXPECT_EQ(saved, 15u);

    // An unbuilt record replaces the saved choices by none.
    write(FALSE);
    EXPECT_EQ(next(saved), "");
    EXPECT_EQ(saved, 1u);
}

// Model 1 (the master): its accessory items 2 and 3 are obliged, so the model logic proposes
// them; item 1 is free and left out.
TEST_F(WrittenDefaults, AccessoryChoicesComeBackAsTheItemsSavedMarks)
{
    builder.header.modelId = 1;
    auto marks = [](CModExtModel* model) {
        AccTable t;
        std::string s;
        for (int i = 0; i < model->GetAccessories(t); ++i)
            s += std::to_string(int(t.letters[i])) + ":" + std::to_string(t.words10[i]) + " ";
        return s;
    };
    EXPECT_EQ(marks(reopen()), "1:2 2:2 3:2 ") << "no saved choice: mark 2";
    write(TRUE);
    // Proposed (1) is saved as 3, not proposed (2) as 2.
    CModExtModel* model = reopen();
    EXPECT_EQ(marks(model), "1:2 2:3 3:3 ");
    // The written choices of Networks (1) and of Gateway, a list whose first value ("Field
    // bus") is chosen, then the accessories'.
    EXPECT_EQ(logicRules(*model), "0 220 7 5 1\n0 220 7 6 1\n0 240 2 1 0\n0 500 1 2 0\n0 500 1 3 0\n");
}
