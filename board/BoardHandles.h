#pragma once
// Steps that fire later (shower impacts and ends) keep handles, not pointers: the board, its
// items and layers may be gone by then.
#include "board/ContainerLayer.h"
#include "board/GoodsSortLevel.h"
#include "board/Item.h"
#include "engine/World.h"

namespace game {

// Runs `act` on the board if it still exists when the step fires.
template <class F>
auto OnBoard(GoodsSortLevel& board, F act) {
  return [handle = board.GetHandle(), &world = board.GetNode().GetWorld(), act] {
    engine::Node* node = world.Get(handle);
    if (auto* level = node != nullptr ? node->GetComponent<GoodsSortLevel>() : nullptr) act(*level);
  };
}

inline Item* ItemOf(engine::World& world, engine::NodeHandle handle) {
  engine::Node* node = world.Get(handle);
  return node != nullptr ? node->GetComponent<Item>() : nullptr;
}

inline ContainerLayer* LayerOf(engine::World& world, engine::NodeHandle handle) {
  engine::Node* node = world.Get(handle);
  return node != nullptr ? node->GetComponent<ContainerLayer>() : nullptr;
}

}  // namespace game
