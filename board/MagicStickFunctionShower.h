#pragma once
// Magic stick: the stick comes in, waves, draws a line from its tip to every listed item with a
// sparkle on each, and the items change kind. Lines and sparkles come from pools of its own.
#include <vector>

#include "board/BaseFunctionShower.h"
#include "engine/Handle.h"

namespace game {

class Item;

class MagicStickFunctionShower : public BaseFunctionShower {
 public:
  static constexpr double kEnterDuration = 0.3;
  static constexpr double kEnterWait = 0.3;  // the stick rests before it waves
  static constexpr double kWaveDuration = 0.4;
  static constexpr double kLineWait = 1.0;
  static constexpr double kShrinkDuration = 0.2;

  using BaseFunctionShower::Show;
  void Show(const std::vector<Item*>& items, Action eventCallback, Action finishCallback);
  // Lines (two per item) and sparkles in use now.
  int ActiveLineCount() const;

 protected:
  engine::Routine ShowIE() override;
  std::string PicturePath() const override { return "Textures/UI/FunctionBtn/MagicStickBtn"; }

 private:
  engine::Node* TakeFromPool(std::vector<engine::Node*>& pool, const char* texture, int order);
  void DrawLine(engine::Vec3 from, engine::Vec3 to, float width, float alpha);
  void PutAwayLines();

  std::vector<engine::NodeHandle> _items;
  std::vector<engine::Node*> _lines;
  std::vector<engine::Node*> _sparkles;
};

}  // namespace game
