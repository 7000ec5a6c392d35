// The result grid's text files: part numbers imported from one field of each line, and the
// tab-separated export against files written by hand, with and without prices and delays.
#include "result_grid_fixture.h"

namespace {

class ResultText : public ResultGridTest {
protected:
    std::vector<std::string> codes()
    {
        std::vector<std::string> list;
        for (int i = 0; i < settings.GetListResult()->GetCount(); ++i)
            list.push_back(settings.GetListResult()->GetAt(i)->GetRequete()->GetPartModel(0)->code);
        return list;
    }
};

TEST_F(ResultText, ImportTakesOneFieldOfEachLine)
{
    catalogue.references["AS"] = {"ABC", "ZD-4I", "ZD-4O", "ZP-30"};
    create();
    grid.Remplir();
    struct Case {
        const char* name;
        std::string text;
        int answer;
        int result;
        std::vector<std::string> codes;
        int choices;
    };
    const Case cases[] = {
        {"one field", "  ABC  \r\n\r\n   \r\n", 1, 1, {"ABC"}, 0},
        {"second field chosen", "1;ZD-4I;x\r\n2;ZD-4O\r\n3@ZP-30@y\r\nUNKNOWN;NOPE\r\n", 2, 3, {"ZD-4I", "ZD-4O", "ZP-30"}, 1},
        {"a line without separators is a part number", "1;ZD-4I\r\nZP-30\r\n", 2, 2, {"ZD-4I", "ZP-30"}, 1},
        {"cancelled", "1;ZD-4I\r\n", 0, 0, {}, 1},
        {"no line", "", 1, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.GetListResult()->RemoveAll();
        grid.choices = 0;
        grid.fieldAnswer = c.answer;
        const std::string path = at("import.txt");
        write(path, c.text);
        EXPECT_EQ(grid.ImportText(path.c_str()), c.result);
        EXPECT_EQ(codes(), c.codes);
        EXPECT_EQ(grid.choices, c.choices);
    }
    EXPECT_EQ(grid.ImportText(at("absent.txt").c_str()), 0);
}

TEST_F(ResultText, ExportAgainstFilesWrittenByHand)
{
    struct Case {
        const char* name;
        std::string param;
        std::string expected;
    };
    const Case cases[] = {
        {"without prices", "",
         "Asi brand\t3\tZD-4I\tDigital slave\r\n"
         "Other\t1\tA\tOne\r\n"
         "Other\t2\tB\tTwo\r\n"},
        {"with prices", "QUOTATION=1\r\nDEVISE=EUR\r\n",
         "Asi brand\t3\tZD-4I\tDigital slave\t1.23\t3.70\tEUR\r\n"
         "Other\t1\tA\tOne\t0.00\t0.00\tEUR\r\n"
         "Other\t2\tB\tTwo\t1000000.01\t2000000.02\tEUR\r\n"},
        {"with prices and delays, default currency", "QUOTATION=1\r\nVISUDELAI=1\r\n",
         "Asi brand\t3\tZD-4I\tDigital slave\t1.23\t3.70\tFF\tD1\r\n"
         "Other\t1\tA\tOne\t0.00\t0.00\tFF\tD2\r\n"
         "Other\t2\tB\tTwo\t1000000.01\t2000000.02\tFF\t\xE9t\xE9\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CConfigur fresh;
        settingsFile(c.param);
        fresh.SetIniFile(ini.c_str());
        settings.GetListResult()->RemoveAll();
        addResult({{"ZD-4I", 3, 1234, 10, "D1", "", "Digital slave"}});
        addResult({{"A", 1, 0, 1, "D2", "", "One"}, {"B", 2, 100000001, 1, "\xE9t\xE9", "", "Two"}}, 0, "XX");
        CListResult* list = settings.GetListResult();
        while (list->GetCount() > 0) {
            fresh.GetListResult()->Add(list->GetAt(0));
            list->Extract(0);
        }
        AnsweredGrid exporter;
        ASSERT_TRUE(exporter.Create(&fresh, frame, cnavi::CGrilleResultat::kControlId, FALSE, FALSE));
        const std::string path = at("export.txt");
        EXPECT_EQ(exporter.ExportText(path.c_str()), 1);
        EXPECT_EQ(read(path), c.expected);
        exporter.DestroyWindow();
    }
}

TEST_F(ResultText, AnEmptyListWritesNothing)
{
    create();
    const std::string path = at("export.txt");
    write(path, "kept");
    EXPECT_EQ(grid.ExportText(path.c_str()), 0);
    EXPECT_EQ(read(path), "kept");
    addResult({{"A", 1, 0, 1, "", "", "One"}});
    boxes().clear();
    EXPECT_EQ(grid.ExportText(at("no/such/folder/export.txt").c_str()), 0);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"The file cannot be written."}));
}

} // namespace
