// What the network's tests share: archive helpers, a recording data object, a fake host
// and fake catalogue queries, and maker and additional choices built field by field.
#pragma once

#include <afxcoll.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "network/catalogue_choices.h"
#include "network/network_host.h"
#include "record_fields.h"

#include "../../../platform/mfc/tests/archive_bytes.h"

namespace networktest {

using mfctest::archiveBytes;

template <class Read> void readArchive(std::vector<BYTE> bytes, Read read) {
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    read(ar);
}

// The cause of the archive exception that reading raises, or -1 when it reads.
template <class Read> int readFailure(const std::vector<BYTE>& bytes, Read read) {
    try {
        readArchive(bytes, read);
    } catch (CArchiveException* error) {
        int cause = error->m_cause;
        error->Delete();
        return cause;
    } catch (CException* error) {
        error->Delete();
        return 1000;
    }
    return -1;
}

inline void append(std::vector<BYTE>& bytes, std::initializer_list<BYTE> more) { bytes.insert(bytes.end(), more); }
inline void appendText(std::vector<BYTE>& bytes, const char* text) {
    bytes.push_back(BYTE(strlen(text)));
    bytes.insert(bytes.end(), text, text + strlen(text));
}
inline void appendDword(std::vector<BYTE>& bytes, DWORD v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(BYTE(v >> (8 * i)));
}
inline void appendWord(std::vector<BYTE>& bytes, WORD v) { append(bytes, {BYTE(v), BYTE(v >> 8)}); }

// A maker choice with given model, characteristic and part-model records.
struct Part {
    const char* number;
    const char* text;
    DWORD quantity;
    WORD type = kRefCommerciale;
    const char* hierarchy = "A";
    WORD batch = 1;
};
struct Caract {
    WORD id;
    WORD valueIndex;
    const char* value;
    const char* hierarchy = "A";
    WORD valueType = 1300;
    const char* name = "";
};
struct Model {
    WORD id;
    DWORD quantity;
    const char* hierarchy = "A";
    const char* name = "";
};

inline CChoixConstructeur* makerChoice(std::vector<Model> models, std::vector<Caract> caracts, std::vector<Part> parts) {
    auto* choice = new CChoixConstructeur;
    choice->AllouerTableaux(0, 0, short(models.size()), short(caracts.size()), 0, short(parts.size()), 0);
    choice->m_nNb[CChoixConstructeur::Modeles] = short(models.size());
    choice->m_nNb[CChoixConstructeur::Caracts] = short(caracts.size());
    choice->m_nNb[CChoixConstructeur::ModelesPieces] = short(parts.size());
    for (size_t i = 0; i < models.size(); ++i) {
        BYTE* r = choice->Enregistrement(CChoixConstructeur::Modeles, int(i));
        network::poserTexte(r, 0, 10, models[i].hierarchy);
        network::poser16(r, 10, models[i].id);
        network::poser32(r, 12, models[i].quantity);
        network::poserTexte(r, 26, 32, models[i].name);
    }
    for (size_t i = 0; i < caracts.size(); ++i) {
        BYTE* r = choice->Enregistrement(CChoixConstructeur::Caracts, int(i));
        network::poserTexte(r, 0, 10, caracts[i].hierarchy);
        network::poser16(r, 10, caracts[i].id);
        network::poser16(r, 14, caracts[i].valueType);
        network::poser16(r, 16, caracts[i].valueIndex);
        network::poserTexte(r, 18, 32, caracts[i].value);
        network::poserTexte(r, 50, 32, caracts[i].name);
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        BYTE* r = choice->Enregistrement(CChoixConstructeur::ModelesPieces, int(i));
        network::poserTexte(r, 0, 10, parts[i].hierarchy);
        network::poser32(r, 10, parts[i].quantity);
        network::poser16(r, 16, parts[i].batch);
        network::poser16(r, 18, parts[i].type);
        network::poserTexte(r, 20, 20, parts[i].number);
        network::poserTexte(r, 40, 60, parts[i].text);
    }
    return choice;
}

// Catalogue answers of the tests: article data item 150 and reference texts by part number.
class FakeCatalogue : public CatalogueQueries {
public:
    LONG QuantiteDivisee(const BYTE*, int, LPCTSTR) override { return divided; }
    BOOL TexteReference(LPCTSTR, LPCTSTR partNumber, WORD language, CString& text) override {
        for (auto& [number, value] : texts)
            if (number == partNumber && language == textLanguage) {
                text = value.c_str();
                return TRUE;
            }
        return FALSE;
    }
    BOOL DonneeArticle(LPCTSTR, LPCTSTR, LPCTSTR, LPCTSTR partNumber, int item, LONG& value) override {
        for (auto& [number, v] : subTypes)
            if (number == partNumber && item == 150) {
                value = v;
                return TRUE;
            }
        return FALSE;
    }
    BOOL InfoAttribut(LPCTSTR, LPCTSTR, WORD& field) override {
        field = attributeField;
        return attributeField != 0;
    }
    BOOL TacheCourante(CString& name) override {
        name = openTask.c_str();
        return !openTask.empty();
    }
    LONG OuvrirTache(LPCTSTR task) override {
        opened.push_back(task);
        openTask = task;
        return 0;
    }
    void FermerTache(LPCTSTR task) override {
        closed.push_back(task);
        openTask.clear();
    }
    WORD ModeleReference(LPCTSTR catalogueCode, LPCTSTR partNumber) override {
        modelCatalogues.push_back(catalogueCode);
        for (auto& [number, model] : models)
            if (number == partNumber) return model;
        return 0;
    }

    LONG divided = -1;
    WORD textLanguage = 0;
    std::vector<std::pair<std::string, std::string>> texts;
    std::vector<std::pair<std::string, LONG>> subTypes;
    WORD attributeField = 0;
    std::string openTask;
    std::vector<std::string> opened, closed;
    std::vector<std::pair<std::string, WORD>> models;   // reference results' model by part number
    std::vector<std::string> modelCatalogues;           // the catalogues they were asked in
};

// Registers fakes for one test and removes them after.
class NetworkTest : public ::testing::Test {
protected:
    void SetUp() override { network::SetCatalogueQueries(&catalogue); }
    void TearDown() override {
        network::SetCatalogueQueries(nullptr);
        network::SetHost(nullptr);
    }
    FakeCatalogue catalogue;
};

}  // namespace networktest
