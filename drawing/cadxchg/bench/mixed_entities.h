// The 10,000 mixed entities of the export benchmark, described once so that the C++
// benchmark and the ezdxf script (bench/ezdxf_same_entities.py) write the same ones:
// entity i is kind i % 6 at x = (i * 7919) % 31000 * 0.1, y = (i * 104729) % 31000 * 0.1.
#pragma once

namespace cadxchg_bench {

constexpr int kEntityCount = 10000;

inline double entityX(int i) { return (i * 7919) % 31000 * 0.1; }
inline double entityY(int i) { return (long long)i * 104729 % 31000 * 0.1; }

} // namespace cadxchg_bench
