// How moves look: nothing on its way covers the goods at rest. A dropped item glides into its slot
// under the goods already on the shelf; the layer behind comes forward under the fading merge,
// from the back layer's look to the front's.
#include "board/ContainerLayer.h"
#include "board/GameConfigs.h"
#include "board/Item.h"
#include "engine/SpriteRenderer.h"
#include "tests/board/BoardFixture.h"

namespace board_test {
namespace {

constexpr int kNormal = 0;

class MoveLookTest : public BoardFixture {
 protected:
  game::ContainerLayer* Front(int container) { return C(container)->ContainerLayerList().front(); }
  static engine::SpriteRenderer* Picture(game::Item* item) {
    return item->GetNode().GetComponent<engine::SpriteRenderer>();
  }
};

TEST_F(MoveLookTest, ADroppedItemGlidesUnderTheGoodsOnTheShelf) {
  // Released over the middle slot, the 2 glides past the 4 standing there into the free slot.
  Play(Layout(60, {Shelf(kNormal, -3, 0, {{1, 2, 3}}), Shelf(kNormal, 3, 0, {{4, 4, 0}})}));
  Drag(0, 1, 1);
  game::Item* dropped = Front(1)->GetItemByIndex(2);
  ASSERT_NE(dropped, nullptr);
  ASSERT_EQ(dropped->ItemId(), 2);
  ASSERT_EQ(dropped->Status(), game::ItemStatus::Moving) << "still on its way";
  game::Item* standing = Front(1)->GetItemByIndex(1);
  EXPECT_EQ(Picture(dropped)->sortingOrder, Picture(standing)->sortingOrder);
  const auto& drawnFirst = Front(1)->GetNode().Children();
  ASSERT_FALSE(drawnFirst.empty());
  EXPECT_EQ(drawnFirst.front(), &dropped->GetNode()) << "drawn before, so under, the goods at rest";
  Seconds(0.5);
  EXPECT_EQ(dropped->Status(), game::ItemStatus::Idle);
  EXPECT_EQ(Ids(1), (std::vector<int>{4, 4, 2}));
}

TEST_F(MoveLookTest, TheLayerBehindComesForwardUnderTheFadingMerge) {
  Play(Layout(60, {Shelf(kNormal, -3, 0, {{8, 0, 0}}), Shelf(kNormal, 3, 0, {{8, 8, 0}, {5, 6, 7}})}));
  Drag(0, 0, 1);
  // Frame by frame until the merge has taken the 8s and dealt the layer behind to the front.
  for (int frame = 0; frame < 30 && Ids(1) != std::vector<int>{5, 6, 7}; ++frame) Steps(1);
  ASSERT_EQ(Ids(1), (std::vector<int>{5, 6, 7}));
  std::vector<game::Item*> leaving;
  for (engine::Node* child : Front(1)->GetNode().Children())
    if (auto* item = child->GetComponent<game::Item>(); item != nullptr && item->Status() == game::ItemStatus::Collected)
      leaving.push_back(item);
  ASSERT_EQ(leaving.size(), 3u) << "the merged goods are still fading out";
  for (int slot = 0; slot < 3; ++slot) {
    game::Item* rising = Front(1)->GetItemByIndex(slot);
    EXPECT_LT(Picture(rising)->sortingOrder, Picture(leaving.front())->sortingOrder) << "slot " << slot;
    EXPECT_LT(Picture(rising)->size.x, game::Item::kSize) << "it starts from the back layer's size";
  }
  Seconds(0.5);
  for (int slot = 0; slot < 3; ++slot) {
    engine::SpriteRenderer* picture = Picture(Front(1)->GetItemByIndex(slot));
    EXPECT_FLOAT_EQ(picture->size.x, game::Item::kSize) << "slot " << slot;
    EXPECT_EQ(picture->tint, engine::Color::White()) << "slot " << slot;
  }
}

}  // namespace
}  // namespace board_test
