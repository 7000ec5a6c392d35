// Windows file-name pattern matching, memoised so that many stars stay quadratic.
#include "wildcard_match.h"

#include <cstdint>
#include <vector>

#include "ansi_text.h"

namespace kernel32 {
namespace {

class Matcher {
public:
    Matcher(std::string_view pattern, std::string_view name)
        : p_(pattern), n_(name), memo_((pattern.size() + 1) * (name.size() + 1), -1) {}

    bool match(size_t i, size_t j) {
        int8_t& seen = memo_[i * (n_.size() + 1) + j];
        if (seen < 0) seen = compute(i, j);
        return seen;
    }

private:
    bool onlyWildcardsFrom(size_t i) const {
        for (; i < p_.size(); ++i)
            if (p_[i] != '*' && p_[i] != '?') return false;
        return true;
    }

    bool compute(size_t i, size_t j) {
        if (i == p_.size()) return j == n_.size();
        const bool nameLeft = j < n_.size();
        switch (p_[i]) {
        case '*':
            for (size_t k = j; k <= n_.size(); ++k)
                if (match(i + 1, k)) return true;
            return false;
        case '?':
            if (nameLeft && match(i + 1, j + 1)) return true;
            return (!nameLeft || n_[j] == '.') && match(i + 1, j);
        case '.':
            if (nameLeft && n_[j] == '.' && match(i + 1, j + 1)) return true;
            // A final "." or ".*" stands for "no extension" too, but only for a name that
            // has no dot at all ("*." must not match "a.b" by letting '*' eat the dot).
            return !nameLeft && onlyWildcardsFrom(i + 1) && n_.find('.') == std::string_view::npos;
        default:
            return nameLeft && ansiUpper(static_cast<unsigned char>(p_[i])) == ansiUpper(static_cast<unsigned char>(n_[j])) &&
                   match(i + 1, j + 1);
        }
    }

    std::string_view p_, n_;
    std::vector<int8_t> memo_;
};

} // namespace

bool matchesWildcard(std::string_view pattern, std::string_view name) {
    return Matcher(pattern, name).match(0, 0);
}

} // namespace kernel32
