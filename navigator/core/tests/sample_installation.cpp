// The navigator's sample installation (see sample_installation.h).
#include "sample_installation.h"

#include <catsetup/connexion.h>
#include <sample_catalogues.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

namespace {

std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// The authored file with the installation folder written in.
bool installFile(const std::string& source, const std::string& target, const std::string& install, std::string& error)
{
    std::string text = readText(source);
    if (text.empty()) {
        error = "cannot read " + source;
        return false;
    }
    const std::string mark = "@INSTALL@";
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + install.size()))
        text.replace(at, mark.size(), install);
    std::ofstream(target, std::ios::binary) << text;
    return true;
}

// The additional catalogue's French texts by caption key. "\xE9" and the like are the
// Windows-1252 letters; a literal is cut after one where a letter that reads as a hex digit
// follows.
std::vector<std::pair<const char*, const char*>> frenchAdditionalCatalogueCaptions()
{
    return {
        // Titles of the level lists and the part-number grids' columns.
        {"IDS_STRING57", "R\xE9pertoire"},
        {"IDS_STRING22", "Fabricant"},
        {"IDS_STRING39", "Groupe"},
        {"IDS_STRING20", "R\xE9" "f\xE9rence"},
        {"IDS_STRING21", "D\xE9signation"},
        // Part selection (one list and three lists).
        {"CREF_TITLE", "S\xE9lection de r\xE9" "f\xE9rences"},
        {"CREF_SUMMARY", "Sommaire"},
        {"CREF_REF", "R\xE9" "f\xE9rences"},
        {"CREF_QTY", "Quantit\xE9"},
        {"CREF_NOMFONC", "Groupe de produits"},
        {"CREF_MODIFY", "&Modifier..."},
        {"CREF_OK", "OK"},
        {"CREF_CANCEL", "Annuler"},
        {"CREF_QUIT", "Quitter"},
        // Part-number search.
        {"SREF_TITLE", "Recherche de r\xE9" "f\xE9rence"},
        {"SREF_REF", "R\xE9" "f\xE9rence"},
        {"SREF_QTY", "Quantit\xE9"},
        {"SREF_NOMFONC", "Groupe de produits"},
        {"SREF_MODIFY", "&Modifier"},
        {"SREF_OK", "OK"},
        {"SREF_CANCEL", "Annuler"},
        // Part list management and its questions.
        {"GREF_TITLE", "Gestion des r\xE9" "f\xE9rences"},
        {"GREF_CREATE", "&Cr\xE9" "er..."},
        {"GREF_MODIF", "&Modifier..."},
        {"GREF_DELETE", "&Supprimer"},
        {"GREF_QUIT", "Quitter"},
        {"GREF_SUMMARY", "Sommaire"},
        {"GREF_REF", "R\xE9" "f\xE9rences"},
        {"IDS_STRING1", "Voulez-vous supprimer le r\xE9pertoire %s ?"},
        {"IDS_STRING2", "Voulez-vous supprimer la r\xE9" "f\xE9rence %s ?"},
        {"IDS_STRING12", "Voulez-vous supprimer le fabricant %s ?"},
        {"IDS_STRING13", "Voulez-vous supprimer le groupe %s ?"},
        {"IDS_STRING48", "Catalogue additionnel"},
        // A directory, a manufacturer, a group, a part number.
        {"GHIER_TITLE", "R\xE9pertoire"},
        {"GHIER_NAME", "Nom"},
        {"GHIER_PREFIX", "Pr\xE9" "fixe des groupes"},
        {"GHIER_OK", "OK"},
        {"GHIER_CANCEL", "Annuler"},
        {"GFAB_TITLE", "Fabricant"},
        {"GFAB_NAME", "Nom"},
        {"GFAB_CODE", "Code"},
        {"GFAB_PREFIX", "Pr\xE9" "fixe des groupes"},
        {"GFAB_OK", "OK"},
        {"GFAB_CANCEL", "Annuler"},
        {"GFAM_TITLE", "Groupe"},
        {"GFAM_NAME", "Nom"},
        {"GFAM_CODE", "Code"},
        {"GFAM_PREFIX", "Pr\xE9" "fixe des groupes"},
        {"GFAM_OK", "OK"},
        {"GFAM_CANCEL", "Annuler"},
        {"GPNB_TITLE", "R\xE9" "f\xE9rence"},
        {"GPNB_OK", "OK"},
        {"GPNB_CANCEL", "Annuler"},
        {"IDS_STRING24", "Nom"},
        {"IDS_STRING25", "Code"},
        {"IDS_STRING26", "Pr\xE9" "fixe des groupes de produits"},
        {"IDS_STRING27", "Valeurs"},
        // A part number's fields, also the names of the exchange format's fields (a format
        // file is read by position, its names are for the reader).
        {"IDS_STRING50", "R\xE9" "f\xE9rence"},
        {"IDS_STRING51", "D\xE9signation"},
        {"IDS_STRING52", "Quantit\xE9 minimum"},
        {"IDS_STRING53", "Quantit\xE9 maximum"},
        {"IDS_STRING54", "Pas d'incr\xE9mentation"},
        {"IDS_STRING55", "Quantit\xE9 par lot"},
        {"IDS_STRING56", "Unit\xE9 de quantit\xE9"},
        {"IDS_STRING85", "Nom du fabricant"},
        {"IDS_STRING86", "Code du fabricant"},
        {"IDS_STRING87", "Pr\xE9" "fixe du fabricant"},
        {"IDS_STRING88", "Nom du groupe"},
        {"IDS_STRING89", "Code du groupe"},
        {"IDS_STRING90", "Pr\xE9" "fixe du groupe"},
        {"IDS_STRING91", "Nom du r\xE9pertoire"},
        {"IDS_STRING92", "Pr\xE9" "fixe du r\xE9pertoire"},
        {"IDS_STRING38", "Filtre"},
        {"IDS_STRING40", "Le code du fabricant est obligatoire"},
        {"IDS_STRING41", "Le code du groupe est obligatoire"},
        {"IDS_STRING42", "Ce code de fabricant existe d\xE9j\xE0 ! Vous devez le modifier."},
        {"IDS_STRING43", "Ce code de groupe existe d\xE9j\xE0 ! Vous devez le modifier."},
        {"IDS_STRING44", "Le nom est obligatoire"},
        {"IDS_STRING46", "Ce nom existe d\xE9j\xE0 \xE0 ce niveau !"},
        {"IDS_STRING45", "La r\xE9" "f\xE9rence est obligatoire"},
        {"IDS_STRING47", "Cette r\xE9" "f\xE9rence existe d\xE9j\xE0 !"},
        {"IDS_STRING49", "Valeur"},
        {"IDS_STRING58", "Standard"},
        // The money and time formats of the exchange (a format file keeps their index).
        {"IDS_STRING60", "Centimes (standard)"},
        {"IDS_STRING61", "Francs.Centimes"},
        {"IDS_STRING62", "Francs,Centimes"},
        {"IDS_STRING63", "Francs"},
        {"IDS_STRING70", "Centi\xE8mes d'heure (standard)"},
        {"IDS_STRING71", "Heures.Centi\xE8mes d'heure"},
        {"IDS_STRING72", "Heures,Centi\xE8mes d'heure"},
        {"IDS_STRING73", "Heures"},
        {"IDS_STRING80", "L'export ne se fait qu'au format standard. Voulez-vous changer de format ?"},
        {"IDS_STRING81", "Filtre mal d\xE9" "fini \xE0 la ligne %d"},
        {"IDS_STRING82", "=== ERREUR ==="},
        {"IDS_STRING83", "Fichier incoh\xE9rent \xE0 la ligne %d. Continuer l'import ?"},
        {"IDS_STRING84", "L'export ne se fait qu'au format standard."},
        // Export and import of the catalogue.
        {"EXPORT_TITLE", "Export du catalogue"},
        {"EXPORT_FORMAT", "&Format d'export..."},
        {"IMPORT_TITLE", "Import dans le catalogue"},
        {"IMPORT_FORMAT", "&Format d'import..."},
        {"VIMPORT_TITLE", "Import de fichier"},
        {"VIMPORT_FORMAT", "Le format du fichier est-il correct ?"},
        {"VIMPORT_YES", "Oui"},
        {"VIMPORT_NO", "Non"},
        {"IDS_OPEN_FILTER", "Fichier standard ( *.qma )|*.qma|Fichier texte ( *.txt )|*.txt|Tous les fichiers ( *.* )|*.*||"},
        {"IDS_SAVE_FILTER", "Fichier standard ( *.qma )|*.qma|Fichier texte ( *.txt )|*.txt|Tous les fichiers ( *.* )|*.*||"},
        {"IDS_OPEN_FORMAT", "Fichier standard ( *.fma )|*.fma|Fichier texte ( *.txt )|*.txt|Tous les fichiers ( *.* )|*.*||"},
        // The exchange file's format.
        {"IDS_STRING29", "Charger un format de fichier"},
        {"IDS_STRING30", "Enregistrer le format de fichier"},
        {"FORMAT_TITLE", "Format de fichier"},
        {"FORMAT_OK", "OK"},
        {"FORMAT_CANCEL", "Annuler"},
        {"FORMAT_LOAD", "Charger..."},
        {"FORMAT_SAVE", "Enregistrer..."},
        {"FORMAT_TYPE", " Type de format "},
        {"FORMAT_TYPE1", "Standard ( s\xE9parateur )"},
        {"FORMAT_TYPE2", "Fixe ( position + longueur )"},
        {"FORMAT_TYPE3", "Fixe ( sans CR+LF ) => Long="},
        {"FORMAT_DATA", "Donn\xE9" "es"},
        {"IDS_STRING33", "Donn\xE9" "e"},
        {"IDS_STRING34", "Champ"},
        {"IDS_STRING35", "Position"},
        {"IDS_STRING36", "Longueur"},
        {"IDS_STRING37", "Type"},
        {"ASSISTDEF_PREVIEW", "Aper\xE7u du fichier : "},
    };
}

} // namespace

