// PhysicsWorld2D's trigger contacts: after each step the pairs touching a trigger are found and
// compared with the last step's, and Enter / Stay / Exit reach the scripts of both sides.
#include "platform/physics/physics_world_2d.h"

#include <algorithm>
#include <functional>

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "platform/core/scene_node.h"
#include "platform/physics/physics_world_2d_internal.h"
#include "platform/physics/rigidbody_2d.h"

namespace rampart {
namespace {

using physics_detail::ColliderOf;
using physics_detail::CoreRadius;
using physics_detail::kTouchTolerance;
using physics_detail::QueryProxies;

/// True when two fixtures' shapes touch or overlap.
bool FixturesOverlap(const b2Fixture* a, int32 childA, const b2Fixture* b, int32 childB) {
  b2DistanceInput input;
  input.proxyA.Set(a->GetShape(), childA);
  input.proxyB.Set(b->GetShape(), childB);
  input.transformA = a->GetBody()->GetTransform();
  input.transformB = b->GetBody()->GetTransform();
  input.useRadii = false;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output.distance <= CoreRadius(a->GetShape()) + CoreRadius(b->GetShape()) + kTouchTolerance;
}

}  // namespace

// std::less gives unrelated pointers a total order, which plain < does not promise.
bool PhysicsWorld2D::TriggerPair::operator<(const TriggerPair& other) const {
  return a != other.a ? a->serial_ < other.a->serial_ : b->serial_ < other.b->serial_;
}

void PhysicsWorld2D::FindTriggerPairs() {
  scanned_.clear();
  for (Collider2D* c : colliders_) {
    if (!c->isTrigger_ || c->fixtures_.empty() || !c->body_->IsEnabled()) continue;
    for (b2Fixture* f : c->fixtures_) {
      const int32 children = f->GetShape()->GetChildCount();
      for (int32 child = 0; child < children; ++child) {
        QueryProxies(*world_, f->GetAABB(child), [&](const b2FixtureProxy& proxy) {
          b2Fixture* g = proxy.fixture;
          Collider2D* d = ColliderOf(g);
          if (d == c || g->GetBody() == f->GetBody()) return true;
          // Triggers need a rigid body on at least one side.
          if (!c->attachedRigidbody_ && !d->attachedRigidbody_) return true;
          if (!FixturesOverlap(f, child, g, proxy.childIndex)) return true;
          scanned_.push_back(c->serial_ < d->serial_ ? TriggerPair{c, d} : TriggerPair{d, c});
          return true;
        });
      }
    }
  }
  std::sort(scanned_.begin(), scanned_.end());
  scanned_.erase(std::unique(scanned_.begin(), scanned_.end()), scanned_.end());
}

void PhysicsWorld2D::DispatchTriggers() {
  events_.clear();
  events_.insert(events_.end(), pendingExits_.begin(), pendingExits_.end());
  pendingExits_.clear();
  // touching_ and scanned_ are both sorted: merging them gives the exits, then the enters,
  // then the stays (one pass per phase, so the order needs no sorting buffer).
  for (TriggerPhase phase : {TriggerPhase::Exit, TriggerPhase::Enter, TriggerPhase::Stay}) {
    size_t i = 0;
    size_t j = 0;
    while (i < touching_.size() || j < scanned_.size()) {
      if (j == scanned_.size() || (i < touching_.size() && touching_[i] < scanned_[j])) {
        if (phase == TriggerPhase::Exit) events_.push_back({phase, touching_[i].a, touching_[i].b});
        ++i;
      } else if (i == touching_.size() || scanned_[j] < touching_[i]) {
        if (phase == TriggerPhase::Enter) events_.push_back({phase, scanned_[j].a, scanned_[j].b});
        ++j;
      } else {
        if (phase == TriggerPhase::Stay) events_.push_back({phase, scanned_[j].a, scanned_[j].b});
        ++i;
        ++j;
      }
    }
  }
  touching_.swap(scanned_);
  // Hooks may switch colliders off (their exits wait for the next step) but cannot free them
  // before the end of the frame, so every collider named here is still alive.
  for (size_t k = 0; k < events_.size(); ++k) {
    const TriggerEvent e = events_[k];
    DeliverTo(*e.a, *e.b, e.phase);
    DeliverTo(*e.b, *e.a, e.phase);
  }
}

void PhysicsWorld2D::DeliverTo(Collider2D& self, Collider2D& other, TriggerPhase phase) {
  auto callHooks = [&](SceneNode& node) {
    for (size_t i = 0; i < node.Scripts().size(); ++i) {
      Script* s = node.Scripts()[i].get();
      if (!s->IsActiveAndEnabled()) continue;
      switch (phase) {
        case TriggerPhase::Enter:
          s->OnTriggerEnter2D(other);
          break;
        case TriggerPhase::Stay:
          s->OnTriggerStay2D(other);
          break;
        case TriggerPhase::Exit:
          s->OnTriggerExit2D(other);
          break;
      }
    }
  };
  SceneNode& node = self.Node();
  callHooks(node);
  if (Rigidbody2D* rb = self.attachedRigidbody_; rb && &rb->Node() != &node) callHooks(rb->Node());
}

void PhysicsWorld2D::DropTriggerPairs(Collider2D& collider) {
  for (size_t i = 0; i < touching_.size();) {
    if (touching_[i].a == &collider || touching_[i].b == &collider) {
      pendingExits_.push_back({TriggerPhase::Exit, touching_[i].a, touching_[i].b});
      touching_.erase(touching_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

void PhysicsWorld2D::SendExitsOwedBy(const SceneNode& node) {
  // After this frame the node's colliders are gone, so the exits they owe go out now, to the
  // other side only.
  for (size_t i = 0; i < pendingExits_.size();) {
    TriggerEvent e = pendingExits_[i];
    const bool aHere = &e.a->Node() == &node;
    const bool bHere = &e.b->Node() == &node;
    if (!aHere && !bHere) {
      ++i;
      continue;
    }
    pendingExits_.erase(pendingExits_.begin() + static_cast<long>(i));
    if (aHere != bHere) DeliverTo(aHere ? *e.b : *e.a, aHere ? *e.a : *e.b, TriggerPhase::Exit);
  }
}

}  // namespace rampart
