// Elements of a hardware tree built from maker choices the way the catalogue gives them
// (current, constant current and profile as characteristic values, one part number), over
// the authored catalogue-information file; the main program's resources for the texts and
// a recorder of message boxes.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bpres_network_ids.h"
#include "catalogue_info_fixture.h"
#include "network/hardware_part.h"
#include "win32/msgbox.h"

namespace networktest {

struct Produit {
    WORD type;
    LONG courant = 0;
    LONG constant = 0;
    const char* profil = "";
    const char* reference = "";
    const char* designation = "";
    const char* texte = "";
    WORD modele = 100;
    WORD version = 0;       // the VERSION value index, none when 0
    bool filNoir = false;   // fed from the black auxiliary cable
};

// A box shown during a test: its text and style; the answers given in turn (IDOK without).
struct BoxRecorder {
    static std::vector<std::pair<std::string, UINT>>& boxes() {
        static std::vector<std::pair<std::string, UINT>> list;
        return list;
    }
    static std::vector<int>& answers() {
        static std::vector<int> list;
        return list;
    }
    static int record(HWND, LPCSTR text, LPCSTR, UINT type) {
        boxes().emplace_back(text ? text : "", type);
        if (answers().empty()) return (type & 0xF) == MB_YESNO ? IDYES : IDOK;
        int answer = answers().front();
        answers().erase(answers().begin());
        return answer;
    }
};

class HardwareTest : public CatalogueInfoTest {
protected:
    void SetUp() override {
        CatalogueInfoTest::SetUp();
        init();
        resources = ::LoadLibrary(BPRES_LIBRARY);
        ASSERT_NE(resources, nullptr);
        AfxSetResourceHandle(resources);
        BoxRecorder::boxes().clear();
        BoxRecorder::answers().clear();
        previousBox = win32SetMessageBoxHook(&BoxRecorder::record);
    }
    void TearDown() override {
        win32SetMessageBoxHook(previousBox);
        AfxSetResourceHandle(::GetModuleHandle(NULL));
        if (resources) ::FreeLibrary(resources);
        CatalogueInfoTest::TearDown();
    }

    // Characteristic ids of the authored file: PROFIL 5, CONSO 6, CONSO_CST 7.
    static CAsiDataVueMat* produit(const Produit& p) {
        auto* e = new CAsiDataVueMat;
        e->m_nType = p.type;
        std::vector<Caract> caracts = {{6, 1, currentText(p.courant)}, {7, 1, currentText(p.constant)}};
        if (*p.profil) caracts.push_back({5, 1, p.profil});
        if (p.version) caracts.push_back({4, p.version, "V"});
        if (p.filNoir) caracts.push_back({3, 1, "1"});
        std::vector<Part> parts;
        if (*p.reference) parts.push_back({p.reference, p.texte, 1});
        e->SetChoix(makerChoice({{p.modele, 1, "A", p.designation}}, caracts, parts), TRUE);
        e->m_strProfil = p.profil;
        return e;
    }
    static const char* currentText(LONG value) {
        static std::vector<std::unique_ptr<std::string>> texts;
        texts.push_back(std::make_unique<std::string>(std::to_string(value)));
        return texts.back()->c_str();
    }
    static std::vector<std::string> messages() {
        std::vector<std::string> out;
        for (auto& box : BoxRecorder::boxes()) out.push_back(box.first);
        return out;
    }
    static std::string message(UINT id) {
        CString text;
        text.LoadString(id);
        return std::string(LPCTSTR(text));
    }

    CWinApp app{"HardwareTest"};
    HINSTANCE resources = nullptr;
    MessageBoxHook previousBox = nullptr;
};

}  // namespace networktest
