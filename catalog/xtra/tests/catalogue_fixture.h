// Additional catalogues built at test time: a QBRA database from the dictionary with the
// text records and root node a test asks for, and the caller's open request.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <windows.h>

#include "article_base_builder.h"

namespace xtratest {

// A scratch folder of its own, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::string& path() const { return path_; }
    std::string sub(const std::string& name) const;

private:
    std::string path_;
};

using Texts = std::map<int, std::string>;

// Code "USR", title, label, version 1.2.3, three levels with part numbers on level 3,
// manufacturers on level 1, groups on level 2, units "pce" and "m".
Texts standardTexts();

// Creates QBRA.dbd in `folder` with those text records and, unless told not to, a root
// node; false with a test failure when it cannot.
// Another dictionary file may stand in for QBRA's.
bool createCatalogue(const std::string& folder, const Texts& texts = standardTexts(), bool withRoot = true,
                     const std::string& schemaFile = XTRA_SCHEMA);

// The 524-byte open request: code, task name base, database folder, task file, second
// file, tree folder.
std::vector<BYTE> openRequest(const std::string& code, const std::string& taskBase, const std::string& directory,
                              const std::string& taskFile, const std::string& secondFile = "",
                              const std::string& treeDirectory = "");

// A data type of the article base: its number (below 200 part numbers, below 300 groups,
// else manufacturers), name and value type.
using DataType = xtrascratch::ArticleType;
// Manufacturer 300 (value type 30) and 302 (120, not a standard type), group 200 (2), part
// numbers 5 (money, 35), 10 (2), 85 (time, 2) and 150 (100).
std::vector<DataType> standardDataTypes();
// Manufacturer 300 (text of 3), group 200 (32-bit number), part numbers 5 (money, text of
// 11), 85 (time, signed 32-bit) and `extraColumns` texts of 5 numbered from 20.
std::vector<DataType> exchangeDataTypes(int extraColumns = 0);
// Creates the article base QBAC.dbd in `folder` with those data types.
bool createArticleBase(const std::string& folder, const std::vector<DataType>& types = standardDataTypes());
// The 420-byte article block naming the article base of `folder` (code "ART").
std::vector<BYTE> articleBlock(const std::string& folder);

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& content);

} // namespace xtratest
