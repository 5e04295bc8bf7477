// The reference solution that solver tests compare with, worked out independently of the app:
// exact rationals on Boost's integers of unbounded length (none of the app's fraction code),
// Gauss-Jordan elimination, and the check that values solve a system.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace trivelda::testing {

// Integers of any length: no value of the reference overflows.
using exact_int = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>,
                                                boost::multiprecision::et_off>;

struct rational {
  exact_int n = 0;
  exact_int d = 1;  // positive
};

inline exact_int gcd(exact_int a, exact_int b) {
  if (a < 0) a = -a;
  if (b < 0) b = -b;
  while (b != 0) {
    exact_int r = a % b;
    a = std::move(b);
    b = std::move(r);
  }
  return a;
}

// Rational arithmetic in lowest terms.
class exact_field {
 public:
  rational make(exact_int n, exact_int d) {
    if (d < 0) {
      n = -n;
      d = -d;
    }
    const exact_int g = gcd(n, d);
    return g > 1 ? rational{n / g, d / g} : rational{n, d};
  }
  rational mul(const rational& a, const rational& b) {
    const exact_int g1 = gcd(a.n, b.d);
    const exact_int g2 = gcd(b.n, a.d);
    return make(a.n / g1 * (b.n / g2), a.d / g2 * (b.d / g1));
  }
  rational div(const rational& a, const rational& b) { return mul(a, make(b.d, b.n)); }
  rational add(const rational& a, const rational& b) {
    const exact_int g = gcd(a.d, b.d);
    const exact_int common = a.d / g * b.d;
    return make(a.n * (common / a.d) + b.n * (common / b.d), common);
  }
  rational sub(const rational& a, const rational& b) { return add(a, rational{-b.n, b.d}); }
};

using matrix = std::vector<std::vector<rational>>;  // n rows of n coefficients and the right side

// The one solution of the system, or nullopt when its matrix is singular.
inline std::optional<std::vector<rational>> exact_solution(matrix m, exact_field& field) {
  const int n = static_cast<int>(m.size());
  for (int column = 0; column < n; ++column) {
    int pivot = column;
    while (pivot < n && m[pivot][column].n == 0) ++pivot;
    if (pivot == n) return std::nullopt;
    std::swap(m[column], m[pivot]);
    for (int r = 0; r < n; ++r) {
      if (r == column || m[r][column].n == 0) continue;
      const rational factor = field.div(m[r][column], m[column][column]);
      for (int c = column; c <= n; ++c)
        m[r][c] = field.sub(m[r][c], field.mul(factor, m[column][c]));
    }
  }
  std::vector<rational> x;
  x.reserve(m.size());
  for (int k = 0; k < n; ++k) x.push_back(field.div(m[k][n], m[k][k]));
  return x;
}

// The rank of the first `columns` columns of m (the coefficients alone, or with the right
// side when `columns` is n + 1), by exact elimination.
inline int rank_of(matrix m, int columns, exact_field& field) {
  int rank = 0;
  for (int column = 0; column < columns && rank < static_cast<int>(m.size()); ++column) {
    int pivot = rank;
    while (pivot < static_cast<int>(m.size()) && m[pivot][column].n == 0) ++pivot;
    if (pivot == static_cast<int>(m.size())) continue;
    std::swap(m[rank], m[pivot]);
    for (int r = rank + 1; r < static_cast<int>(m.size()); ++r) {
      if (m[r][column].n == 0) continue;
      const rational factor = field.div(m[r][column], m[rank][column]);
      for (int c = column; c < static_cast<int>(m[r].size()); ++c)
        m[r][c] = field.sub(m[r][c], field.mul(factor, m[rank][c]));
    }
    ++rank;
  }
  return rank;
}

// Whether x solves the system: every row's left side equals its right side exactly.
inline bool satisfies(const matrix& m, const std::vector<rational>& x, exact_field& field) {
  const int n = static_cast<int>(m.size());
  for (int r = 0; r < n; ++r) {
    rational left;
    for (int k = 0; k < n; ++k) left = field.add(left, field.mul(m[r][k], x[k]));
    if (left.n != m[r][n].n || left.d != m[r][n].d) return false;
  }
  return true;
}

// The one solution by Cramer's rule on whole numbers: every row is first multiplied by the
// least common multiple of its denominators, a second way to the solution beside Gauss-Jordan
// elimination. nullopt for a singular matrix.
inline std::optional<std::vector<rational>> cramer_solution(const matrix& m, exact_field& field) {
  const int n = static_cast<int>(m.size());
  std::vector<std::vector<exact_int>> whole(m.size());
  for (int r = 0; r < n; ++r) {
    exact_int common = 1;
    for (const rational& v : m[r]) {
      const exact_int g = gcd(common, v.d);
      common = field.mul(rational{common / g, 1}, rational{v.d, 1}).n;
    }
    for (const rational& v : m[r]) whole[r].push_back(field.mul(v, rational{common, 1}).n);
  }
  // The determinant with column `replaced` (-1: none) taken from the right-hand sides.
  const auto determinant = [&](int replaced) {
    const auto at = [&](int r, int c) { return whole[r][c == replaced ? n : c]; };
    if (n == 2)
      return field.sub(field.mul({at(0, 0), 1}, {at(1, 1), 1}),
                       field.mul({at(0, 1), 1}, {at(1, 0), 1}));
    rational sum;
    for (int c = 0; c < 3; ++c) {
      const rational minor = field.sub(field.mul({at(1, (c + 1) % 3), 1}, {at(2, (c + 2) % 3), 1}),
                                       field.mul({at(1, (c + 2) % 3), 1}, {at(2, (c + 1) % 3), 1}));
      sum = field.add(sum, field.mul({at(0, c), 1}, minor));
    }
    return sum;
  };
  const rational system = determinant(-1);
  if (system.n == 0) return std::nullopt;
  std::vector<rational> x;
  for (int k = 0; k < n; ++k) x.push_back(field.div(determinant(k), system));
  return x;
}

inline std::string text_of(const exact_int& value) {
  return value.str();
}

}  // namespace trivelda::testing
