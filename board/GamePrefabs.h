/*
 * Keeps the board's template and effect paths as compile-time constants and picks the container
 * template by kind, so the level code can build a container without naming a path itself.
 * Everything is static, so no object is needed.
 */
#pragma once
// Template and pooled-effect paths of the board.
namespace game {

class GamePrefabs {
 public:
  static constexpr const char* Level = "Prefabs/Level";
  static constexpr const char* Item = "Prefabs/Item";
  // The {0} is a format slot: it must be filled in before this is a usable path.
  static constexpr const char* ItemModel = "Prefabs/Items/{0}";
  static constexpr const char* Container_Normal = "Prefabs/Container/Container_Normal";
  static constexpr const char* Container_Single = "Prefabs/Container/Container_Single";
  static constexpr const char* Container_OneSlot = "Prefabs/Container/Container_OneSlot";
  static constexpr const char* Container_Move = "Prefabs/Container/Container_Move";
  static constexpr const char* ContainerLayer = "Prefabs/Container/ContainerLayer";
  static constexpr const char* ContainerLockBody = "Prefabs/Elements/ContainerLockBody";
  static constexpr const char* ChainSimulation = "Prefabs/Elements/ChainSimulation";
  static constexpr const char* ChainHolder = "Prefabs/Elements/ChainHolder";
  static constexpr const char* ChainPiece = "Prefabs/Elements/ChainPiece";
  // Unlike the entries above, these names carry no "Prefabs/" prefix, so code must not assume one
  // for every constant here.
  static constexpr const char* CollectFlyCoin = "CollectFlyCoin";
  static constexpr const char* CollectFlyStar = "CollectFlyStar";
  static constexpr const char* ComboText = "ComboText";
  static constexpr const char* ItemCollectPs = "Ps/ItemCollectPs";
  static constexpr const char* GuideItem = "Prefabs/GuideItem";

  // The template of a container kind; unknown kinds use the Normal one.
  static const char* ContainerPrefab(int containerType);
};

}  // namespace game
