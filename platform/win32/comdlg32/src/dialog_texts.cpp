// The common dialogs' texts, English and French as the two languages' systems word them.
#include "dialog_texts.h"

#include <windows.h>

#include <iterator>

namespace comdlg {
namespace {

struct TextPair {
    Text id;
    const char* english;
    const char* french;
};

constexpr TextPair kTexts[] = {
    {Text::LookIn, "Look &in:",
     "Regarder &dans :"},
    {Text::SaveIn, "Save &in:",
     "&Enregistrer dans :"},
    {Text::FileName, "File &name:",
     "&Nom de fichier :"},
    {Text::FilesOfType, "Files of &type:",
     "&Type de fichier :"},
    {Text::SaveAsType, "Save as &type:",
     "&Type :"},
    {Text::OpenReadOnly, "Open as &read-only",
     "Ouvrir en &lecture seule"},
    {Text::OpenButton, "&Open",
     "&Ouvrir"},
    {Text::SaveButton, "&Save",
     "&Enregistrer"},
    {Text::Cancel, "Cancel",
     "Annuler"},
    {Text::Help, "&Help",
     "&Aide"},
    {Text::UpFolder, "Up",
     "Remonter"},
    {Text::OpenTitle, "Open",
     "Ouvrir"},
    {Text::SaveTitle, "Save As",
     "Enregistrer sous"},
    {Text::NameNotValid, "\nThe file name is not valid.",
     "\nLe nom de fichier n'est pas valide."},
    {Text::FolderMissing, "\nThe folder does not exist.\nCheck the path and try again.",
     "\nLe dossier n'existe pas.\nV\xE9rifiez le chemin d'acc\xE8s et r\xE9" "essayez."},
    {Text::FileNotFound, "\nFile not found.\nCheck the file name and try again.",
     "\nFichier introuvable.\nV\xE9rifiez le nom du fichier et r\xE9" "essayez."},
    {Text::CreateFile, "\nThis file does not exist.\nCreate the file?",
     "\nCe fichier n'existe pas.\nVoulez-vous le cr\xE9" "er ?"},
    {Text::ReplaceFile, " already exists.\nDo you want to replace it?",
     " existe d\xE9j\xE0.\nVoulez-vous le remplacer ?"},
    {Text::ReadOnlyFile, "\nThis file is read-only.\nUse a different name.",
     "\nCe fichier est en lecture seule.\nUtilisez un autre nom."},
    {Text::OneFolder, "\nThe files must be in one folder.",
     "\nLes fichiers doivent se trouver dans un m\xEAme dossier."},
    {Text::PrinterName, "&Name:",
     "&Nom :"},
    {Text::Properties, "&Properties",
     "&Propri\xE9t\xE9s"},
    {Text::Status, "Status:",
     "\xC9tat :"},
    {Text::Ready, "Ready",
     "Pr\xEAt"},
    {Text::Type, "Type:",
     "Type :"},
    {Text::PdfFile, "PDF file",
     "Fichier PDF"},
    {Text::Where, "Where:",
     "O\xF9 :"},
    {Text::PrintToFile, "Print to fi&le",
     "Imprimer dans un fic&hier"},
    {Text::All, "&All",
     "&Tout"},
    {Text::Pages, "Pa&ges",
     "Pa&ges"},
    {Text::Selection, "&Selection",
     "&S\xE9lection"},
    {Text::From, "&from:",
     "&de :"},
    {Text::To, "&to:",
     "&\xE0 :"},
    {Text::NumberOfCopies, "Number of &copies:",
     "&Nombre de copies :"},
    {Text::Collate, "C&ollate",
     "Copies ass&embl\xE9" "es"},
    {Text::Printer, "Printer",
     "Imprimante"},
    {Text::PrintRange, "Print range",
     "\xC9tendue d'impression"},
    {Text::Copies, "Copies",
     "Copies"},
    {Text::PaperSize, "Si&ze:",
     "&Taille :"},
    {Text::Portrait, "P&ortrait",
     "P&ortrait"},
    {Text::Landscape, "L&andscape",
     "P&aysage"},
    {Text::Paper, "Paper",
     "Papier"},
    {Text::Orientation, "Orientation",
     "Orientation"},
    {Text::NumberFrom, "Enter a number from ",
     "Entrez un nombre compris entre "},
    {Text::NumberTo, " to ",
     " et "},
    {Text::NumberEnd, ".",
     "."},
    {Text::PrintTitle, "Print",
     "Imprimer"},
    {Text::PrintSetupTitle, "Print Setup",
     "Configuration de l'impression"},
    {Text::PrintToFileTitle, "Print to File",
     "Imprimer dans un fichier"},
    {Text::PdfFilter, "PDF files (*.pdf)\0*.pdf\0All files (*.*)\0*.*\0",
     "Fichiers PDF (*.pdf)\0*.pdf\0Tous les fichiers (*.*)\0*.*\0"},
};

} // namespace

const char* text(Text id) {
    const TextPair& pair = kTexts[static_cast<int>(id)];
    return win32UserLanguageText(pair.english, pair.french);
}

// The table is indexed by the enumeration: it holds every text, in its order.
constexpr bool tableInOrder() {
    for (size_t i = 0; i < std::size(kTexts); ++i)
        if (static_cast<size_t>(kTexts[i].id) != i) return false;
    return std::size(kTexts) == static_cast<size_t>(Text::PdfFilter) + 1;
}
static_assert(tableInOrder());

} // namespace comdlg
