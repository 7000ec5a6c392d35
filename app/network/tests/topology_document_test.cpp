// The topology sheet over the real sheet library: symbols placed through the AS-i symbol
// tool and tied to their elements, refused creations, cables in the colours of their tools
// across saving and loading, deletions with and without notices, clearing the topology, the
// links rebuilt from the elements, the work rectangle and the sheet's tail.
#include "topology_fixture.h"

#include "network/asi_document.h"

#include "framework/monitor_document.h"

#include "bpres_network_ids.h"

#include <fstream>
#include <iterator>

using namespace topologytest;

namespace {

// The program's resources give no title: a new project keeps its numbered name, never the
// sheet layer's "Nouveau folio".
TEST_F(TopologyTest, ANewSheetIsTitledFromTheResources) {
    char expected[128] = {};
    ::LoadString(resources, IDS_TITRE_TOPOLOGIE, expected, sizeof expected);
    EXPECT_EQ(newTitle, expected);
    EXPECT_EQ(newTitle, "");
}

TEST_F(TopologyTest, PlacingTiesTheSymbolAndTheElementBothWays) {
    CAsiData* master = Element(kTypeMaitre);
    const std::string text = "ZM-1 ZM-2 ZM-3 ZM-4 ZM-5 ZM-6 ZM-7 ZM-8 ZM-9 "; // 45 characters
    ASSERT_EQ(text.size(), 45u);
    const LONG uid = Place(master, "TMAITRE", POINT{2000, 1000}, text.c_str());
    ASSERT_NE(uid, -1);
    EXPECT_EQ(document->GetDataSymbole(DWORD(uid)), master);
    EXPECT_TRUE(master->m_dwEtat & kPlace);
    EXPECT_TRUE(document->IsDataPlacee(master));
    EXPECT_TRUE(document->IsDataPlacee(nullptr));
    EXPECT_FALSE(document->IsDataPlacee(Element()));
    const DWORD symbol = SymbolOf(uid);
    ASSERT_NE(symbol, 0u);
    const RECT r = HeaderRect(symbol);
    EXPECT_EQ((r.left + r.right) / 2, 2000) << "dropped where the ghost was";
    // The sheet keeps one attribute of a name per symbol: the master's "TYPFAM".
    EXPECT_EQ(Typfams(symbol), std::vector<std::string>{text.substr(0, 39)});

    CAsiData* slave = Element();
    const LONG plain = Place(slave, "TESCL", POINT{-2000, 1000}, "ZS-1 ");
    ASSERT_NE(plain, -1) << "a symbol without \"TYPFAM\" is made all the same";
    EXPECT_TRUE(Typfams(SymbolOf(plain)).empty());
}

TEST_F(TopologyTest, TheGhostOfANewSymbolIsKeptInsideTheWorkRectangle) {
    CAsiDocFolio::SetSymboleAPlacer(folder.string().c_str(), kLibrary, "TMAITRE", "");
    CAsiDocFolio::SetDataAPlacer(Element(kTypeMaitre));
    WORD mode = 0;
    ASSERT_TRUE(document->CreateStandardObject(0xF802, &mode, nullptr));
    RECT list{};
    FL_LstGetRct(sheet, 2, &list);
    const RECT work = *document->GetRectWork();
    const RECT clip = document->GetDocClipRect();
    EXPECT_EQ(clip.left, work.left - list.left);
    EXPECT_EQ(clip.top, work.top - list.top);
    EXPECT_EQ(clip.right, work.right - list.right);
    EXPECT_EQ(clip.bottom, work.bottom - list.bottom);
    document->DestroyStandard();
}

TEST_F(TopologyTest, CreationsThatCannotTieAnElementAreRefused) {
    struct Case {
        const char* name;
        bool element;
        const char* file;
        const char* symbol;
    } cases[] = {
        {"no element being placed", false, kLibrary, "TESCL"},
        {"symbol missing from the library", true, kLibrary, "ABSENT"},
        {"library that cannot be read", true, "absent.bib", "TESCL"},
    };
    const int symbols = Count(3);
    for (const Case& c : cases) {
        CAsiData* element = c.element ? Element() : nullptr;
        CAsiDocFolio::SetSymboleAPlacer(folder.string().c_str(), c.file, c.symbol, "ZS-1");
        CAsiDocFolio::SetDataAPlacer(element);
        WORD mode = 9;
        EXPECT_FALSE(document->CreateStandardObject(0xF802, &mode, nullptr)) << c.name;
        EXPECT_EQ(mode, 0) << c.name;
        EXPECT_EQ(Count(3), symbols) << c.name;
        EXPECT_EQ(document->m_mapSymboleData.GetCount(), 0) << c.name;
        if (element != nullptr) {
            EXPECT_EQ(element->m_nPositionTopo, -1) << c.name;
        }
    }
    WORD mode = 0;
    EXPECT_FALSE(document->CreateStandardObject(0x1234, &mode, nullptr)) << "other codes go to the sheet";
}

TEST_F(TopologyTest, TheLibraryPathGetsOneSeparator) {
    const struct {
        const char* folder;
        const char* path;
    } cases[] = {{"C:\\symboles", "C:\\symboles\\topo.bib"},
                 {"C:\\symboles\\", "C:\\symboles\\topo.bib"},
                 {"/srv/symboles/", "/srv/symboles/topo.bib"}};
    for (const auto& c : cases) {
        CAsiDocFolio::SetSymboleAPlacer(c.folder, "topo.bib", "TESCL", "ZS-1");
        EXPECT_STREQ(CAsiDocFolio::s_strBibliotheque, c.path) << c.folder;
        EXPECT_STREQ(CAsiDocFolio::s_strSymbole, "TESCL");
        EXPECT_STREQ(CAsiDocFolio::s_strTypfam, "ZS-1");
    }
}

// Each cable keeps the colour of the tool that drew it, on screen and after the sheet went
// through its file; a segment drawn later (a copy: a new UID) takes the last tool's.
TEST_F(TopologyTest, CablesKeepTheColoursOfTheirToolsThroughTheFile) {
    // Each cable is drawn while its tool is the current one, as on screen.
    SheetCanvas first;
    const DWORD flat = Cable(0xE003, POINT{-1000, 500}, POINT{1000, 500});
    first.Paint(*document);
    const DWORD black = Cable(0xE004, POINT{-1000, -500}, POINT{1000, -500});
    const COLORREF yellow = EG_ColorToRGB(125), pen = EG_ColorToRGB(10);
    ASSERT_NE(yellow, pen);
    {
        SheetCanvas canvas;
        canvas.Paint(*document);
        EXPECT_LT(canvas.CountInRows(-1200, 1200, RGB(255, 255, 255)), SheetCanvas::kSize * SheetCanvas::kSize);
        EXPECT_GT(canvas.CountInRows(400, 600, yellow), 100);
        EXPECT_EQ(canvas.CountInRows(400, 600, pen), 0);
        EXPECT_GT(canvas.CountInRows(-600, -400, pen), 100);
        EXPECT_EQ(canvas.CountInRows(-600, -400, yellow), 0);
    }
    BYTE colour = 0;
    ASSERT_TRUE(document->m_mapCouleurSegments.Lookup(FL_FolGetUID(sheet, flat), colour));
    EXPECT_EQ(colour, 125);
    ASSERT_TRUE(document->m_mapCouleurSegments.Lookup(FL_FolGetUID(sheet, black), colour));
    EXPECT_EQ(colour, 10);

    const std::string path = Save(*document, "cables.top");
    CAsiDocFolio loaded;
    ASSERT_TRUE(Load(loaded, path));
    EXPECT_EQ(loaded.m_mapCouleurSegments.GetCount(), 2);
    SheetCanvas canvas;
    canvas.Paint(loaded);
    EXPECT_GT(canvas.CountInRows(400, 600, yellow), 100) << "the flat cable stays yellow";
    EXPECT_GT(canvas.CountInRows(-600, -400, pen), 100);

    // The copy is a segment the map does not know: it takes the colour current when it is
    // first drawn, the second tool's.
    const DWORD copy = Wire(POINT{-1000, 0}, POINT{1000, 0});
    SheetCanvas again;
    again.Paint(*document);
    ASSERT_TRUE(document->m_mapCouleurSegments.Lookup(FL_FolGetUID(sheet, copy), colour));
    EXPECT_EQ(colour, 10);
}

// A symbol's texts are drawn at a size readable beside the symbol (its name under a slave's
// circle), on a new sheet and on one read back; the engine's own sizes made them dots.
TEST_F(TopologyTest, TheSymbolsTextsAreReadableOnNewAndReadSheets) {
    ASSERT_GT(Place(Element(), "TESCL", POINT{0, 0}, "ZS-3 "), 0);
    const COLORREF pen = EG_ColorToRGB(10);
    // The name's rows, below the symbol's frame (-750), at 10 units a pixel.
    const auto nameInk = [&](CAsiDocFolio& sheetDocument) {
        SheetCanvas canvas;
        canvas.Paint(sheetDocument);
        return canvas.CountInRows(-1700, -800, pen);
    };
    EXPECT_GT(nameInk(*document), 15);  // 3 pixels at the engine's own sizes
    const std::string path = Save(*document, "textes.top");
    CAsiDocFolio loaded;
    ASSERT_TRUE(Load(loaded, path));
    EXPECT_GT(nameInk(loaded), 15);
}

TEST_F(TopologyTest, SegmentsDrawnBeforeAnyCableToolTakeTheDefaultPen) {
    const DWORD segment = Wire(POINT{-1000, 0}, POINT{1000, 0});
    SheetCanvas canvas;
    canvas.Paint(*document);
    BYTE colour = 0;
    ASSERT_TRUE(document->m_mapCouleurSegments.Lookup(FL_FolGetUID(sheet, segment), colour));
    EXPECT_EQ(colour, 10);
}

TEST_F(TopologyTest, DeletingASelectedSymbolTellsTheFrameAndUntiesIt) {
    CCadreNotant* frame = OpenChildFrame();
    CAsiData* slave = Element();
    const LONG uid = Place(slave, "TESCL", POINT{0, 0});
    SheetCanvas canvas;
    const DWORD cable = Cable(0xE003, POINT{-1000, 800}, POINT{1000, 800});
    canvas.Paint(*document);
    ASSERT_EQ(document->m_mapCouleurSegments.GetCount(), 1);
    FL_LstSelPutObj(sheet, SymbolOf(uid), nullptr);
    FL_LstSelPutObj(sheet, cable, nullptr);
    CPointArray area;
    EXPECT_TRUE(document->DeleteSelection(&area));
    ASSERT_EQ(frame->notices.size(), 1u);
    EXPECT_EQ(frame->notices[0].first, 40u);
    EXPECT_EQ(frame->notices[0].second, reinterpret_cast<LPARAM>(slave));
    EXPECT_FALSE(slave->m_dwEtat & kPlace);
    EXPECT_EQ(slave->m_nPositionTopo, -1);
    EXPECT_EQ(document->m_mapSymboleData.GetCount(), 0);
    EXPECT_EQ(document->m_mapCouleurSegments.GetCount(), 0);
    EXPECT_EQ(SymbolOf(uid), 0u);
}

TEST_F(TopologyTest, RemovingAnElementsSymbolIsSilentAndSparesTheSelection) {
    CCadreNotant* frame = OpenChildFrame();
    CAsiData* gone = Element();
    CAsiData* kept = Element();
    const LONG goneUid = Place(gone, "TESCL", POINT{-3000, 0});
    const LONG keptUid = Place(kept, "TESCL", POINT{3000, 0});
    FL_LstSelPutObj(sheet, SymbolOf(keptUid), nullptr);
    document->SupprimerSymboleTopo(gone);
    EXPECT_TRUE(frame->notices.empty());
    EXPECT_EQ(SymbolOf(goneUid), 0u);
    EXPECT_EQ(gone->m_nPositionTopo, -1);
    EXPECT_TRUE(gone->m_dwEtat & kPlace) << "the network's own removal keeps the element's state";
    EXPECT_NE(SymbolOf(keptUid), 0u) << "what else was selected is not deleted with it";
    EXPECT_EQ(document->GetDataSymbole(DWORD(keptUid)), kept);

    CPtrArray both;
    both.Add(kept);
    both.Add(Element());
    CAsiDocFolio::SetDatasASupprimer(both);
    document->SupprimerSymbolesTopo();
    EXPECT_EQ(SymbolOf(keptUid), 0u);
    EXPECT_EQ(document->m_mapSymboleData.GetCount(), 0);
    EXPECT_TRUE(frame->notices.empty());
}

TEST_F(TopologyTest, ClearingTheTopologyDeletesEverySymbolAndKeepsTheCables) {
    CCadreNotant* frame = OpenChildFrame();
    const int before = Count(3);
    CAsiData* master = Element(kTypeMaitre);
    CAsiData* slave = Element();
    Place(master, "TMAITRE", POINT{-3000, 0});
    Place(slave, "TESCL", POINT{3000, 0});
    PlaceAsi("ALIM", POINT{0, 5000});
    Cable(0xE004, POINT{-5000, -3000}, POINT{5000, -3000});
    const int cables = Count(5);
    ASSERT_EQ(Count(3), before + 3);

    document->EffacerTopologie();
    EXPECT_EQ(Count(3), before) << "linked and unlinked symbols are gone";
    EXPECT_EQ(Count(5), cables);
    EXPECT_EQ(document->m_mapSymboleData.GetCount(), 0);
    for (CAsiData* element : {master, slave}) {
        EXPECT_EQ(element->m_nPositionTopo, -1);
        EXPECT_FALSE(element->m_dwEtat & kPlace);
    }
    EXPECT_EQ(frame->notices.size(), 2u);
}

// The sheet is saved with its project: drawing on it (a placed symbol, the topology
// cleared) marks the project that holds it modified, and no other project.
TEST_F(TopologyTest, AChangeOfTheSheetMarksTheProjectThatHoldsItModified) {
    CAsiDoc project, other;
    project.SetHandle(reinterpret_cast<MonitorCell>(document.get()));
    ASSERT_FALSE(project.IsModified());
    ASSERT_NE(Place(Element(kTypeMaitre), "TMAITRE", POINT{-3000, 0}), -1);
    EXPECT_TRUE(project.IsModified());
    EXPECT_FALSE(other.IsModified());

    project.SetModifiedFlag(FALSE); // saved
    document->EffacerTopologie();
    EXPECT_TRUE(project.IsModified()) << "a change after saving asks again";

    project.SetModifiedFlag(FALSE);
    document->SetModified(FALSE);
    EXPECT_FALSE(project.IsModified()) << "the sheet's flag cleared leaves the project's";
    project.SetHandle(0);
}

// The links are not in the sheet's file: after loading they are rebuilt from the elements
// of the hardware tree, however deep they hang.
TEST_F(TopologyTest, LinksAreRebuiltFromTheElementsAfterLoading) {
    CAsiDoc project;
    CAsiDocMat* hardware = project.GetDocMat();
    auto node = [](WORD type) {
        auto* element = new CAsiDataVueMat;
        element->m_nType = type;
        return element;
    };
    CAsiDataVueMat* master = node(kTypeMaitre);
    CAsiDataVueMat* connector = node(kTypeConnecteur);
    CAsiDataVueMat* slave = node(kTypeEsclave);
    CAsiDataVueMat* supply = node(kTypeAlim);
    ASSERT_EQ(hardware->AjouterNoeud(nullptr, nullptr, nullptr, nullptr, master), 1);
    ASSERT_EQ(hardware->AjouterNoeud(master, nullptr, connector, nullptr, slave), 1);
    ASSERT_EQ(hardware->AjouterNoeud(nullptr, master, nullptr, nullptr, supply), 1);

    CAsiDocFolio empty;
    empty.InitData(&project);
    EXPECT_EQ(empty.m_mapSymboleData.GetCount(), 0) << "no element names a symbol";

    const LONG masterUid = Place(master, "TMAITRE", POINT{-3000, 0});
    const LONG slaveUid = Place(slave, "TESCL", POINT{3000, 0});
    const std::string path = Save(*document, "links.top");
    CAsiDocFolio loaded;
    ASSERT_TRUE(Load(loaded, path));
    EXPECT_EQ(loaded.m_mapSymboleData.GetCount(), 0);
    loaded.InitData(&project);
    EXPECT_EQ(loaded.m_mapSymboleData.GetCount(), 2);
    EXPECT_EQ(loaded.GetDataSymbole(DWORD(masterUid)), master);
    EXPECT_EQ(loaded.GetDataSymbole(DWORD(slaveUid)), slave) << "the slave below its connector";
    DWORD object = 0, entity = 0;
    EXPECT_EQ(FL_FolLocateUID(loaded.GetFolio(), DWORD(slaveUid), &object, &entity), 0);
    CAsiDocFolio::SetDataAPlacer(nullptr);
}

TEST_F(TopologyTest, TheSheetTailHoldsThePlacementTextsAndTheColoursInMapOrder) {
    CAsiDocFolio::SetSymboleAPlacer("C:\\bib", "topo.bib", "TESCL", std::string(300, 'x').c_str());
    document->m_mapCouleurSegments[0x10] = 125;
    document->m_mapCouleurSegments[0x20] = 10;
    document->m_mapCouleurSegments[0x120] = 77; // the bucket of 0x10: (0x120 >> 4) % 17 == 1
    const std::string path = Save(*document, "tail.top");
    std::ifstream in(path, std::ios::binary);
    const std::vector<BYTE> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<BYTE> tail = {15};
    for (char c : std::string("C:\\bib\\topo.bib"))
        tail.push_back(BYTE(c));
    tail.push_back(5);
    for (char c : std::string("TESCL"))
        tail.push_back(BYTE(c));
    tail.insert(tail.end(), {0xFF, 0x2C, 0x01});
    tail.insert(tail.end(), 300, BYTE('x'));
    tail.insert(tail.end(), {3, 0});
    // Bucket 1 from its most recent entry, then bucket 2.
    tail.insert(tail.end(), {0x20, 0x01, 0, 0, 77, 0x10, 0, 0, 0, 125, 0x20, 0, 0, 0, 10});
    ASSERT_GE(bytes.size(), tail.size());
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), bytes.end() - std::ptrdiff_t(tail.size())));

    CAsiDocFolio::SetSymboleAPlacer("", "", "", "");
    CAsiDocFolio loaded;
    ASSERT_TRUE(Load(loaded, path));
    EXPECT_STREQ(CAsiDocFolio::s_strBibliotheque, "C:\\bib\\topo.bib");
    EXPECT_EQ(CAsiDocFolio::s_strTypfam.GetLength(), 300);
    BYTE colour = 0;
    EXPECT_TRUE(loaded.m_mapCouleurSegments.Lookup(0x120, colour));
    EXPECT_EQ(colour, 77);
    // Saved again, the colours of one bucket keep the order they were read in.
    const std::string again = Save(loaded, "tail_again.top");
    std::ifstream inAgain(again, std::ios::binary);
    const std::vector<BYTE> bytesAgain((std::istreambuf_iterator<char>(inAgain)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytesAgain.size(), tail.size());
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), bytesAgain.end() - std::ptrdiff_t(tail.size())));
}

