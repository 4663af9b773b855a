#pragma once
// The environments' pictures: each backdrop an illustrated scene that joins itself at its left and
// right edges (wide windows set it side by side), and the in-game plate in the scene's colours.
#include <string>
#include <vector>

#include "Raster.h"

namespace looks {

inline constexpr int kBackdropWidth = 540, kBackdropHeight = 960;

struct Environment {
  int id;
  const char* name;  // for the log
  void (*paint)(Raster&);
  unsigned plate, plateRim;  // the in-game plate's colour and its rim
  float previewY;            // the height (0 top, 1 bottom) the style shop's square is centred on
};

const std::vector<Environment>& Environments();
// The in-game plate under the countdown and the stars.
Raster HudPlate(const Environment& environment);

}  // namespace looks
