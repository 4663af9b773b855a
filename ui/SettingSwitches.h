#pragma once
// The switch rows of the pause and settings dialogs: a label on the left and a switch picture on
// the right ("{folder}/Textures/UI/SwitchOn" or "SwitchOff"). The audio rows (MusicBtn, SoundBtn,
// VibrationBtn) toggle AudioManager's flags, which save them at once; a press toggles first, then
// clicks, so switching sound off is silent and switching it on is heard.
#include <functional>
#include <initializer_list>
#include <string>

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace game {

class SettingSwitches {
 public:
  static constexpr float ROW_WIDTH = 500;
  static constexpr float ROW_HEIGHT = 96;

  // A row "{name}Row" under the window: its background and its text (a term) on the left.
  static engine::Node* MakeLabelRow(engine::Node* window, const std::string& name, const std::string& label, float y);
  // A labelled row with the switch button "{name}Btn" on the right.
  static engine::Button* MakeRow(engine::Node* window, const std::string& name, const std::string& label, float y);
  // The three audio rows at y, y - step and y - 2 step.
  static void MakeAudioRows(engine::Node* window, float y, float step);
  static void Draw(engine::Button* button, const std::string& folder, bool on);
  // Places the shown rows of the list one under the other from y = top, closing the gaps of hidden ones.
  static void Stack(engine::Node& window, float top, float step, std::initializer_list<const char*> rows);

  // Binds the audio rows found under the window and draws them; `changed` runs after each toggle.
  static void BindAudio(engine::Node& window, const std::string& folder, std::function<void()> changed = {});
  static void DrawAudio(engine::Node& window, const std::string& folder);
  // Binds a row to a saved on/off value of its own.
  static void BindToggle(engine::Button* button, const std::string& folder, std::function<bool()> get,
                         std::function<void(bool)> set);
};

}  // namespace game
