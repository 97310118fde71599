/*
 * Each shape method builds a signed distance function in user space and a box that encloses the
 * shape, then hands both to FillSdf, which maps the box to pixels and composites the coverage.
 * Arcs and Béziers are flattened into Polyline, stars go through Polygon and rectangles through
 * RoundRect. The whole-canvas operations edit premultiplied pixels directly and, apart from
 * DrawImage, ignore the transform. Methods share the pixel buffer, the current transform with its
 * stack, and dirty_, a box around what has been painted. Transparent Clear, Tint, FlashTowards and
 * ContentBox visit only dirty_, so code that writes pixels must also grow it.
 */
#include "content/art/painter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/pixel.h"

namespace rampart::art {

namespace {

float Dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}
float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

// Distance from p to a capsule whose radius runs from ra at a to rb at b (exact, after the
// usual construction of the tangent cone; the bigger end wins when one circle holds the other).
float SdTaperedCapsule(Vec2 p, Vec2 a, Vec2 b, float ra, float rb) {
  Vec2 pb = b - a;
  float h = Dot(pb, pb);
  Vec2 rel = p - a;
  // Ends that coincide would divide by zero below; the shape is then just the larger circle.
  if (h < 1e-12f) return rel.Length() - std::max(ra, rb);
  float len = std::sqrt(h);
  float dr = ra - rb;
  // Here one end circle lies within the other, so no tangent line exists and h - dr * dr would not
  // be positive under the square root.
  if (std::fabs(dr) >= len) {
    return std::min(rel.Length() - ra, (p - b).Length() - rb);
  }
  // q is p in the capsule's own frame, in units of its length: q.y runs from 0 at a to 1 at b, q.x
  // is the distance from the axis, mirrored to one side. With a = (0, 0), b = (0, 4), both radii 1
  // and p = (3, 2), q = (0.75, 0.5), c = (4, 0), k = 2 and m = 3, so the distance is 2.
  Vec2 q{Dot(rel, Vec2{pb.y, -pb.x}) / h, Dot(rel, pb) / h};
  q.x = std::fabs(q.x);
  Vec2 c{std::sqrt(h - dr * dr), dr};
  float k = Cross(c, q);
  float m = Dot(c, q);
  float n = Dot(q, q);
  // k tells which part is nearest: below 0 the round end at a, above c.x the round end at b, and
  // in between the slanted side.
  if (k < 0.0f) return std::sqrt(h * n) - ra;
  if (k > c.x) return std::sqrt(h * (n + 1.0f - 2.0f * q.y)) - rb;
  return m - ra;
}

// Projects p onto the segment and clamps to its ends. A segment of no length keeps t = 0 and
// becomes the point a, which avoids a division by zero.
float SdSegment(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 pa = p - a;
  Vec2 ba = b - a;
  float den = Dot(ba, ba);
  float t = den > 1e-12f ? math::Clamp01(Dot(pa, ba) / den) : 0.0f;
  return (pa - ba * t).Length();
}

// Signed distance to a polygon, negative inside (even-odd crossing rule for the sign).
float SdPolygon(Vec2 p, std::span<const Vec2> v) {
  // Distances stay squared until the end, so there is one square root per call. The polygon must
  // not be empty: v[0] is read at once and n - 1 would wrap.
  float best = Dot(p - v[0], p - v[0]);
  float sign = 1.0f;
  size_t n = v.size();
  for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
    Vec2 e = v[j] - v[i];
    Vec2 w = p - v[i];
    float den = Dot(e, e);
    float t = den > 1e-12f ? math::Clamp01(Dot(w, e) / den) : 0.0f;
    Vec2 bq = w - e * t;
    best = std::min(best, Dot(bq, bq));
    // One comparison includes equality and the other does not, so a vertex level with p is counted
    // for one of two edges passing through it, not both. Making both inclusive would flip the sign
    // twice and turn inside into outside.
    bool c1 = p.y >= v[i].y;
    bool c2 = p.y < v[j].y;
    bool c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
  }
  return sign * std::sqrt(best);
}

