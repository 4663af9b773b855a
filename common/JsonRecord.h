#pragma once
// JSON mapping of a plain record for nlohmann::ordered_json: members in declaration order, named
// after the fields. Reading a strict record needs every member; the WITH_DEFAULT form fills
// missing members from a default-constructed record. Members are read through
// engine::JsonInto, so a number that does not fit its field is refused before any conversion.
#include <nlohmann/json.hpp>

#include "engine/JsonRead.h"

#define GAME_JSON_FROM(v1) ::engine::JsonInto(nlohmann_json_j.at(#v1), nlohmann_json_t.v1);
#define GAME_JSON_FROM_WITH_DEFAULT(v1) \
  nlohmann_json_t.v1 = ::engine::JsonMemberOr(nlohmann_json_j, #v1, nlohmann_json_default_obj.v1);

#define GAME_JSON_RECORD(Type, ...)                                                             \
  inline void to_json(nlohmann::ordered_json& nlohmann_json_j, const Type& nlohmann_json_t) {   \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                    \
  }                                                                                             \
  inline void from_json(const nlohmann::ordered_json& nlohmann_json_j, Type& nlohmann_json_t) { \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(GAME_JSON_FROM, __VA_ARGS__))                      \
  }

#define GAME_JSON_RECORD_WITH_DEFAULT(Type, ...)                                                \
  inline void to_json(nlohmann::ordered_json& nlohmann_json_j, const Type& nlohmann_json_t) {   \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                    \
  }                                                                                             \
  inline void from_json(const nlohmann::ordered_json& nlohmann_json_j, Type& nlohmann_json_t) { \
    const Type nlohmann_json_default_obj{};                                                     \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(GAME_JSON_FROM_WITH_DEFAULT, __VA_ARGS__))         \
  }
