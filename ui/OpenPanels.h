#pragma once
// What a replay or a test sees of the dialogs: the names of the open ones in opening order, the
// path "PanelName/ButtonName" of every button that a tap would press now (buttons of shown
// screens first, as "ScreenName/ButtonName", see ScreenButtons), and a press by path
// that goes through the real input path (a pointer down and up at the button's centre; the click
// lands during the next two frames).
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Engine;
}  // namespace engine

namespace game {

class BasePanel;

class OpenPanels {
 public:
  static std::vector<BasePanel*> List(engine::Engine& engine);
  static std::vector<std::string> Names(engine::Engine& engine);
  static std::vector<std::string> PressableButtons(engine::Engine& engine);
  // nullptr when no open dialog or shown screen has a button of that path.
  static engine::Button* FindButton(engine::Engine& engine, std::string_view path);
  // Whether a tap at the button's centre would press it: shown, interactable and on top there.
  static bool CanPress(engine::Engine& engine, const engine::Button& button);
  // Queues the tap; false (logged) when the path names no button that can be pressed now. A button
  // in a scrolling list is scrolled to the middle of its view first.
  static bool Press(engine::Engine& engine, std::string_view path);
};

}  // namespace game
