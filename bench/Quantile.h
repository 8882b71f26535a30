#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The q-quantile of the values (0.5 the median, 0.25 and 0.75 the quartiles), between
// the two nearest values; 0 for none.
inline double Quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const double at = q * static_cast<double>(v.size() - 1);
  const auto below = static_cast<std::size_t>(at);
  const std::size_t above = std::min(below + 1, v.size() - 1);
  return v[below] + (at - static_cast<double>(below)) * (v[above] - v[below]);
}
