// The side-view index against Box2D's broad phase: random fields (made in random order, with
// rotated, scaled, mirrored, large, moving and sleeping bodies, children on parents' bodies,
// sensors, "Through" tags, several layers, exact duplicates) that change between rounds (moves,
// teleports, layer changes, colliders and bodies switched off and on, shapes resized, nodes
// destroyed and made), and in every round thousands of random casts of every kind, each asked
// of both. The answers must agree in collider, point, normal, distance and fraction (and in the
// order of the lists).
//
// RAMPART_PHYSICS_DIFF_ROUNDS=<n> multiplies the rounds (the default runs about 300,000 casts).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/random.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "support/physics_fixture.h"

namespace rampart {
namespace {

using testing::PhysicsScene;

// Both ends of the layer range, 0 and 31, are in the list. Mask() tosses its random bits over
// these same layers, so a random mask tends to select some nodes and pass over others.
constexpr int kLayers[] = {0, 3, 8, 9, 10, 31};
constexpr float kFieldHalf = 70.0f;

// atoi gives 0 for text that is not a number, so an unset, empty, zero or negative setting ends as
// a factor of 1 and the test cannot pass by running no rounds.
int RoundsFactor() {
  const char* text = std::getenv("RAMPART_PHYSICS_DIFF_ROUNDS");
  const int factor = text ? std::atoi(text) : 1;
  return factor > 0 ? factor : 1;
}

// --- The field ------------------------------------------------------------------------------

/// Nodes with colliders of every kind, made and changed at random.
class RandomField {
 public:
  /// `bodies`: the share of nodes with a moving rigid body.
  RandomField(Scene& scene, uint64_t seed, float bodies)
      : scene_(scene), random_(seed), bodies_(bodies) {}

  // The draws come from one seeded generator, so adding, removing or reordering a draw in any
  // helper changes the nodes that follow for the same seed.
  void Build(int count) {
    // Floors for the falling bodies, made among the rest.
    for (int i = 0; i < count; ++i) {
      // A floor comes on top of the node made in the same pass, so count is not the total: 60
      // passes add two floors (i = 0 and 40), 400 passes add ten.
      if (i % 40 == 0) AddFloor();
      // AddDuplicate() looks at nodes_.back(), so the first pass makes a random node instead of a
      // copy.
      if (i > 0 && random_.Value() < 0.05f) {
        AddDuplicate();
      } else {
        AddRandomNode();
      }
    }
  }

  /// Changes a few nodes the way scripts do between two queries.
  void Mutate() {
    // AddRandomNode() appends to nodes_ inside this loop. An index survives the vector's growth
    // where an iterator would not, and because size() is read again each time, nodes made in this
    // pass get a roll too.
    for (size_t i = 0; i < nodes_.size(); ++i) {
      SceneNode* node = nodes_[i].Get();
      // Nothing erases entries from nodes_, so the slot of a destroyed node stays behind and has
      // to be skipped.
      if (!node) continue;
      const float roll = random_.Value();
      // The limits are cumulative, so a branch's share is the gap to the limit before it: 8% move,
      // 3% turn, 1.5% change layer, and so on. A roll of 0.19 or more, about four nodes in five,
      // leaves the node as it is.
      if (roll < 0.08f) {
        const Vec3 p = node->Position();
        // One move in twenty is a sideways jump of up to 40 units; the others stay within 0.3 of
        // the old place. Both small shifts and long relocations therefore reach the index.
        const Vec2 d = random_.Value() < 0.05f ? Vec2{random_.Range(-40.0f, 40.0f), 0.0f}
                                               : random_.InsideUnitCircle() * 0.3f;
        node->SetPosition({p.x + d.x, p.y + d.y, p.z});
      } else if (roll < 0.11f) {
        // The new turn stands on the left, so it is about the world's z axis and a mirrored node
        // turns the same way as a plain one.
        node->SetRotation(Quat::AngleAxis(random_.Range(-30.0f, 30.0f), {0, 0, 1}) *
                          node->Rotation());
      } else if (roll < 0.125f) {
        node->SetLayer(RandomLayer());
      } else if (roll < 0.14f) {
        // Parent nodes are in the list as well and carry no collider, so the lookup can come back
        // null.
        if (auto* c = node->GetScript<Collider2D>()) c->SetEnabled(!c->Enabled());
      } else if (roll < 0.15f) {
        node->SetActive(!node->ActiveSelf());
      } else if (roll < 0.165f) {
        if (auto* rb = node->GetScript<Rigidbody2D>()) rb->SetSimulated(!rb->Simulated());
      } else if (roll < 0.175f) {
        Resize(*node);
      } else if (roll < 0.185f) {
        if (auto* c = node->GetScript<Collider2D>()) c->SetTrigger(!c->IsTrigger());
      } else if (roll < 0.19f) {
        // A replacement is made at once so that long runs do not drain the field.
        node->Destroy();
        AddRandomNode();
      }
    }
  }

