// Dialogs opened over a level in play stop its clock until they close.
#include "play/GameManager.h"
#include "tests/board/BoardFixture.h"

namespace board_test {
namespace {

using game::GameStatus;

class PauseTest : public BoardFixture {};

TEST_F(PauseTest, TheSettingsDialogPausesPlayLikeThePauseDialog) {
  const struct {
    const char* open;
    const char* close;
  } cases[] = {{"GamePlay/PauseBtn", "PausePanel/ContinueBtn"}, {"GamePlay/SettingsBtn", "SettingsPanel/CloseBtn"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.open);
    Play(Layout(60, {Shelf(0, -3, 0, {{1, 2, 0}}), Shelf(0, 3, 0, {{3, 4, 0}})}));
    Drag(1, 0, 0);  // the first move starts the clock
    ASSERT_EQ(Flow()->GetStatus(), GameStatus::Playing);
    Press(c.open, 30);  // the dialog pops in
    EXPECT_EQ(Flow()->GetStatus(), GameStatus::Pause);
    const int paused = Board()->Countdown();
    Seconds(5);
    EXPECT_EQ(Board()->Countdown(), paused);
    Press(c.close);
    EXPECT_EQ(Flow()->GetStatus(), GameStatus::Playing);
    Seconds(2.2);
    EXPECT_LT(Board()->Countdown(), paused);
  }
}

}  // namespace
}  // namespace board_test
