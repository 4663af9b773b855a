// The rating dialogs: the rate button after a star, five stars to the store page, fewer to the
// feedback form (or the thanks without it), the feedback mail, and addresses that fail to open.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "PanelFixture.h"
#include "dialogs/AppRateFeedbackPanel.h"
#include "dialogs/AppRatePanel.h"
#include "dialogs/AppRateThanksPanel.h"
#include "engine/Button.h"
#include "services/AdsManager.h"
#include "services/AppRateSettings.h"
#include "services/QuorilBehaviour.h"
#include "services/QuorilDataManager.h"
#include "ui/BaseToastView.h"
#include "ui/GlobalToastManager.h"

using namespace game;

namespace {

// Records every address it is asked to open; opens them only when told to.
class RecordingUrls : public engine::UrlOpener {
 public:
  // The list is held by reference and belongs to the test, so it keeps its entries when one opener
  // is replaced by another.
  explicit RecordingUrls(std::vector<std::string>& opened, bool succeed) : _opened(opened), _succeed(succeed) {}
  // The address is recorded before the answer is given, so a failed attempt counts as an attempt
  // too.
  bool Open(const std::string& url) override {
    _opened.push_back(url);
    return _succeed;
  }

 private:
  std::vector<std::string>& _opened;
  bool _succeed;
};

class AppRateTest : public PanelFixture {
 protected:
  // Installs the recorder before a test body runs, so no address goes to the real system. Tests
  // start with an opener that succeeds.
  AppRateTest() { UseUrls(true); }
  void UseUrls(bool succeed) { _t->SetUrlOpener(std::make_unique<RecordingUrls>(_opened, succeed)); }
  // Opens the rating dialog with both callbacks recording into the fixture. The lists are not
  // cleared here, so a test that calls this twice sees the ratings of both dialogs.
  AppRatePanel* ShowRate(AppRatePanelStyle style = AppRatePanelStyle::Style1) {
    // Called for its effect alone: the behaviour has to exist before the panel is shown.
    QuorilBehaviour::Instance();
    AppRatePanel* panel = AppRatePanel::Show(style);
    panel->SetRateCallback([this](int stars) { _rated.push_back(stars); });
    panel->SetFeedbackCallback([this](FeedbackReason reason) { _reasons.push_back(reason); });
    // Gives the dialog time to open before a test presses its buttons.
    _t.Frames(30);
    return panel;
  }
  bool IsOpen(const std::string& name) {
    const auto names = OpenPanels::Names(*_t);
    return std::find(names.begin(), names.end(), name) != names.end();
  }
  // Returns the text on screen, or an empty string if there is no toast view or it is hidden.
  // Comparing with "" therefore means that no toast shows.
  std::string Toast() {
    const BaseToastView* view = GlobalToastManager::Instance()->View();
    return view != nullptr && view->IsShow() ? view->Content() : "";
  }

