#pragma once
// A one-slot stack that the player can empty but never fill; a bar and a number show how many
// layers remain.
#include <string>
#include <vector>

#include "board/BaseContainer.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class OneSlotContainer : public BaseContainer {
 public:
  void Awake() override;
  void Init(const ContainerInfo& containerInfo, int index) override;
  void NotifyContainerLayerUpdate(int remainLayerCount) override { UpdateRemainStatus(remainLayerCount); }
  void UpdateRemainStatus(int remaining);

  const std::string& RemainText() const { return _remainText; }
  // Bars that show (active and opaque).
  int VisibleBarCount() const;

 private:
  std::vector<engine::SpriteRenderer*> _bars;
  std::vector<engine::SpriteRenderer*> _digits;  // the number, drawn with digit pictures
  std::string _remainText;
  int _layerCount = 0;
};

}  // namespace game
