// Resource numbers of the navigator's ECAD export dialog, its report dialog and the guided
// selection's messages, in navres32. Own numbers of this script: 7800-7899.
#pragma once

// Templates.
#define IDD_NAV_ECAD_EXPORT 140 // the ECAD export dialog
#define IDD_NAV_RAPPORT 144     // the RTF report dialog

// Controls of the ECAD export dialog.
#define IDC_ECAD_MODE_RESULTS 1052  // export the results of the result list
#define IDC_ECAD_MODE_SEARCH 1053   // export the references found by part numbers
#define IDC_ECAD_MARKET 1055        // the market drop-down list
#define IDC_ECAD_BROWSE 1056        // the file chooser
#define IDC_ECAD_OUTPUT 1057        // the output file
#define IDC_ECAD_PART_NUMBERS 1058  // the partial part numbers
#define IDC_ECAD_MARKET_LABEL 1042  // the search mode's captions
#define IDC_ECAD_PART_LABEL 1044
#define IDC_ECAD_SEARCH_HINT 1059

// Strings.
#define IDS_NAV_ECAD_FAILED 68          // format, one %s: the output path
#define IDS_NAV_ECAD_PROGRESS_TITLE 531 // the progress dialog's caption
#define IDS_NAV_ECAD_NOTHING 532        // nothing was exported
#define IDS_NAV_ECAD_DONE_TITLE 1021    // the caption of the export's report
#define IDS_NAV_ECAD_NO_PARTS 1030      // no part numbers typed
#define IDS_NAV_ECAD_NO_OUTPUT 1031     // no output file given
#define IDS_NAV_ECAD_FILE_TYPE 1037     // the file chooser's file-type text
#define IDS_NAV_GUIDE_NOT_FOUND 1054    // no head and body pair yields the part number
#define IDS_NAV_ECAD_DONE 1075          // format, one %d: the exported count
// Strings other scripts write, used here under their own meaning.
#define IDS_NAV_ECAD_FAILED_TITLE 512       // the caption of the failure message
#define IDS_NAV_ECAD_PROGRESS_MESSAGE 529   // the progress dialog's message

// Controls of the report dialog; the two editors are made at run time.
#define IDC_RAPPORT_PRINT 507   // print the report
#define IDC_RAPPORT_SAVE 1027   // save it as an RTF file
#define IDC_RAPPORT_CLOSE 1079  // close the dialog
#define IDC_RAPPORT_EDITOR 159  // the visible editor
#define IDC_RAPPORT_WORK 160    // the hidden editor the tables are built in

// Strings of the report (the column titles 510, 32794 and 32792 are navres32.rc's and
// controls.rc's).
#define IDS_NAV_REPORT_CARACT_NAME 32826  // the characteristics table's first title
#define IDS_NAV_REPORT_CARACT_VALUE 32827 // its second title
#define IDS_NAV_REPORT_GROUP 32828        // the heading of a result group
#define IDS_NAV_REPORT_FILE_TYPE 7800     // the save dialog's file-type text
#define IDS_NAV_REPORT_NOT_SAVED 7801     // format, one %s: the file that could not be written
