// Target detection: the fan of line casts, its reach, the direction values and the layers.
#include <gtest/gtest.h>

#include "movement_fixture.h"
#include "platform/base/log.h"
#include "units/check_target_helper.h"

namespace rampart {
namespace {

using namespace rampart::testing;

// Builds a small world around one eye at (0.2, 1.5) and checks what the helper sees from there.
// Each `Detector` adds the targets first, then the unit, its eye and the helper, which a test may
// adjust before it asks for a check. Some tests judge the yes or no answer against placed boxes;
// others attach a recorder to the physics world and rebuild the end points of the lines that were
// cast.
constexpr float kEps = 1e-4f;

struct Detector {
  // `helper` and `eye` must be declared before `ps`. Members initialize in declaration order, and
  // the scene callback run by `ps` fills these two in; declared later, their null defaults would
  // overwrite the pointers.
  CheckTargetHelper* helper = nullptr;
  SceneNode* eye = nullptr;
  PhysicsScene ps;

  explicit Detector(std::function<void(Scene&)> targets)
      : ps([&](Scene& s) {
          // Tests that need no targets pass nullptr, which makes an empty std::function; calling
          // that would throw.
          if (targets) targets(s);
          SceneNode& unit = s.CreateNode("unit");
          unit.SetPosition({0, 1, 0});
          eye = &s.CreateNode("eye", &unit);
          eye->SetLocalPosition({0.2f, 0.5f, 0});
          helper = unit.AddScript<CheckTargetHelper>();
          helper->checkPoint = eye;
          helper->targetLayer = LayerMask::FromLayer(kTargetLayer);
        }) {}

  std::vector<QueryRecord> Record(int direction) {
    std::vector<QueryRecord> lines;
    ps.World().RecordQueries(&lines);
    helper->CheckTarget(direction);
    // Detaches the recorder before `lines` goes out of reach, so that the world does not keep a
    // pointer to a dead local.
    ps.World().RecordQueries(nullptr);
    return lines;
  }
};

TEST(CheckTargetHelper, DefaultsCastSixLinesToTheFarSegment) {
  Detector d(nullptr);
  EXPECT_FLOAT_EQ(d.helper->detectDistance, 5.0f);
  EXPECT_FLOAT_EQ(d.helper->width, 5.0f);
  EXPECT_EQ(d.helper->numberLineCheck, 5);
  std::vector<QueryRecord> lines = d.Record(1);
  ASSERT_EQ(lines.size(), 6u);
  const Vec2 p{0.2f, 1.5f};
  // Five parts over a width of 5 give steps of 1 from +2.5 down to -2.5, hence six ends for five
  // parts.
  const float heights[] = {2.5f, 1.5f, 0.5f, -0.5f, -1.5f, -2.5f};
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lines[i].kind, QueryRecord::Kind::Line);
    EXPECT_EQ(lines[i].origin, p);
    EXPECT_EQ(lines[i].mask, LayerMask::FromLayer(kTargetLayer));
    const Vec2 end = lines[i].origin + lines[i].direction * lines[i].distance;
    EXPECT_NEAR(end.x, p.x + 5.0f, kEps);
    EXPECT_NEAR(end.y, p.y + heights[i], kEps);
  }
  EXPECT_EQ(d.helper->Dir(), 1);
  EXPECT_NEAR(d.helper->LimitUp().x, 5.2f, kEps);
  EXPECT_NEAR(d.helper->LimitUp().y, 4.0f, kEps);
}

