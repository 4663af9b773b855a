/*
 * Exercises the SDL mixer through its public calls: starting and stopping channels and one-shots,
 * delayed starts, closing the device after a quiet spell, and loading clips. Each fixture test
 * begins with an open device and a two-second clip. Time for delays and quiet spells is handed in
 * through Update, so the tests jump ahead without waiting. The last test builds its own mixer,
 * because it needs the device to fail to open.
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
    testing_support::WriteSilentWav(_dir.Path() / "long.wav", 2.0);
    _device = std::make_unique<MixerAudio>();
    _mixer = _device.get();
    // Skipping or a failed ASSERT in SetUp keeps the test body from running, so the tests can rely
    // on an open device and a valid _clip.
    if (!_mixer->Wake()) GTEST_SKIP() << "no audio device here (set SDL_AUDIODRIVER=dummy)";
    _clip = _mixer->LoadClip(_dir.Path() / "long.wav");
    ASSERT_GE(_clip, 0);
  }
  // Members are destroyed in reverse order, so the mixer goes before the directory its clips were
  // loaded from.
  testing_support::TempDir _dir;
  std::unique_ptr<MixerAudio> _device;
  // Borrowed from _device, which owns the mixer.
  MixerAudio* _mixer = nullptr;
  ClipId _clip = -1;
};

TEST_F(MixerAudioTest, StopSilencesTheChannelItsOneShotsAndADelayedStart) {
  EXPECT_NEAR(_mixer->ClipLength(_clip), 2.0, 0.01);
  const ChannelId music = _mixer->CreateChannel();
  const ChannelId other = _mixer->CreateChannel();
  _mixer->SetClip(music, _clip);
  _mixer->SetLoop(music, true);
  // A delay of 0 starts at once; no Update is needed before IsPlaying turns true.
  _mixer->Play(music, 0);
  _mixer->PlayOneShot(music, _clip, 1);
  _mixer->PlayOneShot(other, _clip, 1);
  EXPECT_TRUE(_mixer->IsPlaying(music));
  EXPECT_EQ(_mixer->OneShotCount(music), 1u);

  _mixer->Stop(music);
  EXPECT_FALSE(_mixer->IsPlaying(music));
  EXPECT_EQ(_mixer->OneShotCount(music), 0u);
  EXPECT_EQ(_mixer->OneShotCount(other), 1u);  // another channel's sound goes on

  // Stopped with 0.25 s still to wait, then moved 1.0 s on: a start that outlived Stop would be
  // playing by the last check.
  _mixer->Play(music, 0.5);
  EXPECT_TRUE(_mixer->IsPlaying(music));  // waiting counts as playing
  _mixer->Update(0.25);
  _mixer->Stop(music);
  _mixer->Update(1.0);
  EXPECT_FALSE(_mixer->IsPlaying(music));

  // This time 0.6 s passes the 0.5 s delay, so the pause acts on a sound that has really started.
  _mixer->Play(music, 0.5);
  _mixer->Update(0.6);
  EXPECT_TRUE(_mixer->IsPlaying(music));
  _mixer->Pause(music);
  EXPECT_FALSE(_mixer->IsPlaying(music));
  _mixer->Unpause(music);
  _mixer->Seek(music, 1.5);
  EXPECT_TRUE(_mixer->IsPlaying(music));
}

TEST_F(MixerAudioTest, AQuietDeviceClosesAndTheNextSoundOpensItAgain) {
  const ChannelId ch = _mixer->CreateChannel();
  _mixer->SetClip(ch, _clip);
  _mixer->SetLoop(ch, true);
  _mixer->Play(ch, 0);
  // One step longer than the whole limit: a looping sound must keep the device open however much
  // time passes.
  _mixer->Update(MixerAudio::kQuietSecondsBeforeClose + 1);
  EXPECT_FALSE(_mixer->Asleep()) << "a sound plays";
  _mixer->Stop(ch);
  // Neither step reaches the limit alone; 0.75 + 0.5 = 1.25 of it does, so quiet time has to add
  // up across updates.
  _mixer->Update(MixerAudio::kQuietSecondsBeforeClose * 0.75);
  EXPECT_FALSE(_mixer->Asleep()) << "not quiet for long enough yet";
  _mixer->Update(MixerAudio::kQuietSecondsBeforeClose * 0.5);
  ASSERT_TRUE(_mixer->Asleep());

  // Closed, every call is answered without the device.
  _mixer->SetGain(ch, 0.5f);
  _mixer->Pause(ch);
  _mixer->Unpause(ch);
  _mixer->Seek(ch, 0.5);
  _mixer->Stop(ch);
  EXPECT_FALSE(_mixer->IsPlaying(ch));
  EXPECT_EQ(_mixer->OneShotCount(ch), 0u);
  _mixer->Play(ch, 0.2);
  _mixer->Update(0.1);
  EXPECT_TRUE(_mixer->Asleep()) << "a delayed start opens the device only when it starts";
  EXPECT_TRUE(_mixer->IsPlaying(ch));
  // 0.1 + 0.2 = 0.3 s is past the 0.2 s delay, so this update starts the sound and opens the
  // device.
  _mixer->Update(0.2);
  EXPECT_FALSE(_mixer->Asleep());
  EXPECT_TRUE(_mixer->IsPlaying(ch));
  // The gain was set while the device was closed and must survive its reopening.
  EXPECT_FLOAT_EQ(_mixer->Gain(ch), 0.5f);
  _mixer->PlayOneShot(ch, _clip, 1);
  EXPECT_EQ(_mixer->OneShotCount(ch), 1u);
}

// Clips decode when they first play: one loaded while the device sleeps plays once it wakes,
// one whose data is no sound is logged once and stays silent.
TEST_F(MixerAudioTest, ClipsDecodeWhenTheyFirstPlay) {
  testing_support::TestEngine t;
  const ChannelId ch = _mixer->CreateChannel();
  _mixer->Update(MixerAudio::kQuietSecondsBeforeClose + 1);
  ASSERT_TRUE(_mixer->Asleep());
  testing_support::WriteSilentWav(_dir.Path() / "late.wav", 0.5);
  const ClipId late = _mixer->LoadClip(_dir.Path() / "late.wav");
  ASSERT_GE(late, 0);
  _mixer->PlayOneShot(ch, late, 1);
  EXPECT_EQ(_mixer->OneShotCount(ch), 1u);
  EXPECT_NEAR(_mixer->ClipLength(late), 0.5, 0.01);

  { std::ofstream(_dir.Path() / "noise.wav") << "no sound in here"; }
  const ClipId noise = _mixer->LoadClip(_dir.Path() / "noise.wav");
  ASSERT_GE(noise, 0) << "the file opens; it is decoded only when played";
  // Ends the one-shot of the late clip, so the count of 0 below speaks for the noise clip alone.
  _mixer->Stop(ch);
  // Two rounds by two routes make four attempts to play the clip, yet the log may hold one line.
  for (int i = 0; i < 2; ++i) {
    _mixer->PlayOneShot(ch, noise, 1);
    _mixer->SetClip(ch, noise);
    _mixer->Play(ch, 0);
  }
  EXPECT_FALSE(_mixer->IsPlaying(ch));
  EXPECT_EQ(_mixer->OneShotCount(ch), 0u);
  EXPECT_EQ(_mixer->ClipLength(noise), 0);
  EXPECT_EQ(t->log.Count("cannot decode"), 1u);
}

TEST_F(MixerAudioTest, BadChannelsAndClipsAreHarmless) {
  const ChannelId ch = _mixer->CreateChannel();
  _mixer->SetClip(ch, 99);
  _mixer->Play(ch, 0);
  EXPECT_FALSE(_mixer->IsPlaying(ch));
  // These two calls have no result to check; the test passes them by getting through.
  _mixer->PlayOneShot(-1, _clip, 1);
  _mixer->Stop(1234);
  EXPECT_EQ(_mixer->LoadClip(_dir.Path() / "none.wav"), -1);
  // Starts at 1 because ch already holds one of the kChannels channels; the next request finds
  // none left.
  for (int i = 1; i < MixerAudio::kChannels; ++i) EXPECT_GE(_mixer->CreateChannel(), 0);
  EXPECT_EQ(_mixer->CreateChannel(), -1);
}

// Without a device the mixer stays silent: it says so once and does not try again.
TEST(MixerAudioFallbackTest, NoDeviceMeansSilenceNotFailure) {
  testing_support::TestEngine t;
  testing_support::TempDir dir;
  testing_support::WriteSilentWav(dir.Path() / "click.wav", 0.2);
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // Copied before setenv, which may overwrite or free the text getenv points to.
  const std::string saved = before != nullptr ? before : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  MixerAudio mixer;
  EXPECT_FALSE(mixer.Wake());
  // An unset variable is unset again rather than left empty, and this happens before the plays
  // below, so they run with the usual driver back in place.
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
