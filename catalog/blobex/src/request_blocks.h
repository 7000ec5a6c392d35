// The connect (tag 2100) and disconnect (tag 2200) request blocks that callers build in
// global memory. Both are read whole before anything is done: a block whose tag or
// version is wrong, or whose counts, offsets, codes or pool texts do not hold together
// inside the block, is refused as a whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace blobex {

struct ConnectRequest {
    struct Catalogue { uint16_t kind; std::string folder; };
    struct Chapter { std::string catalogueCode; uint16_t recordFlag; std::string folder; };
    struct AddOn { std::string catalogueCode, chapterCode; uint16_t recordFlag; };
    struct Hierarchy { std::string catalogueCode; uint16_t recordFlag; std::string folder, dataFolder; };
    struct ArticleBase { uint16_t kind; std::string catalogueCode, chapterCode; uint16_t recordFlag; std::string folder; };
    struct SymbolBase { std::string catalogueCode, chapterCode; uint16_t recordFlag; std::string folder; };
    std::vector<Catalogue> catalogues;
    std::vector<Chapter> chapters;
    std::vector<AddOn> addOns;
    std::vector<Hierarchy> hierarchies;
    std::vector<ArticleBase> articleBases;
    std::vector<SymbolBase> symbolBases;
};

struct DeconnectRequest {
    struct Catalogue { uint16_t kind; std::string code; };
    struct Chapter { std::string catalogueCode, chapterCode; uint16_t recordFlag; };
    struct AddOn { std::string catalogueCode, chapterCode; uint16_t recordFlag; };
    struct Hierarchy { std::string catalogueCode; uint16_t recordFlag; };
    struct ArticleBase { uint16_t kind; std::string catalogueCode, chapterCode, baseCode; uint16_t recordFlag; };
    struct SymbolBase { std::string catalogueCode, chapterCode, baseCode; uint16_t recordFlag; };
    std::vector<Catalogue> catalogues;
    std::vector<Chapter> chapters;
    std::vector<AddOn> addOns;
    std::vector<Hierarchy> hierarchies;
    std::vector<ArticleBase> articleBases;
    std::vector<SymbolBase> symbolBases;
};

std::optional<ConnectRequest> readConnectRequest(const uint8_t* block, size_t size);
std::optional<DeconnectRequest> readDeconnectRequest(const uint8_t* block, size_t size);

} // namespace blobex
