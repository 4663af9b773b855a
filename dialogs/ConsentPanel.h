#pragma once
// The consent form: what the game keeps and shows, AcceptBtn, DeclineBtn and OptionsBtn (the
// settings page: StatisticsBtn switches the play statistics, SaveBtn answers with it, BackBtn
// returns). Opened from the settings dialog it also has CloseBtn, which keeps the saved answer.
#include <functional>

#include "services/ConsentForm.h"
#include "ui/BasePanel.h"

namespace engine {
class Engine;
}

namespace game {

class ConsentPanel : public BasePanel, public ConsentForm {
 public:
  static constexpr int BODY_LINES = 4;
  static void RegisterPrefab(engine::Engine& engine);

  void Awake() override;
  void ShowForm(const ConsentFormRequest& request, std::function<void(bool accepted)> answered,
                std::function<void()> closed) override;
  bool IsShowing() const override { return IsOpen(); }

 private:
  void ShowOptions(bool show);
  void DrawStatistics();
  void Answer(bool accepted);
  void CloseForm();

  bool _statistics = true;
  std::function<void(bool)> _answered;
  std::function<void()> _closed;
};

}  // namespace game
