// A layer's slots are checked on every change: misuse by board code aborts with the broken rule
// in debug builds instead of leaving goods in two slots or none.
#include "tests/board/BoardFixture.h"

namespace board_test {
namespace {

#ifndef NDEBUG
struct LayerMisuse {
  const char* name;
  std::function<void(game::ContainerLayer& front, game::ContainerLayer& other)> act;
  const char* message;
  friend void PrintTo(const LayerMisuse& m, std::ostream* os) { *os << m.name; }
};

class LayerMisuseDeathTest : public BoardFixture, public ::testing::WithParamInterface<LayerMisuse> {};

TEST_P(LayerMisuseDeathTest, AbortsWithTheBrokenRule) {
  // A full front of three, and a shelf beside it with one item in its middle slot.
  Play(Layout(60, {Shelf(0, -3, 0, {{1, 2, 3}}), Shelf(0, 3, 0, {{0, 4, 0}})}));
  game::ContainerLayer& front = *C(0)->FirstContainerLayer();
  game::ContainerLayer& other = *C(1)->FirstContainerLayer();
  EXPECT_DEATH(GetParam().act(front, other), GetParam().message);
}

game::Item* Lone(game::ContainerLayer& layer) { return layer.GetItemByIndex(1); }

const LayerMisuse kLayerMisuses[] = {
    {"SameGoodsTwiceInOneLayer", [](auto&, auto& other) { other.AddIdleItem(Lone(other), 2); },
     "goods not in exactly one slot of its layer"},
    {"GoodsLaidOverOthers",
     [](auto& front, auto& other) {
       game::Item* first = front.GetItemByIndex(0);
       front.RemoveIdleItem(first);
       other.AddIdleItem(first, 1);
     },
     "goods not in exactly one slot of its layer"},
    {"GoodsInASlotTheLayerHasNot",
     [](auto&, auto& other) {
       game::Item* lone = Lone(other);
       other.RemoveIdleItem(lone);
       other.AddIdleItem(lone, 5);
     },
     "goods not in exactly one slot of its layer"},
    {"MoreGoodsThanSlots",
     [](auto& front, auto& other) {
       game::Item* lone = Lone(other);
       other.RemoveIdleItem(lone);
       front.AddIdleItem(lone, 1);
     },
     "layer holds more goods than slots"},
    {"SlotMovedToWithoutLeavingTheList",
     [](auto& front, auto&) { front.ChangeIdleItemIndex(front.GetItemByIndex(0), 7); },
     "goods not in exactly one slot of its layer"},
    {"LayerSizedUnlikeItsShelf", [](auto& front, auto&) { front.Init(front.BelongContainer(), 2, true); },
     "layer's size differs from its shelf's slot count"},
};

INSTANTIATE_TEST_SUITE_P(Checked, LayerMisuseDeathTest, ::testing::ValuesIn(kLayerMisuses),
                         [](const auto& info) { return std::string(info.param.name); });
#endif

}  // namespace
}  // namespace board_test