// Cheap ellipse distance (first-order correction of the implicit function); accurate near the
// edge, which is all the coverage needs.
float SdEllipse(Vec2 p, Vec2 r) {
  // Both radii must be positive, as they are divisors. With r = (2, 1) and p = (3, 0), k0 = 1.5
  // and k1 = 0.75, giving 1.5 * 0.5 / 0.75 = 1, which is exact on the axis.
  float k0 = std::sqrt((p.x / r.x) * (p.x / r.x) + (p.y / r.y) * (p.y / r.y));
  float k1 = std::sqrt((p.x / (r.x * r.x)) * (p.x / (r.x * r.x)) +
                       (p.y / (r.y * r.y)) * (p.y / (r.y * r.y)));
  // At the centre the gradient vanishes, so the quotient would be 0 / 0; the smaller radius is the
  // true depth there.
  if (k1 < 1e-9f) return -std::min(r.x, r.y);
  return k0 * (k0 - 1.0f) / k1;
}

// Needs at least one point. The pad goes on all four sides, hence twice in the width and height;
// callers pass the stroke or corner radius so the box still encloses the widened shape.
Rect BoundsOf(std::span<const Vec2> pts, float pad) {
  float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
  for (Vec2 p : pts) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad};
}

// A turn with its sine and cosine worked out once, for use inside per-pixel loops.
struct Turn {
  // Shapes build this with the negated angle: it turns the sample point back into the unrotated
  // shape's frame instead of turning the shape.
  float c = 1.0f, s = 0.0f;
  explicit Turn(float degrees) : c(std::cos(degrees * kDeg2Rad)), s(std::sin(degrees * kDeg2Rad)) {}
  Vec2 Apply(Vec2 v) const { return {c * v.x - s * v.y, s * v.x + c * v.y}; }
};

Color Lighten(Color c, float k) {
  return {c.r + (1.0f - c.r) * k, c.g + (1.0f - c.g) * k, c.b + (1.0f - c.b) * k, c.a};
}
// Shadows lean towards a cool violet, as painted shadows do, rather than plain black.
Color Darken(Color c, float k) {
  constexpr Color kShadow{0.16f, 0.10f, 0.26f, 1.0f};
  return {c.r + (kShadow.r - c.r) * k, c.g + (kShadow.g - c.g) * k, c.b + (kShadow.b - c.b) * k,
          c.a};
}

}  // namespace

float SdCapsule(Vec2 p, Vec2 a, Vec2 b, float ra, float rb) {
  return SdTaperedCapsule(p, a, b, ra, rb);
}

ScopedFrame::ScopedFrame(Canvas& canvas, Vec2 at, float degrees) : canvas_(canvas) {
  // The order matters: saving first lets the destructor restore the caller's transform, and
  // translating before rotating makes the turn happen about `at` rather than about the old origin.
  // The canvas must outlive this object.
  canvas_.Push();
  canvas_.Translate(at);
  if (degrees != 0.0f) canvas_.Rotate(degrees);
}

ScopedFrame::~ScopedFrame() {
  canvas_.Pop();
}

// --- Affine --------------------------------------------------------------------------------

