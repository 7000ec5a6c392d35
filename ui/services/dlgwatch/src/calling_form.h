// Calls of host functions through the function type of their exact argument count, never
// through a variadic or wider type: an action of n arguments is a function of n cells, a
// tool callback one of a device context and n cells.
#pragma once

#include "dlgwatch/dlgwatch.h"

namespace dlgwatch {

namespace detail {
template <size_t... I>
MonitorStatusRecord* callAction(FARPROC f, const MonitorCell* args, std::index_sequence<I...>)
{
    return reinterpret_cast<MonitorActionFn<sizeof...(I)>>(f)(args[I]...);
}
template <size_t... I>
void callTool(FARPROC f, HDC dc, const MonitorCell* args, std::index_sequence<I...>)
{
    reinterpret_cast<MonitorToolFn<sizeof...(I)>>(f)(dc, args[I]...);
}
template <size_t... N>
MonitorStatusRecord* dispatchAction(FARPROC f, const MonitorCell* args, size_t n, std::index_sequence<N...>)
{
    MonitorStatusRecord* result = nullptr;
    (void)((n == N ? (result = callAction(f, args, std::make_index_sequence<N>{}), true) : false) || ...);
    return result;
}
template <size_t... N>
void dispatchTool(FARPROC f, HDC dc, const MonitorCell* args, size_t n, std::index_sequence<N...>)
{
    (void)((n == N ? (callTool(f, dc, args, std::make_index_sequence<N>{}), true) : false) || ...);
}
} // namespace detail

constexpr size_t kMaxCallArguments = 10;

// n at most 10; a larger count calls nothing and answers null.
inline MonitorStatusRecord* callAction(FARPROC f, const MonitorCell* args, size_t n)
{
    return detail::dispatchAction(f, args, n, std::make_index_sequence<kMaxCallArguments + 1>{});
}

inline void callTool(FARPROC f, HDC dc, const MonitorCell* args, size_t n)
{
    detail::dispatchTool(f, dc, args, n, std::make_index_sequence<kMaxCallArguments + 1>{});
}

} // namespace dlgwatch
