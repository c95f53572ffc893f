/*
 * Sums the piece lengths into cum, which is sized from v, the member initialised first.
 */
#include "render/guide_line.h"

#include "render/geometry.h"

namespace pelvar {

GuideLine::GuideLine(std::vector<QPoint> vertices) : v(std::move(vertices)), cum(v.size(), 0.0f) {
    for (size_t k = 1; k < v.size(); ++k)
        cum[k] = cum[k - 1] + PointDistance(v[k], v[k - 1]);
}

} // namespace pelvar
