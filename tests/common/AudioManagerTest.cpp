/*
 * Runs the audio manager against a headless device and logging haptics, and judges it by what
 * those two recorded. The tests build a fixture first, so an engine exists before Instance() is
 * called, then play clips and flip the sound, music and vibration switches. Expectations come from
 * three places: the device's list of played clips, the gain or pause state of a channel, and the
 * preference saved under the switch's name. The played list grows until ClearPlayed() empties it,
 * so its counts depend on call order.
 */
#include <gtest/gtest.h>

#include "common/AudioClips.h"
#include "common/AudioManager.h"
#include "common/GameAudioClips.h"
#include "engine/HeadlessAudio.h"
#include "support/TestEngine.h"

namespace {

using game::AudioManager;
using game::GameAudioClips;

// Starts on the shipped assets unless a test passes another folder. The static_casts check nothing
// at run time: they rely on the test engine being built with exactly these audio and haptics
// classes.
struct AudioFixture {
  explicit AudioFixture(std::filesystem::path assets = testing_support::ShippedAssets()) : t(7, std::move(assets)) {}
  engine::HeadlessAudio& Device() { return static_cast<engine::HeadlessAudio&>(t->Audio()); }
  engine::LoggingHaptics& Haptics() { return static_cast<engine::LoggingHaptics&>(t->GetHaptics()); }
  std::vector<std::string> PlayedNames() {
    std::vector<std::string> names;
    for (const auto& p : Device().Played()) names.push_back(p.clipName);
    return names;
  }
  testing_support::TestEngine t;
};

TEST(AudioManagerTest, ClipTableLookups) {
  AudioFixture f;
  AudioManager* audio = AudioManager::Instance();
  ASSERT_NE(audio->Catalogue(), nullptr);
  ASSERT_EQ(audio->Catalogue()->audioClips.size(), 26u);
  for (const auto& clip : audio->Catalogue()->audioClips) EXPECT_TRUE(clip.HasClip()) << clip.name;
  EXPECT_EQ(game::AudioClips::BUTTON_CLICK().id, 0);
  EXPECT_EQ(GameAudioClips::FUNCTION_REFRESH().id, 15);
  // An index outside the 26 entries, on either side, falls back to the clip with id 0, while an
  // unknown name gives id -1.
  EXPECT_EQ(audio->GetClipAtIndex(99).id, 0);
  EXPECT_EQ(audio->GetClipAtIndex(-1).id, 0);
  EXPECT_EQ(audio->Catalogue()->GetClipFromName("ComboX5").id, 19);
  EXPECT_EQ(audio->Catalogue()->GetClipFromName("Nope").id, -1);

  struct Case {
    int combo;
    int id;  // -1: none
  };
  // From combo 2 on the id is the combo plus 14, so 2 gives 16 and 10 gives 24. Combo 11 reaches
  // 25, and longer combos stay there.
  for (const Case& c : {Case{0, -1}, Case{1, -1}, Case{2, 16}, Case{10, 24}, Case{11, 25}, Case{25, 25}}) {
    const auto clip = GameAudioClips::GetComboAudio(c.combo);
    EXPECT_EQ(clip ? clip->id : -1, c.id) << c.combo;
  }
}

TEST(AudioManagerTest, SoundSwitchSilencesEffectsButNotMusic) {
  AudioFixture f;
  // The switch goes off through the stored preference before the manager is fetched, so this half
  // of the test does not lean on SetSound().
  f.t->prefs.SetInt("Sound", 0);
  AudioManager* audio = AudioManager::Instance();
  EXPECT_FALSE(audio->IsSound());
  EXPECT_TRUE(audio->IsMusic());
  audio->PlayOneShot(GameAudioClips::PICKUP_ITEM());
  audio->Play(GameAudioClips::PUTDOWN_ITEM());
  audio->PlayLoopSound(GameAudioClips::FUNCTION_TIMEFREEZE());
  EXPECT_TRUE(f.Device().Played().empty());
  audio->PlayLoopMusic(GameAudioClips::LEVEL_COMPLETE());
  EXPECT_EQ(f.PlayedNames(), (std::vector<std::string>{"LevelComplete"}));

  // SetSound() takes no value: it flips the switch and saves the result, here from 0 to 1.
  audio->SetSound();
  EXPECT_EQ(f.t->prefs.GetInt("Sound"), 1);
  audio->PlayOneShot(GameAudioClips::PICKUP_ITEM(), true, 0.5f);
  // Two entries: the music from before the flip and this one-shot. The three silenced effects left
  // none.
  ASSERT_EQ(f.Device().Played().size(), 2u);
  EXPECT_TRUE(f.Device().Played().back().oneShot);
  EXPECT_FLOAT_EQ(f.Device().Played().back().gain, 0.5f);
}

TEST(AudioManagerTest, LoopSoundGainFollowsTheSwitchAndPlayRespectsForce) {
  AudioFixture f;
  AudioManager* audio = AudioManager::Instance();
  audio->PlayLoopSound(GameAudioClips::FUNCTION_TIMEFREEZE());
  const engine::ChannelId loop = audio->LoopSoundChannel();
  ASSERT_GE(loop, 0);
  // Switching off mutes the running loop instead of giving up its channel, so the next flip can
  // bring the same channel id back to gain 1.
  audio->SetSound();
  EXPECT_EQ(f.t->prefs.GetInt("Sound"), 0);
  EXPECT_FLOAT_EQ(f.Device().Gain(loop), 0.f);
  audio->SetSound();
  EXPECT_FLOAT_EQ(f.Device().Gain(loop), 1.f);

  f.Device().ClearPlayed();
  audio->Play(GameAudioClips::LEVEL_FAIL());
  // With false as the last argument the clip gives way to one still sounding, so BackItem is
  // dropped while LevelFail plays. A second later the same call goes through.
  audio->Play(GameAudioClips::BACK_ITEM(), 0, false);
  EXPECT_EQ(f.PlayedNames(), (std::vector<std::string>{"LevelFail"}));
  f.t.Seconds(1.0);
  audio->Play(GameAudioClips::BACK_ITEM(), 0, false);
  EXPECT_EQ(f.PlayedNames(), (std::vector<std::string>{"LevelFail", "BackItem"}));
}

TEST(AudioManagerTest, MusicSwitchAndPause) {
  AudioFixture f;
  AudioManager* audio = AudioManager::Instance();
  const auto music = GameAudioClips::LEVEL_COMPLETE();
  audio->PlayLoopMusic(music);
  const engine::ChannelId channel = audio->MusicChannel(music);
  audio->PauseAll();
  EXPECT_TRUE(f.Device().IsPaused(channel));
  audio->UnpauseAll();
  EXPECT_FALSE(f.Device().IsPaused(channel));
  audio->SetMusic();
  EXPECT_EQ(f.t->prefs.GetInt("Music"), 0);
  EXPECT_FLOAT_EQ(f.Device().Gain(channel), 0.f);
  f.Device().ClearPlayed();
  // With music off a new loop is not started silently; it never reaches the device, whether given
  // as a clip or as a path.
  audio->PlayLoopMusic(music);
  audio->PlayLoopSong("Audio/CollectItem");
  EXPECT_TRUE(f.Device().Played().empty());
}

TEST(AudioManagerTest, VibrationSwitchGatesTaptic) {
  AudioFixture f;
  AudioManager* audio = AudioManager::Instance();
  audio->Taptic(game::TapticImpact::Light);
  audio->Taptic(game::TapticImpact::Heavy);
  ASSERT_EQ(f.Haptics().Pulses().size(), 2u);
  EXPECT_EQ(f.Haptics().Pulses()[0].millis, 10);
  EXPECT_EQ(f.Haptics().Pulses()[1].strength, 2);
  EXPECT_EQ(f.Haptics().Pulses()[1].millis, 20);
  audio->SetVibration();
  EXPECT_EQ(f.t->prefs.GetInt("Vibration"), 0);
  // The count must stay at the two pulses sent earlier, since a gated call adds no entry.
  audio->Taptic();
  EXPECT_EQ(f.Haptics().Pulses().size(), 2u);
  audio->SetVibration();
  EXPECT_EQ(f.t->prefs.GetInt("Vibration"), 1);
  EXPECT_TRUE(audio->IsVibration());
}

TEST(AudioManagerTest, MissingCatalogueMakesEveryPlayANoOp) {
  testing_support::TempDir empty;
  AudioFixture f(empty.Path());
  AudioManager* audio = AudioManager::Instance();
  EXPECT_EQ(audio->Catalogue(), nullptr);
  EXPECT_EQ(f.t->log.Count("no record 'AudioClipGroup'"), 1u);
  const auto clip = game::AudioClips::BUTTON_CLICK();
  // Without a catalogue the lookup still returns a usable value, with id -1 and volume 1, and the
  // play calls below must accept it quietly.
  EXPECT_EQ(clip.id, -1);
  EXPECT_FLOAT_EQ(clip.volume, 1.f);
  audio->PlayOneShot(clip);
  audio->Play(clip);
  audio->PlayLoopSound(clip);
  audio->PlayLoopMusic(clip);
  audio->PlaySong("Audio/Nothing");
  EXPECT_TRUE(f.Device().Played().empty());
}

}  // namespace