TEST(CheckTargetHelper, FindsTargetsInsideTheFanOnly) {
  struct Case {
    const char* name;
    Vec2 at;
    Vec2 size;
    int layer;
    bool found;
  };
  // The far segment stands at x = 0.2 + 5 = 5.2, so a box starting at 5.25 is missed and one
  // starting at 5.05 is reached. The gaps widen with distance: at x = 4.4 to 4.6 the neighbouring
  // lines pass at about 1.94 and 2.76, clear of a box spanning 2.26 to 2.46.
  const std::vector<Case> cases = {
      // Tall enough to cross the two middle lines (0.5 above and below the eye at the far end).
      {"at eye height just beyond the reach", {5.3f, 1.5f}, {0.1f, 1.2f}, kTargetLayer, false},
      {"at eye height just inside the reach", {5.1f, 1.5f}, {0.1f, 1.2f}, kTargetLayer, true},
      {"as small, at eye height far out, between the middle lines",
       {5.1f, 1.5f},
       {0.1f, 0.5f},
       kTargetLayer,
       false},
      {"small, near the eye, inside the fan", {0.8f, 1.62f}, {0.2f, 0.2f}, kTargetLayer, true},
      {"as small, far out, in a gap between two lines",
       {4.5f, 2.36f},
       {0.2f, 0.2f},
       kTargetLayer,
       false},
      {"around the eye itself", {0.2f, 1.5f}, {0.5f, 0.5f}, kTargetLayer, true},
      {"above the fan", {3, 4.5f}, {0.5f, 0.5f}, kTargetLayer, false},
      {"behind", {-2, 1.5f}, {0.5f, 0.5f}, kTargetLayer, false},
      {"on another layer", {3, 1.5f}, {0.5f, 0.5f}, kGroundLayer, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Detector d([&](Scene& s) { AddBox(s, "target", c.at, c.size, c.layer); });
    EXPECT_EQ(d.helper->CheckTarget(1), c.found);
  }
}

TEST(CheckTargetHelper, OtherLayersDoNotBlockTheLines) {
  Detector d([](Scene& s) {
    AddBox(s, "wall", {2, 1.5f}, {0.5f, 20}, kGroundLayer);
    AddBox(s, "target", {4, 1.5f}, {0.5f, 1.5f}, kTargetLayer);
  });
  EXPECT_TRUE(d.helper->CheckTarget(1));
}

TEST(CheckTargetHelper, AnyDirectionButOneLooksLeft) {
  for (int direction : {1, 0, -1, 2, -7}) {
    SCOPED_TRACE(direction);
    Detector d([](Scene& s) { AddBox(s, "left", {-3, 1.5f}, {0.5f, 1.5f}, kTargetLayer); });
    EXPECT_EQ(d.helper->CheckTarget(direction), direction != 1);
    // The value is kept as passed, so -7 stays -7 although it is treated as left.
    EXPECT_EQ(d.helper->Dir(), direction);
    EXPECT_NEAR(d.helper->LimitUp().x, direction == 1 ? 5.2f : -4.8f, kEps);
  }
}

TEST(CheckTargetHelper, ManualReachReplacesTheDetectDistance) {
  Detector d([](Scene& s) { AddBox(s, "far", {8, 1.5f}, {0.5f, 2}, kTargetLayer); });
  EXPECT_FALSE(d.helper->CheckTarget(1));
  EXPECT_TRUE(d.helper->CheckTargetManual(1, 9.0f));
  // The box starts at x = 7.75. A reach of 9 ends at 9.2 and meets it; 7 ends at 7.2, which also
  // shows that the earlier 9 does not carry over.
  EXPECT_FALSE(d.helper->CheckTargetManual(1, 7.0f));
}

TEST(CheckTargetHelper, LineCountsAndTheirEdges) {
  {
    Detector d([](Scene& s) { AddBox(s, "target", {2, 1.5f}, {1, 1}, kTargetLayer); });
    d.helper->numberLineCheck = -1;
    EXPECT_FALSE(d.helper->CheckTarget(1));
    EXPECT_TRUE(d.Record(1).empty()) << "a negative count casts nothing";
  }
  {
    Detector d(nullptr);
    d.helper->numberLineCheck = 2;
    EXPECT_EQ(d.Record(1).size(), 3u);
    // Zero parts leave one line, to the top of the far segment.
    d.helper->numberLineCheck = 0;
    std::vector<QueryRecord> lines = d.Record(1);
    ASSERT_EQ(lines.size(), 1u);
    const Vec2 end = lines[0].origin + lines[0].direction * lines[0].distance;
    EXPECT_NEAR(end.y, 4.0f, kEps);
  }
  {
    // The first line that touches answers: the rest are not cast.
    Detector d([](Scene& s) { AddBox(s, "high", {5, 3.9f}, {0.6f, 0.6f}, kTargetLayer); });
    // The top line enters the box at x = 4.7 at a height of 1.5 + 2.5 * 4.5 / 5 = 3.75, within its
    // span of 3.6 to 4.2.
    EXPECT_EQ(d.Record(1).size(), 1u);
  }
}

TEST(CheckTargetHelper, TheCheckPointsUpAxisOrientsTheFarSegment) {
  Detector d(nullptr);
  d.eye->SetLocalEulerAngles({0, 0, 90});  // up now points left
  std::vector<QueryRecord> lines = d.Record(1);
  ASSERT_EQ(lines.size(), 6u);
  // Turning the eye tilts only the far segment: its centre stays at (5.2, 1.5), and the top end
  // lies 2.5 to the left of it, at x = 2.7.
  const Vec2 top = lines[0].origin + lines[0].direction * lines[0].distance;
  EXPECT_NEAR(top.x, 5.2f - 2.5f, kEps);
  EXPECT_NEAR(top.y, 1.5f, kEps);
}

TEST(CheckTargetHelper, WithoutACheckPointItSeesNothing) {
  LogCapture log;
  Detector d([](Scene& s) { AddBox(s, "target", {2, 1.5f}, {1, 1}, kTargetLayer); });
  d.helper->checkPoint = NodeRef();
  EXPECT_FALSE(d.helper->CheckTarget(1));
  EXPECT_FALSE(d.helper->CheckTarget(1));
  // Two checks, one message: the warning is not repeated on each call.
  EXPECT_EQ(log.Count("CheckTargetHelper on 'unit' has no checkPoint; it sees nothing"), 1);
}

}  // namespace
}  // namespace rampart
