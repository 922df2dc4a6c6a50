/*
 * Works on square matrices stored as flat row-major vectors, entry (i, j) at i * n + j. Inverse
 * reduces its own copy of the matrix to the identity and repeats each row operation on a second
 * matrix that starts as the identity, which is then the inverse. Times multiplies such a matrix by
 * a vector.
 */
#include "print/small_matrix.h"

#include <cmath>
#include <utility>

namespace print {

std::optional<std::vector<double>> Inverse(std::vector<double> m, int n) {
  std::vector<double> inverse(static_cast<std::size_t>(n) * n, 0);
  for (int i = 0; i < n; ++i) inverse[i * n + i] = 1;
  for (int col = 0; col < n; ++col) {
    int pivot = col;
    // The largest remaining entry becomes the pivot: {0, 1, 1, 0} swaps its rows here instead of
    // failing on the zero in its corner.
    for (int r = col + 1; r < n; ++r)
      if (std::fabs(m[r * n + col]) > std::fabs(m[pivot * n + col])) pivot = r;
    if (m[pivot * n + col] == 0) return std::nullopt;
    for (int j = 0; j < n; ++j) {
      std::swap(m[col * n + j], m[pivot * n + j]);
      std::swap(inverse[col * n + j], inverse[pivot * n + j]);
    }
    const double scale = 1 / m[col * n + col];
    for (int j = 0; j < n; ++j) m[col * n + j] *= scale, inverse[col * n + j] *= scale;
    for (int r = 0; r < n; ++r) {
      if (r == col || m[r * n + col] == 0) continue;
      // Copied first, because the loop below overwrites this entry when j reaches col.
      const double f = m[r * n + col];
      for (int j = 0; j < n; ++j) {
        m[r * n + j] -= f * m[col * n + j];
        inverse[r * n + j] -= f * inverse[col * n + j];
      }
    }
  }
  return inverse;
}

// The vector's length sets n; the matrix must hold at least n * n entries.
std::vector<double> Times(const std::vector<double>& matrix, const std::vector<double>& vector) {
  const std::size_t n = vector.size();
  std::vector<double> out(n, 0);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) out[i] += matrix[i * n + j] * vector[j];
  return out;
}

}  // namespace print
