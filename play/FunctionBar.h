#pragma once
// The in-game function bar under the board: smash, magic stick, time freeze and refresh, and the
// hint and recall buttons beside them while the player has switched the assist functions on. It
// gates each button by its unlock level at every reset and runs the use action of a pressed
// function: the board performs it and one unit is spent only when the board reports success. An
// empty stock leads to the top-up dialog instead (through the add action the screen sets). Its
// buttons belong to the in-game screen: "GamePlay/SmashBtn" and so on.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/FunctionType.h"
#include "engine/Component.h"
#include "engine/EventHub.h"
#include "engine/Math.h"

namespace game {

class SquareFunctionBtn;

class FunctionBar : public engine::Behaviour {
 public:
  static constexpr const char* NODE_NAME = "FunctionBar";
  static constexpr float kSpacing = 118;
  static constexpr engine::Vec2 kReasonSize{230, 58};

  static FunctionBar* Create(engine::Node* parent, engine::Vec2 at);

  void Awake() override;
  void Update(float dt) override;

  // Locks by track and level, clickable again, the assist buttons shown or hidden, laid out.
  void ResetFunctionBar();
  void SetClickAddCallback(std::function<void(FunctionType)> callback);

  // The six kinds of the bar, in its order.
  static const std::vector<FunctionType>& Kinds();
  SquareFunctionBtn* GetButton(FunctionType type) const;
  // Shown, unlocked and pressable, the play flow and board ready, and (recall) something to undo.
  bool IsUsableNow(FunctionType type) const;

 private:
  void ClickAddFunctionCallback(FunctionType type);
  void ClickUseFunctionCallback(FunctionType type);
  void Perform(FunctionType type);
  static bool CanAct();
  // The plate above Recall saying why it cannot act (a term; empty hides it).
  void ShowRecallReason(std::string_view term, const SquareFunctionBtn& recall);

  std::vector<SquareFunctionBtn*> _buttons;
  std::function<void(FunctionType)> _clickAddCallback;
  bool _assistShown = false;
  engine::Node* _recallReason = nullptr;
  std::string _recallReasonTerm;
  // The assist switch in the settings takes effect at once.
  engine::Subscription _assistListener;
};

}  // namespace game
