#include "engine/JsonRead.h"

namespace engine {

nlohmann::ordered_json ParseJson(std::string_view text, std::string* error) {
  using Json = nlohmann::ordered_json;
  // The parser itself keeps its nesting on a heap stack; the bound is for those who walk the
  // value. A list or object past it is left out of the value, and the whole text refused.
  bool tooDeep = false;
  const Json::parser_callback_t bound = [&tooDeep](int depth, Json::parse_event_t event, Json&) {
    const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    if (opens && depth >= kMaxJsonDepth) tooDeep = true;
    return !tooDeep;
  };
  try {
    Json value = Json::parse(text.begin(), text.end(), bound);
    if (!tooDeep) return value;
    if (error) *error = "lists or objects nested more than " + std::to_string(kMaxJsonDepth) + " deep";
  } catch (const Json::exception& e) {
    if (error) *error = e.what();
  }
  return Json(Json::value_t::discarded);
}

}  // namespace engine
