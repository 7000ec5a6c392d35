// The document summary: the record's archive form, the holder, and the summary dialog's
// texts from paths and times, its edits, OK, Cancel and read-only mode.
#include "infoform/resume.h"

#include <string>
#include <vector>

#include "clockfmt/clockfmt.h"
#include "dialog_runner.h"
#include "infoform_fixture.h"
#include "infoform_ids.h"

using infoformtest::DialogRunner;

namespace {

class FileSummary : public infoformtest::InfoformTest {};

CFileVelisse sampleRecord()
{
    CFileVelisse record;
    record.SetFichier("C:\\Affaires\\Usine B\\ligne.tar.bpl");
    record.SetTitre("Ligne 3");
    record.SetAuteur("J. Martin");
    record.SetVersion("C");
    record.SetCommentaire("R\xE9vision\r\napr\xE8s essais");
    record.SetDateCreation(0xFFFFFFF0u);
    record.SetDateModification(1'800'000'000u);
    record.SetSupplement("extra");
    return record;
}

TEST_F(FileSummary, RecordArchiveBytesAndRoundTrip)
{
    CFileVelisse record;
    record.SetFichier("p");
    record.SetAuteur("a");
    record.SetTitre("t");
    record.SetVersion("v");
    record.SetCommentaire("c");
    record.SetDateCreation(0x11223344);
    record.SetDateModification(0);
    record.SetSupplement("x");
    std::vector<BYTE> expected;
    infoformtest::appendClass(expected, "CFileVelisse");
    for (const char* text : {"p", "a", "t", "v", "c"}) infoformtest::appendArchiveString(expected, text);
    expected.insert(expected.end(), {0x44, 0x33, 0x22, 0x11, 0, 0, 0, 0});
    infoformtest::appendArchiveString(expected, "x");
    EXPECT_EQ(infoformtest::archiveBytes(&record), expected);

    const CFileVelisse full = sampleRecord();
    std::vector<BYTE> bytes = infoformtest::archiveBytes(&full);
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    CFileVelisse* read = nullptr;
    ar >> read;
    ASSERT_NE(read, nullptr);
    EXPECT_STREQ(read->GetFichier(), full.GetFichier());
    EXPECT_STREQ(read->GetTitre(), full.GetTitre());
    EXPECT_STREQ(read->GetAuteur(), full.GetAuteur());
    EXPECT_STREQ(read->GetVersion(), full.GetVersion());
    EXPECT_STREQ(read->GetCommentaire(), full.GetCommentaire());
    EXPECT_EQ(read->GetDateCreation(), 0xFFFFFFF0u);
    EXPECT_EQ(read->GetDateModification(), 1'800'000'000u);
    EXPECT_STREQ(read->GetSupplement(), "extra");
    delete read;

    bytes.resize(bytes.size() - 3);
    CMemFile cut(bytes.data(), UINT(bytes.size()));
    CArchive cutAr(&cut, CArchive::load);
    EXPECT_THROW(
        {
            try {
                cutAr >> read;
            } catch (CArchiveException* e) {
                e->Delete();
                throw 1;
            }
        },
        int);
}

TEST_F(FileSummary, HolderTakesAndGivesOnlyItsTexts)
{
    CFileVelisse record = sampleRecord();
    record.Reinitialise();
    EXPECT_STREQ(record.GetTitre(), "");
    EXPECT_STREQ(record.GetFichier(), "");
    EXPECT_NEAR(double(record.GetDateCreation()), double(time(nullptr)), 5);
    EXPECT_EQ(record.GetDateModification(), 1'800'000'000u) << "the reset keeps the modification time";

    CResumeFichier holder;
    holder.Prend(sampleRecord());
    EXPECT_STREQ(holder.m_strFichier, "C:\\Affaires\\Usine B\\ligne.tar.bpl");
    holder.m_strTitre = "Nouveau";
    holder.m_strFichier = "autre";
    holder.m_tCreation = 1;
    CFileVelisse target = sampleRecord();
    holder.Donne(target);
    EXPECT_STREQ(target.GetTitre(), "Nouveau");
    EXPECT_STREQ(target.GetFichier(), "C:\\Affaires\\Usine B\\ligne.tar.bpl") << "path and times stay";
    EXPECT_EQ(target.GetDateCreation(), 0xFFFFFFF0u);
}

std::string expectedDate(DWORD seconds)
{
    const time_t t = time_t(seconds);
    struct tm local;
    localtime_r(&t, &local);
    char date[CLOCKFMT_RESULT_SIZE], clock[CLOCKFMT_RESULT_SIZE];
    TimeFormatDate(date, &local, 1);
    TimeFormatTime(clock, &local, 2);
    return std::string(date) + " " + clock;
}

struct Shown {
    std::string name, folder, created, modified, title, author, version, comment;
    bool cancelVisible = false, titleEnabled = false;
};

Shown showing(HWND d)
{
    Shown s;
    s.name = DialogRunner::text(d, IDC_NOM_FICHIER);
    s.folder = DialogRunner::text(d, IDC_REPERTOIRE);
    s.created = DialogRunner::text(d, IDC_DATE_CREATION);
    s.modified = DialogRunner::text(d, IDC_DATE_MODIFICATION);
    s.title = DialogRunner::text(d, IDC_TITRE);
    s.author = DialogRunner::text(d, IDC_AUTEUR);
    s.version = DialogRunner::text(d, IDC_VERSION);
    s.comment = DialogRunner::text(d, IDC_COMMENTAIRE);
    s.cancelVisible = DialogRunner::visible(d, IDCANCEL);
    s.titleEnabled = DialogRunner::enabled(d, IDC_TITRE);
    return s;
}

TEST_F(FileSummary, DialogShowsNameFolderAndDates)
{
    struct Case {
        const char* path;
        const char* name;
        const char* folder;
    } cases[] = {
        {"C:\\Affaires\\ligne.bpl", "ligne", "C:\\Affaires"},
        {"C:\\Affaires\\Usine B\\ligne.tar.bpl", "ligne.tar", "C:\\Affaires\\Usine B"},
        {"ligne.bpl", "ligne", ""},              // no folder: nothing to drop
        {"D:ligne", "ligne", "D:"},
        {"/home/plans/ligne.bpl", "ligne", "/home/plans"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        CResumeFichier holder;
        holder.Prend(sampleRecord());
        holder.m_strFichier = c.path;
        holder.m_tModification = 0;
        Shown shown;
        DialogRunner runner({[&](HWND d) {
            shown = showing(d);
            DialogRunner::click(d, IDCANCEL);
        }});
        EXPECT_EQ(holder.DoModal(FALSE), 0);
        EXPECT_EQ(shown.name, c.name) << c.path;
        EXPECT_EQ(shown.folder, c.folder) << c.path;
        EXPECT_EQ(shown.created, expectedDate(0xFFFFFFF0u));
        EXPECT_EQ(shown.modified, "") << "never modified";
        EXPECT_EQ(shown.title, "Ligne 3");
        EXPECT_TRUE(shown.cancelVisible);
    }
}

TEST_F(FileSummary, OkKeepsTheEditsAndCancelDropsThem)
{
    for (int button : {IDOK, IDCANCEL}) {
        CResumeFichier holder;
        holder.Prend(sampleRecord());
        Shown shown;
        DialogRunner runner({[&](HWND d) {
            shown = showing(d);
            SetDlgItemText(d, IDC_TITRE, "Ligne 4");
            SetDlgItemText(d, IDC_COMMENTAIRE, std::string(300, 'c').c_str());
            DialogRunner::click(d, button);
        }});
        EXPECT_EQ(holder.DoModal(FALSE), button == IDOK ? 1 : 0);
        EXPECT_EQ(shown.modified, expectedDate(1'800'000'000u));
        EXPECT_EQ(shown.comment, "R\xE9vision\r\napr\xE8s essais");
        if (button == IDOK) {
            EXPECT_STREQ(holder.m_strTitre, "Ligne 4");
            EXPECT_EQ(holder.m_strCommentaire.GetLength(), 256);
        } else {
            EXPECT_STREQ(holder.m_strTitre, "Ligne 3");
        }
        EXPECT_STREQ(holder.m_strAuteur, "J. Martin");
    }
}

TEST_F(FileSummary, ReadOnlyOffersOnlyOk)
{
    CResumeFichier holder;
    holder.Prend(sampleRecord());
    Shown shown;
    DialogRunner runner({[&](HWND d) {
        shown = showing(d);
        for (int id : {IDC_TITRE, IDC_AUTEUR, IDC_VERSION, IDC_COMMENTAIRE}) EXPECT_FALSE(DialogRunner::enabled(d, id));
        DialogRunner::click(d, IDOK);
    }});
    EXPECT_EQ(holder.DoModal(TRUE), 1);
    EXPECT_FALSE(shown.cancelVisible);
    EXPECT_STREQ(holder.m_strTitre, "Ligne 3");
}

} // namespace
