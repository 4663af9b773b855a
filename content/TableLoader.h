#pragma once
// Loads every configuration table, one CSV file per row type under "Tables/" of the assets
// ("Tables/LevelDesign.csv"), and answers lookups by ID and lists in sheet order. Each owning
// manager keeps its own loader; tools create one over any assets folder.
#include <tuple>
#include <vector>

#include "content/BackboardDesign.h"
#include "content/ContainerDesign.h"
#include "content/DesignTable.h"
#include "content/EnvironmentDesign.h"
#include "content/HardLevelDesign.h"
#include "content/ItemConfigDesign.h"
#include "content/ItemDesign.h"
#include "content/LevelConfigDesign.h"
#include "content/LevelDesign.h"
#include "content/SuperHardLevelDesign.h"

namespace engine {
class Resources;
}

namespace game {

class TableLoader {
 public:
  // A missing table loads as empty (one log line); its lookups answer none.
  void Load(const engine::Resources& resources);
  // Loads through the current engine's resources.
  void Load();

  template <class Row>
  const Row* Get(int id) const {
    return std::get<DesignTable<Row>>(_tables).Get(id);
  }
  template <class Row>
  const std::vector<Row>& GetList() const {
    return std::get<DesignTable<Row>>(_tables).Rows();
  }
  template <class Row>
  const DesignTable<Row>& Table() const {
    return std::get<DesignTable<Row>>(_tables);
  }

 private:
  std::tuple<DesignTable<LevelDesign>, DesignTable<LevelConfigDesign>, DesignTable<ItemConfigDesign>,
             DesignTable<HardLevelDesign>, DesignTable<SuperHardLevelDesign>, DesignTable<EnvironmentDesign>,
             DesignTable<ContainerDesign>, DesignTable<ItemDesign>, DesignTable<BackboardDesign>>
      _tables;
};

}  // namespace game
