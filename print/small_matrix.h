// The inverse of a small square matrix (a least-squares fit's normal matrix), row by row.
#pragma once

#include <optional>
#include <vector>

namespace print {

// Gauss-Jordan with partial pivoting; nullopt for a singular matrix.
std::optional<std::vector<double>> Inverse(std::vector<double> matrix, int n);

// inverse * vector.
std::vector<double> Times(const std::vector<double>& matrix, const std::vector<double>& vector);

}  // namespace print
