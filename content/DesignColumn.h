#pragma once
// One column of a configuration table: its header name and the row field it fills.
#include <string>
#include <variant>

namespace game {

template <class Row>
struct DesignColumn {
  const char* name;
  std::variant<int Row::*, float Row::*, std::string Row::*> field;
};

}  // namespace game
