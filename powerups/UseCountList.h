#pragma once
// The saved "not enough" counters of one power-up family: a JSON list of objects with the kind
// under `typeField` and "useCount". Info is a record with a kind member and an int useCount.
#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/RecordFields.h"
#include "engine/JsonRead.h"
#include "engine/Log.h"

namespace game {

template <class Info, class Type>
class UseCountList {
 public:
  UseCountList(const char* typeField, Type Info::*type) : _typeField(typeField), _type(type) {}

  // Text that is not such a list reads as empty (logged).
  std::vector<Info> FromJsonText(const std::string& text) const {
    if (text.empty()) return {};
    const auto json = engine::ParseJson(text);
    std::vector<Info> list;
    bool ok = json.is_array();
    for (size_t i = 0; ok && i < json.size(); ++i) {
      const auto type = RecordFields::Int32(json[i], _typeField);
      const auto count = RecordFields::Int32(json[i], "useCount");
      ok = type && count;
      if (!ok) break;
      Info& info = list.emplace_back();
      info.*_type = static_cast<Type>(*type);
      info.useCount = *count;
    }
    if (ok) return list;
    engine::LogWarn("UseCountList: damaged '{}' list read as empty: {}", _typeField, text);
    return {};
  }

  std::string ToJsonText(const std::vector<Info>& list) const {
    nlohmann::ordered_json json = nlohmann::ordered_json::array();
    for (const Info& info : list)
      json.push_back({{_typeField, static_cast<int32_t>(info.*_type)}, {"useCount", info.useCount}});
    return json.dump();
  }

  // The counter of one kind in saved text: raised by one, set back to 0, or read (0 when absent).
  std::string Increase(const std::string& text, Type type) const {
    std::vector<Info> list = FromJsonText(text);
    auto it = Find(list, type);
    if (it == list.end()) {
      it = list.insert(list.end(), Info{});
      (*it).*_type = type;
    }
    ++it->useCount;
    return ToJsonText(list);
  }
  std::string Reset(const std::string& text, Type type) const {
    std::vector<Info> list = FromJsonText(text);
    auto it = Find(list, type);
    if (it == list.end()) return text;
    it->useCount = 0;
    return ToJsonText(list);
  }
  int Count(const std::string& text, Type type) const {
    std::vector<Info> list = FromJsonText(text);
    const auto it = Find(list, type);
    return it == list.end() ? 0 : it->useCount;
  }

 private:
  typename std::vector<Info>::iterator Find(std::vector<Info>& list, Type type) const {
    return std::find_if(list.begin(), list.end(), [&](const Info& i) { return i.*_type == type; });
  }

  const char* _typeField;
  Type Info::*_type;
};

}  // namespace game
