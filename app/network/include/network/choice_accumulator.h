// Gathers the catalogue choices of many elements into one list where the choices of the
// same part numbers appear once with their quantities added. The accumulator owns the
// choices it holds.
#pragma once

#include <afxcoll.h>

class CBasicData;
class CObjetInterface;

class CCumulChoix : public CObject {
public:
    CCumulChoix() { m_mapChoix.InitHashTable(17); }
    ~CCumulChoix() override { Vider(); }
    CCumulChoix(const CCumulChoix&) = delete;
    CCumulChoix& operator=(const CCumulChoix&) = delete;

    void AjouterArbre(CBasicData* root);
    void AjouterListe(const CObArray& elements);
    void GetChoix(CObArray& out) const;
    void Vider();
    // Adds `added` into `stored`: 0, or -1 when the two cannot be merged.
    static int Cumuler(CObjetInterface* stored, const CObjetInterface* added);

private:
    void ajouter(CBasicData* element);
    void ajouterChaine(CBasicData* first);
    CMapStringToOb m_mapChoix;
};

// The print captions of a grid: a list of texts.
class CLibellesImpression : public CObject {
public:
    ~CLibellesImpression() override = default;
    CStringArray m_saLibelles;
};
