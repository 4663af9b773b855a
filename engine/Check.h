#pragma once
// ENGINE_CHECK guards invariants whose breaking is a bug (a stale reference used as live, a
// routine resumed after its owner died). Debug builds, the sanitizer build among them, log the
// broken rule and abort; release builds compile the check away.
#include <string_view>

namespace engine {
[[noreturn]] void CheckFailed(std::string_view condition, std::string_view what, const char* file, int line);
}

#ifdef NDEBUG
// The condition stays in the code unevaluated, so what it names counts as used.
#define ENGINE_CHECK(condition, what) ((void)sizeof(!(condition)))
#else
#define ENGINE_CHECK(condition, what) \
  ((condition) ? (void)0 : ::engine::CheckFailed(#condition, (what), __FILE__, __LINE__))
#endif
