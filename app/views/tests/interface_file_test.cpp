// Interface files: the hand-written files read, files written and read back, the edge
// cases of their sizes and versions, and damaged files.
#include "views_fixture.h"

#include "views/interface_file.h"

#include "network/catalogue_choices.h"

#include <sstream>

namespace {

// The bytes of a hand-written file: hex pairs, "#" starts a comment.
std::string bytesOfHex(const std::string& file) {
    std::ifstream in(file);
    std::string bytes, line;
    while (std::getline(in, line)) {
        std::istringstream words(line.substr(0, line.find('#')));
        for (std::string word; words >> word;) bytes += char(std::stoi(word, nullptr, 16));
    }
    return bytes;
}

class InterfaceFileTest : public viewstest::ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        EnregistrerClassesInterface();
    }
    void TearDown() override {
        DeleteAll(read);
        LibererClassesInterface();
        ViewsTest::TearDown();
    }
    static void DeleteAll(CObArray& objects) {
        for (INT_PTR i = 0; i < objects.GetSize(); ++i) delete objects[i];
        objects.RemoveAll();
    }
    int readBytes(const std::string& bytes) {
        const std::string file = path("lu.bin");
        write(file, bytes);
        return LireFichierInterface(file.c_str(), read);
    }
    CObjetInterface* object(int i) { return static_cast<CObjetInterface*>(read[i]); }
    static std::string block(const CObjetInterface* o) {
        return std::string(reinterpret_cast<const char*>(o->m_pDonnees), o->m_pDonnees ? o->m_dwTailleDonnees : 0);
    }

    CObArray read;
};

TEST_F(InterfaceFileTest, TheHandWrittenVersion1File) {
    ASSERT_EQ(readBytes(bytesOfHex(VIEWS_TEST_DATA "/interface_v1_unknown_and_costing.hex")), 2);
    // An unknown tag: a plain interface object holding its data part raw.
    EXPECT_EQ(object(0)->GetRuntimeClass(), RUNTIME_CLASS(CObjetInterface));
    EXPECT_EQ(object(0)->m_dwCle, 7u);
    EXPECT_EQ(std::string(object(0)->m_strNomFonctionnel), "M01");
    EXPECT_EQ(std::string(object(0)->m_strLibelle), "Depart");
    EXPECT_EQ(std::string(object(0)->m_strOrigine), "KEV");
    EXPECT_EQ(std::string(object(0)->m_strType), "Depart Moteur.1");
    EXPECT_EQ(block(object(0)), "\xAA\xBB\xCC");
    // The costing unit reads nothing of its part; the reader moves on to the record's end.
    EXPECT_EQ(object(1)->GetRuntimeClass(), RUNTIME_CLASS(CUniteChiffrage));
    EXPECT_EQ(object(1)->m_dwCle, 8u);
    EXPECT_EQ(std::string(object(1)->m_strLibelle), "Unite");
}

TEST_F(InterfaceFileTest, TheHandWrittenVersion2FileRestoresLevels) {
    ASSERT_EQ(readBytes(bytesOfHex(VIEWS_TEST_DATA "/interface_v2_levels.hex")), 2);
    EXPECT_EQ(object(0)->GetRuntimeClass(), RUNTIME_CLASS(CMultimedia));
    EXPECT_EQ(object(0)->m_wNiveau, 3);
    EXPECT_EQ(std::string(object(1)->m_strType), "X");
    EXPECT_EQ(object(1)->m_wNiveau, 9);
    EXPECT_EQ(block(object(1)), "\x11\x22");
}

TEST_F(InterfaceFileTest, WrittenAndReadBackByteForByte) {
    for (WORD version : {WORD(1), WORD(2)}) {
        SCOPED_TRACE(version);
        const std::string hand = bytesOfHex(VIEWS_TEST_DATA + std::string(version == 1 ? "/interface_v1_unknown_and_costing.hex"
                                                                                          : "/interface_v2_levels.hex"));
        ASSERT_EQ(readBytes(hand), 2);
        // The costing unit writes no data part: its four unread bytes are not written again.
        const std::string written = path("ecrit.bin");
        EXPECT_EQ(EcrireFichierInterface(written.c_str(), read, version), 2);
        std::string expected = hand;
        if (version == 1) {
            size_t at = expected.size() - 8;  // the size field of the costing unit and its part
            expected.replace(at, 8, std::string("\0\0\0\0", 4));
        }
        EXPECT_EQ(ViewsTest::read(written), expected);
        DeleteAll(read);
    }
}

