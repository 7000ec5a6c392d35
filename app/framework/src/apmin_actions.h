// The main frame's own names, one plain function each, in the order the main frame compares
// them; each takes its arguments as the grammar passes them.
#pragma once

#include "framework/named_functions.h"

namespace actions {
ActionStatus* ApminFocusMagasin();
ActionStatus* ApminIndexSymboles();
ActionStatus* ApminAskNouveauType(MonitorCell);
ActionStatus* ApminEstModeIntegre();
ActionStatus* ApminEstModeIntegreImpression();
ActionStatus* ApminSaveIntegre();
ActionStatus* ApminSendSynchroSave();
ActionStatus* ApminInitIhm(MonitorCell);
ActionStatus* ApminStartFile(MonitorCell, MonitorCell, MonitorCell);
ActionStatus* ApminTestStartFile(MonitorCell, MonitorCell);
ActionStatus* ApminMajModeIntegre(MonitorCell);
ActionStatus* ApminGetSketchDeleteIntegre(MonitorCell);
ActionStatus* ApminFichierIntegre(MonitorCell);
ActionStatus* ApminFermetureDocument(MonitorCell);
ActionStatus* ApminPeutChangerPage(MonitorCell);
ActionStatus* ApminChangerPage(MonitorCell, MonitorCell);
ActionStatus* ApminGetPageCourante(MonitorCell);
ActionStatus* ApminGetCalques(MonitorCell);
ActionStatus* ApminRestorePrintSettings(MonitorCell);
ActionStatus* ApminSavePrintSettings();
ActionStatus* ApminGetRectVue(MonitorCell, MonitorCell);
ActionStatus* ApminGetFormat(MonitorCell, MonitorCell, MonitorCell);
ActionStatus* ApminGetFondPlan(MonitorCell);
ActionStatus* ApminCatalogueElectronik();
ActionStatus* ApminCatalogueAdditionnel();
ActionStatus* ApminChangerFondPlan(MonitorCell, MonitorCell);
ActionStatus* ApminGetInfoGen(MonitorCell);
ActionStatus* ApminChangerInfoGen(MonitorCell);
ActionStatus* ApminGetInfoFondPlan(MonitorCell, MonitorCell, MonitorCell);
ActionStatus* ApminShowPrefs(MonitorCell);
ActionStatus* ApminExportRefs(MonitorCell);
ActionStatus* ApminMajNumeroPage(MonitorCell);
ActionStatus* ApminCreerComboCalques();
ActionStatus* ApminSynchroIhmCalque();
ActionStatus* ApminActiverDessin();
ActionStatus* ApminInvaliderDessin();
ActionStatus* SetFactorWmf(MonitorCell);
ActionStatus* SetFactorBmp(MonitorCell);
ActionStatus* ApminCanPrint(MonitorCell);
ActionStatus* ApminCanPaste();
ActionStatus* ApminCanGraf();
ActionStatus* ApminGetDefaultGraphisme(MonitorCell);
ActionStatus* ApminCheckImplant(MonitorCell);
ActionStatus* ApminGetDragCompact();
ActionStatus* ApminGetSelectedData(MonitorCell);
ActionStatus* ApminTestSelectionMagasin();
ActionStatus* ApminGetDocData(MonitorCell);
ActionStatus* ApminGetMagasinData(MonitorCell);
ActionStatus* ApminGetDragData(MonitorCell);
ActionStatus* ApminGetDragTarget(MonitorCell);
ActionStatus* ApminDisplaySelectionInfos();
ActionStatus* ApminUpdateSelectionInfos();
ActionStatus* ApminGetSelectionCaps(MonitorCell, MonitorCell);
ActionStatus* ApminPrintWorkView(MonitorCell);
ActionStatus* ApminGrfClaimsSelection();
ActionStatus* ApminSwitchModeFaceAvant(MonitorCell);
ActionStatus* ApminSwitchModeRefs(MonitorCell);
ActionStatus* ApminSwitchModeElectrique(MonitorCell);
ActionStatus* ApminGetSelectionObjet(MonitorCell, MonitorCell);
ActionStatus* ApminDlgDocModifieIntegre(MonitorCell);
ActionStatus* ApminUpdateSelectionCaps();
ActionStatus* ApminModifSelectData();
ActionStatus* ApminProprieteSelectData(MonitorCell);
ActionStatus* ApminAfficherMenuContextuel();
ActionStatus* ApminCouper();
ActionStatus* ApminCopier();
ActionStatus* ApminColler();
ActionStatus* ApminSupprimer();
ActionStatus* GetNomOuvrirDefaultDir(MonitorCell);
ActionStatus* GetNomSauverDefaultDir(MonitorCell, MonitorCell);
ActionStatus* ApminGetSelNomFonctionnel(MonitorCell, MonitorCell);
ActionStatus* ApminDlgNomFonc(MonitorCell, MonitorCell);
ActionStatus* ApminUpdateNomFonc(MonitorCell, MonitorCell, MonitorCell);
ActionStatus* ApminGetParamAutoSave(MonitorCell, MonitorCell);
ActionStatus* ApminSetParamAutoSave(MonitorCell, MonitorCell);
ActionStatus* ApminDlgParamAutoSave(MonitorCell, MonitorCell);
ActionStatus* ApminActiveAutoSave(MonitorCell, MonitorCell);
ActionStatus* ApminEmptyTitleDoc();
ActionStatus* ApminLangueNls();
ActionStatus* ApminTestAlimSegment();
ActionStatus* ApminDisableChiffrage();
} // namespace actions
