#include "engine/JsonRead.h"

namespace engine {

nlohmann::ordered_json ParseJson(std::string_view text) {
  using Json = nlohmann::ordered_json;
  // The parser itself keeps its nesting on a heap stack; the bound is for those who walk the
  // value. A list or object past it is left out of the value, and the whole text refused.
  bool tooDeep = false;
  const Json::parser_callback_t bound = [&tooDeep](int depth, Json::parse_event_t event, Json&) {
    const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    if (opens && depth >= kMaxJsonDepth) tooDeep = true;
    return !tooDeep;
  };
  Json value = Json::parse(text.begin(), text.end(), bound, false);
  return tooDeep ? Json(Json::value_t::discarded) : value;
}

}  // namespace engine
