// The library's own resources: strings and dialog templates with their controls.
#pragma once

// Strings.
#define IDS_DEFAUT_QUESTION 63100
#define IDS_GROUPE_EXISTE 63101
#define IDS_INFO_EXISTE 63102
#define IDS_LANCEMENT_IMPOSSIBLE 63103
#define IDS_COLONNE_INFORMATION 63104
#define IDS_COLONNE_VALEUR 63105
#define IDS_FILTRE_APPLICATIONS 63106
#define IDS_TITRE_AJOUT 63107
#define IDS_ECRITURE_IMPOSSIBLE 63108

// Dialogs.
#define IDD_INFOGEN 202
#define IDD_INFOGEN_PAGE 203
#define IDD_OUTILS 207
#define IDD_RESUME 208

// Controls of the general-information page.
#define IDC_PAR_DEFAUT 2020
#define IDC_CADRE_GRILLE 2033

// Controls of the tools dialog.
#define IDC_AJOUTER 2002
#define IDC_MONTER 2003
#define IDC_SUPPRIMER 2004
#define IDC_DESCENDRE 2006
#define IDC_APPLICATIONS 2007
#define IDC_COMMANDE 2008
#define IDC_ARGUMENTS 2009
#define IDC_TITRE_OUTIL 2010

// Controls of the summary dialog.
#define IDC_REPERTOIRE 2012
#define IDC_NOM_FICHIER 2013
#define IDC_DATE_CREATION 2014
#define IDC_DATE_MODIFICATION 2015
#define IDC_TITRE 2016
#define IDC_AUTEUR 2017
#define IDC_VERSION 2018
#define IDC_COMMENTAIRE 2019
