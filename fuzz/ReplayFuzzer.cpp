// libFuzzer target: the replay reader, and the writer on whatever it accepts.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/Replay.h"
#include "app/StateDump.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const app::ReplayParse parsed = app::ParseReplay(std::string(reinterpret_cast<const char*>(data), size), "/replays");
  if (parsed.replay) (void)app::JsonText(app::ReplayToJson(*parsed.replay, "/replays"));
  return 0;
}
