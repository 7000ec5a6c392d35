// The drop effect of a valid place in the network tree: the tree's drag sets it, and the
// split frame gives it its own drag cursor.
#pragma once

namespace views {

constexpr short kEffetCibleArbre = 10;

} // namespace views
