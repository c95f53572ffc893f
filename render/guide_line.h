#pragma once

#include <QPoint>

#include <vector>

namespace pelvar {

// A line flattened into integer vertices, with the distance along it to each vertex.
struct GuideLine {
    std::vector<QPoint> v;
    std::vector<float> cum; // cum[0] = 0, cum[k] = cum[k - 1] + |v[k] - v[k - 1]|

    explicit GuideLine(std::vector<QPoint> vertices);
    int Count() const { return int(v.size()); }
};

} // namespace pelvar
