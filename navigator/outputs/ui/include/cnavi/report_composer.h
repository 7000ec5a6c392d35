// The composition of the RTF report: the top part, a block per result group and per single
// result (heading, picture, description, the references table and the characteristics
// table), the bottom part. The tables are built in a hidden work editor and their content
// copied to the end of the visible one. What the report reads about a result (the node of
// its model, its characteristics) comes through `ReportSources`, so that tests, the fuzz
// target and the benchmark compose from any texts.
#pragma once

#include <afxwin.h>
#include <afxcoll.h>

class CConfigur;
class CListResult;
class CResult;
class CResultData;

namespace cnavi {

class CReportEditor;

// The node of a result's model as the report shows it.
struct ReportNode {
    CString label;
    CString description;
    // The picture file's path; empty when the node has none. Inserted only when it exists.
    CString picture;
};

class ReportSources {
public:
    virtual ~ReportSources() = default;
    // The node of the result's model in the first base that knows it; false when none does.
    virtual bool FindNode(const CResult& result, ReportNode& node) = 0;
    // The result's characteristics: names and values, parallel. `allCaracts` FALSE keeps
    // only those that determine the product.
    virtual void GetCharacteristics(CResult& result, BOOL allCaracts, CStringArray& names, CStringArray& values) = 0;
};

// The sources of a session: the multi-brand bases of the settings (the first valid node of
// the result's model code and number), the pictures of PATH/BMP, the characteristics the
// result builds with the catalogue task open.
class SettingsReportSources : public ReportSources {
public:
    explicit SettingsReportSources(CConfigur& settings) : m_settings(settings) {}
    bool FindNode(const CResult& result, ReportNode& node) override;
    void GetCharacteristics(CResult& result, BOOL allCaracts, CStringArray& names, CStringArray& values) override;

private:
    CConfigur& m_settings;
};

struct ReportInput {
    // The results shown; FALSE is answered without them.
    CListResult* results = nullptr;
    // The group data of every group when given, else each group's data of the settings.
    CResultData* groupData = nullptr;
    CConfigur* settings = nullptr;
    // The assistant's report shows only the characteristics that determine the product.
    BOOL assistant = FALSE;
    // The folder of top.rtf and bottom.rtf, used as a prefix (empty: the current folder).
    CString partsFolder;
};

// Appends the report to the end of `visible`, building each table in `work`; at the end
// the content is marked complete and the caret is at the start. FALSE without results.
BOOL ComposeReport(const ReportInput& input, CReportEditor& visible, CReportEditor& work, ReportSources& sources);

} // namespace cnavi
