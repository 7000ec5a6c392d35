// The rule set of one model instance: its rule program sorted into lists, the result slots
// the chain shares, the calculation variables, the quantity rule state, the reference
// quantity factor, the marked characteristics and the open flag. The interpreter runs the
// pre-opening, init and validation rules; the internal rules become logic rule records
// for the model logic.
//
// Result slots hold three-valued conditions: 0 unknown, 1 true, 2 false. A slot index at or
// beyond the slot array reads 0 and writes nothing.
#pragma once

#include <afxcoll.h>

#include <vector>

#include "moddsp/commands.h"
#include "moddsp/record_lists.h"
#include "moddsp/var_calc.h"

class CModExtModel;

class CRegles : public CObject {
public:
    CRegles();
    ~CRegles() override;
    CRegles(const CRegles&) = delete;
    CRegles& operator=(const CRegles&) = delete;

    void SetModele(CModExtModel* modele) { m_pModele = modele; }
    CModExtModel* GetModele() const { return m_pModele; }

    // Loading: the model's program, the previous model's slots and pending commands.
    void Charger();
    void ChargerProgramme(const CString& code, const CRegles* precedent, const CProgrammeRegles& programme);
    void AjouterCommande(const CCommande& commande);
    void AjouterEnAttente(const CCommande& commande);
    void ReserverResultat(const CCommande& commande);
    void CopierResultats(const CRegles& autre);
    void CopierResultatsSauves(const CRegles& autre);
    void CopierVariables(const CRegles& autre);
    // Cell 0 is 0, cell i slot i; the caller frees the array with delete[]. NULL when empty.
    WORD ExporterResultats(WORD** resultats) const;
    // Empties every command list, the pre-opening one too: a model opened again loads its
    // program afresh.
    void Vider();
    void Lister(CDumpContext& dc) const;

    // Runs.
    void Executer(const CCommande& commande);
    void ExecuterPreOuverture();
    void ExecuterInit();
    void Valider(WORD n, const WORD* graines, DWORD quantite);
    DWORD GetOuverture() const { return m_ouverture; }
    DWORD GetFacteurQuantite() const { return m_facteur; }
    BOOL EstMarquee(WORD id) const;

    // Translation of the internal init and internal rules into logic rule records.
    BOOL TraduireInitInternes(CListeReglesLogiques& regles) const;
    BOOL TraduireInternes(CListeReglesLogiques& regles) const;

    // Calculation variables.
    CVarCalc* Trouver(WORD id) const;
    BOOL Valeur(WORD id, LONG& valeur) const;
    BOOL ValeurInitiale(WORD id, LONG& valeur) const;
    CVarCalc* ObtenirVariable(WORD id, LONG valeur, LONG minimum, LONG maximum);
    BOOL Champs(WORD id, LONG& valeur, LONG& minimum, LONG& maximum, LONG& initiale) const;
    CVarCalc* FixerValeur(WORD id, LONG valeur);
    void Ids(CWordArray& ids) const;
    // Every variable keeps its value as its initial value, or takes it back.
    void ConserverValeurs();
    void RestaurerValeurs();

    CQuantiteRegles& GetQuantite() { return m_quantite; }
    const CQuantiteRegles& GetQuantite() const { return m_quantite; }

    // Read access for the model, the session and the tests.
    const CListeCommandes& GetEnAttente() const { return m_enAttente; }
    const CListeCommandes& GetInit() const { return m_init; }
    const CListeCommandes& GetPreOuverture() const { return m_preOuverture; }
    const CListeCommandes& GetValidation() const { return m_validation; }
    const CListeCommandes& GetInternes() const { return m_internes; }
    const CListeCommandes& GetInitInternes() const { return m_initInternes; }
    const CWordArray& GetResultats() const { return m_resultats; }
    const CWordArray& GetResultatsSauves() const { return m_resultatsSauves; }
    const CWordArray& GetMarquees() const { return m_marquees; }
    WORD Slot(WORD index) const { return index < m_resultats.GetSize() ? m_resultats[index] : 0; }
    void FixerSlot(WORD index, WORD valeur)
    {
        if (index < m_resultats.GetSize()) m_resultats[index] = valeur;
    }

private:
    // A command decoded for a run: the operation it comes to, the slots it addresses, its
    // constant and the variables it names, already found. The validation rules stay decoded
    // between runs (beside their commands, which the general path reads), so the variables
    // they hold are valid only until a variable is made or the variables are replaced.
    struct Pas {
        CVarCalc* variable;
        CVarCalc* source;
        WORD constante;   // the third operand
        WORD resultat, entree1, entree2;
        BYTE garde;       // run only when the result slot holds it (1 true, 2 false); 0 always
        BYTE operation;   // the specialised operation, or the general path
        BYTE parametre;   // comparison or arithmetic operator
        bool parQuantite; // the operand is multiplied by the current quantity
    };
    Pas decoder(const CCommande& c) const;
    // Runs one decoded command on the slots `slots` (n of them); the command itself is read
    // only on the general path. Inline for the runs.
    inline void executer(const Pas& p, const CCommande* const& c, WORD* slots, int n);
    WORD condition(const CCommande& c) const;
    void action(const CCommande& c);
    bool quantiteAction(const CCommande& c);
    // The decoded validation rules are dropped when the lists or the variables change.
    void oublierDecodage() { m_validationDecodee.clear(), m_validationCommandes.clear(), m_validationAJour = false; }
    void traduire(const CListeCommandes& liste, CListeReglesLogiques& regles) const;
    void supprimerVariables();

    CModExtModel* m_pModele = NULL;
    CListeCommandes m_enAttente;
    CListeCommandes m_init;
    CListeCommandes m_preOuverture;
    CListeCommandes m_validation;
    CListeCommandes m_internes;
    CListeCommandes m_initInternes;
    CWordArray m_resultats;
    CWordArray m_resultatsSauves;
    CPtrArray m_variables;
    std::vector<CVarCalc*> m_parId;  // the first variable of each id, by id
    CWordArray m_marquees;
    DWORD m_facteur = 1;
    CQuantiteRegles m_quantite;
    DWORD m_ouverture = 1;
    // The validation rules decoded once for the runs, until the lists change.
    std::vector<Pas> m_validationDecodee;
    std::vector<const CCommande*> m_validationCommandes;
    bool m_validationAJour = false;
};
