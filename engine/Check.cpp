#include "engine/Check.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void CheckFailed(std::string_view condition, std::string_view what, const char* file, int line) {
  // stderr directly: the log may belong to the engine whose state is broken.
  std::fprintf(stderr, "%s:%d: broken invariant: %.*s (%.*s)\n", file, line, static_cast<int>(what.size()), what.data(),
               static_cast<int>(condition.size()), condition.data());
  std::fflush(stderr);
  std::abort();
}

}  // namespace engine
