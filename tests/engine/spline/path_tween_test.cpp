/*
 * Moves an object along a path with PathTween and checks the frame on which it arrives, the space
 * the points are read in, and how it ends. Record supplies a completion that stores the current
 * frame number, so completedAt shows both how often and when it ran. A default Tick is one
 * sixtieth of a second, so a 1 s path takes 60 frames.
 */
#include "engine/spline/path_tween.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/gameobject.h"
#include "engine/core/time.h"
#include "tests/support/headless_runtime.h"

namespace engine {
namespace {

class PathTweenTest : public testing::HeadlessRuntime {
  protected:
    // Created while the fixture is being constructed, which relies on the HeadlessRuntime base,
    // constructed before it, being ready for GameObject::Create.
    Transform* spark = GameObject::Create("Spark")->transform();
    std::vector<std::int64_t> completedAt;
    PathTween::Completion Record() {
        return [this] { completedAt.push_back(Time::frameCount()); };
    }
};

TEST_F(PathTweenTest, ArrivesOnTheLastFrameOfItsDurationAndCompletesOnce) {
    PathTween::Start(spark, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 1.0f, Space::World, Record());
    EXPECT_TRUE(completedAt.empty());  // never inside Start
    Tick(30);
    EXPECT_NEAR(spark->position().x, 1, 1e-3f);  // halfway in time is halfway along the curve
    // Frame 59 is the last one on which a 60-frame path must still be incomplete.
    Tick(29);
    EXPECT_TRUE(completedAt.empty());
    Tick();
    EXPECT_EQ(completedAt, std::vector<std::int64_t>{60});
    EXPECT_NEAR(spark->position().x, 2, 1e-5f);
    Tick(10);
    EXPECT_EQ(completedAt.size(), 1u);
    // The finished tween has also removed its component from the object.
    EXPECT_EQ(spark->gameObject()->GetComponent<PathTween>(), nullptr);
}

TEST_F(PathTweenTest, LocalPathsAreInTheParentsSpace) {
    Transform* rope = GameObject::Create("Rope")->transform();
    rope->SetPosition({0, 10, 0});
    spark->SetParent(rope, false);
    PathTween::Start(spark, {{0, 0, 0}, {0, 0, 4}}, 0.5f, Space::Self, Record());
    Tick(30);
    // The path ends at local (0, 0, 4) under a parent at (0, 10, 0), so in world space at (0, 10,
    // 4).
    EXPECT_NEAR(glm::length(spark->position() - glm::vec3(0, 10, 4)), 0, 1e-4f);
    EXPECT_EQ(completedAt.size(), 1u);
}

TEST_F(PathTweenTest, ZeroDurationArrivesAtTheNextUpdate) {
    PathTween::Start(spark, {{0, 0, 0}, {3, 0, 0}}, 0, Space::World, Record());
    Tick();
    EXPECT_EQ(completedAt, std::vector<std::int64_t>{1});
    EXPECT_NEAR(spark->position().x, 3, 1e-5f);
}

TEST_F(PathTweenTest, CancelAndDestroyEndItWithoutCompletion) {
    PathTween* cancelled = PathTween::Start(spark, {{0, 0, 0}, {3, 0, 0}}, 1, Space::World, Record());
    Tick(10);
    // Ten of 60 frames along a path of 3 units is about x = 0.5; after the cancel it must not
    // change at all.
    const float at = spark->position().x;
    cancelled->Cancel();
    Tick(60);
    EXPECT_EQ(spark->position().x, at);

    Transform* other = GameObject::Create("Other")->transform();
    PathTween::Start(other, {{0, 0, 0}, {3, 0, 0}}, 1, Space::World, Record());
    Tick(10);
    Object::Destroy(other->gameObject());
    // Ten frames before the destroy plus these 60 pass the 60-frame duration, so a completion that
    // was still pending would show.
    Tick(60);
    EXPECT_TRUE(completedAt.empty());
}

TEST_F(PathTweenTest, NullTargetIsReported) {
    EXPECT_EQ(PathTween::Start(nullptr, {{0, 0, 0}}, 1, Space::World), nullptr);
    EXPECT_TRUE(log().Contains(LogType::Error, "no target"));
}

}  // namespace
}  // namespace engine
