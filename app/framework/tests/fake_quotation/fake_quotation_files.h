// What the quotation program of the tests leaves for the main program: the exchange ini
// and the files of level 12. The list file is in the trivial interface format of the tests
// (one object a line: kind "C" for a catalogue choice or "O" for another object, its
// source, its number and its label, separated by TAB).
#pragma once

#include <string>

namespace fakequotation {

constexpr const char* kSaveMessage = "FAKE_QUOTATION_SAVE";
constexpr const char* kEndMessage = "FAKE_QUOTATION_END";

inline std::string exchangeIni(const std::string& dataFolder) {
    return "[INTERFACE]\r\n"
           "DATA=" + dataFolder + "\r\n"
           "LEVEL=12\r\n"
           "STATE=3\r\n"
           "CAT=C7\r\n"
           "LANG_DIAL=FR\r\n"
           "LANG_PRINT=EN\r\n"
           "LANG_LIB=2\r\n"
           "SYNCHROFIN=" + std::string(kEndMessage) + "\r\n"
           "SYNCHROSAVE=" + std::string(kSaveMessage) + "\r\n"
           "SYNCHRO_ID=77\r\n"
           "TIMER=5\r\n"
           "CLE_MAX=25\r\n"
           "INIFILE=autre.ini\r\n"
           "TACHE=TACHE1\r\n";
}

constexpr const char* kListFile =
    "C\tKEV\t101\tMoteur\r\n"
    "C\tAUTRE\t102\tCapteur\r\n"
    "O\tKEV\t103\tNote\r\n";

// Two lines the reader skips (two fields; an empty name), and a name given twice.
constexpr const char* kNamesFile =
    "Premier\tM1\tMoteur principal\r\n"
    "deux\tchamps\r\n"
    "vide\t\tx\r\n"
    "Autre\tM1\tremplace\r\n";

constexpr const char* kSummaryFile =
    "[CHAPITRE1]\r\n"
    "ID1=3101\r\n"
    "ID2=9999\r\n"
    "ID3=3103\r\n";

constexpr const char* kGeneralInformationFile =
    "[CHAPITRE1]\r\n"
    "NOM=Projet\r\n"
    "CODE=_PRJ\r\n"
    "NOM1=Client\r\n"
    "CHAMP1=CLIENT\r\n"
    "VAL1=Usine\r\n"
    "PROTEGE1=0\r\n"
    "NOM2=Site\r\n"
    "CHAMP2=SITE\r\n"
    "VAL2=Lyon\r\n"
    "[CHAPITRE2]\r\n"
    "NOM=Divers\r\n"
    "CODE=_DIV\r\n"
    "NOM1=Note\r\n"
    "CHAMP1=NOTE\r\n"
    "VAL1=aucune\r\n";

} // namespace fakequotation
