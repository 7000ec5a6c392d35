// The description caches (see model_cache.h).
#include "model_cache.h"

#include "session.h"

namespace blobex {

std::string describedModel(const std::string& catalogueCode, const std::string& chapterCode, uint16_t parent,
                           uint16_t model)
{
    const std::string chapter = chapterCode == catalogueCode ? std::string() : chapterCode;
    return catalogueCode + "@" + chapter + "@" + std::to_string(parent) + "@" + std::to_string(model);
}

const std::vector<uint8_t>* CModelCache::Find(const std::string& key) const
{
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second.block;
}

bool CModelCache::Store(const std::string& key, const std::string& model, const std::vector<uint8_t>& block)
{
    if (entries_.count(key)) return false;
    const size_t need = key.size() + block.size();
    if (used_ + need > capacity_) {
        if (capacity_ >= maximum_) return false;
        capacity_ = std::min(capacity_ + growthStep, maximum_);
        if (used_ + need > capacity_) return false;
    }
    entries_.emplace(key, Entry{model, block});
    used_ += need;
    return true;
}

void CModelCache::Drop(const std::string& model)
{
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.model == model) {
            used_ -= it->first.size() + it->second.block.size();
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

CModelCache& modelDescriptionCache(CBlbxSession& session)
{
    if (!session.modelCache) session.modelCache = std::make_unique<CModelCache>(1u << 20, 16u << 20);
    return *session.modelCache;
}

CModelCache& symbolModelCache(CBlbxSession& session)
{
    if (!session.symbolCache) session.symbolCache = std::make_unique<CModelCache>(1u << 20, 8u << 20);
    return *session.symbolCache;
}

} // namespace blobex
