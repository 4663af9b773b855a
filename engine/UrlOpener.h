#pragma once
// Opens a web or mail address through the desktop (store page, feedback mail). The default, for
// runs without a desktop (headless, replays), logs the address and counts it as taken, so the
// game goes on as it would after a trip to the store; the SDL backend hands it to the system.
#include <string>

#include "engine/Log.h"

namespace engine {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // True when the system took the address.
  virtual bool Open(const std::string& url) {
    LogInfo("Open URL: {}", url);
    return true;
  }
};

}  // namespace engine