bool installNavigatorSamples(const std::string& install, const std::string& windowsFolder, std::string& error)
{
    if (!blobexsamples::buildSampleCatalogues({BLOBEX_SAMPLE_DATA, BLOBEX_SCHEMA_DIR, BLOBEX_ARTICLE_SCHEMA}, install,
                                              error))
        return false;
    std::filesystem::create_directories(install + "/std");
    std::filesystem::create_directories(install + "/tmp");
    std::filesystem::copy_file(std::string(CNAVI_SAMPLES) + "/std/CABLES.TXT", install + "/std/CABLES.TXT");
    std::filesystem::copy_file(std::string(CNAVI_DATA_SAMPLES) + "/asi_slaves.txt", install + "/std/ASI_SLAVES.TXT");
    // The caption file of the catalogue tasks: the catalogue access reads its section CATX,
    // the additional catalogue its section XTRA. The additional catalogue's dialogs and
    // messages carry English texts of their own; this installation speaks French, so its
    // section gives them their French texts (Windows-1252, as the dialogs show them). Its
    // keys alone title the level lists of the three-list forms (directory, then the
    // manufacturer's and the group's level).
    std::ofstream captions(install + "/catx.res", std::ios::binary);
    captions << "[CATX]\nTITLE_CONNECT=Connect\n[XTRA]\n";
    for (const auto& [key, text] : frenchAdditionalCatalogueCaptions())
        captions << key << " = \"" << text << "\"\n";
    // The article base of the user's parts (code UAR) names its data types in English; the
    // section of its code gives them their French names, by data-type number.
    captions << "[UAR_DATA]\n"
                "0300=Pays\n"
                "0200=S\xE9rie\n"
                "0005=Prix\n"
                "0085=Temps de montage\n"
                "0010=Produit AS-i\n"
                "0011=Courant AS-i (mA)\n"
                "0012=Courant auxiliaire (mA)\n"
                "0013=Profil AS-i\n";
    captions.close();
    if (!installFile(std::string(CNAVI_SAMPLES) + "/CNAVI.INI", windowsFolder + "/CNAVI.INI", install, error) ||
        !installFile(std::string(CNAVI_SAMPLES) + "/CATX_CNAVI.INI", windowsFolder + "/CATX.INI", install, error))
        return false;
    const catsetup::CatalogueCalls& calls = catsetup::CatalogueLibrary();
    catsetup::CTacheConnexion task(calls, "CNAVI");
    catsetup::ReadCatalogueLines(task, calls, "CNAVI N");
    return true;
}