// A tail cut short or claiming more colours than the file holds fails the load and leaves
// the placement texts as they were.
TEST_F(TopologyTest, ADamagedTailFailsTheLoadAndKeepsTheTexts) {
    CAsiDocFolio::SetSymboleAPlacer("C:\\bib", "topo.bib", "TESCL", "ZS-1");
    document->m_mapCouleurSegments[0x10] = 125;
    const std::string path = Save(*document, "whole.top");
    std::ifstream in(path, std::ios::binary);
    const std::vector<BYTE> whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t countAt = whole.size() - 7;
    ASSERT_EQ(whole[countAt], 1);
    const struct {
        const char* name;
        std::vector<BYTE> bytes;
    } cases[] = {
        {"cut in the colours", std::vector<BYTE>(whole.begin(), whole.end() - 2)},
        {"cut in the texts", std::vector<BYTE>(whole.begin(), whole.end() - 15)},
        {"a count past the end", [&] {
             auto b = whole;
             b[countAt] = 0xFF;
             b[countAt + 1] = 0x7F;
             return b;
         }()},
        {"a 32-bit count past the end", [&] {
             auto b = std::vector<BYTE>(whole.begin(), whole.begin() + std::ptrdiff_t(countAt));
             b.insert(b.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F});
             return b;
         }()},
    };
    for (const auto& c : cases) {
        const std::string damaged = Path("damaged.top");
        std::ofstream(damaged, std::ios::binary).write(reinterpret_cast<const char*>(c.bytes.data()),
                                                       std::streamsize(c.bytes.size()));
        CAsiDocFolio::SetSymboleAPlacer("D:", "autre.bib", "TALIM", "ZA-1");
        CAsiDocFolio loaded;
        EXPECT_FALSE(Load(loaded, damaged)) << c.name;
        EXPECT_STREQ(CAsiDocFolio::s_strBibliotheque, "D:\\autre.bib") << c.name;
        EXPECT_EQ(loaded.m_mapCouleurSegments.GetCount(), 0) << c.name;
    }
}

