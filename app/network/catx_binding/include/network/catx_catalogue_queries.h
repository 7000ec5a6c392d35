// The catalogue queries of the network model answered by the catalogue access library.
// The program links this small library beside `network`; it registers its binding when it
// loads, so every query of the network model reaches the catalogues of the current task.
#pragma once

#include "network/network_host.h"

class CatxCatalogueQueries : public CatalogueQueries {
public:
    LONG QuantiteDivisee(const BYTE* models, int count, LPCTSTR hierarchy) override;
    BOOL TexteReference(LPCTSTR catalogue, LPCTSTR partNumber, WORD language, CString& text) override;
    BOOL DonneeArticle(LPCTSTR catalogue, LPCTSTR articleCatalogue, LPCTSTR maker, LPCTSTR partNumber, int item,
                       LONG& value) override;
    BOOL InfoAttribut(LPCTSTR table, LPCTSTR attribute, WORD& field) override;
    BOOL TacheCourante(CString& name) override;
    LONG OuvrirTache(LPCTSTR task) override;
    void FermerTache(LPCTSTR task) override;
    BOOL CataloguesConnectes(CStringArray& codes) override;
    BOOL DeclarerHeritages(const BYTE* records, int count) override;
    LONG NombreCaractsModele(WORD model) override;
    LONG ValeursCaract(LPCTSTR catalogue, WORD caract, BYTE* records, LONG room) override;
    int CombiModele(LPCTSTR catalogue, WORD model, LPCTSTR reference, CByteArray& records) override;
    WORD ModeleReference(LPCTSTR catalogue, LPCTSTR partNumber) override;
    short ResultatReference(LPCTSTR catalogue, LPCTSTR partNumber, WORD& model) override;
    short StatutModele(LPCTSTR catalogue, WORD model) override;
    BOOL ValeursGraphiques(LPCTSTR catalogue, DWORD packed, CMapStringToString& values) override;
    BOOL HierarchieCatalogue(LPCTSTR catalogue, WORD mode, LPCTSTR path,
                             CArray<NoeudHierarchie, const NoeudHierarchie&>& records) override;
    WORD VisibiliteHierarchie(LPCTSTR catalogue, LPCTSTR path, WORD mode, const NoeudHierarchie& record) override;
};

namespace network {
// The binding the library registered when it loaded.
CatxCatalogueQueries& CatalogueCatx();
}  // namespace network