TEST_F(InterfaceFileTest, TheProgramsClassesComeBackAsThemselves) {
    CObArray objects;
    objects.Add(new CChoixConstructeur);
    objects.Add(new CChoixConstStandard);
    objects.Add(new CChoixAdditionnel);
    objects.Add(new CMultimedia);
    objects.Add(new CUniteChiffrage);
    // These two carry the tag they are given.
    static_cast<CObjetInterface*>(objects[3])->m_strType = "#Multimedia.1";
    static_cast<CObjetInterface*>(objects[4])->m_strType = "#UniteChiffrage.1";
    for (INT_PTR i = 0; i < objects.GetSize(); ++i) static_cast<CObjetInterface*>(objects[i])->m_dwCle = DWORD(100 + i);
    const std::string first = path("premier.bin"), second = path("second.bin");
    EXPECT_EQ(EcrireFichierInterface(first.c_str(), objects, 1), 5);
    ASSERT_EQ(LireFichierInterface(first.c_str(), read), 5);
    for (INT_PTR i = 0; i < objects.GetSize(); ++i) {
        EXPECT_EQ(read[i]->GetRuntimeClass(), objects[i]->GetRuntimeClass()) << i;
        EXPECT_EQ(object(int(i))->m_dwCle, DWORD(100 + i));
    }
    EXPECT_EQ(EcrireFichierInterface(second.c_str(), read, 1), 5);
    EXPECT_EQ(ViewsTest::read(second), ViewsTest::read(first));
    // Without the registry every object is a plain one holding its part raw.
    LibererClassesInterface();
    DeleteAll(read);
    ASSERT_EQ(LireFichierInterface(first.c_str(), read), 5);
    for (INT_PTR i = 0; i < read.GetSize(); ++i) EXPECT_EQ(read[i]->GetRuntimeClass(), RUNTIME_CLASS(CObjetInterface));
    DeleteAll(objects);
}

TEST_F(InterfaceFileTest, SizesAndCountsAtTheEdges) {
    EXPECT_EQ(readBytes(std::string("\x01\x00\x01\x00\x00\x00\x00\x00\x00", 9)), 0) << "shorter than 10 bytes";
    EXPECT_EQ(readBytes(std::string("\x01\x00\x00\x00\x00\x00\xDE\xAD\xBE\xEF", 10)), 0) << "count 0";
    EXPECT_EQ(readBytes(std::string("\x01\x00\xFF\xFF\xFF\xFF\xDE\xAD\xBE\xEF", 10)), 0) << "count -1";
    EXPECT_EQ(readBytes(std::string("\x00\x00\x05\x00\x00\x00\xDE\xAD\xBE\xEF", 10)), 0) << "version 0";
    EXPECT_EQ(LireFichierInterface(path("absent.bin").c_str(), read), 0);
    // An empty array: the six bytes of the header.
    const std::string empty = path("vide.bin");
    CObArray none;
    EXPECT_EQ(EcrireFichierInterface(empty.c_str(), none, 1), 0);
    EXPECT_EQ(ViewsTest::read(empty), std::string("\x01\x00\x00\x00\x00\x00", 6));
    EXPECT_EQ(LireFichierInterface(empty.c_str(), read), 0);
}

