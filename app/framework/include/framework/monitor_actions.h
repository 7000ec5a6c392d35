// The monitor action library: the 122 names the monitor frame answers, last in the chain of
// the main window's GetAction, with the functions of the main program behind them. Every
// action is a plain function of exactly as many cells as its name takes; it reports in the
// one action status record and answers its address.
//
// Argument cells: w* the address of a 16-bit engine variable (read zero-extended), i* of a
// 32-bit one, text the address of a text, buf a text variable written (260 characters fit),
// rect* four 32-bit values (left, top, right, bottom), packed x in the low 16 bits and y in
// the high 16 bits of the cell itself, fn the address of an action, arr an array made by
// the array actions.
#pragma once

#include "framework/named_functions.h"

#include <windows.h>

namespace actions {

ActionStatus* ActiveOutil();
ActionStatus* DesactiveOutil();
ActionStatus* SauvegardeOutil();
ActionStatus* RestaureOutil();
ActionStatus* AfficheBarreEtat(MonitorCell);
ActionStatus* SetModify(MonitorCell);
ActionStatus* SetRectWork(MonitorCell);
ActionStatus* GetLigneCommande();
ActionStatus* NouveauDocument(MonitorCell);
ActionStatus* OuvrirDocument(MonitorCell, MonitorCell);
ActionStatus* DlgDocModifie(MonitorCell);
ActionStatus* DocModifie();
ActionStatus* DocNomme();
ActionStatus* GetNomDocument(MonitorCell);
ActionStatus* GetNomOuvrir(MonitorCell);
ActionStatus* GetNomOuvrirMRU(MonitorCell, MonitorCell);
ActionStatus* GetNomSauver(MonitorCell);
ActionStatus* Fermer();
ActionStatus* Sauver(MonitorCell);
ActionStatus* PrintSetup();
ActionStatus* Print();
ActionStatus* PrintPreview();
ActionStatus* DocumentPresent();
ActionStatus* NouvelleVue();
ActionStatus* Cascade();
ActionStatus* Mosaique();
ActionStatus* ArrangeIcones();
ActionStatus* DoClipboardAction(MonitorCell);
ActionStatus* ActivationVue();
// An event no rule of the grammar takes: traced with its code, then dropped.
ActionStatus* EvenementIgnore();
ActionStatus* ActivationDoc();
ActionStatus* DoForAllViews(MonitorCell, MonitorCell);
ActionStatus* Zoom(MonitorCell, MonitorCell, MonitorCell, MonitorCell);
ActionStatus* CentPourCent();
ActionStatus* IsCentPourCent();
ActionStatus* EspacePrecedent();
ActionStatus* EspacePrecedentPresent();
ActionStatus* AjusterFenetre();
ActionStatus* GetPixelSize(MonitorCell, MonitorCell);
ActionStatus* SetAutoScroll(MonitorCell);
ActionStatus* CreerFenetrePrincipale(MonitorCell);
ActionStatus* AfficherFenetrePrincipale(MonitorCell);
ActionStatus* InitMenuAvecDoc();
ActionStatus* InitMenuSansDoc();
ActionStatus* DebutSousMenu(MonitorCell);
ActionStatus* AjouterElementMenu(MonitorCell);
ActionStatus* AjouterSeparateurMenu();
ActionStatus* FinSousMenu();
ActionStatus* FinMenuAvecDoc();
ActionStatus* FinMenuSansDoc();
ActionStatus* SetBitmapBarreEtat(MonitorCell);
ActionStatus* SetBitmapMDI(MonitorCell);
ActionStatus* PositionnerMenuPalettes(MonitorCell, MonitorCell, MonitorCell);
ActionStatus* CreerPalette(MonitorCell, MonitorCell, MonitorCell, MonitorCell, MonitorCell);
ActionStatus* CreerBarreOutils(MonitorCell);
ActionStatus* CreerBoutonPalette(MonitorCell, MonitorCell, MonitorCell);
ActionStatus* CreerBoutonOutil(MonitorCell, MonitorCell);
ActionStatus* GetBoutonCourant(MonitorCell);
ActionStatus* SetBoutonCourant(MonitorCell);
ActionStatus* AutoriserEntree(MonitorCell, MonitorCell);
ActionStatus* CheckEntree(MonitorCell, MonitorCell);
ActionStatus* AfficherPalettes(MonitorCell, MonitorCell);
ActionStatus* AfficherPalette(MonitorCell, MonitorCell);
ActionStatus* AfficherBarreOutils(MonitorCell);
ActionStatus* AjouterSeparateurPalette(MonitorCell);
ActionStatus* AjouterSeparateurOutil();
ActionStatus* SetNbColonnes(MonitorCell, MonitorCell);
ActionStatus* PositionnerPalettes(MonitorCell, MonitorCell);
ActionStatus* SetGrille(MonitorCell, MonitorCell);
ActionStatus* GetGrille(MonitorCell, MonitorCell);
ActionStatus* SetAxesVisibles(MonitorCell);
ActionStatus* GetAxesVisibles();
ActionStatus* SetGrilleVisible(MonitorCell);
ActionStatus* GetGrilleVisible();
ActionStatus* SetGrilleDessous(MonitorCell);
ActionStatus* GetGrilleDessous();
ActionStatus* CreerVariableVoid(MonitorCell);
ActionStatus* CreerVariableStr(MonitorCell);
ActionStatus* CreerVariableByte();
ActionStatus* CreerVariableShort();
ActionStatus* CreerVariableInt();
ActionStatus* CreerVariableLong();
ActionStatus* CreerVariableDouble();
ActionStatus* CopierVariableVoid(MonitorCell, MonitorCell, MonitorCell);
ActionStatus* ComparerVariableVoid(MonitorCell, MonitorCell, MonitorCell);
ActionStatus* CopierVariableEx(MonitorCell, MonitorCell);
ActionStatus* ComparerVariableEx(MonitorCell, MonitorCell);
ActionStatus* DetruireVariable(MonitorCell);
ActionStatus* CreerTabWord();
ActionStatus* CreerTabDWord();
ActionStatus* CreerTabString();
ActionStatus* InitTabWord(MonitorCell);
ActionStatus* InitTabDWord(MonitorCell);
ActionStatus* InitTabString(MonitorCell);
ActionStatus* DetruireTabWord(MonitorCell);
ActionStatus* DetruireTabDWord(MonitorCell);
ActionStatus* DetruireTabString(MonitorCell);
ActionStatus* BoiteDynamique(MonitorCell);
ActionStatus* GetCoordPoint(MonitorCell, MonitorCell);
ActionStatus* GetCoordBoite(MonitorCell, MonitorCell, MonitorCell, MonitorCell);
ActionStatus* MajOutil();
ActionStatus* ClipCurseur(MonitorCell);
ActionStatus* GetFileName(MonitorCell, MonitorCell, MonitorCell, MonitorCell);
ActionStatus* GetFileNameEx(MonitorCell, MonitorCell, MonitorCell, MonitorCell);
ActionStatus* SetMenuUndo(MonitorCell);
ActionStatus* Message(MonitorCell);
ActionStatus* SetInfoPalette(MonitorCell, MonitorCell);
ActionStatus* SetInfoOutils(MonitorCell);
ActionStatus* CreerBarreOutilsEnBas(MonitorCell);
ActionStatus* CreerBoutonOutilEnBas(MonitorCell, MonitorCell);
ActionStatus* AfficherBarreOutilsEnBas(MonitorCell);
ActionStatus* AjouterSeparateurOutilEnBas();
// The text a palette or tool-bar button was given for its command (its tooltip and status
// text), or null; and the forgetting of every bar's strip and texts (a new main frame).
LPCSTR BulleCommande(UINT commande);
void OublierBarres();

} // namespace actions
