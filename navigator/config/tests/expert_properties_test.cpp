// The expert script's request properties, read by table.
#include <gtest/gtest.h>

#include "cnavi/config/expert_properties.h"
#include "qryset/qryset.h"

using namespace cnavi;

TEST(ExpertProperties, NumberedListsRunToTheFirstMissingNumberAndIndexesAreChecked)
{
    Requete* request = nullptr;
    QREQ_InitRequete(&request);
    QREQ_AddProperty(request, "HISTORIQUE0", "2");
    QREQ_AddProperty(request, "HISTORIQUE1", "0");
    QREQ_AddProperty(request, "HISTORIQUE3", "1");  // after a gap: not read
    QREQ_AddProperty(request, "RESULTAT1", "4");    // no RESULTAT0: no list
    QREQ_AddProperty(request, "DISTANCE", "x");
    QREQ_AddProperty(request, "CONFIGURE", "1");
    const auto history = ReadNumberedProperties(request, "HISTORIQUE");
    ASSERT_TRUE(history.has_value());
    EXPECT_EQ(*history, (std::vector<int>{2, 0}));
    EXPECT_FALSE(ReadNumberedProperties(request, "RESULTAT").has_value());
    EXPECT_EQ(ReadPropertyNumber(request, "DISTANCE"), 0);
    EXPECT_EQ(ReadPropertyNumber(request, "CONFIGURE"), 1);
    EXPECT_EQ(ReadPropertyNumber(request, "NOCHECKCAR"), 0);
    EXPECT_FALSE(ReadProperty(request, "DLG").has_value());
    EXPECT_EQ(IndexesWithin({2, 0, -1, 3, 7, 1}, 3), (std::vector<int>{2, 0, 1}));
    EXPECT_FALSE(ReadProperty(nullptr, "DLG").has_value());
    QREQ_FreeRequete(&request);
}
