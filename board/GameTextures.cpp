/*
 * Builds shelf picture paths from the selected container style, which is asked for again on each
 * call.
 */
#include "board/GameTextures.h"

#include "content/ManagementModuleHelper.h"

namespace game {

std::string GameTextures::ShelfPart(const char* part) {
  const int style = ManagementModuleHelper::GetSelectedItemId(ManagementModuleType::Container);
  return "Textures/Container/" + std::to_string(style) + "/" + part;
}

}  // namespace game
