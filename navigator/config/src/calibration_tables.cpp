// The calibration families' fixed tables, their derived coefficients and the solvers.
#include "cnavi/config/calibration_tables.h"

#include <cfloat>
#include <cstring>
#include <new>

namespace cnavi {
namespace {

constexpr Interval closed(double low, double high) { return {1, low, 1, high}; }

// ---- Family PSWA ----
constexpr double kRatingsA[] = {1, 2.5, 4, 10, 20, 35, 70, 160, 300, 500, -1};
constexpr Interval kUA[] = {closed(0.03, 1),  closed(0.15, 2.5), closed(0.4, 4),   closed(0.6, 10),
                            closed(0.7, 20),  closed(1.5, 35),   closed(5, 70),    closed(10, 160),
                            closed(20, 300),  closed(30, 500),   closed(-0.76, -0.04)};
constexpr Interval kVA[] = {closed(0.01, 0.96), closed(0.02, 2.37), closed(0.05, 3.65), closed(0.1, 9.5),
                            closed(0.3, 19),    closed(0.25, 33.75), closed(2, 62.5),   closed(4.5, 142),
                            closed(3.5, 265),   closed(10, 455),    closed(-1, -0.28)};

// ---- Family PSWB ----
constexpr double kRatingsB[] = {0.35, 0.35, 1, 2.5, 4, 10, 20, 35, 70, 160, 300, 500, -1, -0.2, -1};
constexpr Interval kUB[] = {closed(0.035, 0.05), closed(0.045, 0.35), closed(0.05, 1),      closed(0.3, 2.5),
                            closed(0.25, 4),     closed(0.7, 10),     closed(1.3, 20),      closed(3.5, 35),
                            closed(7, 70),       closed(10, 160),     closed(22, 300),      closed(30, 500),
                            closed(-0.87, -0.01), closed(-0.182, -0.002), closed(-0.5, 5)};
constexpr Interval kVB[] = {closed(0.0005, 0.435), closed(0.003, 0.3), closed(0.01, 0.94),  closed(0.135, 2.29),
                            closed(0.05, 3.75),    closed(0.13, 9.15), closed(0.24, 18.4),  closed(1.8, 32.45),
                            closed(2.3, 61.2),     closed(0.7, 139.2), closed(2.6, 263),    closed(7, 447.4),
                            closed(-1, -0.14),     closed(-0.2, -0.02), closed(-1, 4.5)};
constexpr double kD1B[] = {0.01, 0.05, 0.25, 0.75, 1.6, 2.5, 9, 15, 20, 60, 100, 200, -0.8, -0.18, 0};
constexpr double kD2B[] = {0.0385, 0.3, 0.75, 1.75, 2.4, 7.5, 11, 20, 50, 100, 200, 300, -0.2, -0.02, 0};

// ---- Family PSWC ----
constexpr double kRatingsC[] = {-1, 0.35, 1, 2.5, 4, 10, 20, 35, 70, 160, 300, 500};
constexpr Interval kUC[] = {closed(-0.89, -0.02), closed(0.003, 0.35), closed(0.04, 1), closed(0.2, 2.5),
                            closed(0.2, 4),       closed(0.6, 10),     closed(0.7, 20), closed(1.8, 35),
                            closed(6.2, 70),      closed(10, 160),     closed(19, 300), closed(25, 500)};
constexpr Interval kVC[] = {closed(-1, -0.13), closed(0.01, 0.32), closed(0.01, 0.96), closed(0.04, 2.35),
                            closed(0.04, 3.84), closed(0.2, 9.6),  closed(0.1, 19.2),  closed(0.8, 33.6),
                            closed(1.5, 68),   closed(1.4, 141.5), closed(1, 265),     closed(7, 447.4)};
constexpr double kD1C[] = {-0.72, 0, 0.3, 0.9, 1.8, 3.2, 11, 15, 20, 60, 90, 175};
constexpr double kD2C[] = {-0.3, 0, 0.71, 1.64, 2.24, 7, 8.99, 20.63, 52.25, 97.26, 205.27, 318.8};

// ---- Family PSWETOR ----
constexpr double kRatingsE[] = {-1, 1, 10, 25, 60, 100, 250, 600};
constexpr Interval kUE[] = {closed(-0.98, -0.05), closed(0.07, 1), closed(0.7, 10),  closed(1.75, 25),
                            closed(4.2, 60),      closed(7, 100),  closed(17.5, 250), closed(42, 600)};
constexpr Interval kVE[] = {closed(-1, -0.07), closed(0.05, 0.98), closed(0.5, 9.8),  closed(1.25, 24.5),
                            closed(3, 58.8),   closed(5, 98),      closed(12.5, 245), closed(30, 588)};

template <size_t N> constexpr int countOf(const double (&)[N]) { return int(N); }

const CalibrationFamily kFamilies[] = {
    {"PSWA", countOf(kRatingsA), kRatingsA, kUA, kVA, nullptr, nullptr, SolveFamilyA},
    {"PSWB", countOf(kRatingsB), kRatingsB, kUB, kVB, kD1B, kD2B, SolveFamilyB},
    {"PSWC", countOf(kRatingsC), kRatingsC, kUC, kVC, kD1C, kD2C, SolveFamilyC},
    {"PSWETOR", countOf(kRatingsE), kRatingsE, kUE, kVE, nullptr, nullptr, SolveFamilyE},
};
static_assert(std::size(kUA) == std::size(kRatingsA) && std::size(kVA) == std::size(kRatingsA));
static_assert(std::size(kUB) == std::size(kRatingsB) && std::size(kVB) == std::size(kRatingsB) &&
              std::size(kD1B) == std::size(kRatingsB) && std::size(kD2B) == std::size(kRatingsB));
static_assert(std::size(kUC) == std::size(kRatingsC) && std::size(kVC) == std::size(kRatingsC) &&
              std::size(kD1C) == std::size(kRatingsC) && std::size(kD2C) == std::size(kRatingsC));
static_assert(std::size(kUE) == std::size(kRatingsE) && std::size(kVE) == std::size(kRatingsE));

int familyIndex(const CalibrationFamily& family) { return int(&family - kFamilies); }

double width(const Interval& r) { return r.high - r.low; }

// Every product's recommended interval: a quarter to three quarters of the first
// setting's top, or of the second setting's bottom for vacuum products.
void deriveRecommended(const CalibrationFamily& f, CalibrationDerived& d) {
    for (int i = 0; i < f.count; ++i)
        d.recommended[size_t(i)] = f.ratings[i] < 0 ? closed(0.75 * f.V[i].low, 0.25 * f.V[i].low)
                                                    : closed(0.25 * f.U[i].high, 0.75 * f.U[i].high);
}

void deriveA(const CalibrationFamily& f, CalibrationDerived& d) {
    for (size_t i = 0; i < size_t(f.count); ++i) {
        const Interval &U = f.U[i], &V = f.V[i];
        d.P[i] = width(U) / width(V);
        d.R[i] = f.ratings[i] < 0 ? V.low - d.P[i] * U.low : U.high - d.P[i] * V.high;
    }
}

void deriveB(const CalibrationFamily& f, CalibrationDerived& d) {
    for (size_t i = 0; i < size_t(f.count); ++i) {
        const Interval &U = f.U[i], &V = f.V[i];
        const double D1 = f.D1[i], D2 = f.D2[i];
        if (f.ratings[i] < 0) {
            d.P[i] = width(V) / width(U);
            if (D1 == 0 && D2 == 0) {
                d.R[i] = U.high - d.P[i] * V.high;
                d.Q[i] = d.S[i] = 0;
            } else {
                d.R[i] = V.high - d.P[i] * U.high;
                d.Q[i] = (D1 - V.low) / (U.high - D2);
                d.S[i] = D1 - d.Q[i] * U.high;
            }
        } else {
            d.P[i] = (U.high - D2) / (D1 - V.low);
            d.R[i] = U.high - d.P[i] * D1;
            d.Q[i] = width(U) / width(V);
            d.S[i] = U.high - d.Q[i] * V.high;
        }
    }
}

void deriveC(const CalibrationFamily& f, CalibrationDerived& d) {
    for (size_t i = 0; i < size_t(f.count); ++i) {
        const Interval &U = f.U[i], &V = f.V[i];
        if (f.ratings[i] < 0) {
            d.Q[i] = d.P[i] = width(V) / width(U);
            d.R[i] = V.high - d.P[i] * U.high;
            d.S[i] = f.D1[i] - d.Q[i] * U.high;
        } else {
            d.Q[i] = d.P[i] = width(U) / width(V);
            d.R[i] = U.high - d.P[i] * f.D1[i];
            d.S[i] = U.high - d.Q[i] * V.high;
        }
    }
}

void deriveE(const CalibrationFamily& f, CalibrationDerived& d) {
    for (size_t i = 0; i < size_t(f.count); ++i) {
        const Interval &U = f.U[i], &V = f.V[i];
        if (f.ratings[i] < 0) {
            d.P[i] = width(V) / width(U);
            d.R[i] = V.low - d.P[i] * U.low;
        } else {
            d.P[i] = width(U) / width(V);
            d.R[i] = U.high - d.P[i] * V.high;
        }
    }
}

// The loop every solver shares: each product starts without a result; one whose interval
// of the input box holds x gets its results from `results` and then its candidate step.
template <class Results>
inline void solveEach(int inputIsFirst, double x, int count, const Interval* V, const Interval* U,
                      const Interval* recommended, const double* ratings, double* out1, double* out2, int& best,
                      Results results) {
    for (int i = 0; i < count; ++i) {
        out1[i] = out2[i] = DBL_MAX;
        if (!InRange(x, inputIsFirst ? U[i] : V[i])) continue;
        results(i);
        KeepBestRange(x, {recommended, size_t(count)}, {ratings, size_t(count)}, best, i);
    }
}

} // namespace

double NoCalibrationResult() { return DBL_MAX; }

// The families' formulas, by input box and by the sign of the rating (vacuum products have
// negative ratings).

void SolveFamilyA(int inputIsFirst, double x, int count, const Interval* V, const Interval* U, const double*,
                  const double*, const Interval* recommended, const double* ratings, const double* P, const double*,
                  const double* R, const double*, double* out1, double* out2, int& best) {
    solveEach(inputIsFirst, x, count, V, U, recommended, ratings, out1, out2, best, [&](int i) {
        const bool vacuum = ratings[i] < 0;
        out1[i] = (inputIsFirst ? vacuum : !vacuum) ? x * P[i] + R[i] : (x - R[i]) / P[i];
        out2[i] = x - out1[i];
    });
}

void SolveFamilyB(int inputIsFirst, double x, int count, const Interval* V, const Interval* U, const double* D1,
                  const double* D2, const Interval* recommended, const double* ratings, const double* P,
                  const double* Q, const double* R, const double* S, double* out1, double* out2, int& best) {
    solveEach(inputIsFirst, x, count, V, U, recommended, ratings, out1, out2, best, [&](int i) {
        const bool thresholds = D1[i] != 0 || D2[i] != 0;
        if (inputIsFirst) {
            if (ratings[i] < 0) {
                if (!thresholds) {
                    out1[i] = V[i].low;
                    out2[i] = (x - R[i]) / P[i];
                } else {
                    out1[i] = x < D2[i] ? V[i].low : x * Q[i] + S[i];
                    out2[i] = x * P[i] + R[i];
                }
            } else {
                out1[i] = x < D2[i] ? V[i].low : (x - R[i]) / P[i];
                out2[i] = (x - S[i]) / Q[i];
            }
        } else {
            if (ratings[i] < 0) {
                if (!thresholds) {
                    out1[i] = x * P[i] + R[i];
                    out2[i] = U[i].high;
                } else {
                    out2[i] = x < D1[i] ? (x - S[i]) / Q[i] : U[i].high;
                    out1[i] = (x - R[i]) / P[i];
                }
            } else {
                out2[i] = x < D1[i] ? x * P[i] + R[i] : U[i].high;
                out1[i] = x * Q[i] + S[i];
            }
        }
    });
}

void SolveFamilyC(int inputIsFirst, double x, int count, const Interval* V, const Interval* U, const double* D1,
                  const double* D2, const Interval* recommended, const double* ratings, const double* P,
                  const double* Q, const double* R, const double* S, double* out1, double* out2, int& best) {
    solveEach(inputIsFirst, x, count, V, U, recommended, ratings, out1, out2, best, [&](int i) {
        if (inputIsFirst) {
            if (ratings[i] < 0) {
                out1[i] = (x - R[i]) / P[i];
                out2[i] = x < D1[i] ? (x - S[i]) / Q[i] : U[i].high;
            } else {
                out1[i] = x < D2[i] ? V[i].low : (x - R[i]) / P[i];
                out2[i] = (x - S[i]) / Q[i];
            }
        } else {
            if (ratings[i] < 0) {
                out1[i] = x < D2[i] ? V[i].low : x * Q[i] + S[i];
                out2[i] = x * P[i] + R[i];
            } else {
                out2[i] = x < D1[i] ? x * P[i] + R[i] : U[i].high;
                out1[i] = x * Q[i] + S[i];
            }
        }
    });
}

void SolveFamilyE(int inputIsFirst, double x, int count, const Interval* V, const Interval* U, const double*,
                  const double*, const Interval* recommended, const double* ratings, const double* P, const double*,
                  const double* R, const double*, double* out1, double* out2, int& best) {
    solveEach(inputIsFirst, x, count, V, U, recommended, ratings, out1, out2, best, [&](int i) {
        const bool vacuum = ratings[i] < 0;
        if (inputIsFirst) {
            out1[i] = V[i].low;
            out2[i] = vacuum ? x * P[i] + R[i] : (x - R[i]) / P[i];
        } else {
            out1[i] = vacuum ? (x - R[i]) / P[i] : x * P[i] + R[i];
            out2[i] = U[i].high;
        }
    });
}

const CalibrationFamily* FindCalibrationFamily(const char* name) {
    if (name == nullptr) return nullptr;
    for (const CalibrationFamily& family : kFamilies)
        if (std::strcmp(family.name, name) == 0) return &family;
    return nullptr;
}

const CalibrationDerived& CalibrationTables::of(const CalibrationFamily& family) const {
    return families[familyIndex(family)];
}

std::unique_ptr<CalibrationTables> ComputeCalibrationTables() {
    std::unique_ptr<CalibrationTables> tables(new (std::nothrow) CalibrationTables);
    if (!tables) return nullptr;
    void (*const derive[])(const CalibrationFamily&, CalibrationDerived&) = {deriveA, deriveB, deriveC, deriveE};
    try {
        for (int k = 0; k < 4; ++k) {
            const CalibrationFamily& f = kFamilies[k];
            CalibrationDerived& d = tables->families[k];
            const size_t n = size_t(f.count);
            d.recommended.assign(n, Interval{});
            d.P.assign(n, 0);
            d.Q.assign(n, 0);
            d.R.assign(n, 0);
            d.S.assign(n, 0);
            deriveRecommended(f, d);
            derive[k](f, d);
        }
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return tables;
}

int SolveCalibration(const CalibrationFamily& family, const CalibrationDerived& derived, int inputIsFirst, double x,
                     std::vector<double>& out1, std::vector<double>& out2) {
    out1.assign(size_t(family.count), DBL_MAX);
    out2.assign(size_t(family.count), DBL_MAX);
    int best = -1;
    family.solve(inputIsFirst, x, family.count, family.V, family.U, family.D1, family.D2, derived.recommended.data(),
                 family.ratings, derived.P.data(), derived.Q.data(), derived.R.data(), derived.S.data(), out1.data(),
                 out2.data(), best);
    return best;
}

} // namespace cnavi
