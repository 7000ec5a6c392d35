// Numbered lists of profile files (a count key and keys numbered from 1), shared by the
// updates of BLBX.INI and of db.ini files.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace blobex {

// The six keys of an article or symbol base entry, in the order they are written.
const std::vector<std::string>& baseListKeys(bool symbols);

// Removes the first entry whose value of keys[0] (read with at most `valueLength`
// characters) `matches`: later entries move down one number, the last number's keys go
// and the count drops by one. Nothing changes when no entry matches.
void removeListEntry(const std::string& file, const std::string& section, const std::string& countKey,
                     const std::vector<std::string>& keys, size_t valueLength,
                     const std::function<bool(const std::string&)>& matches);

} // namespace blobex
