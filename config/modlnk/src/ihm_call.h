// A call through an entry of a call table that may be null: a null entry answers 0 (or
// does nothing), as the configuration user interface does for a model UI it does not know.
#pragma once

namespace modlnk {

template <class R, class... Parameters, class... Arguments>
R callOrZero(R (*function)(Parameters...), Arguments... arguments)
{
    if (!function) return R();
    return function(arguments...);
}

} // namespace modlnk
