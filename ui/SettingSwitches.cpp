/*
 * Builds the switch rows of a window and connects them to the values they show. Rows are made
 * first and bound later: binding finds the audio buttons by path, sets their press handlers and
 * draws their present state. No on/off state is kept here; each drawing reads it again from
 * AudioManager or from the caller's getter.
 */
#include "ui/SettingSwitches.h"

#include "common/AudioManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "ui/ClickSound.h"
#include "ui/ThemeWidgets.h"

namespace game {
namespace {

// One audio switch as data: member function pointers let the same loop read and flip each flag.
// The toggle takes no value, so AudioManager works out the new state itself.
struct AudioRow {
  const char* button;
  bool (AudioManager::*isOn)() const;
  void (AudioManager::*toggle)();
};

// The paths must match what MakeAudioRows builds: the name "Music" gives the row "MusicRow" and in
// it the button "MusicBtn".
constexpr AudioRow kAudioRows[] = {
    {"MusicRow/MusicBtn", &AudioManager::IsMusic, &AudioManager::SetMusic},
    {"SoundRow/SoundBtn", &AudioManager::IsSound, &AudioManager::SetSound},
    {"VibrationRow/VibrationBtn", &AudioManager::IsVibration, &AudioManager::SetVibration},
};

}  // namespace

engine::Node* SettingSwitches::MakeLabelRow(engine::Node* window, const std::string& name, const std::string& label,
                                            float y) {
  engine::Node* row = ThemeWidgets::MakeNode(window, name + "Row", {0, y});
  ThemeWidgets::MakeBox(row, "Bg", {}, {ROW_WIDTH, ROW_HEIGHT - 12}, Theme::WELL_FILL, 28);
  // The label's box covers x from -240 to 80 and the switch from 90 to 230, so the two do not meet
  // inside the 500 wide row.
  engine::Text* text =
      ThemeWidgets::MakeText(row, "Label", label, {-80, 0}, {320, 60}, Theme::BODY_SIZE, Theme::TEXT_DARK, true);
  text->align = engine::TextAlign::Left;
  return row;
}

engine::Button* SettingSwitches::MakeRow(engine::Node* window, const std::string& name, const std::string& label,
                                         float y) {
  engine::Node* row = MakeLabelRow(window, name, label, y);
  engine::Node* node = ThemeWidgets::MakeNode(row, name + "Btn", {160, 0});
  auto* button = node->AddComponent<engine::Button>();
  button->size = {140, 72};
  button->pressedTint = Theme::PRESSED_TINT;
  // Draw looks this picture up by the name "Switch" and sets its texture.
  ThemeWidgets::MakeIcon(node, "Switch", "", {}, {140, 72});
  return button;
}

void SettingSwitches::MakeAudioRows(engine::Node* window, float y, float step) {
  MakeRow(window, "Music", "Common/Setting/Music", y);
  MakeRow(window, "Sound", "Common/Setting/Sound", y - step);
  MakeRow(window, "Vibration", "Common/Setting/Vibration", y - 2 * step);
}

void SettingSwitches::Draw(engine::Button* button, const std::string& folder, bool on) {
  engine::Node* node = button->GetNode().Find("Switch");
  if (auto* image = node != nullptr ? node->GetComponent<engine::Image>() : nullptr)
    image->texture = folder + (on ? "/Textures/UI/SwitchOn" : "/Textures/UI/SwitchOff");
}

void SettingSwitches::Stack(engine::Node& window, float top, float step, std::initializer_list<const char*> rows) {
  float y = top;
  for (const char* name : rows) {
    engine::Node* row = window.Find(name);
    // Skipping before y moves is what closes the gap: with top 100, step 96 and the second of
    // three rows hidden, the third lands at 4.
    if (row == nullptr || !row->ActiveSelf()) continue;
    row->SetLocalPosition({row->LocalPosition().x, y, 0});
    y -= step;
  }
}

void SettingSwitches::DrawAudio(engine::Node& window, const std::string& folder) {
  AudioManager* audio = AudioManager::Instance();
  for (const AudioRow& row : kAudioRows)
    if (engine::Button* button = ThemeWidgets::FindButton(window, row.button))
      Draw(button, folder, (audio->*row.isOn)());
}

// The handlers keep a raw pointer to the window, so it must live as long as they can be called.
// Folder, callback and table row are copied into them.
void SettingSwitches::BindAudio(engine::Node& window, const std::string& folder, std::function<void()> changed) {
  engine::Node* root = &window;
  for (const AudioRow& row : kAudioRows) {
    engine::Button* button = ThemeWidgets::FindButton(window, row.button);
    if (button == nullptr) continue;
    // The row is recognised by its toggle function, so only this switch gives a vibration.
    const bool isVibration = row.toggle == &AudioManager::SetVibration;
    button->onClick = [root, folder, changed, row, isVibration] {
      AudioManager* audio = AudioManager::Instance();
      (audio->*row.toggle)();
      DrawAudio(*root, folder);
      ClickSound::Play();
      if (isVibration) audio->Taptic(TapticImpact::Medium);  // felt only when switched on
      if (changed) changed();
    };
  }
  DrawAudio(window, folder);
}

// After set, the value is read again through get, so the picture shows what was really stored even
// if set did not take the new value. Both functions are copied into the handler and must stay
// callable while the button is.
void SettingSwitches::BindToggle(engine::Button* button, const std::string& folder, std::function<bool()> get,
                                 std::function<void(bool)> set) {
  if (button == nullptr) return;
  button->onClick = [button, folder, get, set] {
    set(!get());
    Draw(button, folder, get());
    ClickSound::Play();
  };
  Draw(button, folder, get());
}

}  // namespace game
