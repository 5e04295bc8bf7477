// The fixed texts and message rows that a solve ends with or writes into its result.
#pragma once

#include <string_view>

namespace trivelda {

// An entry, a product or a determinant beyond the range of the arithmetic: the error of the
// expression engine, and the message row the reader sees for it.
inline constexpr std::string_view kValueOutOfRange = "ERROR: VALUE OUT OF RANGE";
inline constexpr int kValueOutOfRangeRow = 26;

inline constexpr int kIncorrectCoefficientsRow = 1;  // a malformed entry or no common denominator
inline constexpr int kSolutionHeadingRow = 20;       // "Solution:" above the steps
inline constexpr int kZeroDeterminantRow = 22;       // the system has no single solution
inline constexpr int kNoSolutionsRow = 13;           // "No solutions"
inline constexpr int kInfiniteRow = 14;              // "Infinite number of solutions"
inline constexpr int kGcdRow = 23;                   // the greatest common divisor of a list
inline constexpr int kLcmRow = 24;                   // the least common multiple of a list

// Why a system has no solution or which solutions it has, after its elimination.
inline constexpr int kParallelLinesRow = 31;      // two equations: the lines are parallel
inline constexpr int kContradictionRow = 32;      // the equations contradict each other
inline constexpr int kCommonLineRow = 33;         // "All solutions lie on one line:"
inline constexpr int kGeneralSolutionRow = 34;    // "General solution:"
inline constexpr int kEveryPairRow = 35;          // every (x, y) solves it
inline constexpr int kEveryTripleRow = 36;        // every (x, y, z) solves it
inline constexpr int kCheckHeadingRow = 37;       // "Check:" above the values put back
inline constexpr int kCheckFailedRow = 38;        // a check that does not come out
inline constexpr int kParallelLinesNoteRow = 42;  // in the graph of two parallel lines

// The names of the methods, as the method list shows them.
inline constexpr int kSubstitutionNameRow = 29;
inline constexpr int kCramerNameRow = 30;
inline constexpr int kEliminationNameRow = 43;
inline constexpr int kGaussianEliminationNameRow = 44;

// The settings of the parts of a result.
inline constexpr int kSolutionSettingsRow = 39;  // "Solution", their heading
inline constexpr int kShowCheckRow = 40;         // "Show the check"
inline constexpr int kShowGraphRow = 41;         // "Show the graph"

}  // namespace trivelda
