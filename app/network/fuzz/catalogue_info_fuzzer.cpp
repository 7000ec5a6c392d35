// Any text as the catalogue-information file: the layer starts on it and answers every
// query; nothing may crash, overrun, hang or leak.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "network/asi_data.h"
#include "network/catalogue_choices.h"
#include "network/catalogue_info.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    char folder[MAX_PATH];
    ::GetWindowsDirectory(folder, MAX_PATH);
    const std::string path = std::string(folder) + "/fuzz_infocat.ini";
    if (FILE* file = fopen(path.c_str(), "wb")) {
        fwrite(data, 1, size, file);
        fclose(file);
    }
    CInfoCat::Init(path.c_str(), "");
    CTableInfoCat* tables = CInfoCat::GetTables();
    for (WORD id = 0; id < 64; ++id) {
        (void)tables->GetRaccord(id);
        (void)tables->GetRaccordDefaut(id);
        (void)CInfoCat::GetGenre(id);
    }
    auto* choice = new CChoixConstructeur;
    choice->AllouerTableaux(0, 0, 1, 2, 0, 0, 0);
    choice->m_nNb[CChoixConstructeur::Modeles] = 1;
    choice->m_nNb[CChoixConstructeur::Caracts] = 2;
    for (int i = 0; i < 2; ++i) {
        BYTE* r = choice->Enregistrement(CChoixConstructeur::Caracts, i);
        r[10] = BYTE(size ? data[i % size] : i);
        r[18] = '7';
    }
    std::unique_ptr<CAsiData> element(new CAsiData(kTypeRepActif));
    element->SetChoix(choice, TRUE);
    element->m_strProfil = size > 3 ? std::string(reinterpret_cast<const char*>(data), 3).c_str() : "S-7.A.E";
    WORD a, b, c;
    BOOL analog;
    CInfoCat::GetCodeIO(element.get(), a, b, c, analog);
    CInfoCat::GetNbVoiesActif(element.get());
    CInfoCat::EstCompatible(element.get(), "S-7.A.E");
    CInfoCat::GetCaractDessin(element.get());
    CInfoCat::TesterConnFilNoir(element.get());
    CInfoCat::EstProfilAnalogique(element->m_strProfil);
    CInfoCat::Exit();
    remove(path.c_str());
    return 0;
}
