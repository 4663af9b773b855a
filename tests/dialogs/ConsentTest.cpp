// The consent check and its form: asked where the device's country requires it, the answer saved
// and applied to analytics at once, the form again from the settings dialog, and a failed check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelFixture.h"
#include "dialogs/SettingsPanel.h"
#include "services/AnalyticsService.h"
#include "services/CmpManager.h"
#include "services/LocalConsentService.h"

using namespace game;

namespace {

// Checks how a locale turns into a country and a country into a need for consent, then follows an
// answer from the form to the saved preference and on to analytics. The fixture tests set the
// device region, start analytics and record one event before the check has run, so that event
// shows whether it is queued, written or dropped. The saved answer is the state that links the
// runs: 0 stands for none, 1 for accepted and 2 for declined.
TEST(ConsentRegionTest, TheLocaleNamesTheCountry) {
  // The first value that is neither null nor empty decides, in the order lcAll, lcMessages, lang:
  // the empty lcAll in the second case gives way to fr_FR@euro. An encoding or modifier after the
  // country is cut off, the country comes back in capitals (pt_br.utf8 gives BR), and a locale
  // without one gives an empty string.
  const struct {
    const char *lcAll, *lcMessages, *lang, *region;
  } cases[] = {
      {nullptr, nullptr, "de_DE.UTF-8", "DE"}, {"", "fr_FR@euro", "en_US.UTF-8", "FR"},
      {"en_GB", nullptr, "de_DE", "GB"},       {nullptr, nullptr, "C.UTF-8", ""},
      {nullptr, nullptr, "POSIX", ""},         {nullptr, nullptr, "de", ""},
      {nullptr, nullptr, nullptr, ""},         {nullptr, nullptr, "pt_br.utf8", "BR"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LocalConsentService::RegionFromLocale(c.lcAll, c.lcMessages, c.lang), c.region)
        << (c.lang != nullptr ? c.lang : "(none)");
  // NO, GB and CH are outside the EU but need consent too, so a plain list of member states would
  // fail here.
  for (const char* region : {"DE", "NO", "GB", "CH"}) EXPECT_TRUE(LocalConsentService::IsConsentRegion(region));
  for (const char* region : {"US", "BR", ""}) EXPECT_FALSE(LocalConsentService::IsConsentRegion(region));
}

class ConsentTest : public PanelFixture {
 protected:
  // The region is set before the manager is first fetched, and the event is recorded before any
  // frame runs, so it meets analytics while consent is still open. The 30 frames then let the
  // check finish and the form become pressable.
  CmpManager* Check(const char* region) {
    CmpManager::SetDeviceRegion(std::string(region));
    CmpManager* cmp = CmpManager::Instance();
    AnalyticsService::Instance().Start();
    AnalyticsService::Instance().Record("level_start");
    _t.Frames(30);
    return cmp;
  }
  int SavedAnswer() { return _t->prefs.GetInt(LocalConsentService::ANSWER_KEY, 0); }
  AnalyticsService& Analytics() { return AnalyticsService::Instance(); }
};

TEST_F(ConsentTest, WhereRequiredTheFormAsksAndEventsWaitForTheAnswer) {
  for (bool accept : {true, false}) {
    SCOPED_TRACE(accept ? "accepted" : "declined");
    // The first pass saves an answer, which would keep the form from showing in the second.
    _t->prefs.DeleteKey(LocalConsentService::ANSWER_KEY);
    // The count carries over between passes, so each pass compares with its own starting value.
    const int64_t written = Analytics().WrittenCount();
    CmpManager* cmp = Check("DE");
    EXPECT_EQ(cmp->Status(), ConsentStatus::Required);
    EXPECT_EQ(OpenPanels::Names(*_t), std::vector<std::string>{"ConsentPanel"});
    EXPECT_FALSE(CanPress("ConsentPanel/CloseBtn")) << "the first form needs an answer";
    EXPECT_FALSE(cmp->IsCompleted());
    EXPECT_EQ(Analytics().GetConsent(), AnalyticsService::Consent::Unknown);
    EXPECT_EQ(Analytics().QueuedCount(), 1u);
    EXPECT_EQ(Analytics().WrittenCount(), written);

    Press(accept ? "ConsentPanel/AcceptBtn" : "ConsentPanel/DeclineBtn");
    EXPECT_TRUE(OpenPanels::Names(*_t).empty());
    EXPECT_EQ(SavedAnswer(), accept ? 1 : 2);
    EXPECT_EQ(cmp->Status(), ConsentStatus::Obtained);
    EXPECT_TRUE(cmp->IsCompleted());
    EXPECT_EQ(cmp->Outcome(), CmpPopShowResult::ShowSuccess);
    EXPECT_EQ(Analytics().QueuedCount(), 0u);
    EXPECT_EQ(Analytics().WrittenCount(), written + (accept ? 1 : 0)) << "a declined answer writes nothing";
    // Removes the manager with its Obtained status, so that the next pass goes through a new
    // check.
    _t->world.Destroy(&cmp->GetNode());
    _t.Frames(1);
  }
}

TEST_F(ConsentTest, ElsewhereNoFormShowsAndEventsAreWritten) {
  CmpManager* cmp = Check("US");
  EXPECT_TRUE(OpenPanels::Names(*_t).empty());
  EXPECT_EQ(cmp->Status(), ConsentStatus::NotRequired);
  EXPECT_EQ(cmp->Outcome(), CmpPopShowResult::NotRequest);
  EXPECT_EQ(Analytics().GetConsent(), AnalyticsService::Consent::Granted);
  EXPECT_EQ(Analytics().WrittenCount(), 1);
  EXPECT_EQ(SavedAnswer(), 0) << "nothing asked, nothing saved";
}

TEST_F(ConsentTest, TheSettingsDialogOpensTheFormAgainToChangeOrKeepTheAnswer) {
  _t->prefs.SetInt(LocalConsentService::ANSWER_KEY, LocalConsentService::ANSWER_ACCEPTED);
  Check("DE");
  EXPECT_TRUE(OpenPanels::Names(*_t).empty()) << "answered before: no form";
  Make<SettingsPanel>(SettingsPanel::PREFAB)->Show();
  _t.Frames(30);
  Press("SettingsPanel/PrivacyBtn");
  _t.Frames(30);
  ASSERT_EQ(OpenPanels::Names(*_t), (std::vector<std::string>{"SettingsPanel", "ConsentPanel"}));
  Press("ConsentPanel/CloseBtn");
  EXPECT_EQ(SavedAnswer(), 1) << "closing keeps the answer";

  Press("SettingsPanel/PrivacyBtn");
  _t.Frames(30);
  Press("ConsentPanel/OptionsBtn");
  EXPECT_FALSE(CanPress("ConsentPanel/AcceptBtn"));
  // The saved answer was accepted; one tap on statistics followed by a save turns it into
  // declined, 1 into 2.
  Press("ConsentPanel/StatisticsBtn");
  Press("ConsentPanel/SaveBtn");
  EXPECT_EQ(SavedAnswer(), 2);
  EXPECT_EQ(Analytics().GetConsent(), AnalyticsService::Consent::Declined);
  EXPECT_EQ(OpenPanels::Names(*_t), std::vector<std::string>{"SettingsPanel"});
}

TEST_F(ConsentTest, AnUnreadableAnswerFailsTheCheckUntilItIsAskedAgain) {
  // 7 is none of the known answers. The check fails but still counts as completed, and the
  // recorded event stays unwritten.
  _t->prefs.SetInt(LocalConsentService::ANSWER_KEY, 7);
  CmpManager* cmp = Check("DE");
  EXPECT_TRUE(cmp->IsUpdatedFailed());
  EXPECT_TRUE(cmp->IsCompleted());
  EXPECT_EQ(cmp->Outcome(), CmpPopShowResult::UpdateFail);
  EXPECT_TRUE(_t->log.Contains("CmpManager: OnConsentInfoUpdated error: code:1"));
  EXPECT_EQ(Analytics().WrittenCount(), 0);
  EXPECT_TRUE(OpenPanels::Names(*_t).empty());
  // Checking again does not help while the bad value is stored; once the key is deleted, the same
  // manager recovers and asks.
  cmp->CheckConsentInfoStatus();
  EXPECT_TRUE(cmp->IsUpdatedFailed());
  _t->prefs.DeleteKey(LocalConsentService::ANSWER_KEY);
  cmp->CheckConsentInfoStatus();
  _t.Frames(30);
  EXPECT_FALSE(cmp->IsUpdatedFailed());
  EXPECT_EQ(OpenPanels::Names(*_t), std::vector<std::string>{"ConsentPanel"});
}

}  // namespace
