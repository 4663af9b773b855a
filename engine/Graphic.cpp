/*
 * Starts a draw command with its tinted colour and clip, leaving geometry to callers.
 */
#include "engine/Graphic.h"

namespace engine {

DrawCommand& Graphic::AddCommand(const UIState& state, DrawCommands& out) const {
  DrawCommand& cmd = out.Add();
  cmd.color = DrawColor(state);
  cmd.clip = state.clip;
  return cmd;
}

}  // namespace engine