  RandomGenerator& Random() { return random_; }
  /// A point in or near a collider of the field (for casts that start inside shapes).
  Vec2 NearSomething() {
    // A pick can be a destroyed node or a parent without a collider, so a few tries are made
    // before settling for any point. The result lies in the collider's bounding box, not surely in
    // its shape: it can fall into the notch of a U.
    for (int tries = 0; tries < 8; ++tries) {
      // The integer Range leaves out its upper bound, which keeps the index below nodes_.size().
      // The list must not be empty here, so Build() has to run first.
      SceneNode* node =
          nodes_[static_cast<size_t>(random_.Range(0, static_cast<int>(nodes_.size())))].Get();
      if (!node) continue;
      if (auto* c = node->GetScript<Collider2D>()) {
        const Bounds2D b = c->Bounds();
        return b.center + Vec2{random_.Range(-1.0f, 1.0f) * b.extents.x,
                               random_.Range(-1.0f, 1.0f) * b.extents.y};
      }
    }
    return AnyPoint();
  }
  // Nodes placed thousands of units out lie beyond this area, so casts start close to them only
  // through NearSomething().
  Vec2 AnyPoint() { return {random_.Range(-kFieldHalf, kFieldHalf), random_.Range(-6.0f, 10.0f)}; }
  int RandomLayer() { return kLayers[random_.Range(0, static_cast<int>(std::size(kLayers)))]; }

 private:
  void AddFloor() {
    SceneNode& floor = scene_.CreateNode("floor");
    floor.SetLayer(RandomLayer());
    // Floor centres lie at or below -3, the lowest centre that AddRandomNode() gives a node
    // without a parent.
    floor.SetPosition({random_.Range(-kFieldHalf, kFieldHalf), random_.Range(-6.0f, -3.0f), 0});
    floor.AddScript<BoxCollider2D>(Vec2{random_.Range(10.0f, 120.0f), random_.Range(0.2f, 2.0f)});
    nodes_.emplace_back(&floor);
  }

  /// A node, sometimes the child of a turned parent, with one collider and perhaps a body.
  void AddRandomNode() {
    SceneNode* parent = nullptr;
    // The share of children follows the share of bodies: 0.3 gives 18% of nodes a parent, 0.02
    // only 1.2%. About half of those parents get a body.
    if (random_.Value() < 0.6f * bodies_) {
      parent = &scene_.CreateNode("parent");
      parent->SetPosition({random_.Range(-kFieldHalf, kFieldHalf), random_.Range(-2.0f, 6.0f), 0});
      parent->SetEulerAngles({0, 0, random_.Range(-180.0f, 180.0f)});
      if (random_.Value() < 0.5f) parent->AddScript<Rigidbody2D>(RandomBodyType());
      // The parent is listed too, so Mutate() can move, turn or switch it off and change the
      // child's collider without touching the child.
      nodes_.emplace_back(parent);
    }
    SceneNode& node = scene_.CreateNode("shape", parent);
    node.SetLayer(RandomLayer());
    if (random_.Value() < 0.1f) node.SetTag("Through");
    if (parent) {
      node.SetLocalPosition({random_.Range(-2.0f, 2.0f), random_.Range(-2.0f, 2.0f), 0});
    } else {
      // Mostly along the battle line, a few far out.
      const float x = random_.Value() < 0.03f ? random_.Range(-20000.0f, 20000.0f)
                                              : random_.Range(-kFieldHalf, kFieldHalf);
      node.SetPosition({x, random_.Range(-3.0f, 4.0f), 0});
    }
    Pose(node);
    Shape(node);
    if (auto* c = node.GetScript<Collider2D>(); c && random_.Value() < 0.15f) c->SetTrigger(true);
    // A child gets no body of its own; if its parent has one, the collider belongs to that.
    if (!parent && random_.Value() < bodies_) AddBody(node);
    nodes_.emplace_back(&node);
  }

