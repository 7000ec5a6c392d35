// Speed of filling the store after a navigator consultation: N products of a navigator
// result file read by the program's reader, their choices refreshed on the sample
// catalogue through the real catalogue access library, made data objects by the AS-i
// application and listed as lines of an AS-i project's store, from 10 to 500 products.
// The result file is written before the time; the lines and objects are removed after it.
#include <benchmark/benchmark.h>

#include <busplan/scratch_folder.h>

#include "catalogue_doubles.h"
#include "sample_installation.h"
#include "sample_products.h"

#include "views/asi_store.h"
#include "views/catalogue_access.h"
#include "views/interface_file.h"

#include "framework/upward_services.h"
#include "network/asi_data.h"
#include "network/asi_document.h"
#include "network/catalogue_task.h"
#include "widgetry/widgetry_state.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

const char* const kProduits[] = {"Z2-M30", "Z2-P4A", "Z2-S4I", "Z2-S4O-M8", "Z2-S4I-BK", "Z2-S4I-AB"};

// The sample installation, the interface classes, the navigator's double and an AS-i
// project's store list in a window, made once for the whole run.
struct Stage {
    CWinApp app{"Magasin"};
    networktest::SampleInstallation installation;
    NavigatorCalls navigator = viewstest::RecordingNavigator();
    CWnd parent;
    CAsiDoc doc;
    CAsiMagasin store;
    std::string error;
    Stage() {
        InitWidgetryDll();
        error = installation.Build();
        CTacheCatalogue::SetNomTache("TEST");
        CCatElectronik::SetTacheNavigation("cnavi");
        views::SetNavigateur(&navigator);
        EnregistrerClassesInterface();
        parent.CreateEx(0, AfxRegisterWndClass(0), "Banc", WS_POPUP, CRect(0, 0, 400, 800), NULL, 0);
        doc.m_bAutoDelete = FALSE;
        doc.OnNewDocument();
        store.Create(1, &parent, CRect(0, 0, 400, 800), nullptr, LHS_BUTTONS, FALSE);
        store.SetRacine(doc.GetRacineMagasin(0));
    }
};

Stage& stage() {
    static Stage* s = new Stage;
    return *s;
}

busplan::ScratchFolder& scratch() {
    static busplan::ScratchFolder folder("views_store_bench_");
    return folder;
}

// The result file of n products, the sample's part numbers in turn.
std::string resultFile(int n) {
    CObArray choices;
    for (int i = 0; i < n; ++i) choices.Add(networktest::sampleChoice(kProduits[size_t(i) % std::size(kProduits)]));
    const std::string path = (std::filesystem::path(scratch().path()) / "picks.bin").string();
    EcrireFichierInterface(path.c_str(), choices, 1);
    for (INT_PTR i = 0; i < choices.GetSize(); ++i) delete choices[i];
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void BM_StoreFilledFromNavigatorResults(benchmark::State& state) {
    Stage& s = stage();
    if (!s.error.empty()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    const int n = int(state.range(0));
    viewstest::Script().resultFile = resultFile(n);
    for (auto _ : state) {
        CCatElectronik access;
        CObArray choices, objects;
        access.Consulter(nullptr, choices, 0x80);
        for (INT_PTR i = 0; i < choices.GetSize(); ++i) {
            auto* choice = static_cast<CObjetInterface*>(choices[i]);
            CBasicData* element = framework::Application().CreerObjetReseau(choice);
            if (!element) {
                delete choice;
                continue;
            }
            element->SetChoix(choice, TRUE);
            objects.Add(element);
        }
        s.store.AjouterObjets(objects);
        state.PauseTiming();
        if (objects.GetSize() != n) state.SkipWithError("not every product reached the store");
        for (INT_PTR i = 0; i < objects.GetSize(); ++i) {
            auto* element = static_cast<CBasicData*>(objects[i]);
            s.store.SupprimerLigne(element);
            element->Detacher();
            delete element;
        }
        viewstest::Script().journal.clear();
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}

}  // namespace

BENCHMARK(BM_StoreFilledFromNavigatorResults)->Arg(10)->Arg(50)->Arg(100)->Arg(250)->Arg(500)->Unit(benchmark::kMillisecond)->Complexity();
