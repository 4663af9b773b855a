#pragma once
// Opens a web or mail address through the desktop (store page, feedback mail). The default only
// logs the address; the SDL backend hands it to the system.
#include <string>

#include "engine/Log.h"

namespace engine {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // True when the system took the address.
  virtual bool Open(const std::string& url) {
    LogInfo("Open URL: {}", url);
    return false;
  }
};

}  // namespace engine
