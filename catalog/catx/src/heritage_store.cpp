// The inheritance store: blocks of (heritage key, catalogue) with their remembered
// characteristics and calculated variables.
#include "catx/heritage_store.h"

#include <algorithm>
#include <cstring>

namespace {

CString cut(LPCSTR text, int length) { return text != nullptr ? CString(text, int(strnlen(text, length))) : CString(); }

template <class Entry> void setEntry(std::vector<Entry>& entries, const Entry& entry)
{
    for (Entry& e : entries)
        if (e.id == entry.id) {
            e = entry;
            return;
        }
    entries.push_back(entry);
}

template <class Entry> void deleteEntry(std::vector<Entry>& entries, WORD id)
{
    entries.erase(std::remove_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; }),
                  entries.end());
}

} // namespace

CString CHeritageStore::KeyOf(LPCSTR key) { return cut(key, keyLength); }
CString CHeritageStore::CatalogueOf(LPCSTR catalogue) { return cut(catalogue, catalogueLength); }

CHeritageStore::Block* CHeritageStore::find(const CString& key, const CString& catalogue)
{
    for (Block& block : m_blocks)
        if (block.key == key && block.catalogue == catalogue) return &block;
    return nullptr;
}

CHeritageStore::Block& CHeritageStore::findOrAdd(const CString& key, const CString& catalogue)
{
    if (Block* block = find(key, catalogue)) return *block;
    m_blocks.push_back(Block{key, catalogue, {}, {}});
    return m_blocks.back();
}

void CHeritageStore::SetCharacteristic(LPCSTR key, LPCSTR catalogue, const Characteristic& entry)
{
    setEntry(findOrAdd(KeyOf(key), CatalogueOf(catalogue)).characteristics, entry);
}

void CHeritageStore::SetVariable(LPCSTR key, LPCSTR catalogue, const Variable& entry)
{
    setEntry(findOrAdd(KeyOf(key), CatalogueOf(catalogue)).variables, entry);
}

void CHeritageStore::DeleteCharacteristic(LPCSTR key, LPCSTR catalogue, WORD id)
{
    if (Block* block = find(KeyOf(key), CatalogueOf(catalogue))) deleteEntry(block->characteristics, id);
}

void CHeritageStore::DeleteVariable(LPCSTR key, LPCSTR catalogue, WORD id)
{
    if (Block* block = find(KeyOf(key), CatalogueOf(catalogue))) deleteEntry(block->variables, id);
}

int CHeritageStore::CountCharacteristics(LPCSTR key) const
{
    const CString wanted = KeyOf(key);
    size_t count = 0;
    for (const Block& block : m_blocks)
        if (block.key == wanted) count += block.characteristics.size();
    return int(count);
}

int CHeritageStore::CountVariables(LPCSTR key) const
{
    const CString wanted = KeyOf(key);
    size_t count = 0;
    for (const Block& block : m_blocks)
        if (block.key == wanted) count += block.variables.size();
    return int(count);
}

int CHeritageStore::CountAllCharacteristics() const
{
    size_t count = 0;
    for (const Block& block : m_blocks) count += block.characteristics.size();
    return int(count);
}

int CHeritageStore::CountAllVariables() const
{
    size_t count = 0;
    for (const Block& block : m_blocks) count += block.variables.size();
    return int(count);
}

std::vector<CString> CHeritageStore::GetKeys() const
{
    std::vector<CString> keys;
    for (const Block& block : m_blocks)
        if (std::find(keys.begin(), keys.end(), block.key) == keys.end()) keys.push_back(block.key);
    return keys;
}

void CHeritageStore::Pack(LPCSTR key, LPCSTR catalogue, std::vector<DWORD>& characteristics,
                          std::vector<PackedVariable>& variables) const
{
    characteristics.clear();
    variables.clear();
    const CString wantedKey = KeyOf(key), wantedCatalogue = CatalogueOf(catalogue);
    for (const Block& block : m_blocks) {
        if (block.key != wantedKey || block.catalogue != wantedCatalogue) continue;
        for (const Characteristic& c : block.characteristics) characteristics.push_back(c.id | DWORD(c.valueId) << 16);
        for (const Variable& v : block.variables)
            variables.push_back(PackedVariable{v.id, v.value, v.minimum, v.maximum, LPCSTR(v.name)});
    }
}