  /// An exact copy of the last plain node's collider in place (hits at equal distances).
  void AddDuplicate() {
    // The last entry may also be a floor or an earlier twin, so several copies can pile up in one
    // place.
    SceneNode* last = nodes_.back().Get();
    auto* box = last ? last->GetScript<BoxCollider2D>() : nullptr;
    // The twin is made without a parent and copies the local scale, so a child's pose could not be
    // reproduced this way. Such cases, and colliders other than boxes, become a random node, which
    // keeps the node count of Build() the same.
    if (!box || last->Parent()) return AddRandomNode();
    SceneNode& twin = scene_.CreateNode("twin");
    // Half of the twins share the layer for certain, so many masks let both through and the tie
    // has to be settled. Body, tag and trigger flag are not copied.
    twin.SetLayer(random_.Value() < 0.5f ? last->Layer() : RandomLayer());
    twin.SetPosition(last->Position());
    twin.SetRotation(last->Rotation());
    twin.SetLocalScale(last->LocalScale());
    twin.AddScript<BoxCollider2D>(box->Size(), box->Offset());
    nodes_.emplace_back(&twin);
  }

  // The mirror step reads back the z angle set just before, so a node can be turned and mirrored
  // at once. The scale differs in x and y, which also stretches circles and polygons unevenly.
  void Pose(SceneNode& node) {
    if (random_.Value() < 0.4f) node.SetEulerAngles({0, 0, random_.Range(-180.0f, 180.0f)});
    if (random_.Value() < 0.1f) node.SetEulerAngles({0, 180, node.EulerAngles().z});  // mirrored
    if (random_.Value() < 0.2f)
      node.SetLocalScale({random_.Range(0.4f, 2.5f), random_.Range(0.4f, 2.5f), 1.0f});
  }

  // The limits are cumulative: 35% small boxes, 10% long ones, 17% circles, 15% random polygons,
  // 10% U shapes and the remaining 13% edges.
  void Shape(SceneNode& node) {
    const float kind = random_.Value();
    const Vec2 offset = random_.Value() < 0.3f ? random_.InsideUnitCircle() : Vec2{};
    if (kind < 0.35f) {
      node.AddScript<BoxCollider2D>(Vec2{random_.Range(0.05f, 3.0f), random_.Range(0.05f, 3.0f)},
                                    offset);
    } else if (kind < 0.45f) {
      node.AddScript<BoxCollider2D>(Vec2{random_.Range(4.0f, 60.0f), random_.Range(0.1f, 3.0f)},
                                    offset);
    } else if (kind < 0.62f) {
      node.AddScript<CircleCollider2D>(
          random_.Value() < 0.1f ? random_.Range(2.0f, 6.0f) : random_.Range(0.05f, 1.5f), offset);
    } else if (kind < 0.77f) {
      // Points around a centre at rising angles: convex, or concave (split into triangles).
      std::vector<Vec2> points;
      const int count = random_.Range(3, 12);
      for (int i = 0; i < count; ++i) {
        // The random part stays below one step, so the angles strictly rise and the points keep
        // their order around the centre. With four points, point 1 falls between 90 and 162
        // degrees.
        const float angle = 2.0f * kPi * (static_cast<float>(i) + random_.Range(0.0f, 0.8f)) /
                            static_cast<float>(count);
        points.push_back(Vec2{std::cos(angle), std::sin(angle)} * random_.Range(0.3f, 2.0f));
      }
      node.AddScript<PolygonCollider2D>(std::move(points), offset);
    } else if (kind < 0.87f) {
      // A U with a notch: concave, several pieces.
      const float w = random_.Range(0.5f, 3.0f), h = random_.Range(0.5f, 3.0f);
      // For w = 2 and h = 1 the notch runs from x 0.6 to 1.4 and is open above y 0.3.
      node.AddScript<PolygonCollider2D>(std::vector<Vec2>{{0, 0},
                                                          {w, 0},
                                                          {w, h},
                                                          {0.7f * w, h},
                                                          {0.7f * w, 0.3f * h},
                                                          {0.3f * w, 0.3f * h},
                                                          {0.3f * w, h},
                                                          {0, h}},
                                        offset);
    } else {
      // Each step goes at least 0.2 to the right, so no segment has zero length and the chain
      // cannot cross itself. One to six steps give two to seven points.
      std::vector<Vec2> points{{0, 0}};
      const int count = random_.Range(1, 7);
      for (int i = 0; i < count; ++i)
        points.push_back(points.back() +
                         Vec2{random_.Range(0.2f, 3.0f), random_.Range(-1.5f, 1.5f)});
      node.AddScript<EdgeCollider2D>(std::move(points), offset);
    }
  }

