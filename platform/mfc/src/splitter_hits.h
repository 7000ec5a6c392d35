// What CSplitterWnd::HitTest answers: row bar i as rowBar + i, column bar j as colBar + j,
// and the split boxes of a dynamic splitter.
#pragma once

namespace mfc::splitter {
const int rowBar = 1;
const int colBar = 101;
const int rowBox = 201;
const int colBox = 202;
} // namespace mfc::splitter
