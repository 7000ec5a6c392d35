// The final selection of the motor-starter assistants (see dpm_selection.h).
#include "dpm_selection.h"

#include "cnavi/config/assistant_results.h"
#include "cnavi/config/template_description.h"
#include "navres_dpm_ids.h"

namespace cnavi {

namespace {

// The pair goes at `position`; shorter lists are padded with empty texts up to it.
void insertPair(CStringArray& texts, CStringArray& values, int position, const CString& text, const CString& value)
{
    while (texts.GetSize() < position) texts.Add("");
    while (values.GetSize() < position) values.Add("");
    texts.InsertAt(position, text);
    values.InsertAt(position, value);
}

} // namespace

void HandOverResults(CObArray& own, const CStringArray& ownLabels, CObArray& results, CStringArray& labels)
{
    labels.RemoveAll();
    results.RemoveAll();
    for (int i = 0; i < own.GetSize(); ++i) {
        results.Add(own[i]);
        labels.Add(i < ownLabels.GetSize() ? ownLabels[i] : CString());
    }
    own.RemoveAll();
}

// Contract: names from the tables ("TABLE", "SCHEMA") and the association table's name are
// plain file names of their folders; any other name fails the selection as a missing file.
bool DPMFinalSelection(CWnd* dialog, CConfigur* settings, const CString& scriptPath, const CString& assocTable,
                       const CriteriaList& assocCriteria, const CriteriaList& tableCriteria,
                       const DPMSelectionFlags& flags, DPMOutcome& outcome)
{
    const CString folder = FileBesidePath(scriptPath, "");
    const CString tables = folder + "TABLE\\";
    CString tableName, schemaName;
    int both = 0;
    const CString assocFile = PlainFileInFolder(tables, assocTable);
    if (assocFile.IsEmpty() || !FindTableAndSchema(assocFile, &tableCriteria, tableName, schemaName, both)) return false;
    const CString selection = PlainFileInFolder(tables, tableName);
    outcome.schemaPath = PlainFileInFolder(folder + "SCHEMA\\", schemaName);
    CStringArray quantities, references;
    CString resultValue;
    int matches = -1;
    if (!SelectTableRow(selection, &assocCriteria, quantities, references, resultValue, flags.secondRow, flags.serieD,
                        flags.classe20, matches))
        return matches == kNoMatch;
    CString label;
    label.LoadString(IDS_DPM_SHORT_CIRCUIT);
    insertPair(outcome.caractTexts, outcome.valueTexts, kShortCircuitPosition, label, resultValue);
    const int circuit = assocCriteria.Find("CIRCUIT_COMMANDE");
    const CString controlCircuit = circuit >= 0 && circuit < assocCriteria.values.GetSize() ? assocCriteria.values[circuit] : CString();
    BuildAssistantResults(dialog, settings, quantities, references, outcome.labels, outcome.prefixes, outcome.results,
                          tables + "ptentree.txt", controlCircuit);
    return true;
}

} // namespace cnavi
