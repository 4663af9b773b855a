// libFuzzer target: the level layout reader, and the writer on whatever it accepts.
#include <cstddef>
#include <cstdint>
#include <string>

#include "board/LevelConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const game::LevelConfigParse parsed = game::ParseLevelConfig(std::string(reinterpret_cast<const char*>(data), size));
  if (parsed.config) {
    const game::LevelConfigParse again = game::ParseLevelConfig(game::LevelConfigToJson(*parsed.config));
    if (!again.config) __builtin_trap();  // what was read must be written readably
  }
  return 0;
}