  RigidbodyType2D RandomBodyType() {
    return random_.Value() < 0.7f ? RigidbodyType2D::Dynamic : RigidbodyType2D::Kinematic;
  }

  void AddBody(SceneNode& node) {
    auto* rb = node.AddScript<Rigidbody2D>(RandomBodyType());
    rb->SetVelocity(random_.InsideUnitCircle() * 6.0f);
    rb->SetAngularVelocity(random_.Range(-200.0f, 200.0f));
    if (random_.Value() < 0.3f) rb->SetGravityScale(0.0f);
  }

  // Polygons, edges and parents without a collider pass through unchanged.
  void Resize(SceneNode& node) {
    if (auto* box = node.GetScript<BoxCollider2D>()) {
      box->SetSize({random_.Range(0.05f, 8.0f), random_.Range(0.05f, 3.0f)});
    } else if (auto* circle = node.GetScript<CircleCollider2D>()) {
      circle->SetRadius(random_.Range(0.05f, 3.0f));
    }
  }

  Scene& scene_;
  RandomGenerator random_;
  float bodies_;
  // Holds floors, parents, shapes and twins in the order they were made. These are refs rather
  // than plain pointers because Mutate() destroys nodes whose entries remain.
  std::vector<NodeRef> nodes_;
};

// --- Comparing answers ----------------------------------------------------------------------

bool Near(float a, float b) {
  // The equality test comes first because two equal infinities have a NaN difference, which would
  // fail the second test. The tolerance grows with the value: 1e-6 near 0, about 1e-4 near 99. A
  // NaN on either side counts as a difference.
  return a == b || std::fabs(a - b) <= 1e-6f * (1.0f + std::fabs(a));
}

// Colliders are compared by identity, so two twins hit at the same distance are still different
// answers. That is what makes ties part of the comparison.
bool Same(const RaycastHit2D& a, const RaycastHit2D& b) {
  return a.collider.Get() == b.collider.Get() && Near(a.fraction, b.fraction) &&
         Near(a.distance, b.distance) && Near(a.point.x, b.point.x) && Near(a.point.y, b.point.y) &&
         Near(a.normal.x, b.normal.x) && Near(a.normal.y, b.normal.y);
}

// Hits are compared place by place, so the same hits in another order count as a disagreement.
bool Same(const std::vector<RaycastHit2D>& a, const std::vector<RaycastHit2D>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!Same(a[i], b[i])) return false;
  return true;
}

std::string Describe(const RaycastHit2D& hit) {
  std::ostringstream out;
  if (!hit) return "miss";
  // Many nodes share the names "shape" or "twin", so the address is printed to tell colliders
  // apart.
  out << hit.collider.Get() << " at " << hit.fraction << " (" << hit.point.x << ", " << hit.point.y
      << ") n (" << hit.normal.x << ", " << hit.normal.y << ")";
  return out.str();
}

std::string Describe(const std::vector<RaycastHit2D>& hits) {
  std::string text = std::to_string(hits.size()) + " hits:";
  for (const RaycastHit2D& hit : hits)
    text += " [" + Describe(hit) + "]";
  return text;
}

std::string Describe(const std::vector<Collider2D*>& colliders) {
  std::ostringstream out;
  out << colliders.size() << " colliders:";
  for (const Collider2D* c : colliders)
    out << " " << c;
  return out.str();
}

// --- Random casts ---------------------------------------------------------------------------

/// Asks random casts of both the index and Box2D's tree and counts the disagreements.
class CastComparer {
 public:
  CastComparer(PhysicsWorld2D& world, RandomField& field) : world_(world), field_(field) {}

