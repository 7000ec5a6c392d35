// The inheritance store of a catalogue task: values remembered under a heritage key (the
// position of a model in a product) and a catalogue code, which the next consultation of
// the same key and catalogue inherits. Blocks of (key, catalogue) are appended in creation
// order and only disappear when the whole store is emptied; inside a block, an entry is
// identified by its characteristic or variable id.
#pragma once

#include <afx.h>

#include <vector>

class CHeritageStore {
public:
    struct Characteristic {
        WORD id;
        WORD valueId;
        CString name;
        CString value;
    };
    struct Variable {
        WORD id;
        LONG value;
        LONG minimum;
        LONG maximum;
        CString name;
    };
    struct Block {
        CString key;
        CString catalogue;
        std::vector<Characteristic> characteristics;
        std::vector<Variable> variables;
    };
    // One remembered variable as the model logic takes it: its values and its name,
    // which stays the store's.
    struct PackedVariable {
        WORD id;
        LONG value;
        LONG minimum;
        LONG maximum;
        const char* name;
    };

    // Longest heritage key and catalogue code kept (their record fields hold 10 and 4).
    static constexpr int keyLength = 9;
    static constexpr int catalogueLength = 3;

    void Clear() { m_blocks.clear(); }
    bool IsEmpty() const { return m_blocks.empty(); }
    const std::vector<Block>& GetBlocks() const { return m_blocks; }

    // Adds or replaces the entry of that id in the block of (key, catalogue), created
    // when missing. A null key is the empty key.
    void SetCharacteristic(LPCSTR key, LPCSTR catalogue, const Characteristic& entry);
    void SetVariable(LPCSTR key, LPCSTR catalogue, const Variable& entry);
    // Removes the entry of that id from the block of (key, catalogue); a missing block or
    // entry is ignored, an emptied block stays.
    void DeleteCharacteristic(LPCSTR key, LPCSTR catalogue, WORD id);
    void DeleteVariable(LPCSTR key, LPCSTR catalogue, WORD id);

    // Entries of every block of that key, whatever its catalogue.
    int CountCharacteristics(LPCSTR key) const;
    int CountVariables(LPCSTR key) const;
    int CountAllCharacteristics() const;
    int CountAllVariables() const;
    // The distinct keys in order of first appearance.
    std::vector<CString> GetKeys() const;

    // The entries of the blocks of exactly (key, catalogue), in store order, as the model
    // logic takes them: (id, value id) pairs and variables.
    void Pack(LPCSTR key, LPCSTR catalogue, std::vector<DWORD>& characteristics,
              std::vector<PackedVariable>& variables) const;

    // The key or catalogue as the store keeps it: null is empty, cut to its field.
    static CString KeyOf(LPCSTR key);
    static CString CatalogueOf(LPCSTR catalogue);

private:
    Block* find(const CString& key, const CString& catalogue);
    Block& findOrAdd(const CString& key, const CString& catalogue);

    std::vector<Block> m_blocks;
};
