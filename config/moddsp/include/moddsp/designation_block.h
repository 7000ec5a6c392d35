// The designation of a catalogue session: its named text parameters, handed out by the
// catalogue database layer as one packed key/value block (tag 9000). A read-only view:
// the block stays the catalogue session's.
#pragma once

#include <afxcoll.h>

#define DESIGNATION_TAG 9000

class CDesignationBlock {
public:
    explicit CDesignationBlock(const void* block = NULL) : m_pBlock(static_cast<const BYTE*>(block)) {}

    void SetBlock(const void* block) { m_pBlock = static_cast<const BYTE*>(block); }
    const void* GetBlock() const { return m_pBlock; }

    BOOL EstValide() const;
    WORD Nombre() const;
    // Every pair (a pair whose texts lie outside the block gives two empty texts).
    WORD Tous(CStringArray& cles, CStringArray& valeurs) const;
    WORD Paire(int index, CString& cle, CString& valeur) const;
    // The value of the first pair with exactly that key.
    BOOL Chercher(LPCSTR cle, CString& valeur) const;

private:
    // The key and value texts of pair `index`; false when they do not lie inside the block.
    bool pair(WORD index, const char*& key, const char*& value) const;

    const BYTE* m_pBlock;
};
