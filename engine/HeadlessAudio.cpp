/*
 * Simulates playback by counting time down: Play sets a channel's remaining time and delay, and
 * Update takes dt off them until the start is recorded and the channel stops. Ids are indexes into
 * vectors that only grow, so they stay valid, and calls on an unknown channel do nothing or return
 * zero or false. Unless Update is called, delayed starts are not recorded and channels do not
 * finish.
 */
#include "engine/HeadlessAudio.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "engine/Log.h"

namespace engine {

// Walks the chunks up to "data" and divides its size by the byte rate found in "fmt ": 176400
// bytes at 88200 per second give 2 s. A "data" chunk met before "fmt " gives 0.
double HeadlessAudio::WavLength(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  char riff[12];
  if (!in.read(riff, 12) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) return 0;
  uint32_t byteRate = 0;
  for (int guard = 0; guard < 64; ++guard) {
    char header[8];
    if (!in.read(header, 8)) return 0;
    uint32_t size;
    std::memcpy(&size, header + 4, 4);
    if (std::memcmp(header, "fmt ", 4) == 0) {
      char fmt[16] = {};
      if (size < 16 || !in.read(fmt, 16)) return 0;
      std::memcpy(&byteRate, fmt + 8, 4);
      // Chunks are padded to an even length, so a 19-byte "fmt " skips 3 more bytes plus 1 of
      // padding.
      in.seekg(size - 16 + (size & 1), std::ios::cur);
    } else if (std::memcmp(header, "data", 4) == 0) {
      return byteRate ? static_cast<double>(size) / byteRate : 0;
    } else {
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
  return 0;
}

ClipId HeadlessAudio::LoadClip(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return -1;
  // A regular file that is no WAV still gets an id, with length 0.
  _clips.push_back({file.stem().string(), WavLength(file)});
  return static_cast<ClipId>(_clips.size() - 1);
}

double HeadlessAudio::ClipLength(ClipId clip) const {
  return clip >= 0 && static_cast<size_t>(clip) < _clips.size() ? _clips[static_cast<size_t>(clip)].length : 0;
}

const std::string& HeadlessAudio::ClipName(ClipId clip) const {
  static const std::string none;
  return clip >= 0 && static_cast<size_t>(clip) < _clips.size() ? _clips[static_cast<size_t>(clip)].name : none;
}

ChannelId HeadlessAudio::CreateChannel() {
  _channels.emplace_back();
  return static_cast<ChannelId>(_channels.size() - 1);
}

// The pointer lasts only until CreateChannel next grows the vector.
HeadlessAudio::Channel* HeadlessAudio::Find(ChannelId c) {
  return c >= 0 && static_cast<size_t>(c) < _channels.size() ? &_channels[static_cast<size_t>(c)] : nullptr;
}
const HeadlessAudio::Channel* HeadlessAudio::Find(ChannelId c) const {
  return c >= 0 && static_cast<size_t>(c) < _channels.size() ? &_channels[static_cast<size_t>(c)] : nullptr;
}

void HeadlessAudio::SetClip(ChannelId c, ClipId clip) {
  if (auto* ch = Find(c)) ch->clip = clip;
}
void HeadlessAudio::SetLoop(ChannelId c, bool loop) {
  if (auto* ch = Find(c)) ch->loop = loop;
}
void HeadlessAudio::SetGain(ChannelId c, float gain) {
  if (auto* ch = Find(c)) ch->gain = gain;
}
float HeadlessAudio::Gain(ChannelId c) const {
  const auto* ch = Find(c);
  return ch ? ch->gain : 0;
}

void HeadlessAudio::Play(ChannelId c, double delaySeconds) {
  auto* ch = Find(c);
  if (ch == nullptr || ch->clip < 0) return;
  ch->playing = true;
  ch->paused = false;
  // Includes the delay because Update takes dt off both: a 0.5 s delay and a 2 s clip end after
  // 2.5 s.
  ch->remaining = std::max(0.0, delaySeconds) + ClipLength(ch->clip);
  ch->delay = std::max(0.0, delaySeconds);
  if (ch->delay == 0) _played.push_back({c, ch->clip, ClipName(ch->clip), ch->gain, false});
}

void HeadlessAudio::Seek(ChannelId c, double seconds) {
  if (auto* ch = Find(c)) ch->remaining = std::max(0.0, ClipLength(ch->clip) - seconds);
}

void HeadlessAudio::PlayOneShot(ChannelId c, ClipId clip, float gainScale) {
  // Only the gain is read, so a one-shot is recorded even on a paused or stopped channel and
  // leaves its state alone.
  const auto* ch = Find(c);
  if (ch == nullptr || clip < 0) return;
  _played.push_back({c, clip, ClipName(clip), ch->gain * gainScale, true});
}

void HeadlessAudio::Pause(ChannelId c) {
  if (auto* ch = Find(c); ch && ch->playing) ch->paused = true;
}
void HeadlessAudio::Unpause(ChannelId c) {
  if (auto* ch = Find(c)) ch->paused = false;
}
void HeadlessAudio::Stop(ChannelId c) {
  if (auto* ch = Find(c)) {
    ch->playing = ch->paused = false;
    ch->delay = 0;
  }
}
bool HeadlessAudio::IsPlaying(ChannelId c) const {
  const auto* ch = Find(c);
  return ch && ch->playing && !ch->paused;
}
bool HeadlessAudio::IsPaused(ChannelId c) const {
  const auto* ch = Find(c);
  return ch && ch->paused;
}

void HeadlessAudio::Update(double dt) {
  for (size_t i = 0; i < _channels.size(); ++i) {
    Channel& ch = _channels[i];
    if (!ch.playing || ch.paused) continue;
    // Entered only while delay is positive, so a start is recorded once, with the gain and clip
    // set at that moment.
    if (ch.delay > 0) {
      ch.delay -= dt;
      if (ch.delay <= 0) _played.push_back({static_cast<ChannelId>(i), ch.clip, ClipName(ch.clip), ch.gain, false});
    }
    // Comes after the delay step so that a delayed loop is still recorded; a loop then plays until
    // Stop.
    if (ch.loop) continue;
    ch.remaining -= dt;
    if (ch.remaining <= 0) ch.playing = false;
  }
}

void LoggingHaptics::Impulse(int strength, int millis) {
  _pulses.push_back({strength, millis});
  LogInfo("Haptics: impulse strength {} for {} ms", strength, millis);
}

}  // namespace engine
