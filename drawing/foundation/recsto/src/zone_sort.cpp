// Sorting the occurrences of a record type with the caller's comparison: a heap sort over
// the occurrence numbers that hands back record identifiers in ascending order.
#include <utility>
#include <vector>

#include "record_keys.h"
#include "recsto/recsto.h"

namespace recsto {
namespace {

class OccurrenceSort {
public:
    OccurrenceSort(ZoneView& z, int record, void* context, DM_HPSortCompare compare)
        : z_(z), record_(record), context_(context), compare_(compare) {}

    // Heap of occurrence numbers at positions 1 ... n.
    std::vector<int> heap{0};
    bool failed = false;

    // compare(a, b) of the occurrences at two heap positions; the comparison may reach
    // into the zone, so each occurrence's key and address are taken afresh.
    int compare(int a, int b) {
        if (failed) return 0;
        void* pa = address(heap[size_t(a)]);
        void* pb = address(heap[size_t(b)]);
        if (!pa || !pb) {
            failed = true;
            report(1105, 1);
            return 0;
        }
        return compare_(context_, key(heap[size_t(a)]), pa, key(heap[size_t(b)]), pb);
    }

    void sort() {
        int n = int(heap.size()) - 1;
        for (int p = 2; p <= n; ++p)
            for (int c = p; c > 1 && compare(c, c / 2) > 0; c /= 2) std::swap(heap[size_t(c)], heap[size_t(c / 2)]);
        for (int s = n; s >= 2 && !failed; --s) {
            std::swap(heap[1], heap[size_t(s)]);
            siftDown(s);
        }
    }

private:
    // Moves the element at position 1 down within positions 1 ... s - 1.
    void siftDown(int s) {
        int p = 1;
        while (!failed) {
            int left = 2 * p, right = 2 * p + 1;
            bool aboveLeft = left >= s || compare(p, left) > 0;
            bool aboveRight = right >= s || compare(p, right) > 0;
            if (aboveLeft && aboveRight) return;
            int child = aboveLeft ? right : aboveRight ? left : compare(left, right) < 1 ? right : left;
            std::swap(heap[size_t(p)], heap[size_t(child)]);
            p = child;
        }
    }

    void* address(int occ) {
        Segment* s = occurrences(z_, record_);
        return s && occ >= 1 && occ <= s->blockCount && s->map()[occ - 1] ? s->block(occ) : nullptr;
    }

    DWORD key(int occ) {
        KeyTable keys(z_, record_);
        return keys.exists() ? DWORD(keys.key(keys.positionOf(occ))) : 0;
    }

    ZoneView& z_;
    int record_;
    void* context_;
    DM_HPSortCompare compare_;
};

} // namespace
} // namespace recsto

using namespace recsto;

extern "C" {

int DM_HPSort(WORD zone, WORD record, void* context, DM_HPSortCompare compare, DWORD ids[]) {
    ZoneView z;
    if (!z.open(zone, 1110)) return report(1110, 1);
    if (!z.isRecord(record)) return report(1110, 533);
    Segment* occ = occurrences(z, record);
    if (!occ) return report(1110, 533);
    OccurrenceSort sort(z, record, context, compare);
    for (int n = 1; n <= occ->blockCount; ++n)
        if (occ->map()[n - 1]) sort.heap.push_back(n);
    if (sort.heap.size() > 1) sort.sort();
    DM_Unlock(zone);
    if (sort.failed) return report(1110, 1);
    for (size_t i = 1; i < sort.heap.size(); ++i) ids[i - 1] = makeId(record, sort.heap[i]);
    return 0;
}

} // extern "C"
