// The pressure-device families of the calibration dialog: each product's rating and the
// intervals of the two settings it admits (fixed tables), the recommended interval and
// coefficients derived from them, and one solver per family that turns a value typed in
// one box into the matching values of the other for every product that admits it.
#pragma once

#include <memory>
#include <vector>

#include "cnavi/config/numeric_range.h"

namespace cnavi {

// One solver per family, all of this shape: `inputIsFirst` tells which box x was typed
// in; for every product the value lies in (U for the first box, V for the second) out1
// and out2 get the product's results, else they keep the largest double (no result), and
// `best` (which starts at -1) ends on the product of smallest rating whose recommended
// interval holds x, the first on ties. Arrays hold `count` products; D1 and D2 are read
// by families PSWB and PSWC only, Q and S by them too.
using CalibrationSolver = void (*)(int inputIsFirst, double x, int count, const Interval* V, const Interval* U,
                                   const double* D1, const double* D2, const Interval* recommended,
                                   const double* ratings, const double* P, const double* Q, const double* R,
                                   const double* S, double* out1, double* out2, int& best);

void SolveFamilyA(int inputIsFirst, double x, int count, const Interval* V, const Interval* U, const double* D1,
                  const double* D2, const Interval* recommended, const double* ratings, const double* P,
                  const double* Q, const double* R, const double* S, double* out1, double* out2, int& best);
void SolveFamilyB(int inputIsFirst, double x, int count, const Interval* V, const Interval* U, const double* D1,
                  const double* D2, const Interval* recommended, const double* ratings, const double* P,
                  const double* Q, const double* R, const double* S, double* out1, double* out2, int& best);
void SolveFamilyC(int inputIsFirst, double x, int count, const Interval* V, const Interval* U, const double* D1,
                  const double* D2, const Interval* recommended, const double* ratings, const double* P,
                  const double* Q, const double* R, const double* S, double* out1, double* out2, int& best);
void SolveFamilyE(int inputIsFirst, double x, int count, const Interval* V, const Interval* U, const double* D1,
                  const double* D2, const Interval* recommended, const double* ratings, const double* P,
                  const double* Q, const double* R, const double* S, double* out1, double* out2, int& best);

// The no-result value of out1 and out2.
double NoCalibrationResult();

// A family's fixed table: ratings, the two settings' intervals and, for PSWB and PSWC, the
// two thresholds (null otherwise).
struct CalibrationFamily {
    const char* name;
    int count;
    const double* ratings;
    const Interval* U;
    const Interval* V;
    const double* D1;
    const double* D2;
    CalibrationSolver solve;
};

// The family of a dialog name ("PSWA", "PSWB", "PSWC", "PSWETOR"); null for any other.
const CalibrationFamily* FindCalibrationFamily(const char* name);

// What is derived from a family's table, per product.
struct CalibrationDerived {
    std::vector<Interval> recommended;
    std::vector<double> P, Q, R, S;
};

// The derived tables of the four families, in the order PSWA, PSWB, PSWC, PSWETOR.
struct CalibrationTables {
    CalibrationDerived families[4];
    // The derived table of a family of FindCalibrationFamily.
    const CalibrationDerived& of(const CalibrationFamily& family) const;
};

// Computes the derived tables of every family.
std::unique_ptr<CalibrationTables> ComputeCalibrationTables();

// Runs a family's solver over its tables; out1 and out2 are resized to its count.
int SolveCalibration(const CalibrationFamily& family, const CalibrationDerived& derived, int inputIsFirst, double x,
                     std::vector<double>& out1, std::vector<double>& out2);

// The measuring ranges of the analog pressure device: the combo box's text and the rating
// stored for each line.
struct AnalogRange {
    const char* text;
    double rating;
};
inline constexpr AnalogRange kAnalogRanges[] = {
    {"[-1 ;   0]  , [20 ;  4]", -1}, {"[ 0 ;  10]  , [ 4 ; 20]", 1},   {"[ 0 ;  20]  , [ 4 ; 20]", 10},
    {"[ 0 ;  25]  , [ 4 ; 20]", 25},  {"[ 0 ;  60]  , [ 4 ; 20]", 60},  {"[ 0 ; 100]  , [ 4 ; 20]", 100},
    {"[ 0 ; 250]  , [ 4 ; 20]", 250}, {"[ 0 ; 600]  , [ 4 ; 20]", 600},
};

} // namespace cnavi
