/*
 * Works on bare point lists and keeps no state between calls. Nearly all decisions rest on the
 * sign of Cross: above zero is a left turn, below zero a right turn, zero a straight line.
 * IsConvex accepts either winding and IsUsableConvex only counter-clockwise, while Triangulate
 * turns its own copy round first. ConvexHull replaces what its output vector held; Triangulate
 * appends to it.
 */
#include "platform/physics/polygon_tools.h"

#include <algorithm>
#include <cmath>

namespace rampart::polygon {
namespace {

// Twice the signed area of triangle o, a, b. With o (0,0), a (1,0) and b (0,1) it is 1, a left
// turn. The floats are widened before subtracting, so small turns far from the origin keep their
// sign.
double Cross(Vec2 o, Vec2 a, Vec2 b) {
  return (static_cast<double>(a.x) - o.x) * (static_cast<double>(b.y) - o.y) -
         (static_cast<double>(a.y) - o.y) * (static_cast<double>(b.x) - o.x);
}

bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // Counter-clockwise triangle; points on an edge count as inside so that clipping stays safe.
  return Cross(a, b, p) >= 0.0 && Cross(b, c, p) >= 0.0 && Cross(c, a, p) >= 0.0;
}

}  // namespace

// Shoelace sum, closed by the modulo. The unit square taken counter-clockwise gives 0 + 1 + 1 + 0
// = 2; an empty span gives 0.
float SignedArea2(std::span<const Vec2> points) {
  double sum = 0.0;
  for (size_t i = 0; i < points.size(); ++i) {
    Vec2 a = points[i];
    Vec2 b = points[(i + 1) % points.size()];
    sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return static_cast<float>(sum);
}

bool IsConvex(std::span<const Vec2> points) {
  const size_t n = points.size();
  if (n < 3) return false;
  int sign = 0;
  for (size_t i = 0; i < n; ++i) {
    double c = Cross(points[i], points[(i + 1) % n], points[(i + 2) % n]);
    if (c == 0.0) return false;
    int s = c > 0.0 ? 1 : -1;
    if (sign == 0) sign = s;
    if (s != sign) return false;
  }
  return true;
}

void ConvexHull(std::span<const Vec2> points, std::vector<Vec2>& hull) {
  hull.clear();
  std::vector<Vec2> sorted(points.begin(), points.end());
  std::sort(sorted.begin(), sorted.end(),
            [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // Weld near-duplicates so the hull never carries edges Box2D would collapse.
  std::vector<Vec2> unique;
  // Points are compared with the kept ones only: for x = 0, 0.004 and 0.008 the second is dropped
  // and the third stays.
  for (Vec2 p : sorted) {
    bool close = std::any_of(unique.begin(), unique.end(),
                             [&](Vec2 q) { return Vec2::Distance(p, q) < kMinEdge; });
    if (!close) unique.push_back(p);
  }
  // Also guards the second chain below, whose size() - 1 would wrap round on an empty list.
  if (unique.size() < 3) {
    hull = unique;
    return;
  }
  // Andrew's monotone chain.
  std::vector<Vec2> h(unique.size() * 2);
  size_t k = 0;
  for (size_t i = 0; i < unique.size(); ++i) {
    while (k >= 2 && Cross(h[k - 2], h[k - 1], unique[i]) <= 0.0)
      --k;
    h[k++] = unique[i];
  }
  // Walks back from the second-last point, the last one being on the chain already. The limit t
  // keeps this pass from popping the finished lower chain.
  for (size_t i = unique.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && Cross(h[k - 2], h[k - 1], unique[i - 1]) <= 0.0)
      --k;
    h[k++] = unique[i - 1];
  }
  // The walk ends on the point it began with, so that repeat is cut off. Points all in line come
  // back as just their two ends.
  h.resize(k > 0 ? k - 1 : 0);
  hull = std::move(h);
}

bool IsUsableConvex(std::span<const Vec2> points) {
  const size_t n = points.size();
  if (n < 3 || n > static_cast<size_t>(kMaxVertices)) return false;
  // Comes before the edge and corner tests, whose < and <= are false for NaN and would let it by.
  for (Vec2 p : points) {
    if (!math::IsFinite(p)) return false;
  }
  for (size_t i = 0; i < n; ++i) {
    if (Vec2::Distance(points[i], points[(i + 1) % n]) < kMinEdge) return false;
    if (Cross(points[i], points[(i + 1) % n], points[(i + 2) % n]) <= 0.0) return false;
  }
  return SignedArea2(points) * 0.5f >= kMinArea;
}

bool Triangulate(std::span<const Vec2> points, std::vector<std::array<Vec2, 3>>& triangles) {
  std::vector<Vec2> ring(points.begin(), points.end());
  if (SignedArea2(ring) < 0.0f) std::reverse(ring.begin(), ring.end());
  // Drop vertices in line with their neighbours: they make zero-area ears.
  for (size_t i = 0; ring.size() >= 3 && i < ring.size();) {
    size_t n = ring.size();
    if (Cross(ring[(i + n - 1) % n], ring[i], ring[(i + 1) % n]) == 0.0) {
      ring.erase(ring.begin() + static_cast<long>(i));
      // The removal gives the corners beside it new neighbours, so the search starts over.
      i = 0;
    } else {
      ++i;
    }
  }
  while (ring.size() > 3) {
    const size_t n = ring.size();
    bool clipped = false;
    for (size_t i = 0; i < n && !clipped; ++i) {
      Vec2 a = ring[(i + n - 1) % n];
      Vec2 b = ring[i];
      Vec2 c = ring[(i + 1) % n];
      if (Cross(a, b, c) <= 0.0) continue;  // reflex corner
      bool empty = true;
      for (size_t j = 0; j < n && empty; ++j) {
        if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
        Vec2 p = ring[j];
        // A vertex repeated at a corner of the ear would count as inside and block it.
        if (p == a || p == b || p == c) continue;
        if (InsideTriangle(p, a, b, c)) empty = false;
      }
      if (!empty) continue;
      triangles.push_back({a, b, c});
      ring.erase(ring.begin() + static_cast<long>(i));
      clipped = true;
    }
    // A whole pass without an ear would repeat forever.
    if (!clipped) return false;
  }
  // An outline reduced to two points above adds no triangle and still gives true.
  if (ring.size() == 3) triangles.push_back({ring[0], ring[1], ring[2]});
  return true;
}

}  // namespace rampart::polygon
