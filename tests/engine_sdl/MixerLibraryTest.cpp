/*
 * Checks how the mixer library is loaded at run time: the shared instance works through its
 * function pointers, and a failed load returns an object that carries the reason instead of
 * functions.
 */
#include <gtest/gtest.h>

#include "engine/sdl/MixerLibrary.h"

using engine::MixerLibrary;

TEST(MixerLibraryTest, TheSystemLibraryLoadsAndAnswersThroughItsFunctions) {
  const MixerLibrary& mix = MixerLibrary::Get();
  ASSERT_TRUE(mix.loaded) << mix.error;
  EXPECT_EQ(&mix, &MixerLibrary::Get()) << "looked up once";
  EXPECT_EQ(mix.QuerySpec(nullptr, nullptr, nullptr), 0) << "no device is open";
}

TEST(MixerLibraryTest, AMissingOrForeignLibraryGivesItsReason) {
  const MixerLibrary missing = MixerLibrary::Load("libshelftrio-no-such-mixer.so");
  EXPECT_FALSE(missing.loaded);
  EXPECT_NE(missing.error.find("libshelftrio-no-such-mixer.so"), std::string::npos) << missing.error;
  const MixerLibrary foreign = MixerLibrary::Load("libz.so.1");  // loads, but has no mixer in it
  EXPECT_FALSE(foreign.loaded);
  EXPECT_NE(foreign.error.find("Mix_"), std::string::npos) << foreign.error;
  // The library itself opened, but the function pointer must still be null after a refused load.
  EXPECT_EQ(foreign.OpenAudio, nullptr);
}
