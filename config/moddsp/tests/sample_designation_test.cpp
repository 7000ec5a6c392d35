// The designation parameters of the sample installation's resource file, as the session
// reads them from the catalogue session after the file is loaded.
#include <gtest/gtest.h>

#include <string>

#include "sample_session.h"

using namespace moddsp_test;

namespace {

class SampleDesignation : public SampleCatalogue {
protected:
    void SetUp() override
    {
        SampleCatalogue::SetUp();
        ASSERT_EQ(BLBX_SetResource(session, (install.path() + "/resource.ini").c_str()), 0);
    }
};

// A model whose refusal message the test asks for.
class RefusedModel : public CModExtModel {
public:
    using CModExtModel::CModExtModel;
    using CModExtModel::ShowRefusal;
};

} // namespace

TEST_F(SampleDesignation, TheSessionReadsEachParameterOfTheResourceFile)
{
    prepare();
    ASSERT_TRUE(chain.GetDesignation().EstValide());
    CStringArray keys, values;
    ASSERT_EQ(chain.GetDesignation().Tous(keys, values), 5);
    std::string pairs;
    for (int i = 0; i < keys.GetSize(); ++i) pairs += std::string(keys[i]) + "=" + std::string(values[i]) + "\n";
    EXPECT_EQ(pairs, "DEBUG_VARCALC=Y\nCLOSE=Fermer\n"
                     "LIB_PLUS_COMBI1=Ce mod\xE8le ne peut pas \xEAtre ouvert apr\xE8s les choix pr\xE9" "c\xE9" "dents.\n"
                     "LIB_PLUS_COMBI2=Modifiez l'un des choix pr\xE9" "c\xE9" "dents,\n"
                     "LIB_PLUS_COMBI3=ou renoncez \xE0 ce mod\xE8le.\n");

    struct Case { const char* key; BOOL found; const char* value; };
    const Case cases[] = {{"DEBUG_VARCALC", TRUE, "Y"},
                          {"CLOSE", TRUE, "Fermer"},
                          {"LIB_PLUS_COMBI2", TRUE, "Modifiez l'un des choix pr\xE9" "c\xE9" "dents,"},
                          {"close", FALSE, ""},
                          {"LIB_PLUS_COMBI", FALSE, ""},
                          {"", FALSE, ""}};
    for (const Case& c : cases) {
        CString value = "before";
        EXPECT_EQ(chain.Parametre(c.key, value), c.found) << c.key;
        EXPECT_STREQ(value, c.value) << c.key;
    }
}

TEST_F(SampleDesignation, TheRefusalMessageTakesItsLinesFromTheFile)
{
    prepare();
    MessageRecorder recorder;
    RefusedModel model(&chain, nullptr);
    model.SetName("Esclave \xE0 r\xE8gles");
    model.ShowRefusal();
    EXPECT_EQ(MessageRecorder::text, "Esclave \xE0 r\xE8gles \n Ce mod\xE8le ne peut pas \xEAtre ouvert apr\xE8s les choix pr\xE9" "c\xE9" "dents.\n"
                                     "Modifiez l'un des choix pr\xE9" "c\xE9" "dents,\nou renoncez \xE0 ce mod\xE8le.");
}

TEST_F(SampleCatalogue, WithoutAResourceFileTheSessionHasNoParameters)
{
    ASSERT_EQ(BLBX_SetResource(session, (install.path() + "/none.ini").c_str()), -3);
    prepare();
    EXPECT_FALSE(chain.GetDesignation().EstValide());
    CString value = "before";
    EXPECT_FALSE(chain.Parametre("CLOSE", value));
    EXPECT_STREQ(value, "");
}
