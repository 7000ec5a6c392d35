// The pooled functions: each records its call with the test host under its slot.
#include "function_pool.h"

#include "dlgwatch_testhost/test_host.h"

#include <array>

namespace dlgwatch_testhost {
namespace {

template <size_t I> using Cell = MonitorCell;

template <size_t Slot, class Seq> struct Pooled;
template <size_t Slot, size_t... I> struct Pooled<Slot, std::index_sequence<I...>> {
    static MonitorStatusRecord* action(Cell<I>... cells)
    {
        const std::array<MonitorCell, sizeof...(I)> values{cells...};
        return TestHost::current().answer(Slot, nullptr, values.data(), values.size());
    }
    static void tool(HDC dc, Cell<I>... cells)
    {
        const std::array<MonitorCell, sizeof...(I)> values{cells...};
        TestHost::current().answer(kActionSlots + Slot, dc, values.data(), values.size());
    }
};

constexpr size_t kCounts = 11;

// Each pooled function is taken through the engine's own type for its count, the one it is
// called through: a function of another shape does not compile here.
template <size_t Slot, size_t N> FARPROC pooledActionOf()
{
    MonitorActionFn<N> f = &Pooled<Slot, std::make_index_sequence<N>>::action;
    return reinterpret_cast<FARPROC>(f);
}
template <size_t Slot, size_t N> FARPROC pooledToolOf()
{
    MonitorToolFn<N> f = &Pooled<Slot, std::make_index_sequence<N>>::tool;
    return reinterpret_cast<FARPROC>(f);
}

template <size_t Slot, size_t... N>
void fillRow(FARPROC* actions, FARPROC* tools, std::index_sequence<N...>)
{
    ((actions[Slot * kCounts + N] = pooledActionOf<Slot, N>()), ...);
    if constexpr (Slot < kToolSlots) ((tools[Slot * kCounts + N] = pooledToolOf<Slot, N>()), ...);
}

// In chunks of 64 slots, so no fold grows deeper than compilers allow.
constexpr size_t kChunk = 64;
static_assert(kActionSlots % kChunk == 0 && kToolSlots <= kActionSlots);

template <size_t Base, size_t... S>
void fillChunk(FARPROC* actions, FARPROC* tools, std::index_sequence<S...>)
{
    (fillRow<Base + S>(actions, tools, std::make_index_sequence<kCounts>{}), ...);
}

template <size_t... C>
void fillAll(FARPROC* actions, FARPROC* tools, std::index_sequence<C...>)
{
    (fillChunk<C * kChunk>(actions, tools, std::make_index_sequence<kChunk>{}), ...);
}

struct Pool {
    FARPROC actions[kActionSlots * kCounts];
    FARPROC tools[kToolSlots * kCounts];
    Pool() { fillAll(actions, tools, std::make_index_sequence<kActionSlots / kChunk>{}); }
};

const Pool& pool()
{
    static const Pool& p = *new Pool;
    return p;
}

} // namespace

FARPROC pooledAction(size_t slot, size_t count)
{
    return slot < kActionSlots && count < kCounts ? pool().actions[slot * kCounts + count] : nullptr;
}

FARPROC pooledToolCallback(size_t slot, size_t count)
{
    return slot < kToolSlots && count < kCounts ? pool().tools[slot * kCounts + count] : nullptr;
}

} // namespace dlgwatch_testhost