  // The trigger setting is drawn once and holds for the whole round, so both sides of a comparison
  // run under the same rule. About one round in five ignores triggers.
  void Round(int casts) {
    world_.SetQueriesHitTriggers(field_.Random().Value() < 0.8f);
    for (int i = 0; i < casts; ++i)
      OneCast();
  }
  int Casts() const { return casts_; }
  int Differences() const { return differences_; }

 private:
  // Casts draw from the field's own generator, so the number of casts in a round also decides
  // which changes Mutate() makes afterwards.
  RandomGenerator& R() { return field_.Random(); }

  Vec2 Origin() { return R().Value() < 0.35f ? field_.NearSomething() : field_.AnyPoint(); }
  // Nearly half are exact axis directions, where rays run along box sides and graze corners. One
  // in twenty is zero, and a quarter keep a length other than 1, so both sides must treat
  // unnormalized input alike.
  Vec2 Direction() {
    const float roll = R().Value();
    if (roll < 0.45f) {
      static constexpr Vec2 kAxes[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      return kAxes[R().Range(0, 4)];
    }
    if (roll < 0.5f) return {};
    const Vec2 d = R().InsideUnitCircle();
    return roll < 0.75f ? d.Normalized() : d * R().Range(0.1f, 5.0f);
  }
  // Zero, unlimited and negative lengths are drawn on purpose, about 12% together, since they take
  // the special paths of a query.
  float Distance() {
    const float roll = R().Value();
    if (roll < 0.05f) return 0.0f;
    if (roll < 0.1f) return Physics2D::kInfinity;
    if (roll < 0.12f) return -1.0f;
    return roll < 0.6f ? R().Range(0.0f, 2.0f) : R().Range(0.0f, 40.0f);
  }
  LayerMask Mask() {
    const float roll = R().Value();
    if (roll < 0.4f) return LayerMask::FromLayer(field_.RandomLayer());
    if (roll < 0.75f) {
      // All six tosses fail once in 64 draws, which leaves an empty mask that must find nothing.
      // The shift is unsigned because layer 31 uses the top bit.
      uint32_t bits = 0;
      for (int layer : kLayers)
        if (R().Value() < 0.5f) bits |= 1u << layer;
      return LayerMask(bits);
    }
    if (roll < 0.9f) return LayerMask::Everything();
    return LayerMask(static_cast<uint32_t>(R().NextBits()));
  }

  void OneCast() {
    ++casts_;
    const int kind = R().Range(0, 5);
    const Vec2 origin = Origin();
    const LayerMask mask = Mask();
    std::ostringstream what;
    what << "(" << origin.x << ", " << origin.y << ") mask " << mask.Value() << " ";
    switch (kind) {
      case 0: {
        // Direction and length are drawn before the lambda is made. Compare() calls the lambda
        // twice, so a draw inside it would ask the two sides different questions.
        const Vec2 d = Direction();
        const float length = Distance();
        what << "Raycast dir (" << d.x << ", " << d.y << ") length " << length;
        Compare(what.str(), [&] { return world_.Raycast(origin, d, length, mask); });
        break;
      }
      case 1: {
        const Vec2 d = Direction();
        const float length = Distance();
        what << "RaycastAll dir (" << d.x << ", " << d.y << ") length " << length;
        CompareList(what.str(), [&](std::vector<RaycastHit2D>& out) {
          world_.RaycastAll(origin, d, length, mask, out);
        });
        break;
      }
      case 2: {
        const Vec2 end = origin + Direction() * R().Range(0.0f, 6.0f);
        what << "Linecast to (" << end.x << ", " << end.y << ")";
        Compare(what.str(), [&] { return world_.Linecast(origin, end, mask); });
        break;
      }
      case 3: {
        // One radius in twenty is zero, and about as many are large enough to take in a good part
        // of the field.
        const float radius = R().Value() < 0.05f   ? 0.0f
                             : R().Value() < 0.05f ? R().Range(5.0f, 30.0f)
                                                   : R().Range(0.0f, 3.0f);
        what << "OverlapCircleAll radius " << radius;
        CompareOverlap(what.str(), origin, radius, mask);
        break;
      }
      // Range(0, 5) gives 0 to 4, so this is kind 4.
      default: {
        const float radius = R().Range(0.0f, 1.5f);
        const Vec2 d = Direction();
        const float length = R().Value() < 0.3f ? 0.0f : Distance();
        what << "CircleCastAll radius " << radius << " dir (" << d.x << ", " << d.y << ") length "
             << length;
        CompareList(what.str(), [&](std::vector<RaycastHit2D>& out) {
          world_.CircleCastAll(origin, radius, d, length, mask, out);
        });
        break;
      }
    }
  }

  template <class Cast>
  void Compare(const std::string& what, Cast cast) {
    // Both casts run back to back with no change to the world between them, so only the search
    // differs. The index is switched on again so that the next step works with it.
    world_.UseSideViewIndex(true);
    const RaycastHit2D indexed = cast();
    world_.UseSideViewIndex(false);
    const RaycastHit2D reference = cast();
    world_.UseSideViewIndex(true);
    if (!Same(indexed, reference))
      Report(what + ": index " + Describe(indexed) + ", Box2D " + Describe(reference));
  }

  template <class Cast>
  void CompareList(const std::string& what, Cast cast) {
    world_.UseSideViewIndex(true);
    // The member lists are reused from cast to cast, which relies on the query replacing what they
    // held.
    cast(indexedHits_);
    world_.UseSideViewIndex(false);
    cast(referenceHits_);
    world_.UseSideViewIndex(true);
    if (!Same(indexedHits_, referenceHits_))
      Report(what + ": index " + Describe(indexedHits_) + ", Box2D " + Describe(referenceHits_));
  }

  void CompareOverlap(const std::string& what, Vec2 origin, float radius, LayerMask mask) {
    world_.UseSideViewIndex(true);
    world_.OverlapCircleAll(origin, radius, mask, indexedColliders_);
    world_.UseSideViewIndex(false);
    world_.OverlapCircleAll(origin, radius, mask, referenceColliders_);
    world_.UseSideViewIndex(true);
    // Comparing the vectors checks the order as well as the set of colliders.
    if (indexedColliders_ != referenceColliders_) {
      Report(what + ": index " + Describe(indexedColliders_) + ", Box2D " +
             Describe(referenceColliders_));
    }
  }

  void Report(const std::string& text) {
    // The count goes up for each disagreement, but only the first five are printed, so a broken
    // index does not flood the log.
    if (++differences_ <= 5) ADD_FAILURE() << "cast " << casts_ << ": " << text;
  }

  PhysicsWorld2D& world_;
  RandomField& field_;
  std::vector<RaycastHit2D> indexedHits_;
  std::vector<RaycastHit2D> referenceHits_;
  std::vector<Collider2D*> indexedColliders_;
  std::vector<Collider2D*> referenceColliders_;
  int casts_ = 0;
  int differences_ = 0;
};

// --- The runs -------------------------------------------------------------------------------

struct FieldCase {
  const char* name;
  uint64_t seed;
  int colliders;
  // Used as a probability for a node's own body and, times 0.6, for giving it a parent.
  float bodies;
  int rounds;
  int castsPerRound;
};

// With a factor of 1 the three fields run 60,000, 120,000 and 80,000 casts.
TEST(SideViewIndexDifferential, RandomCastsAgreeWithBox2DOnChangingFields) {
  const FieldCase cases[] = {
      {"sparse", 11, 60, 0.3f, 120, 500},
      {"battle line", 23, 400, 0.1f, 120, 1000},
      {"crowded", 37, 1500, 0.02f, 40, 2000},
  };
  const int factor = RoundsFactor();
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsScene ps;
    RandomField field(ps.GetScene(), c.seed, c.bodies);
    field.Build(c.colliders);
    CastComparer comparer(ps.World(), field);
    // The loop ends after the first round with a disagreement, since later rounds would mostly
    // repeat the same fault.
    for (int round = 0; round < c.rounds * factor && comparer.Differences() == 0; ++round) {
      // The index checks itself before the casts, and a non-empty answer ends the test, so a
      // damaged structure is reported as such and not as a set of wrong hits.
      ASSERT_EQ(ps.World().CheckQueryIndex(), "") << "round " << round;
      comparer.Round(c.castsPerRound);
      // Script-like changes come first and the step then moves the bodies, so the next round meets
      // an index that has to absorb both.
      field.Mutate();
      ps.Step();
    }
    EXPECT_EQ(comparer.Differences(), 0) << "in " << comparer.Casts() << " casts";
  }
}

}  // namespace
}  // namespace rampart
