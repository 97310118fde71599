/*
 * Turns collider settings into convex pieces for the physics world and answers questions about
 * their geometry. Setters validate and store a value, then call ShapeChanged(), which only marks a
 * registered collider dirty; BuildShapes() reads the stored values when pieces are needed and
 * emits them in body space. Enabling a collider joins it to its scene's physics world, and
 * disabling or destroying it takes it out. Bounds and outlines are computed on demand from the
 * node's transform and need no world, whereas OverlapPoint() tests Box2D fixtures and so syncs the
 * world first.
 */
#include "platform/physics/collider_2d.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/core/scene_node.h"
#include "platform/physics/physics_world_2d.h"
#include "platform/physics/polygon_tools.h"

namespace rampart {
namespace {

// Smallest box side or circle radius accepted, in the node's local units before scaling.
constexpr float kMinSize = 0.001f;
// Limit for polygon and edge point lists; a list of exactly this length is still accepted.
constexpr size_t kMaxOutlinePoints = 4096;

struct BoundsBuilder {
  // The box starts inside out, so the first point added replaces both corners.
  Vec2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vec2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  bool any = false;

  void Add(Vec2 p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    any = true;
  }
  Bounds2D Result(Vec2 fallback) const {
    // With no points the inverted corners would be meaningless, so the result is a zero-size box
    // at the fallback.
    return any ? Bounds2D::FromMinMax(min, max) : Bounds2D{fallback, {}};
  }
};

float MaxAxisScale(const Affine2& map) {
  // A circle piece has a single radius, so uneven scaling uses the longer mapped axis: scales of 2
  // and 3 turn a radius of 0.5 into 1.5.
  return std::max(map.ex.Length(), map.ey.Length());
}

ShapePiece PolygonPiece(std::span<const Vec2> points) {
  ShapePiece piece;
  piece.kind = ShapePiece::Kind::Polygon;
  // Points beyond the vertex limit are dropped, so larger outlines must be split first, as
  // AppendConvexPieces() does.
  piece.count = static_cast<int>(std::min<size_t>(points.size(), polygon::kMaxVertices));
  for (int i = 0; i < piece.count; ++i)
    piece.points[i] = points[static_cast<size_t>(i)];
  // A mirroring transform reverses the winding. Turning a negative area round here means callers
  // need not care which way their points run.
  if (polygon::SignedArea2({piece.points, static_cast<size_t>(piece.count)}) < 0.0f) {
    std::reverse(piece.points, piece.points + piece.count);
  }
  return piece;
}

/// A convex counter-clockwise outline as fans of at most eight vertices.
void AppendConvexPieces(const std::vector<Vec2>& hull, std::vector<ShapePiece>& out) {
  if (hull.size() <= static_cast<size_t>(polygon::kMaxVertices)) {
    out.push_back(PolygonPiece(hull));
    return;
  }
  // Each fan starts at hull[0] and repeats the last vertex of the fan before it, so the pieces
  // meet without a gap. With a limit of 8, a hull of 10 gives vertices 0 to 7, then 0, 7, 8 and 9.
  // The step is the limit minus those two shared vertices, and the loop condition leaves at least
  // two vertices after hull[0], enough for a triangle.
  for (size_t start = 1; start + 1 < hull.size(); start += polygon::kMaxVertices - 2) {
    Vec2 fan[polygon::kMaxVertices];
    size_t count = 0;
    fan[count++] = hull[0];
    for (size_t i = start; i < hull.size() && count < static_cast<size_t>(polygon::kMaxVertices);
         ++i) {
      fan[count++] = hull[i];
    }
    out.push_back(PolygonPiece({fan, count}));
  }
}

bool AllFinite(const std::vector<Vec2>& points) {
  return std::all_of(points.begin(), points.end(), [](Vec2 p) { return math::IsFinite(p); });
}

// True when `points` can make a shape: all finite and not too many; otherwise logs `refusal`.
bool UsablePoints(const std::vector<Vec2>& points, const char* refusal) {
  // There is no lower limit: an empty or very short list passes, and it is left to BuildShapes()
  // to produce no pieces from it.
  if (AllFinite(points) && points.size() <= kMaxOutlinePoints) return true;
  Log::Warning(refusal);
  return false;
}

// The bounds of `points` moved by `offset` on a node that `map` places.
Bounds2D PointsBounds(const Affine2& map, const std::vector<Vec2>& points, Vec2 offset) {
  BoundsBuilder b;
  // Every point is mapped before the box is taken, which keeps the bounds tight on a rotated node.
  // An empty list yields the node's own position.
  for (Vec2 p : points)
    b.Add(map.Apply(p + offset));
  return b.Result(map.t);
}

// Appends `points` moved by `offset` to `out`.
void AppendMoved(const std::vector<Vec2>& points, Vec2 offset, std::vector<Vec2>& out) {
  for (Vec2 p : points)
    out.push_back(p + offset);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Collider2D

uint64_t Collider2D::NextSerial() {
  static uint64_t serial = 0;
  // Serials start at 1 and rise with each collider constructed.
  return ++serial;
}

Collider2D::~Collider2D() {
  // Covers a collider destroyed while still registered, which would otherwise leave the world
  // pointing at a dead object.
  if (registered_ && world_) world_->RemoveCollider(*this);
}

int Collider2D::Layer() const {
  return Node().Layer();
}

const std::string& Collider2D::Tag() const {
  return Node().Tag();
}

bool Collider2D::CompareTag(std::string_view tag) const {
  return Node().CompareTag(tag);
}

void Collider2D::SetTrigger(bool isTrigger) {
  // Setting the same value again returns early and so avoids a needless fixture rebuild.
  if (isTrigger == isTrigger_) return;
  isTrigger_ = isTrigger;
  ShapeChanged();
}

void Collider2D::SetOffset(Vec2 offset) {
  if (!math::IsFinite(offset)) {
    Log::Warning("Collider2D: refused an offset that is not finite");
    return;
  }
  offset_ = offset;
  ShapeChanged();
}

void Collider2D::ShapeChanged() {
  // Does nothing before the collider has joined a world, which is what lets the constructors call
  // the public setters.
  if (registered_ && world_) world_->MarkDirty(*this);
}

bool Collider2D::OverlapPoint(Vec2 point) const {
  if (!math::IsFinite(point)) return false;
  // Applies pending changes before fixtures_ is read; without it the test could run against the
  // old shape. Outside the world the list is empty and the answer is false.
  if (world_) world_->Sync();
  for (b2Fixture* f : fixtures_) {
    if (f->TestPoint({point.x, point.y})) return true;
  }
  return false;
}

void Collider2D::AppendWorldOutline(std::vector<Vec2>& segments) const {
  // Scratch storage kept between calls to save allocations. It must be cleared each time because
  // LocalOutline() appends.
  thread_local std::vector<Vec2> local;
  local.clear();
  bool closed = false;
  LocalOutline(local, closed);
  // Fewer than two points make no segment, and the early return also keeps the unsigned size() - 1
  // below from wrapping on an empty list.
  if (local.size() < 2) return;
  const Affine2 map = NodeAffine(Node());
  // Four points give four segments when closed and three when open. The modulo below wraps only
  // for the closing segment, joining the last point to the first.
  const size_t count = closed ? local.size() : local.size() - 1;
  for (size_t i = 0; i < count; ++i) {
    segments.push_back(map.Apply(local[i]));
    segments.push_back(map.Apply(local[(i + 1) % local.size()]));
  }
}

void Collider2D::OnEnable() {
  // The scene's physics world is created here if the scene has none yet.
  world_ = &GetScene().GetOrAddSystem<PhysicsWorld2D>();
  world_->AddCollider(*this);
}

void Collider2D::OnDisable() {
  if (world_ && registered_) world_->RemoveCollider(*this);
}

// ---------------------------------------------------------------------------------------------
// BoxCollider2D

BoxCollider2D::BoxCollider2D(Vec2 size, Vec2 offset) : size_{1.0f, 1.0f} {
  // If SetSize() refuses the argument, the 1 by 1 size from the initialiser stays in force.
  SetSize(size);
  SetOffset(offset);
}

void BoxCollider2D::SetSize(Vec2 size) {
  // The minimum also rejects zero and negative sides. A refused size leaves the previous one in
  // place.
  if (!math::IsFinite(size) || size.x < kMinSize || size.y < kMinSize) {
    Log::Warning("BoxCollider2D: refused a size that is not finite and positive");
    return;
  }
  size_ = size;
  ShapeChanged();
}

Bounds2D BoxCollider2D::Bounds() const {
  const Affine2 map = NodeAffine(Node());
  const Vec2 h = size_ * 0.5f;
  const Vec2 c = Offset();
  BoundsBuilder b;
  // All four corners are needed because rotation can make any of them the extreme one: a 2 by 2
  // box turned 45 degrees has half extents of about 1.41 instead of 1.
  b.Add(map.Apply({c.x - h.x, c.y - h.y}));
  b.Add(map.Apply({c.x + h.x, c.y - h.y}));
  b.Add(map.Apply({c.x + h.x, c.y + h.y}));
  b.Add(map.Apply({c.x - h.x, c.y + h.y}));
  return b.Result(map.t);
}

void BoxCollider2D::BuildShapes(const Affine2& toBody, std::vector<ShapePiece>& out) const {
  const Vec2 h = size_ * 0.5f;
  const Vec2 c = Offset();
  // Mapping the corners one by one, rather than scaling the size, carries rotation, mirroring and
  // skew into the piece.
  const Vec2 corners[4] = {
      toBody.Apply({c.x - h.x, c.y - h.y}), toBody.Apply({c.x + h.x, c.y - h.y}),
      toBody.Apply({c.x + h.x, c.y + h.y}), toBody.Apply({c.x - h.x, c.y + h.y})};
  out.push_back(PolygonPiece(corners));
}

void BoxCollider2D::LocalOutline(std::vector<Vec2>& points, bool& closed) const {
  const Vec2 h = size_ * 0.5f;
  const Vec2 c = Offset();
  points.push_back({c.x - h.x, c.y - h.y});
  points.push_back({c.x + h.x, c.y - h.y});
  points.push_back({c.x + h.x, c.y + h.y});
  points.push_back({c.x - h.x, c.y + h.y});
  closed = true;
}

// ---------------------------------------------------------------------------------------------
// CircleCollider2D

CircleCollider2D::CircleCollider2D(float radius, Vec2 offset) : radius_(0.5f) {
  // A refused radius leaves the 0.5 from the initialiser.
  SetRadius(radius);
  SetOffset(offset);
}

void CircleCollider2D::SetRadius(float radius) {
  if (!std::isfinite(radius) || radius < kMinSize) {
    Log::Warning("CircleCollider2D: refused a radius that is not finite and positive");
    return;
  }
  radius_ = radius;
  ShapeChanged();
}

float CircleCollider2D::WorldRadius() const {
  return radius_ * MaxAxisScale(NodeAffine(Node()));
}

Vec2 CircleCollider2D::WorldCenter() const {
  return NodeAffine(Node()).Apply(Offset());
}

Bounds2D CircleCollider2D::Bounds() const {
  const Affine2 map = NodeAffine(Node());
  const float r = radius_ * MaxAxisScale(map);
  return {map.Apply(Offset()), {r, r}};
}

void CircleCollider2D::BuildShapes(const Affine2& toBody, std::vector<ShapePiece>& out) const {
  ShapePiece piece;
  piece.kind = ShapePiece::Kind::Circle;
  piece.count = 1;
  piece.points[0] = toBody.Apply(Offset());
  // Uses the scale of the body-local map, not the world one, because the piece is expressed in the
  // body's space.
  piece.radius = radius_ * MaxAxisScale(toBody);
  out.push_back(piece);
}

void CircleCollider2D::LocalOutline(std::vector<Vec2>& points, bool& closed) const {
  constexpr int kSegments = 24;
  for (int i = 0; i < kSegments; ++i) {
    // Steps of 15 degrees. The starting point is not repeated at the end, since a closed outline
    // gets its last segment from AppendWorldOutline().
    float a = 2.0f * kPi * static_cast<float>(i) / kSegments;
    points.push_back(Offset() + Vec2{std::cos(a), std::sin(a)} * radius_);
  }
  closed = true;
}

// ---------------------------------------------------------------------------------------------
// PolygonCollider2D

PolygonCollider2D::PolygonCollider2D()
    : points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}} {}

// Delegating first puts a unit square in place, which remains if SetPoints() refuses the outline.
PolygonCollider2D::PolygonCollider2D(std::vector<Vec2> points, Vec2 offset) : PolygonCollider2D() {
  SetPoints(std::move(points));
  SetOffset(offset);
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
  if (!UsablePoints(points,
                    "PolygonCollider2D: refused an outline with points that are not finite or too "
                    "many")) {
    return;
  }
  points_ = std::move(points);
  ShapeChanged();
}

Bounds2D PolygonCollider2D::Bounds() const {
  return PointsBounds(NodeAffine(Node()), points_, Offset());
}

void PolygonCollider2D::BuildShapes(const Affine2& toBody, std::vector<ShapePiece>& out) const {
  std::vector<Vec2> mapped;
  mapped.reserve(points_.size());
  // Convexity and triangulation are judged on the mapped points, so mirroring and scaling are
  // already accounted for.
  for (Vec2 p : points_)
    mapped.push_back(toBody.Apply(p + Offset()));
  if (mapped.size() < 3) return;
  std::vector<Vec2> hull;
  // Even a convex outline goes through the hull, because AppendConvexPieces() expects
  // counter-clockwise order and the author's points may run either way.
  if (polygon::IsConvex(mapped)) {
    polygon::ConvexHull(mapped, hull);
    AppendConvexPieces(hull, out);
    return;
  }
  std::vector<std::array<Vec2, 3>> triangles;
  // Pieces are emitted only when triangulation succeeds; on failure whatever is in the triangle
  // list is ignored and the hull below replaces it.
  if (polygon::Triangulate(mapped, triangles)) {
    for (const auto& t : triangles)
      out.push_back(PolygonPiece(t));
    return;
  }
  // A self-crossing outline: keep its hull rather than nothing.
  Log::Warning("PolygonCollider2D on '" + Node().Name() +
               "': the outline crosses itself; using its convex hull");
  polygon::ConvexHull(mapped, hull);
  // A hull of fewer than three points encloses no area, so nothing is added.
  if (hull.size() >= 3) AppendConvexPieces(hull, out);
}

void PolygonCollider2D::LocalOutline(std::vector<Vec2>& points, bool& closed) const {
  AppendMoved(points_, Offset(), points);
  closed = true;
}

// ---------------------------------------------------------------------------------------------
// EdgeCollider2D

EdgeCollider2D::EdgeCollider2D() : points_{{-0.5f, 0.0f}, {0.5f, 0.0f}} {}

// As with the polygon, the default segment from the delegated constructor survives a refused list.
EdgeCollider2D::EdgeCollider2D(std::vector<Vec2> points, Vec2 offset) : EdgeCollider2D() {
  SetPoints(std::move(points));
  SetOffset(offset);
}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
  if (!UsablePoints(points, "EdgeCollider2D: refused points that are not finite or too many")) {
    return;
  }
  points_ = std::move(points);
  ShapeChanged();
}

Bounds2D EdgeCollider2D::Bounds() const {
  return PointsBounds(NodeAffine(Node()), points_, Offset());
}

void EdgeCollider2D::BuildShapes(const Affine2& toBody, std::vector<ShapePiece>& out) const {
  // Each neighbouring pair becomes its own piece, so four points give three edges and inner points
  // appear twice. Writing the test as i + 1 < size() keeps it correct for an empty list, and a
  // single point gives no piece.
  for (size_t i = 0; i + 1 < points_.size(); ++i) {
    ShapePiece piece;
    piece.kind = ShapePiece::Kind::Edge;
    piece.count = 2;
    piece.points[0] = toBody.Apply(points_[i] + Offset());
    piece.points[1] = toBody.Apply(points_[i + 1] + Offset());
    out.push_back(piece);
  }
}

void EdgeCollider2D::LocalOutline(std::vector<Vec2>& points, bool& closed) const {
  AppendMoved(points_, Offset(), points);
  // Left open so that no segment is drawn from the last point back to the first, matching the
  // pieces built above.
  closed = false;
}

}  // namespace rampart