TEST_F(TopologyTest, TheWorkRectangleMustBeUprightAndHoldTheFreeDrawing) {
    const RECT original = *document->GetRectWork();
    const RECT refused[] = {{15000, 11000, -15000, -11000}, {-15000, -11000, 15000, 11000}, {0, 0, 0, 0}};
    for (const RECT& r : refused) {
        EXPECT_FALSE(document->SetRectWorkAsi(&r));
        EXPECT_TRUE(EqualRect(document->GetRectWork(), &original));
    }
    const RECT smaller{-5000, 5000, 5000, -5000};
    EXPECT_TRUE(document->SetRectWorkAsi(&smaller)) << "an empty free drawing takes any rectangle";
    RECT box{-4000, 4000, 4000, -4000};
    ASSERT_NE(EG_CreateRectangle(document->GetSketch(), nullptr, &box, FALSE), 0u);
    const RECT tooSmall{-3000, 3000, 3000, -3000};
    EXPECT_FALSE(document->SetRectWorkAsi(&tooSmall));
    EXPECT_TRUE(EqualRect(document->GetRectWork(), &smaller));
    EXPECT_TRUE(document->SetRectWorkAsi(&original));
}

TEST_F(TopologyTest, PlacingNotifiesTheFrameAndLetsTheElementGo) {
    CCadreNotant* frame = OpenChildFrame();
    CAsiData parent(kTypeMaitre);
    CAsiData* slave = Element();
    parent.AjouterEnfant(slave);
    auto* inner = new CAsiData(kTypeModule);
    slave->AjouterEnfant(inner);
    CAsiDocFolio::SetDataAPlacer(slave);
    EXPECT_TRUE(document->NotifierFrame(41, nullptr));
    ASSERT_EQ(frame->notices.size(), 1u);
    EXPECT_EQ(frame->notices[0], std::make_pair(WPARAM(41), reinterpret_cast<LPARAM>(slave)));
    EXPECT_EQ(slave->m_pParent, nullptr);
    EXPECT_TRUE(slave->m_dwEtat & kPlace);
    EXPECT_TRUE(inner->m_dwEtat & kPlace);
    CAsiDocFolio::SetDataAPlacer(nullptr);
    EXPECT_TRUE(document->NotifierFrame(40, nullptr)) << "nothing to send";
    EXPECT_EQ(frame->notices.size(), 1u);
    child->DestroyWindow();
    child = nullptr;
    EXPECT_FALSE(document->NotifierFrame(40, slave)) << "no active frame";
}

} // namespace