Affine Affine::Inverse() const {
  float det = a * d - b * c;
  if (std::fabs(det) < 1e-12f) return {};
  float id = 1.0f / det;
  Affine r;
  r.a = d * id;
  r.b = -b * id;
  r.c = -c * id;
  r.d = a * id;
  // The translation uses the linear part already inverted above, so it has to come last. A map
  // that scales by 2 and shifts by 10 inverts to a scale of 0.5 and a shift of -5.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

float Affine::Scale() const {
  // The absolute value is needed because a y-up world space has a negative determinant: 100 pixels
  // per unit gives -10000, and the scale is still 100.
  return std::sqrt(std::fabs(a * d - b * c));
}

Affine Affine::operator*(const Affine& o) const {
  Affine r;
  r.a = a * o.a + c * o.b;
  r.b = b * o.a + d * o.b;
  r.c = a * o.c + c * o.d;
  r.d = b * o.c + d * o.d;
  // The inner translation passes through this map's linear part before this map's own is added:
  // scaling by 2 after moving by 3 moves by 6.
  r.tx = a * o.tx + c * o.ty + tx;
  r.ty = b * o.tx + d * o.ty + ty;
  return r;
}

Affine Affine::Rotate(float degrees) {
  float r = degrees * kDeg2Rad;
  float cs = std::cos(r), sn = std::sin(r);
  return {cs, sn, -sn, cs, 0, 0};
}

PixelBox PixelBox::Union(const PixelBox& o) const {
  // Empty boxes are left out; otherwise the default box at (0, 0) would stretch the union to the
  // canvas corner.
  if (Empty()) return o;
  if (o.Empty()) return *this;
  return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

// --- Canvas --------------------------------------------------------------------------------

Canvas::Canvas(int width, int height) {
  if (width < 1 || height < 1) return;
  pixels_ = PremultipliedCanvas(width, height);
}

void Canvas::Clear(Color c) {
  if (c.a <= 0.0f) {
    // This is enough only because pixels outside dirty_ are still transparent. The box is emptied
    // afterwards, so a second clear costs nothing.
    for (int y = dirty_.y0; y < dirty_.y1; ++y)
      std::fill_n(&pixels_.At(dirty_.x0, y), dirty_.Width(), Px{});
    dirty_ = {};
    return;
  }
  pixels_.Clear(c);
  dirty_ = {0, 0, Width(), Height()};
}

void Canvas::Pop() {
  // A Pop without a matching Push leaves the transform as it is.
  if (stack_.empty()) return;
  transform_ = stack_.back();
  stack_.pop_back();
}

void Canvas::SetWorldSpace(Vec2 originPx, float pixelsPerUnit) {
  // The negative d flips y, since pixel rows run downwards: with the origin at (50, 80) and 10
  // pixels per unit, user point (0, 1) lands on (50, 70). The stack is dropped too, so a later Pop
  // cannot bring back a transform from before this set-up.
  transform_ = {pixelsPerUnit, 0, 0, -pixelsPerUnit, originPx.x, originPx.y};
  stack_.clear();
}

PixelBox Canvas::PixelBounds(Rect r, float marginPx, bool clip) const {
  // All four corners are mapped because under a rotation or flip any of them can become the
  // extreme one.
  Vec2 corners[4] = {transform_.Apply({r.x, r.y}), transform_.Apply({r.x + r.width, r.y}),
                     transform_.Apply({r.x, r.y + r.height}),
                     transform_.Apply({r.x + r.width, r.y + r.height})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (Vec2 c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  PixelBox box;
  if (!clip) {
    return {static_cast<int>(std::floor(x0 - marginPx)),
            static_cast<int>(std::floor(y0 - marginPx)), static_cast<int>(std::ceil(x1 + marginPx)),
            static_cast<int>(std::ceil(y1 + marginPx))};
  }
  // Rounding is outwards, so partly covered pixels are kept: 10.2 to 20.2 with a margin of 1.5
  // gives 8 to 22. A shape wholly off the canvas ends with x1 <= x0 or y1 <= y0, which callers see
  // as an empty box.
  box.x0 = std::max(0, static_cast<int>(std::floor(x0 - marginPx)));
  box.y0 = std::max(0, static_cast<int>(std::floor(y0 - marginPx)));
  box.x1 = std::min(Width(), static_cast<int>(std::ceil(x1 + marginPx)));
  box.y1 = std::min(Height(), static_cast<int>(std::ceil(y1 + marginPx)));
  return box;
}

Color Canvas::ShadeColor(const Paint& paint, Vec2 pixel, Vec2 u, const PixelBox& box, float litRim,
                         float darkRim) const {
  // The steps build on each other: flat fill or gradient first, then the smooth shade, then the
  // rims on top.
  Color c = paint.fill;
  if (paint.useGradient) {
    Vec2 axis = paint.gradient.to - paint.gradient.from;
    float den = Dot(axis, axis);
    // The point is projected onto the gradient's axis, so colour is constant across it and holds
    // the end colours beyond both ends. Coinciding ends give the start colour.
    float t = den > 1e-12f ? math::Clamp01(Dot(u - paint.gradient.from, axis) / den) : 0.0f;
    c = Color::Lerp(paint.gradient.start, paint.gradient.end, t);
  }
  if (paint.shade > 0.0f) {
    // Position across the shape's box, towards the light positive.
    float hw = std::max(1.0f, box.Width() * 0.5f);
    float hh = std::max(1.0f, box.Height() * 0.5f);
    Vec2 rel{(pixel.x - (box.x0 + hw)) / hw, (pixel.y - (box.y0 + hh)) / hh};
    // The centre gives 0. The top left corner has rel = (-1, -1), whose dot product of 1.4 is
    // clamped to 1, so full shade lightens by at most 35% and darkens by at most 45%.
    float t = math::Clamp(Dot(rel, kLightDirPx), -1.0f, 1.0f) * paint.shade;
    c = t > 0.0f ? Lighten(c, t * 0.35f) : Darken(c, -t * 0.45f);
  }
  if (paint.cel > 0.0f) {
    if (darkRim > 0.0f) c = Darken(c, 0.34f * darkRim);
    if (litRim > 0.0f) c = Lighten(c, 0.30f * litRim);
  }
  return c;
}

void Canvas::Circle(Vec2 center, float radius, const Paint& paint) {
  Rect box{center.x - radius, center.y - radius, radius * 2, radius * 2};
  FillSdf(
      box, [&](Vec2 p) { return (p - center).Length() - radius; }, paint);
}

void Canvas::Ellipse(Vec2 center, Vec2 radii, float degrees, const Paint& paint) {
  if (radii.x <= 0.0f || radii.y <= 0.0f) return;
  float m = std::max(radii.x, radii.y);
  // A square of the larger radius encloses the ellipse at any angle, so the box need not depend on
  // the turn.
  Rect box{center.x - m, center.y - m, m * 2, m * 2};
  Turn back(-degrees);
  FillSdf(
      box, [&](Vec2 p) { return SdEllipse(back.Apply(p - center), radii); }, paint);
}

void Canvas::Capsule(Vec2 a, Vec2 b, float ra, float rb, const Paint& paint) {
  float r = std::max(ra, rb);
  Rect box{std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::fabs(a.x - b.x) + 2 * r,
           std::fabs(a.y - b.y) + 2 * r};
  FillSdf(
      box, [&](Vec2 p) { return SdTaperedCapsule(p, a, b, ra, rb); }, paint);
}

void Canvas::Limb(Vec2 a, Vec2 b, Vec2 c, float ra, float rb, float rc, const Paint& paint) {
  float r = std::max(ra, std::max(rb, rc));
  Vec2 pts[] = {a, b, c};
  FillSdf(
      BoundsOf(pts, r),
      [&](Vec2 p) {
        // Both parts share radius rb at b, so the nearer one joins without a step. Being one
        // distance function, the limb is composited once, and a translucent paint does not double
        // up at the joint.
        return std::min(SdTaperedCapsule(p, a, b, ra, rb), SdTaperedCapsule(p, b, c, rb, rc));
      },
      paint);
}

void Canvas::RoundRect(Vec2 center, Vec2 half, float radius, float degrees, const Paint& paint) {
  // The half diagonal reaches the corners at any angle.
  float ext = std::sqrt(half.x * half.x + half.y * half.y);
  Rect box{center.x - ext, center.y - ext, ext * 2, ext * 2};
  // A radius above the shorter half extent would turn the inner box below inside out.
  float rad = std::min(radius, std::min(half.x, half.y));
  Turn back(-degrees);
  FillSdf(
      box,
      [&](Vec2 p) {
        Vec2 q = back.Apply(p - center);
        // d measures from an inner box shrunk by the radius, and taking the radius off again
        // rounds the corners. For half = (4, 2), radius 1 and q = (6, 0), d = (3, -1), so the
        // result is 3 + 0 - 1 = 2, the gap to the edge at 4.
        Vec2 d{std::fabs(q.x) - half.x + rad, std::fabs(q.y) - half.y + rad};
        Vec2 outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
        return outside.Length() + std::min(std::max(d.x, d.y), 0.0f) - rad;
      },
      paint);
}

void Canvas::FillRect(const Rect& r, const Paint& paint) {
  RoundRect(r.Center(), {r.width * 0.5f, r.height * 0.5f}, 0.0f, 0.0f, paint);
}

void Canvas::Polygon(std::span<const Vec2> points, const Paint& paint, float round) {
  // Fewer than three points enclose no area and draw nothing. Otherwise every sampled pixel walks
  // all the edges, so cost grows with the point count.
  if (points.size() < 3) return;
  FillSdf(
      BoundsOf(points, round), [&](Vec2 p) { return SdPolygon(p, points) - round; }, paint);
}

void Canvas::Polyline(std::span<const Vec2> points, float width, const Paint& paint) {
  if (points.empty()) return;
  float half = width * 0.5f;
  FillSdf(
      BoundsOf(points, half),
      [&](Vec2 p) {
        // Starting from the first point makes a single point draw a round dot. The minimum over
        // the segments gives round joins and ends and one continuous shape.
        float best = (p - points[0]).Length();
        for (size_t i = 1; i < points.size(); ++i) {
          best = std::min(best, SdSegment(p, points[i - 1], points[i]));
        }
        return best - half;
      },
      paint);
}

void Canvas::FillToCurve(std::span<const float> heights, float x0, float step, float bottom,
                         const Paint& paint) {
  if (heights.size() < 2 || step <= 0.0f) return;
  // Starting both limits at `bottom` keeps the base line inside the box.
  float lo = bottom, hi = bottom;
  for (float h : heights) {
    lo = std::min(lo, h);
    hi = std::max(hi, h);
  }
  float x1 = x0 + step * static_cast<float>(heights.size() - 1);
  size_t last = heights.size() - 1;
  auto curveAt = [&](float x) {
    // Beyond the samples the end heights are held, which the slope below relies on when it looks
    // one step to either side. Capping i at last - 1 keeps i + 1 valid: with three samples, f = 2
    // gives i = 1 and t = 1, the last height.
    float f = math::Clamp((x - x0) / step, 0.0f, static_cast<float>(last));
    size_t i = std::min(static_cast<size_t>(f), last - 1);
    float t = f - static_cast<float>(i);
    return heights[i] + (heights[i + 1] - heights[i]) * t;
  };
  // When `bottom` is at or above the highest sample the region has larger y than the curve;
  // otherwise it has smaller y.
  float dir = bottom >= hi ? 1.0f : -1.0f;  // which side of the curve is inside
  FillSdf(
      {x0, lo, x1 - x0, hi - lo},
      [&](Vec2 p) {
        float h = curveAt(p.x);
        float slope = (curveAt(p.x + step) - curveAt(p.x - step)) / (2.0f * step);
        // Dividing by the slope's length turns the vertical gap into an approximate perpendicular
        // one, which keeps the edge softness and outline even on steep parts: a gap of 2 at slope
        // 1 becomes about 1.41. The function has no left or right edge; the fill stops there at
        // the pixel box.
        float toCurve = (h - p.y) * dir / std::sqrt(1.0f + slope * slope);
        float toBottom = (p.y - bottom) * dir;
        return std::max(toCurve, toBottom);
      },
      paint);
}

void Canvas::Arc(Vec2 center, float radius, float fromDeg, float toDeg, float width,
                 const Paint& paint) {
  float spanDeg = toDeg - fromDeg;
  // About one segment per 6 degrees: 90 degrees gives 17 steps, 360 gives 62. The absolute value
  // lets an arc with toDeg below fromDeg work too, running clockwise.
  int steps = std::clamp(static_cast<int>(std::fabs(spanDeg) / 6.0f) + 2, 3, 96);
  std::vector<Vec2> pts;
  pts.reserve(static_cast<size_t>(steps) + 1);
  for (int i = 0; i <= steps; ++i) {
    float a = (fromDeg + spanDeg * i / steps) * kDeg2Rad;
    pts.push_back(center + Vec2{std::cos(a), std::sin(a)} * radius);
  }
  Polyline(pts, width, paint);
}

void Canvas::Bezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float width, const Paint& paint) {
  // The curve is cut into 20 straight pieces whatever its length, so very large curves may show
  // corners. The first and last points are exactly p0 and p3.
  constexpr int kSteps = 20;
  Vec2 pts[kSteps + 1];
  for (int i = 0; i <= kSteps; ++i) {
    float t = static_cast<float>(i) / kSteps;
    float u = 1.0f - t;
    pts[i] = p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
  }
  Polyline(pts, width, paint);
}

void Canvas::Blob(std::span<const BlobPart> parts, float smooth, const Paint& paint) {
  if (parts.empty()) return;
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const BlobPart& b : parts) {
    float m = std::max(b.radii.x, b.radii.y);
    x0 = std::min(x0, b.center.x - m);
    y0 = std::min(y0, b.center.y - m);
    x1 = std::max(x1, b.center.x + m);
    y1 = std::max(y1, b.center.y + m);
  }
  // Keeps the division by k valid when `smooth` is 0, which then gives practically a plain union.
  // The box is widened by k because melting pushes the edge outwards.
  float k = std::max(smooth, 1e-5f);
  Rect box{x0 - k, y0 - k, x1 - x0 + 2 * k, y1 - y0 + 2 * k};
  // One turn per part, in the same order as `parts`, so the sine and cosine are not worked out
  // again for each pixel.
  std::vector<Turn> turns;
  turns.reserve(parts.size());
  for (const BlobPart& b : parts)
    turns.emplace_back(-b.degrees);
  FillSdf(
      box,
      [&](Vec2 p) {
        float d = 1e30f;
        for (size_t i = 0; i < parts.size(); ++i) {
          const BlobPart& b = parts[i];
          float e = SdEllipse(turns[i].Apply(p - b.center), b.radii);
          // Polynomial smooth minimum: melts neighbouring parts together.
          float h = std::max(k - std::fabs(d - e), 0.0f) / k;
          // Two equal distances give h = 1 and pull the result down by k / 4: with k = 4 and both
          // at 1, the result is 0. Parts further apart than k do not affect each other, which also
          // makes the first pass against 1e30 yield plain e. With three or more parts, their order
          // can change the result slightly.
          d = std::min(d, e) - h * h * k * 0.25f;
        }
        return d;
      },
      paint);
}

void Canvas::Star(Vec2 center, int points, float outer, float inner, float degrees,
                  const Paint& paint) {
  if (points < 2) return;
  std::vector<Vec2> pts;
  pts.reserve(static_cast<size_t>(points) * 2);
  for (int i = 0; i < points * 2; ++i) {
    // The 90 degrees point the first tip along +y. Tips and notches alternate 180 / points degrees
    // apart, so five points place a vertex every 36 degrees.
    float a = (degrees + 90.0f + 180.0f * i / points) * kDeg2Rad;
    float r = i % 2 == 0 ? outer : inner;
    pts.push_back(center + Vec2{std::cos(a), std::sin(a)} * r);
  }
  Polygon(pts, paint);
}

void Canvas::VerticalRamp(std::span<const Color> stops) {
  if (pixels_.Empty() || stops.empty()) return;
  const int height = Height();
  for (int y = 0; y < height; ++y) {
    // A canvas one row high takes the first stop instead of dividing by zero.
    float t = height > 1 ? static_cast<float>(y) / (height - 1) : 0.0f;
    float f = t * static_cast<float>(stops.size() - 1);
    // With three stops, t = 0.75 gives f = 1.5: halfway between stops 1 and 2. On the last row f
    // reaches the final index, so both indices are capped there.
    size_t i = std::min(static_cast<size_t>(f), stops.size() - 1);
    size_t j = std::min(i + 1, stops.size() - 1);
    Color c = Color::Lerp(stops[i], stops[j], f - static_cast<float>(i));
    std::fill_n(&pixels_.At(0, y), Width(), PremultipliedFormat::FromColor(c));
  }
  dirty_ = {0, 0, Width(), Height()};
}

void Canvas::SilhouetteOutline(Color color, float width) {
  if (pixels_.Empty() || width <= 0.0f) return;
  PixelBox content = ContentBox();
  if (content.Empty()) return;
  // The kernel weight falls to 0 at width + 0.5, so this radius reaches every pixel that can
  // receive outline; a width of 2 gives 3.
  int r = static_cast<int>(std::ceil(width + 0.5f));
  PixelBox box{std::max(0, content.x0 - r), std::max(0, content.y0 - r),
               std::min(Width(), content.x1 + r), std::min(Height(), content.y1 + r)};
  // The loop below changes alpha in place, so it reads from this copy. Reading the canvas would
  // let fresh outline grow an outline of its own.
  std::vector<float> alpha(static_cast<size_t>(box.Width()) * box.Height());
  for (int y = box.y0; y < box.y1; ++y) {
    for (int x = box.x0; x < box.x1; ++x) {
      alpha[static_cast<size_t>(y - box.y0) * box.Width() + (x - box.x0)] = pixels_.At(x, y).a;
    }
  }
  // Disc kernel weights, computed once.
  std::vector<float> weights;
  for (int dy = -r; dy <= r; ++dy) {
    for (int dx = -r; dx <= r; ++dx) {
      float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
      // Full weight up to width - 0.5, then a fall over one pixel, which softens the outer edge.
      // The weights are stored row by row, the order in which w walks them later.
      weights.push_back(math::Clamp01(width + 0.5f - d));
    }
  }
  for (int y = box.y0; y < box.y1; ++y) {
    for (int x = box.x0; x < box.x1; ++x) {
      Px& p = pixels_.At(x, y);
      // Nothing behind an opaque pixel can show, so the costly kernel walk is skipped.
      if (p.a >= 0.999f) continue;
      float o = 0.0f;
      int w = 0;
      for (int dy = -r; dy <= r; ++dy) {
        int yy = y + dy;
        // w advances in the loop header so that a skipped neighbour still consumes its weight.
        for (int dx = -r; dx <= r; ++dx, ++w) {
          int xx = x + dx;
          if (weights[w] <= 0.0f || yy < box.y0 || yy >= box.y1 || xx < box.x0 || xx >= box.x1) {
            continue;
          }
          o = std::max(o, alpha[static_cast<size_t>(yy - box.y0) * box.Width() + (xx - box.x0)] *
                              weights[w]);
        }
      }
      if (o <= 0.0f) continue;
      // The outline goes behind: the pixel is painted over an outline layer of alpha o.
      float oa = o * color.a;
      // Only the share the pixel leaves uncovered, 1 - p.a, is filled. At p.a = 0.25 with oa = 1
      // the outline adds 0.75 and the pixel becomes opaque.
      p.r = p.r + color.r * oa * (1.0f - p.a);
      p.g = p.g + color.g * oa * (1.0f - p.a);
      p.b = p.b + color.b * oa * (1.0f - p.a);
      p.a = p.a + oa * (1.0f - p.a);
    }
  }
  dirty_ = dirty_.Union(box);
}

void Canvas::Tint(Color m) {
  for (int y = dirty_.y0; y < dirty_.y1; ++y) {
    for (int x = dirty_.x0; x < dirty_.x1; ++x) {
      Px& p = pixels_.At(x, y);
      // The colour is multiplied by m.a as well because it is premultiplied: a white tint of alpha
      // 0.5 halves all four channels and leaves the visible hue unchanged.
      p.r *= m.r * m.a;
      p.g *= m.g * m.a;
      p.b *= m.b * m.a;
      p.a *= m.a;
    }
  }
}

void Canvas::FlashTowards(Color c, float amount) {
  float k = math::Clamp01(amount);
  for (int y = dirty_.y0; y < dirty_.y1; ++y) {
    for (int x = dirty_.x0; x < dirty_.x1; ++x) {
      Px& p = pixels_.At(x, y);
      // Also protects the division by alpha below, which recovers the straight brightness.
      if (p.a <= 0.0f) continue;
      // Ink lines stay dark so the flashed figure keeps its shape.
      float luma = (0.3f * p.r + 0.59f * p.g + 0.11f * p.b) / p.a;
      // Brightness up to 0.12 is left alone and from 0.32 the full amount applies, with a smooth
      // rise between.
      float kk = k * math::SmoothStep(0.0f, 1.0f, (luma - 0.12f) / 0.2f);
      // The target is scaled by alpha to stay premultiplied, so soft edges do not glow.
      p.r += (c.r * p.a - p.r) * kk;
      p.g += (c.g * p.a - p.g) * kk;
      p.b += (c.b * p.a - p.b) * kk;
    }
  }
}

void Canvas::DrawImage(const Canvas& src, const Affine& srcToUser, float opacity) {
  if (pixels_.Empty() || src.pixels_.Empty() || opacity <= 0.0f) return;
  Affine srcToPx = transform_ * srcToUser;
  Affine pxToSrc = srcToPx.Inverse();
  Rect srcRect{0, 0, static_cast<float>(src.Width()), static_cast<float>(src.Height())};
  Affine saved = transform_;
  // PixelBounds reads transform_, so the image's map is swapped in for this one call and then put
  // back.
  transform_ = srcToPx;
  PixelBox box = PixelBounds(srcRect, 1.0f);
  transform_ = saved;
  for (int y = box.y0; y < box.y1; ++y) {
    for (int x = box.x0; x < box.x1; ++x) {
      Vec2 s = pxToSrc.Apply({x + 0.5f, y + 0.5f});
      // Pixel centres sit at .5, so the half is taken off before flooring: s.x = 3.5 gives fx = 3
      // and tx = 0, reading column 3 unblended.
      float fx = s.x - 0.5f, fy = s.y - 0.5f;
      int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
      float tx = fx - ix, ty = fy - iy;
      Px acc;
      for (int k = 0; k < 4; ++k) {
        int sx = ix + (k & 1), sy = iy + (k >> 1);
        // Neighbours outside the source count as transparent, which fades the image's border
        // softly instead of repeating it.
        if (!src.pixels_.Contains(sx, sy)) continue;
        float w = ((k & 1) ? tx : 1.0f - tx) * ((k >> 1) ? ty : 1.0f - ty);
        const Px& q = src.pixels_.At(sx, sy);
        acc.r += q.r * w;
        acc.g += q.g * w;
        acc.b += q.b * w;
        acc.a += q.a * w;
      }
      if (acc.a <= 0.0f) continue;
      Px& d = pixels_.At(x, y);
      float o = opacity;
      // The source is premultiplied, so opacity scales its colour and its alpha alike. `src`
      // should be another canvas, as pixels are read while these are written.
      d.r = acc.r * o + d.r * (1.0f - acc.a * o);
      d.g = acc.g * o + d.g * (1.0f - acc.a * o);
      d.b = acc.b * o + d.b * (1.0f - acc.a * o);
      d.a = acc.a * o + d.a * (1.0f - acc.a * o);
    }
  }
  dirty_ = dirty_.Union(box);
}

void Canvas::Blit(const Canvas& src, int x, int y) {
  // Clipping to both canvases keeps the source indices valid: at x = -3 the loop starts at column
  // 0 and reads source column 3.
  PixelBox box{std::max(0, x), std::max(0, y), std::min(Width(), x + src.Width()),
               std::min(Height(), y + src.Height())};
  for (int yy = box.y0; yy < box.y1; ++yy) {
    for (int xx = box.x0; xx < box.x1; ++xx) {
      const Px& s = src.pixels_.At(xx - x, yy - y);
      if (s.a <= 0.0f) continue;
      PremultipliedFormat::OverPixel(pixels_.At(xx, yy), s);
    }
  }
  dirty_ = dirty_.Union(box);
}

Canvas Canvas::FromRgba(int width, int height, const uint32_t* rgba) {
  Canvas out(width, height);
  // A null pointer gives a transparent canvas of the requested size. Otherwise `rgba` must hold
  // width * height values.
  if (out.pixels_.Empty() || rgba == nullptr) return out;
  out.pixels_ =
      PremultipliedCanvas::FromRgba(width, height, {rgba, static_cast<size_t>(width) * height});
  // The loaded pixels were not painted by a shape, so the whole canvas is marked; ContentBox and
  // Tint would otherwise miss them.
  out.dirty_ = {0, 0, out.Width(), out.Height()};
  return out;
}

Canvas Canvas::Crop(const PixelBox& want) const {
  // A box reaching past the edge gives a smaller canvas, not a padded one: asking from x0 = -5
  // returns a result whose column 0 is this canvas's column 0. The transform is not carried over.
  PixelBox box{std::max(0, want.x0), std::max(0, want.y0), std::min(Width(), want.x1),
               std::min(Height(), want.y1)};
  if (box.Empty()) return {};
  Canvas out(box.Width(), box.Height());
  for (int y = box.y0; y < box.y1; ++y) {
    std::copy_n(&pixels_.At(box.x0, y), box.Width(), &out.pixels_.At(0, y - box.y0));
  }
  out.dirty_ = {0, 0, out.Width(), out.Height()};
  return out;
}

Color Canvas::At(int x, int y) const {
  if (!pixels_.Contains(x, y)) return Color::Clear();
  return PremultipliedFormat::ToColor(pixels_.At(x, y));
}

float Canvas::AlphaAt(int x, int y) const {
  if (!pixels_.Contains(x, y)) return 0.0f;
  return pixels_.At(x, y).a;
}

PixelBox Canvas::ContentBox(float threshold) const {
  // Starts inside out, so the first hit sets all four sides and no hit leaves it empty. The + 1
  // below makes the far sides exclusive: a lone pixel at (4, 7) gives {4, 7, 5, 8}.
  PixelBox box{Width(), Height(), 0, 0};
  for (int y = dirty_.y0; y < dirty_.y1; ++y) {
    for (int x = dirty_.x0; x < dirty_.x1; ++x) {
      if (pixels_.At(x, y).a > threshold) {
        box.x0 = std::min(box.x0, x);
        box.x1 = std::max(box.x1, x + 1);
        box.y0 = std::min(box.y0, y);
        box.y1 = std::max(box.y1, y + 1);
      }
    }
  }
  // Returns the plain zero box rather than the inside-out one, whose width and height would be
  // negative.
  if (box.Empty()) return {};
  return box;
}

void Canvas::WriteRgba(const PixelBox& box, uint32_t* dst, int dstStride) const {
  for (int y = box.y0; y < box.y1; ++y) {
    uint32_t* row = dst + static_cast<size_t>(y - box.y0) * dstStride;
    for (int x = box.x0; x < box.x1; ++x) {
      // Unlike Crop, the box is not clipped: pixels outside the canvas are written as 0, so the
      // destination is filled completely. It needs room for every row at `dstStride`, which must
      // be at least the box's width.
      row[x - box.x0] = pixels_.Contains(x, y) ? PremultipliedFormat::ToRgba(pixels_.At(x, y)) : 0;
    }
  }
}

}  // namespace rampart::art
