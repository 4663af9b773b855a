#include "app/GamePlayScene.h"

#include "board/BoardPrefabs.h"
#include "board/CameraManager.h"
#include "board/EffectManager.h"
#include "board/GameLevelManager.h"
#include "board/GamePlayComboBar.h"
#include "board/GamePlayStarBar.h"
#include "board/GamePlayTimeBar.h"
#include "board/GameTextures.h"
#include "board/GoodsSortLevel.h"
#include "board/InputManager.h"
#include "common/AudioManager.h"
#include "common/GameAudioClips.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Slider.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"

namespace app {

using namespace engine;
using game::GameStatus;

namespace {

Node* MakeNode(Engine& e, Node* parent, const char* name, Vec3 at) {
  Node* node = e.world.CreateNode(name, parent);
  node->SetLocalPosition(at);
  return node;
}

Image* MakeImage(Engine& e, Node* parent, const char* name, const char* texture, Vec2 size, Vec3 at,
                 Color color = Color::White()) {
  auto* image = MakeNode(e, parent, name, at)->AddComponent<Image>(texture);
  image->size = size;
  image->color = color;
  image->raycastTarget = false;
  return image;
}

Text* MakeText(Engine& e, Node* parent, const char* name, float fontSize, Vec2 box, Vec3 at) {
  auto* text = MakeNode(e, parent, name, at)->AddComponent<Text>("", fontSize);
  text->size = box;
  text->font = "Fonts/DejaVuSans-Bold";
  text->outlineWidth = 2;
  text->outlineColor = Color::FromHex("3B2314");
  return text;
}

// A slider drawn as a rounded track with a fill picture.
Slider* MakeBar(Engine& e, Node* parent, const char* name, Vec2 size, Vec3 at, Color fillColor) {
  Node* node = MakeNode(e, parent, name, at);
  MakeImage(e, node, "Track", game::GameTextures::Bar, size, {}, Color::FromHex("4A2F1D"));
  Image* fill = MakeImage(e, node, "Fill", game::GameTextures::Bar, {size.x - 8, size.y - 8}, {}, fillColor);
  auto* slider = node->AddComponent<Slider>();
  slider->size = size;
  slider->raycastTarget = false;
  slider->fill = fill->GetNode().Handle();
  return slider;
}

}  // namespace

void RegisterGamePlayScene(Engine& engine, GamePlaySetup setup) {
  game::BoardPrefabs::Register(engine);
  engine.scenes.Register(kGamePlayScene, [setup](Engine& e) {
    Node* cameraNode = e.world.CreateNode("Main Camera");
    cameraNode->SetLocalPosition({0, 0, -10});
    cameraNode->AddComponent<Camera>()->backgroundColor = Color::FromHex("F3D9B1");
    Node* background = MakeNode(e, cameraNode, "Background", {0, 0, 20});
    auto* wall = background->AddComponent<SpriteRenderer>(game::GameTextures::Background, Vec2{60, 60});
    wall->sortingOrder = -100;
    e.world.CreateNode("GamePlay")->AddComponent<GamePlayController>(setup);
  });
}

void GamePlayController::Awake() {
  game::GameLevelManager* levels = game::GameLevelManager::Instance();
  levels->SetPlayFlow(this);
  levels->SetBoardScreen(this);
  if (setup_.layout) levels->SetTestLayout(setup_.layout, setup_.layoutName);
  game::InputManager::Instance();
  BuildScreen();
}

void GamePlayController::OnDestroy() {
  if (auto* levels = game::GameLevelManager::TryInstance()) {
    levels->SetPlayFlow(nullptr);
    levels->SetBoardScreen(nullptr);
  }
}

void GamePlayController::BuildScreen() {
  Engine& e = GetEngine();
  Node* canvasNode = e.world.CreateNode("Canvas");
  auto* canvas = canvasNode->AddComponent<Canvas>();
  game::CameraManager::Instance()->SetUICanvas(canvas);

  // Top panel: time on the left, stars on the right, the combo under them.
  Node* top = MakeNode(e, canvasNode, "TopBar", {0, Canvas::kHeight / 2 - 110, 0});
  MakeImage(e, top, "Panel", game::GameTextures::Panel, {700, 190}, {}, Color::FromHex("8B5A34"));

  Node* timeNode = MakeNode(e, top, "TimeBar", {-170, 35, 0});
  Node* normal =
      &MakeImage(e, timeNode, "NormalBg", game::GameTextures::Bar, {310, 70}, {}, Color::FromHex("5E3B22"))->GetNode();
  Node* freeze =
      &MakeImage(e, timeNode, "FreezeBg", game::GameTextures::Bar, {310, 70}, {}, Color::FromHex("3C7DB8"))->GetNode();
  Slider* timeSlider = MakeBar(e, timeNode, "TimeSlider", {280, 18}, {0, -22, 0}, Color::FromHex("7BD35A"));
  Text* timeText = MakeText(e, timeNode, "TimeText", 38, {300, 50}, {0, 8, 0});
  timeText->color = Color::White();
  Node* freezeMask = &MakeImage(e, timeNode, "FreezeMask", "", {310, 70}, {}, Color{0.6f, 0.85f, 1, 0.35f})->GetNode();
  timeBar_ = timeNode->AddComponent<game::GamePlayTimeBar>();
  timeBar_->Bind(timeText, timeSlider, normal, freeze, freezeMask);

  Node* starNode = MakeNode(e, top, "StarBar", {190, 35, 0});
  MakeImage(e, starNode, "Bg", game::GameTextures::Bar, {260, 70}, {}, Color::FromHex("5E3B22"));
  Node* starPicture = &MakeImage(e, starNode, "Star", game::GameTextures::Star, {64, 64}, {-95, 2, 0})->GetNode();
  Text* starText = MakeText(e, starNode, "StarText", 40, {160, 50}, {25, 0, 0});
  starText->color = Color::FromHex("FFE27A");
  Text* doubleMark = MakeText(e, starNode, "DoubleStar", 26, {60, 30}, {-60, -26, 0});
  doubleMark->text = "x2";
  starBar_ = starNode->AddComponent<game::GamePlayStarBar>();
  starBar_->Bind(starText, starPicture, &doubleMark->GetNode());

  Node* comboNode = MakeNode(e, top, "ComboBar", {0, -50, 0});
  Slider* comboSlider = MakeBar(e, comboNode, "ComboSlider", {460, 22}, {40, 0, 0}, Color::FromHex("FF9F1C"));
  Text* comboText = MakeText(e, comboNode, "ComboText", 34, {120, 44}, {-250, 0, 0});
  comboText->color = Color::FromHex("FFB347");
  Node* comboFreeze =
      &MakeImage(e, comboNode, "FreezeMask", "", {470, 30}, {40, 0, 0}, Color{0.6f, 0.85f, 1, 0.4f})->GetNode();
  comboBar_ = comboNode->AddComponent<game::GamePlayComboBar>();
  comboBar_->Bind(comboText, comboSlider, comboFreeze);

  Text* alert = MakeText(e, canvasNode, "LowTimeAlert", 34, {500, 50}, {0, Canvas::kHeight / 2 - 240, 0});
  alert->text = "Hurry up!";
  alert->color = Color::FromHex("FF5A4E");
  alert_ = &alert->GetNode();
  alert_->SetActive(false);

  game::EffectManager::Instance()->SetUIEffectParent(MakeNode(e, canvasNode, "UIEffects", {}));
}

void GamePlayController::Start() { BuildLevel(setup_.level); }

void GamePlayController::BuildLevel(int level) {
  level_ = level;
  status_ = GameStatus::Idle;
  ended_.reset();
  comboBar_->UpdateCombo(0, 0);
  starBar_->UpdateStar(0);
  timeBar_->ShowTimeFreeze(false);
  comboBar_->ShowTimeFreeze(false);
  if (game::GameLevelManager::Instance()->CreateLevel(game::LevelType::Normal, level) == nullptr)
    LogError("Level {} cannot be built", level);
}

void GamePlayController::CheckAndStartGame() {
  if (status_ != GameStatus::Idle) return;
  game::GoodsSortLevel* board = game::GameLevelManager::Instance()->CurrentLevelModel();
  if (board == nullptr) return;
  status_ = GameStatus::Playing;
  LogInfo("Level {} started", level_);
  board->StartGame();
}

void GamePlayController::LevelPassed(bool) {
  if (status_ != GameStatus::Playing) return;
  status_ = GameStatus::LevelPassed;
  ended_ = "passed";
  LogInfo("Level passed");
  game::AudioManager::Instance()->PlayOneShot(game::GameAudioClips::LEVEL_COMPLETE());
  ScheduleNext(setup_.layout ? level_ : level_ + 1);  // a layout file is played again as it is
}

void GamePlayController::LevelFailed(game::LevelFailReason reason) {
  if (status_ != GameStatus::Playing) return;
  status_ = GameStatus::LevelFailed;
  ended_ = game::ToString(reason);
  LogInfo("Level failed: {}", game::ToString(reason));
  game::AudioManager::Instance()->PlayOneShot(game::GameAudioClips::LEVEL_FAIL());
  ScheduleNext(level_);
}

void GamePlayController::Revive() {
  game::GoodsSortLevel* board = game::GameLevelManager::Instance()->CurrentLevelModel();
  if (status_ != GameStatus::LevelFailed || board == nullptr) return;
  if (next_ != 0) StopRoutine(next_);
  next_ = 0;
  const game::LevelFailReason reason = ended_ == game::ToString(game::LevelFailReason::TimeUp)
                                           ? game::LevelFailReason::TimeUp
                                           : game::LevelFailReason::OutOfSpace;
  status_ = GameStatus::Playing;
  ended_.reset();
  LogInfo("Level {} revived", level_);
  board->DoRevive(reason);
}

void GamePlayController::ScheduleNext(int level) {
  if (next_ != 0) StopRoutine(next_);
  next_ = StartRoutine([](GamePlayController* self, int next, double delay) -> Routine {
    co_await Wait(delay);
    self->next_ = 0;
    self->BuildLevel(next);
  }(this, level, setup_.nextLevelDelay));
}

void GamePlayController::ShowLowTimeAlert(bool show) {
  if (alert_ != nullptr) alert_->SetActive(show);
}

float GamePlayController::PlayAreaBottomY() const {
  const Camera* camera = Camera::Main(GetEngine());
  return camera != nullptr ? camera->ViewportToWorldPoint({0.5f, 0, 0}).y : 0;
}

void GamePlayController::ShowRewardedVideo(const std::string& placement, std::function<void()>) {
  LogInfo("No Ads available. ({})", placement);
}

void GamePlayController::UpdateTimeUI(int remainTime, int totalTime, bool isInit) {
  timeBar_->Show(true);
  timeBar_->UpdateTimeUI(remainTime, totalTime, isInit);
}
void GamePlayController::UpdateCombo(int comboCount, float progress) { comboBar_->UpdateCombo(comboCount, progress); }
void GamePlayController::UpdateGamePlayStar(int star, bool showAnimation) { starBar_->UpdateStar(star, showAnimation); }
void GamePlayController::UpdateTimeFreeze(bool isTimeFreeze) {
  timeBar_->ShowTimeFreeze(isTimeFreeze);
  comboBar_->ShowTimeFreeze(isTimeFreeze);
}
void GamePlayController::ShowDoubleStar(bool isDoubleStar) { starBar_->SetDoubleStar(isDoubleStar); }
Vec3 GamePlayController::GetCollectFlyTargetPosition() const { return starBar_->StarPicturePosition(); }

}  // namespace app