namespace {

TEST_F(TopologyTest, TheSelectedSymbolsElementsAreMarkedPlaced) {
    CAsiData* master = Element(kTypeMaitre);
    CAsiData* other = Element();
    const LONG uid = Place(master, "TMAITRE", POINT{0, 0});
    Place(other, "TESCL", POINT{5000, 0});
    master->SetEtat(kPlace, FALSE);
    other->SetEtat(kPlace, FALSE);
    FL_LstSelPutObj(sheet, SymbolOf(uid), nullptr);
    EXPECT_TRUE(document->MajRefSelection()) << "without a document frame as well";
    EXPECT_TRUE(master->m_dwEtat & kPlace);
    EXPECT_FALSE(other->m_dwEtat & kPlace);
}

} // namespace

namespace {

class RefusingTopology : public CAsiDocFolio {
public:
    LONG ValidateSymbol(DWORD, DWORD, DWORD, DWORD, DWORD, DWORD) override { return -1; }
};

// A drop the sheet library refuses lets the element go; the link written at creation stays.
TEST_F(TopologyTest, ARefusedDropLetsTheElementGo) {
    RefusingTopology refusing;
    char title[64] = {};
    RECT work{};
    refusing.New(&work, title);
    refusing.SetEditCallbacks(0x100);
    CAsiData* slave = Element();
    CAsiDocFolio::SetSymboleAPlacer(folder.string().c_str(), kLibrary, "TESCL", "ZS-1");
    CAsiDocFolio::SetDataAPlacer(slave);
    WORD mode = 0;
    ASSERT_TRUE(refusing.CreateStandardObject(0xF802, &mode, nullptr));
    LONG result = 0;
    EXPECT_FALSE(refusing.PushStandard(0, 0, &mode, nullptr, &result));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(CAsiDocFolio::s_pDataAPlacer, nullptr);
    EXPECT_FALSE(slave->m_dwEtat & kPlace);
    EXPECT_NE(slave->m_nPositionTopo, -1);
    EXPECT_EQ(refusing.GetDataSymbole(DWORD(slave->m_nPositionTopo)), slave);
    refusing.DestroyStandard();
}

} // namespace
