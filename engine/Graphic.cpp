/*
 * Starts a draw command with the inherited tint, alpha and clip applied.
 */
#include "engine/Graphic.h"

namespace engine {

DrawCommand Graphic::MakeCommand(const UIState& state) const {
  DrawCommand cmd;
  cmd.color = DrawColor(state);
  cmd.clip = state.clip;
  return cmd;
}

}  // namespace engine
