#pragma once
// The consent form the local consent service shows, implemented by the interface layer and
// found through its template: what the game stores and shows, accept, decline and the settings
// page. A form opened again from the settings dialog may also be closed without a new answer.
#include <functional>

namespace game {

struct ConsentFormRequest {
  bool accepted = true;   // the answer the settings page starts from
  bool canClose = false;  // false on the first run: an answer is needed
};

class ConsentForm {
 public:
  static constexpr const char* PREFAB = "Prefabs/UI/Panel/ConsentPanel";

  virtual ~ConsentForm() = default;
  // answered(accepted) runs once when the player answers; closed when it closes without one.
  virtual void ShowForm(const ConsentFormRequest& request, std::function<void(bool accepted)> answered,
                        std::function<void()> closed) = 0;
  virtual bool IsShowing() const = 0;
};

}  // namespace game
