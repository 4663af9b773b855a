#pragma once
// Picture paths of the board: the goods by id, and the board's own pictures.
namespace game {

class GameTextures {
 public:
  static constexpr const char* ItemSprite = "Textures/NewItems/{0}";
  // The board's own pictures (tools/make-board-textures).
  static constexpr const char* Shelf = "Textures/Board/Shelf";
  static constexpr const char* ShelfBack = "Textures/Board/ShelfBack";
  static constexpr const char* ShelfEndLeft = "Textures/Board/ShelfEndLeft";
  static constexpr const char* ShelfEndRight = "Textures/Board/ShelfEndRight";
  static constexpr const char* ShelfEndMiddle = "Textures/Board/ShelfEndMiddle";
  static constexpr const char* Shadow = "Textures/Board/Shadow";
  static constexpr const char* Sparkle = "Textures/Board/Sparkle";
  static constexpr const char* Star = "Textures/Board/Star";
  static constexpr const char* Lock = "Textures/Board/Lock";
  static constexpr const char* Bar = "Textures/Board/Bar";
  static constexpr const char* Panel = "Textures/Board/Panel";
  static constexpr const char* Background = "Textures/Board/Background";
  static constexpr const char* ComboText = "Textures/Board/ComboText";
  static constexpr const char* Digit = "Textures/Board/Digit";  // + "0" ... "9"
  static constexpr const char* Glass = "Textures/Board/Glass";
  static constexpr const char* CrackedGlass1 = "Textures/Board/CrackedGlass1";
  static constexpr const char* CrackedGlass2 = "Textures/Board/CrackedGlass2";
  static constexpr const char* GlassShard = "Textures/Board/GlassShard";
  static constexpr const char* ChainLink = "Textures/Board/ChainLink";
  static constexpr const char* ChainHolder = "Textures/Board/ChainHolder";
  static constexpr const char* LockPlate = "Textures/Board/LockPlate";
};

}  // namespace game
