// Products of the sample catalogue as the catalogue access library answers for them: the
// maker choice of a part number, made of its model and of the characteristic values (with
// their texts) of the part number's combination, under the catalogue task TEST.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "network/catalogue_info.h"
#include "network/catalogue_task.h"
#include "network/network_host.h"
#include "network_fixture.h"

namespace networktest {

// The text of a value of a characteristic of the sample's catalogue "ASI".
inline std::string sampleValueText(WORD caract, WORD value) {
    CTacheCatalogue guard;
    BYTE values[16 * 34] = {};
    const LONG count = network::Catalogue().ValeursCaract("ASI", caract, values, 16);
    for (LONG i = 0; i < count && i < 16; ++i)
        if ((values[34 * i] | values[34 * i + 1] << 8) == value) return reinterpret_cast<const char*>(values + 34 * i + 2);
    ADD_FAILURE() << "no value " << value << " of characteristic " << caract;
    return "";
}

// The maker choice of a part number of the sample (null, with a failure noted, when the
// catalogue has no combination for it).
inline CChoixConstructeur* sampleChoice(const char* partNumber) {
    CTacheCatalogue::SetNomTache("TEST");
    WORD model = 0;
    {
        CTacheCatalogue guard;
        model = network::Catalogue().ModeleReference("ASI", partNumber);
    }
    int count = 0;
    BYTE* records = CInfoCat::GetCombiModele(model, partNumber, count);
    EXPECT_NE(records, nullptr) << partNumber;
    if (!records) return nullptr;
    std::vector<std::string> texts;
    std::vector<WORD> ids, values;
    for (int i = 0; i < count; ++i) {
        const BYTE* r = records + 72 * i;
        ids.push_back(WORD(r[4] | r[5] << 8));
        values.push_back(WORD(r[6] | r[7] << 8));
        texts.push_back(sampleValueText(ids.back(), values.back()));
    }
    delete[] records;
    std::vector<Caract> caracts;
    for (size_t i = 0; i < ids.size(); ++i) caracts.push_back({ids[i], values[i], texts[i].c_str()});
    CChoixConstructeur* choice = makerChoice({{model, 1}}, caracts, {{partNumber, "", 1}});
    // The catalogue's code, as the catalogue access library writes it into every choice:
    // a refresh of the choice asks that catalogue again (and its symbol bases).
    network::poserTexte(choice->m_infoModele, 8, 4, "ASI");
    return choice;
}

}  // namespace networktest
