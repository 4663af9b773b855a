#pragma once
// Picture paths of the board: the goods by id, the shelves in the selected style, and the board's
// own pictures.
#include <string>

namespace game {

class GameTextures {
 public:
  // A shelf part ("Shelf", "ShelfBack", "ShelfEndLeft", "ShelfEndRight", "ShelfEndMiddle") in the
  // selected container style: "Textures/Container/{id}/{part}".
  static std::string ShelfPart(const char* part);

  static constexpr const char* ItemSprite = "Textures/NewItems/{0}";
  // The board's own pictures (tools/make-board-textures); the shelf pictures here are the
  // source the container styles are drawn from (tools/looks_pictures).
  static constexpr const char* Shadow = "Textures/Board/Shadow";
  static constexpr const char* Sparkle = "Textures/Board/Sparkle";
  static constexpr const char* Swirl = "Textures/Board/Swirl";  // the refresh ring
  static constexpr const char* Frost = "Textures/Board/Frost";  // ice along the edges, clear inside
  static constexpr const char* Star = "Textures/Board/Star";
  static constexpr const char* Lock = "Textures/Board/Lock";
  static constexpr const char* Bar = "Textures/Board/Bar";
  static constexpr const char* Panel = "Textures/Board/Panel";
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
