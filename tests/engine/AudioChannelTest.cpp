/*
 * Plays short silent clips through AudioChannel on the headless device and reads back what that
 * device recorded. The fixture writes the clips into a temporary folder that is also the engine's
 * asset root, and the tests move time forward by frames or seconds. The device's Played list shows
 * what sounded, while IsPlaying shows the channel's own state.
 */
#include <gtest/gtest.h>

#include "engine/AudioChannel.h"
#include "engine/HeadlessAudio.h"
#include "support/TestEngine.h"
#include "support/WavFile.h"

using namespace engine;

namespace {

class AudioChannelTest : public ::testing::Test {
 protected:
  AudioChannelTest() {
    testing_support::WriteSilentWav(_assets.Path() / "Audio" / "pop.wav", 0.25);
    testing_support::WriteSilentWav(_assets.Path() / "Audio" / "theme.wav", 1.0);
  }
  HeadlessAudio& Device() { return dynamic_cast<HeadlessAudio&>(_t->Audio()); }
  size_t PlayedCount() { return Device().Played().size(); }

  // Declared before the engine because members are built in this order and the engine takes this
  // path; the folder also outlives the engine on destruction.
  testing_support::TempDir _assets;
  testing_support::TestEngine _t{7, _assets.Path()};
};

TEST_F(AudioChannelTest, NothingPlaysAfterAChannelIsStopped) {
  AudioChannel music(*_t, ChannelKind::Music);
  music.SetGain(0.5f);
  music.Play("Audio/theme");
  _t.Seconds(3);
  EXPECT_TRUE(music.IsPlaying());  // music loops past the clip's length
  music.Stop();
  _t.Frames(1);
  EXPECT_FALSE(music.IsPlaying());

  // A delayed start that is stopped before its time never sounds.
  const size_t before = PlayedCount();
  music.Play("Audio/theme", 0.5);
  // A channel counts as playing while its delayed start is still pending, though the device has
  // recorded nothing new yet.
  EXPECT_TRUE(music.IsPlaying());
  _t.Seconds(0.25);
  music.Stop();
  _t.Seconds(1);
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_EQ(PlayedCount(), before);

  ASSERT_EQ(Device().Played().size(), 1u);
  EXPECT_EQ(Device().Played()[0].clipName, "theme");
  EXPECT_FLOAT_EQ(Device().Played()[0].gain, 0.5f);
}

TEST_F(AudioChannelTest, KindsDecideLoopingAndOneShotsStackOnTheChannelGain) {
  AudioChannel song(*_t, ChannelKind::Song);
  song.Play("Audio/theme");
  _t.Seconds(1.1);
  EXPECT_FALSE(song.IsPlaying());  // a song plays once

  AudioChannel effects(*_t, ChannelKind::OneShot);
  effects.SetGain(2);  // clamped
  EXPECT_FLOAT_EQ(effects.Gain(), 1);
  effects.SetGain(0.8f);
  effects.Play("Audio/pop");
  effects.Play("Audio/pop");
  // The song is entry 0 and the two pops are entries 1 and 2, so index 2 below is the second pop.
  ASSERT_EQ(PlayedCount(), 3u);
  EXPECT_TRUE(Device().Played()[2].oneShot);
  EXPECT_FLOAT_EQ(Device().Played()[2].gain, 0.8f);

  AudioChannel paused(*_t, ChannelKind::LoopingEffect);
  paused.Play("Audio/pop");
  paused.Pause();
  EXPECT_FALSE(paused.IsPlaying());
  paused.Unpause();
  EXPECT_TRUE(paused.IsPlaying());
}

TEST_F(AudioChannelTest, AMissingClipLogsOnceAndPlaysNothing) {
  AudioChannel effects(*_t, ChannelKind::OneShot);
  effects.Play("Audio/nothing");
  effects.Play("Audio/nothing");
  effects.Play("../outside");
  EXPECT_EQ(PlayedCount(), 0u);
  EXPECT_EQ(_t->log.Count("no clip 'Audio/nothing'"), 1u);
  EXPECT_FALSE(effects.IsPlaying());
}

}  // namespace
