#pragma once
// Opens addresses with the desktop's handler through SDL_OpenURL.
#include "engine/UrlOpener.h"

namespace engine {

class SdlUrlOpener final : public UrlOpener {
 public:
  bool Open(const std::string& url) override;
};

}  // namespace engine
