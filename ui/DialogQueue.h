#pragma once
// The dialogs that open by themselves (introductions, the rating prompt, the boss banner) open one
// at a time: a request made while a dialog is open, or while earlier requests wait, waits in turn
// and opens as soon as no dialog is open. Requests belong to the scene and end with it.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/Singleton.h"

namespace game {

class DialogQueue : public engine::SceneSingleton<DialogQueue, false> {
 public:
  using Opener = std::function<void()>;

  // Opens at once when nothing is open and nothing waits; `name` names the request in logs.
  void Request(std::string name, Opener open);
  bool IsWaiting() const { return !_waiting.empty(); }
  std::vector<std::string> WaitingNames() const;
  // Whether any dialog is open or waiting to open, so what plays on the board would be hidden.
  bool IsBusy();

  void Update(float dt) override;

 private:
  struct Waiting {
    std::string name;
    Opener open;
  };
  void OpenNext();

  std::deque<Waiting> _waiting;
};

}  // namespace game
