/*
 * Casts rays from a camera through screen points and checks which box collider is reported. The
 * fixture builds the camera, each test adds colliders at chosen depths, and the hit is compared by
 * node name. Tests then change the same world step by step, so each expectation depends on the
 * changes made before it.
 */
#include <gtest/gtest.h>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Physics.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// A camera at z = -10 over a stack of colliders at the screen centre.
class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() {
    Node* node = _t->world.CreateNode("Main Camera");
    node->SetLocalPosition({0, 0, -10});
    _camera = node->AddComponent<Camera>();
  }
  BoxCollider* Add(const char* name, const char* group, float z, Vec2 at = {}) {
    Node* n = _t->world.CreateNode(name);
    n->SetLocalPosition({at.x, at.y, z});
    n->SetTag(std::string(name) + "Tag");
    return n->AddComponent<BoxCollider>(group, Vec2{1, 1});
  }
  // Turns a miss into the text "none", so hits and misses can be compared in the same way.
  std::string HitName(Vec2 screen, const char* group, float maxDistance = Physics::kInfinity) {
    auto hit = Physics::Raycast(*_camera, screen, group, maxDistance);
    return hit ? hit->collider->GetNode().Name() : "none";
  }
  static constexpr Vec2 kCentre{360, 640};
  testing_support::TestEngine _t;
  Camera* _camera = nullptr;
};

TEST_F(PhysicsTest, PicksTheFrontMostEnabledColliderOfTheGroup) {
  Add("Back", "Item", 2);
  Add("Front", "Item", -1);
  Add("Middle", "Item", 0.5f);
  Add("Shelf", "Container", -3);
  EXPECT_EQ(HitName(kCentre, "Item"), "Front");
  EXPECT_EQ(HitName(kCentre, "Container"), "Shelf");
  EXPECT_EQ(HitName(kCentre, ""), "Shelf");

  auto hit = Physics::Raycast(*_camera, kCentre, "Item");
  ASSERT_TRUE(hit);
  // Measured from the camera: from z = -10 to z = -1 is 9.
  EXPECT_FLOAT_EQ(hit->distance, 9);
  EXPECT_EQ(hit->collider->Tag(), "FrontTag");
  EXPECT_EQ(hit->point, (Vec3{0, 0, -1}));

  // Disabling the component, deactivating the node and destroying it must each remove a collider
  // from the results, uncovering the next one behind.
  _t->world.FindByName("Front")->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(HitName(kCentre, "Item"), "Middle");
  _t->world.FindByName("Middle")->SetActive(false);
  EXPECT_EQ(HitName(kCentre, "Item"), "Back");
  EXPECT_EQ(HitName(kCentre, "Item", 11.5f), "none");  // Back is 12 away
  _t->world.Destroy(_t->world.FindByName("Back"));
  EXPECT_EQ(HitName(kCentre, "Item"), "none");
}

TEST_F(PhysicsTest, EqualDepthGoesToTheLaterNodeAndBehindTheCameraIsMissed) {
  Add("First", "Item", 0);
  Add("Second", "Item", 0);
  // The camera is at z = -10, so this box is 10 units behind it.
  Add("Behind", "Item", -20);
  EXPECT_EQ(HitName(kCentre, "Item"), "Second");
}

TEST_F(PhysicsTest, FollowsTheNodeTransformAndTheScreenPoint) {
  // 5 world units are 640 px on the 1280 px high headless screen: 128 px per unit.
  BoxCollider* box = Add("Box", "Item", 0, {2, 0});
  box->size = {1, 3};
  box->GetNode().SetLocalRotation(90);  // now 3 wide, 1 high
  const float ppu = 128;
  EXPECT_EQ(HitName({360 + 2 * ppu, 640}, "Item"), "Box");
  // The turned box spans x from 0.5 to 3.5, so 3.4 hits; unturned it would end at 2.5.
  EXPECT_EQ(HitName({360 + 3.4f * ppu, 640}, "Item"), "Box");
  EXPECT_EQ(HitName({360 + 2 * ppu, 640 + 0.8f * ppu}, "Item"), "none");
  // Doubling the scale raises the half height from 0.5 to 1, so the point 0.8 up now hits.
  box->GetNode().SetLocalScale(2);
  EXPECT_EQ(HitName({360 + 2 * ppu, 640 + 0.8f * ppu}, "Item"), "Box");
  // The offset scales with the node to 10 units, beyond the box's half width of 3, so the old
  // centre misses.
  box->offset = {0, 5};
  EXPECT_EQ(HitName({360 + 2 * ppu, 640}, "Item"), "none");
}

}  // namespace