TEST_F(InterfaceFileTest, OnlyInterfaceObjectsAreWrittenInTheirOrder) {
    CObjetInterface first(1, "A"), second(2, "B");
    CInterfaceEntete other;  // no interface object
    CObArray objects;
    objects.Add(&first);
    objects.Add(nullptr);
    objects.Add(&other);
    objects.Add(&second);
    const std::string file = path("deux.bin");
    EXPECT_EQ(EcrireFichierInterface(file.c_str(), objects, 1), 2);
    ASSERT_EQ(LireFichierInterface(file.c_str(), read), 2);
    EXPECT_EQ(std::string(object(0)->m_strType), "A");
    EXPECT_EQ(std::string(object(1)->m_strType), "B");
}

TEST_F(InterfaceFileTest, AFileThatCannotBeWrittenIsReportedAndTheOldOneStays) {
    CObjetInterface first(1, "A");
    CObArray objects;
    objects.Add(&first);
    EXPECT_EQ(EcrireFichierInterface(path("absent/fichier.bin").c_str(), objects, 1), -1);
    // The old file is replaced only by a whole new one.
    const std::string file = path("ancien.bin");
    write(file, "ancien");
    const std::string folder = path("dossier");
    std::filesystem::create_directories(folder);
    EXPECT_EQ(EcrireFichierInterface(folder.c_str(), objects, 1), -1) << "a folder is no file";
    EXPECT_EQ(ViewsTest::read(file), "ancien");
    EXPECT_EQ(EcrireFichierInterface(file.c_str(), objects, 1), 1);
    EXPECT_NE(ViewsTest::read(file), "ancien");
    for (const auto& entry : std::filesystem::directory_iterator(folder.substr(0, folder.rfind('/'))))
        EXPECT_EQ(entry.path().extension(), entry.path().filename() == "ancien.bin" ? ".bin" : entry.path().extension())
            << "no file left aside";
}

TEST_F(InterfaceFileTest, DamagedFilesKeepTheWholeObjectsReadBefore) {
    const std::string hand = bytesOfHex(VIEWS_TEST_DATA "/interface_v1_unknown_and_costing.hex");
    const size_t firstEnd = 2 + 4 + 4 + 4 + 7 + 4 + 16 + 4 + 3;
    struct Case {
        const char* what;
        std::string bytes;
        int objects;
    } cases[] = {
        {"cut inside the second record", hand.substr(0, firstEnd + 6), 1},
        {"cut inside the second data part", hand.substr(0, hand.size() - 1), 1},
        {"cut inside the first record", hand.substr(0, 14), 0},
        // A size far beyond the file allocates nothing.
        {"a size beyond the file", hand.substr(0, firstEnd - 7) + std::string("\xFF\xFF\xFF\x7F", 4) + hand.substr(firstEnd - 3), 0},
        {"a count above the objects there", std::string("\x01\x00\x09\x00\x00\x00", 6) + hand.substr(6), 2},
    };
    for (const Case& c : cases) {
        traces.clear();
        EXPECT_EQ(readBytes(c.bytes), c.objects) << c.what;
        ASSERT_EQ(traces.size(), 1u) << c.what;
        EXPECT_NE(traces[0].find("LireFichierInterface"), std::string::npos) << c.what;
        DeleteAll(read);
    }
}

TEST_F(InterfaceFileTest, ADataPartNeedingMoreThanItsSizeEndsTheReading) {
    // A maker choice whose record gives its part two bytes only, after a whole object.
    CObArray objects;
    CObjetInterface first(1, "A");
    CChoixConstructeur choice;
    objects.Add(&first);
    objects.Add(&choice);
    const std::string file = path("court.bin");
    ASSERT_EQ(EcrireFichierInterface(file.c_str(), objects, 1), 2);
    std::string bytes = ViewsTest::read(file);
    // The second record's size field stands before its part, which ends the file.
    const size_t partStart = 2 + 4 + (4 + 1 + 1 + 1 + 2 + 4) + 4 + 1 + 1 + 1 + 7 + 4;
    ASSERT_LT(partStart, bytes.size());
    const std::string cut = bytes.substr(0, partStart - 4) + std::string("\x02\x00\x00\x00", 4) + bytes.substr(partStart, 2);
    traces.clear();
    EXPECT_EQ(readBytes(cut), 1);
    EXPECT_EQ(traces.size(), 1u);
}

}  // namespace
