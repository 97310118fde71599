// Plain geometry used to turn authored collider outlines into shapes Box2D accepts: convexity,
// hulls, ear-clipping triangulation and the checks that keep degenerate polygons (which trip
// Box2D's asserts) away from it.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/base/math.h"

namespace rampart::polygon {

/// Box2D's limit on the vertices of one convex polygon.
inline constexpr int kMaxVertices = 8;
/// Shortest polygon edge we hand to Box2D (it welds points closer than 0.0025).
inline constexpr float kMinEdge = 0.005f;
/// Smallest polygon area we hand to Box2D.
inline constexpr float kMinArea = 1e-5f;

/// Twice the signed area (positive for counter-clockwise points).
float SignedArea2(std::span<const Vec2> points);
/// True for a strictly convex polygon in either winding (no three consecutive points in line).
bool IsConvex(std::span<const Vec2> points);
/// Convex hull, counter-clockwise, without collinear points; points closer than kMinEdge count
/// as one.
void ConvexHull(std::span<const Vec2> points, std::vector<Vec2>& hull);
/// A convex counter-clockwise polygon of 3 … kMaxVertices points that Box2D takes without
/// complaint: finite, edges of at least kMinEdge, area of at least kMinArea.
bool IsUsableConvex(std::span<const Vec2> points);
/// Splits a simple polygon (either winding) into triangles by ear clipping; false when the
/// outline is not simple enough to clip (self-intersecting), with `triangles` left partial.
bool Triangulate(std::span<const Vec2> points, std::vector<std::array<Vec2, 3>>& triangles);

}  // namespace rampart::polygon
