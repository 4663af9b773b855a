/*
 * Exercises MixerAudio against an audio device that makes no sound, following its channels,
 * one-shots, delayed starts and clips. Time for delays and for closing a quiet device is handed in
 * through Update, so the tests step over seconds without waiting. The fixture wakes the device and
 * loads a two-second silent clip before each test; the fallback test builds its own mixer, because
 * it needs opening the device to fail.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "engine/sdl/MixerAudio.h"
#include "support/TestEngine.h"
#include "support/WavFile.h"

using namespace engine;

namespace {

// SDL's dummy audio driver (set by CTest) opens a device that plays into nothing.
class MixerAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::WriteSilentWav(dir.Path() / "long.wav", 2.0);
    device = std::make_unique<MixerAudio>();
    mixer = device.get();
    // Skipping in SetUp also keeps the test body from running, so a machine without audio reports
    // a skip, not a failure.
    if (!mixer->Wake()) GTEST_SKIP() << "no audio device here (set SDL_AUDIODRIVER=dummy)";
    clip = mixer->LoadClip(dir.Path() / "long.wav");
    ASSERT_GE(clip, 0);
  }
  testing_support::TempDir dir;
  // Declared after dir and so destroyed before it: the mixer is gone before the folder holding its
  // clips.
  std::unique_ptr<MixerAudio> device;
  // The same object as device, which owns it.
  MixerAudio* mixer = nullptr;
  ClipId clip = -1;
};

TEST_F(MixerAudioTest, StopSilencesTheChannelItsOneShotsAndADelayedStart) {
  EXPECT_NEAR(mixer->ClipLength(clip), 2.0, 0.01);
  const ChannelId music = mixer->CreateChannel();
  const ChannelId other = mixer->CreateChannel();
  mixer->SetClip(music, clip);
  mixer->SetLoop(music, true);
  mixer->Play(music, 0);
  mixer->PlayOneShot(music, clip, 1);
  mixer->PlayOneShot(other, clip, 1);
  EXPECT_TRUE(mixer->IsPlaying(music));
  // The looping clip is not counted here; only the sound from PlayOneShot is.
  EXPECT_EQ(mixer->OneShotCount(music), 1u);

  mixer->Stop(music);
  EXPECT_FALSE(mixer->IsPlaying(music));
  EXPECT_EQ(mixer->OneShotCount(music), 0u);
  EXPECT_EQ(mixer->OneShotCount(other), 1u);  // another channel's sound goes on

  mixer->Play(music, 0.5);
  EXPECT_TRUE(mixer->IsPlaying(music));  // waiting counts as playing
  mixer->Update(0.25);
  mixer->Stop(music);
  // The start was due at 0.5 s and Stop came at 0.25 s. This step goes well past the due time, so
  // silence afterwards shows that the wait was cancelled, not merely paused.
  mixer->Update(1.0);
  EXPECT_FALSE(mixer->IsPlaying(music));

  mixer->Play(music, 0.5);
  mixer->Update(0.6);
  EXPECT_TRUE(mixer->IsPlaying(music));
  mixer->Pause(music);
  EXPECT_FALSE(mixer->IsPlaying(music));
  mixer->Unpause(music);
  mixer->Seek(music, 1.5);
  EXPECT_TRUE(mixer->IsPlaying(music));
}

TEST_F(MixerAudioTest, AQuietDeviceClosesAndTheNextSoundOpensItAgain) {
  const ChannelId ch = mixer->CreateChannel();
  mixer->SetClip(ch, clip);
  mixer->SetLoop(ch, true);
  mixer->Play(ch, 0);
  // One second over the limit, but a looping clip is playing, so none of that time counts as
  // quiet.
  mixer->Update(MixerAudio::kQuietSecondsBeforeClose + 1);
  EXPECT_FALSE(mixer->Asleep()) << "a sound plays";
  mixer->Stop(ch);
  mixer->Update(MixerAudio::kQuietSecondsBeforeClose * 0.75);
  EXPECT_FALSE(mixer->Asleep()) << "not quiet for long enough yet";
  // Neither step reaches the limit alone; 0.75 and 0.5 of it add up to 1.25, so quiet time has to
  // accumulate across calls.
  mixer->Update(MixerAudio::kQuietSecondsBeforeClose * 0.5);
  ASSERT_TRUE(mixer->Asleep());

  // Closed, every call is answered without the device.
  mixer->SetGain(ch, 0.5f);
  mixer->Pause(ch);
  mixer->Unpause(ch);
  mixer->Seek(ch, 0.5);
  mixer->Stop(ch);
  EXPECT_FALSE(mixer->IsPlaying(ch));
  EXPECT_EQ(mixer->OneShotCount(ch), 0u);
  mixer->Play(ch, 0.2);
  mixer->Update(0.1);
  EXPECT_TRUE(mixer->Asleep()) << "a delayed start opens the device only when it starts";
  EXPECT_TRUE(mixer->IsPlaying(ch));
  // Brings the total to 0.3 s, past the 0.2 s delay, so the sound starts and the device opens.
  mixer->Update(0.2);
  EXPECT_FALSE(mixer->Asleep());
  EXPECT_TRUE(mixer->IsPlaying(ch));
  // This gain was set while the device was closed, and must survive the reopening.
  EXPECT_FLOAT_EQ(mixer->Gain(ch), 0.5f);
  mixer->PlayOneShot(ch, clip, 1);
  EXPECT_EQ(mixer->OneShotCount(ch), 1u);
}

// Clips decode when they first play: one loaded while the device sleeps plays once it wakes,
// one whose data is no sound is logged once and stays silent.
TEST_F(MixerAudioTest, ClipsDecodeWhenTheyFirstPlay) {
  // Supplies the log whose lines are counted at the end.
  testing_support::TestEngine t;
  const ChannelId ch = mixer->CreateChannel();
  mixer->Update(MixerAudio::kQuietSecondsBeforeClose + 1);
  ASSERT_TRUE(mixer->Asleep());
  testing_support::WriteSilentWav(dir.Path() / "late.wav", 0.5);
  const ClipId late = mixer->LoadClip(dir.Path() / "late.wav");
  ASSERT_GE(late, 0);
  mixer->PlayOneShot(ch, late, 1);
  EXPECT_EQ(mixer->OneShotCount(ch), 1u);
  EXPECT_NEAR(mixer->ClipLength(late), 0.5, 0.01);

  { std::ofstream(dir.Path() / "noise.wav") << "no sound in here"; }
  const ClipId noise = mixer->LoadClip(dir.Path() / "noise.wav");
  ASSERT_GE(noise, 0) << "the file opens; it is decoded only when played";
  // Clears the one-shot of the late clip, so that the final count of 0 speaks for the noise clip
  // alone.
  mixer->Stop(ch);
  // Two rounds make four attempts to play the clip, one-shot and channel start alike, yet only one
  // line may be logged.
  for (int i = 0; i < 2; ++i) {
    mixer->PlayOneShot(ch, noise, 1);
    mixer->SetClip(ch, noise);
    mixer->Play(ch, 0);
  }
  EXPECT_FALSE(mixer->IsPlaying(ch));
  EXPECT_EQ(mixer->OneShotCount(ch), 0u);
  EXPECT_EQ(mixer->ClipLength(noise), 0);
  EXPECT_EQ(t->log.Count("cannot decode"), 1u);
}

TEST_F(MixerAudioTest, BadChannelsAndClipsAreHarmless) {
  const ChannelId ch = mixer->CreateChannel();
  mixer->SetClip(ch, 99);
  mixer->Play(ch, 0);
  EXPECT_FALSE(mixer->IsPlaying(ch));
  mixer->PlayOneShot(-1, clip, 1);
  mixer->Stop(1234);
  EXPECT_EQ(mixer->LoadClip(dir.Path() / "none.wav"), -1);
  // Starts at 1 because ch already holds one of the kChannels places; once the loop has filled the
  // rest, the next request gets -1.
  for (int i = 1; i < MixerAudio::kChannels; ++i) EXPECT_GE(mixer->CreateChannel(), 0);
  EXPECT_EQ(mixer->CreateChannel(), -1);
}

// Without a device the mixer stays silent: it says so once and does not try again.
TEST(MixerAudioFallbackTest, NoDeviceMeansSilenceNotFailure) {
  testing_support::TestEngine t;
  testing_support::TempDir dir;
  testing_support::WriteSilentWav(dir.Path() / "click.wav", 0.2);
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // Copied because the pointer from getenv may no longer be valid after setenv.
  const std::string saved = before != nullptr ? before : "";
  // Changed only around Wake and restored straight after, so that other tests in this process
  // still find their driver.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  MixerAudio mixer;
  EXPECT_FALSE(mixer.Wake());
  if (before != nullptr)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
  const ChannelId ch = mixer.CreateChannel();
  const ClipId clip = mixer.LoadClip(dir.Path() / "click.wav");
  mixer.SetClip(ch, clip);
  mixer.Play(ch, 0);
  mixer.PlayOneShot(ch, clip, 1);
  mixer.Update(0.1);
  EXPECT_FALSE(mixer.IsPlaying(ch));
  EXPECT_TRUE(mixer.Asleep()) << "a working driver now does not make it try again";
  EXPECT_EQ(t->log.Count("playing silently"), 1u);
}

}  // namespace