  std::vector<std::string> _opened;
  std::vector<int> _rated;
  std::vector<FeedbackReason> _reasons;
};

TEST_F(AppRateTest, FewerThanFiveStarsRateAndLeadToTheFeedbackFormNotTheStore) {
  ShowRate();
  EXPECT_FALSE(CanPress("AppRatePanel/RateBtn")) << "hidden until a star is touched";
  Press("AppRatePanel/Star3Btn");
  Press("AppRatePanel/RateBtn");
  // Three stars mark the game as rated just as five do; the number of stars decides where the
  // player is led next.
  EXPECT_TRUE(QuorilDataManager::GetIsRated());
  EXPECT_EQ(_rated, std::vector<int>{3});
  EXPECT_TRUE(_opened.empty()) << "no store page for three stars";
  EXPECT_FALSE(IsOpen("AppRatePanel"));
  ASSERT_TRUE(IsOpen("AppRateFeedbackPanel"));

  _t.Frames(30);
  EXPECT_FALSE(CanPress("AppRateFeedbackPanel/SubmitBtn")) << "no reason chosen yet";
  Press("AppRateFeedbackPanel/TooHardBtn");
  Press("AppRateFeedbackPanel/TooHardBtn");  // pressing the chosen one keeps it chosen
  EXPECT_TRUE(CanPress("AppRateFeedbackPanel/SubmitBtn"));
  Press("AppRateFeedbackPanel/SubmitBtn");
  // One entry in spite of two presses on the reason: choosing reports nothing, submitting does.
  EXPECT_EQ(_reasons, std::vector<FeedbackReason>{FeedbackReason::TooHard});
  EXPECT_TRUE(_opened.empty()) << "only \"Other\" opens the mail";
  EXPECT_TRUE(OpenPanels::Names(*_t).empty());
}

TEST_F(AppRateTest, TheOtherAnswerOpensAnEscapedMailToTheContactAddress) {
  auto* panel = AppRateFeedbackPanel::Show();
  panel->SetFeedbackCallback([this](FeedbackReason reason) { _reasons.push_back(reason); });
  _t.Frames(30);
  Press("AppRateFeedbackPanel/TooEasyBtn");
  Press("AppRateFeedbackPanel/OtherBtn");  // the choice moves; one at most is on
  EXPECT_EQ(panel->CurrentReason(), FeedbackReason::Other);
  Press("AppRateFeedbackPanel/SubmitBtn");
  EXPECT_EQ(_reasons, std::vector<FeedbackReason>{FeedbackReason::Other});
  ASSERT_EQ(_opened.size(), 1u);
  const std::string contact = AppRateSettings::Load()->ContactEmail;
  // rfind with position 0 matches at the start only, so this is a test for a prefix. A blank must
  // arrive as %20 and the exclamation mark as %21, or the address would not be a valid one.
  EXPECT_EQ(_opened[0].rfind("mailto:" + contact + "?subject=Send%20your%20idea%21&body=", 0), 0u) << _opened[0];
  // The body names the chosen reason, with its brackets escaped as %28 and %29.
  EXPECT_NE(_opened[0].find("Something%20else%20%28mail%20us%29"), std::string::npos) << _opened[0];
}

TEST_F(AppRateTest, FiveStarsOpenTheStorePageAndSetTheRatingFlagOnlyWhenItOpened) {
  // Both rounds share one engine, so the opened addresses, the just-open flag and the rated flag
  // are reset by hand. Without that the second round would pass on what the first one left.
  for (bool opens : {true, false}) {
    SCOPED_TRACE(opens ? "the store opens" : "the store does not open");
    UseUrls(opens);
    _opened.clear();
    AdsManager::Instance()->ResetJustOpen();
    QuorilDataManager::SetIsRated(false);
    ShowRate();
    // A drag from the first star over to the fifth chooses the fifth.
    engine::Button* first = OpenPanels::FindButton(*_t, "AppRatePanel/Star1Btn");
    engine::Button* fifth = OpenPanels::FindButton(*_t, "AppRatePanel/Star5Btn");
    // One canvas serves both stars, as they sit on the same panel. It turns each button's origin
    // into the screen position the pointer input expects.
    const engine::Canvas* canvas = engine::Canvas::Of(first->GetNode());
    _t->input.PointerDown(canvas->NodeToScreen(first->GetNode()).Apply({0, 0}));
    // Press, move and release each get a frame of their own, so the panel handles them as a drag
    // and not as one event.
    _t.Frames(1);
    _t->input.PointerMove(canvas->NodeToScreen(fifth->GetNode()).Apply({0, 0}));
    _t.Frames(1);
    _t->input.PointerUp(canvas->NodeToScreen(fifth->GetNode()).Apply({0, 0}));
    _t.Frames(2);
    Press("AppRatePanel/RateBtn");
    // _rated grows over both rounds, so the latest entry is the one to look at.
    EXPECT_EQ(_rated.back(), 5);
    // True in both rounds: the rating counts even if the store page fails to open. What depends on
    // the opening is the just-open flag and the toast below.
    EXPECT_TRUE(QuorilDataManager::GetIsRated());
    // The failed round also holds one address, which shows that the store was tried once and not
    // again.
    ASSERT_EQ(_opened.size(), 1u);
    EXPECT_EQ(_opened[0], "market://details?id=com.shelftrio.game");
    EXPECT_EQ(AdsManager::Instance()->IsJustOpen(), opens) << "no app-open ad on the way back from the store";
    EXPECT_EQ(Toast(), opens ? "" : engine::Tr(AppRatePanel::STORE_FAILED));
    EXPECT_TRUE(OpenPanels::Names(*_t).empty());
  }
}

TEST_F(AppRateTest, TheSecondStyleStandsOnFiveStarsAndDoesNotMarkTheGameRated) {
  AppRatePanel* panel = ShowRate(AppRatePanelStyle::Style2);
  // This style has a star chosen from the start and its star buttons cannot be pressed. The player
  // answers with one of two buttons instead.
  EXPECT_EQ(panel->CurrentStarIndex(), AppRatePanel::RATE_INDEX);
  EXPECT_FALSE(CanPress("AppRatePanel/Star2Btn"));
  Press("AppRatePanel/FiveStarBtn");
  EXPECT_EQ(_rated, std::vector<int>{5});
  EXPECT_EQ(_opened.size(), 1u);
  ShowRate(AppRatePanelStyle::Style2);
  Press("AppRatePanel/OtherStarsBtn");
  // The button for fewer stars reports 4. That is below five, so the form follows and the number
  // of opened addresses stays at one.
  EXPECT_EQ(_rated, (std::vector<int>{5, 4}));
  EXPECT_EQ(_opened.size(), 1u);
  EXPECT_TRUE(IsOpen("AppRateFeedbackPanel"));
  // Neither answer has set the flag, although the rating callback ran both times. The first style
  // does set it.
  EXPECT_FALSE(QuorilDataManager::GetIsRated());
}

TEST_F(AppRateTest, TheThanksContactOpensTheMailOrSaysItCannot) {
  for (bool opens : {true, false}) {
    SCOPED_TRACE(opens ? "the mail opens" : "the mail does not open");
    UseUrls(opens);
    AdsManager::Instance()->ResetJustOpen();
    AppRateThanksPanel::Show();
    _t.Frames(30);
    Press("AppRateThanksPanel/ContactBtn");
    // The addresses of both rounds pile up in the list, so the last one belongs to this round.
    EXPECT_EQ(_opened.back().rfind("mailto:", 0), 0u);
    EXPECT_EQ(AdsManager::Instance()->IsJustOpen(), opens);
    // A failed mail is told to the player by a toast, while a successful one shows none.
    EXPECT_EQ(Toast(), opens ? "" : engine::Tr(AppRateFeedbackPanel::MAIL_FAILED));
    // The dialog closes in both rounds, so a mail that cannot open does not trap the player in it.
    EXPECT_FALSE(IsOpen("AppRateThanksPanel"));
  }
}

// Without the rating settings: logged, the thanks instead of the form, and no mail.
TEST(AppRateSettingsTest, WithoutSettingsFewerStarsGetTheThanksAndNoMail) {
  // A new, empty folder stands in for the assets, so there are no rating settings to find.
  testing_support::TempDir assets;
  testing_support::TestEngine t(7, assets.Path());
  std::vector<std::string> opened;
  // This opener would succeed, so an empty list at the end means that no address was tried, not
  // that one failed.
  t->SetUrlOpener(std::make_unique<RecordingUrls>(opened, true));
  // PanelFixture is not used here, so the dialogs have to be registered by hand before the first
  // one is shown.
  FlowPrefabs::Register(*t);
  // Chooses the star directly instead of pressing it. The choice is below five, which would lead
  // to the feedback form if the settings were there.
  AppRatePanel::Show()->ChooseStar(1);
  t.Frames(30);
  ASSERT_TRUE(OpenPanels::Press(*t, "AppRatePanel/RateBtn"));
  t.Frames(2);
  EXPECT_TRUE(t->log.Contains(AppRateSettings::MISSING));
  EXPECT_EQ(OpenPanels::Names(*t), std::vector<std::string>{"AppRateThanksPanel"});
  t.Frames(30);
  ASSERT_TRUE(OpenPanels::Press(*t, "AppRateThanksPanel/ContactBtn"));
  t.Frames(2);
  // The contact address comes from the settings. Without them the button can still be pressed, but
  // no mail is opened.
  EXPECT_TRUE(opened.empty());
}

}  // namespace
