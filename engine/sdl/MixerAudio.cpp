/*
 * Plays clips on numbered channels and keeps the sound device open only while there is something
 * to hear. A channel's id is both its index in _channels and the mixer channel its clip plays on.
 * Play, Seek and the delay countdown in Update all end in Start, which wakes the device, fetches
 * the decoded samples, cuts them at the seek point and hands them to the mixer. While _asleep is
 * true, calls change only the Channel records, because _mix may still be null. Update has to be
 * called regularly with the elapsed time: it fires delayed starts, forgets finished one-shots and
 * closes a quiet device.
 */
#include "engine/sdl/MixerAudio.h"

#include <SDL.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Log.h"
#include "engine/sdl/MixerLibrary.h"

namespace engine {
namespace {

// Maps a gain to the mixer's integer scale, clamping first: with a maximum of 128, 0.5 gives 64
// and 1.7 gives 128.
int Volume(float gain) { return static_cast<int>(std::lround(std::clamp(gain, 0.f, 1.f) * MIX_MAX_VOLUME)); }

// The audio back ends (alsa-lib above all) print their complaints straight to stderr. While the
// device opens, stderr goes to a temporary file whose lines then go to the log file only.
class StderrToLog {
 public:
  // Flushing first sends text already buffered to the real stderr. If the temporary file or the
  // duplicate descriptor cannot be had, _saved stays -1 and stderr is left as it was.
  StderrToLog() {
    std::fflush(stderr);
    _file = std::tmpfile();
    _saved = _file != nullptr ? dup(STDERR_FILENO) : -1;
    if (_saved >= 0) dup2(fileno(_file), STDERR_FILENO);
  }
  ~StderrToLog() {
    // Text still buffered must reach the temporary file before the descriptor is switched back.
    std::fflush(stderr);
    if (_saved >= 0) {
      dup2(_saved, STDERR_FILENO);
      close(_saved);
    }
    if (_file == nullptr) return;
    std::rewind(_file);
    char line[512];
    // A line longer than the buffer arrives in pieces, each logged as an entry of its own.
    while (std::fgets(line, sizeof line, _file) != nullptr) {
      std::string text(line);
      while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
      if (!text.empty()) LogInfo("Audio back end: {}", text);
    }
    std::fclose(_file);
  }
  StderrToLog(const StderrToLog&) = delete;
  StderrToLog& operator=(const StderrToLog&) = delete;

 private:
  std::FILE* _file = nullptr;
  int _saved = -1;
};

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;

// Opens the device and lays out the mixer channels; false (the mixer's error set) when it fails.
bool OpenDevice(const MixerLibrary& mix) {
  if (mix.OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) return false;
  mix.AllocateChannels(MixerAudio::kMixerChannels);
  // Keeps mixer channels 0 to 15 out of the search for a free channel, so a one-shot cannot land
  // on a channel that belongs to a clip. That leaves 16 to 47 for one-shots, 32 at a time.
  mix.ReserveChannels(MixerAudio::kChannels);
  return true;
}

}  // namespace

MixerAudio::~MixerAudio() {
  // Playback stops before any samples are freed, and the parts go before the clips because they
  // point into the clips' buffers.
  if (!_asleep) _mix->HaltChannel(-1);
  for (Mix_Chunk* part : _parts)
    if (part != nullptr) _mix->FreeChunk(part);
  for (const Clip& clip : _clips)
    if (clip.samples != nullptr) _mix->FreeChunk(clip.samples);
  if (!_asleep) _mix->CloseAudio();
  if (_audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Opens the file only to find out now whether it can be read; the returned id is the index in
// _clips.
ClipId MixerAudio::LoadClip(const std::filesystem::path& file) {
  SDL_RWops* readable = SDL_RWFromFile(file.c_str(), "rb");
  if (readable == nullptr) {
    LogWarn("Audio: cannot read '{}': {}", file.string(), SDL_GetError());
    return -1;
  }
  SDL_RWclose(readable);
  _clips.push_back({file, nullptr, false});
  return static_cast<ClipId>(_clips.size() - 1);
}

Mix_Chunk* MixerAudio::Samples(ClipId clip) const {
  if (clip < 0 || static_cast<size_t>(clip) >= _clips.size() || _asleep) return nullptr;
  Clip& c = _clips[static_cast<size_t>(clip)];
  if (c.samples == nullptr && !c.broken) {
    // The final 1 makes the mixer close the file stream. A failure is remembered in broken, so the
    // file is neither decoded nor reported again.
    c.samples = _mix->LoadWAV_RW(SDL_RWFromFile(c.file.c_str(), "rb"), 1);
    c.broken = c.samples == nullptr;
    if (c.broken) LogWarn("Audio: cannot decode '{}': {}; it stays silent", c.file.string(), Mix_GetError());
  }
  return c.samples;
}

// Divides the decoded size by the device's byte rate: at 176400 bytes a second, 352800 bytes last
// 2 seconds. The answer is 0 while the device is closed, since Samples then returns nothing.
double MixerAudio::ClipLength(ClipId clip) const {
  const Mix_Chunk* samples = _bytesPerSecond > 0 ? Samples(clip) : nullptr;
  return samples != nullptr ? static_cast<double>(samples->alen) / _bytesPerSecond : 0;
}

ChannelId MixerAudio::CreateChannel() {
  if (_channels.size() >= static_cast<size_t>(kChannels)) {
    LogError("Audio: all {} channels are in use; this one stays silent", kChannels);
    return -1;
  }
  _channels.emplace_back();
  return static_cast<ChannelId>(_channels.size() - 1);
}

// An id out of range, such as the -1 of a failed CreateChannel, gives nullptr, which callers treat
// as nothing to do. The pointer must not be kept across CreateChannel, which can move the vector's
// elements.
MixerAudio::Channel* MixerAudio::Find(ChannelId c) {
  return c >= 0 && static_cast<size_t>(c) < _channels.size() ? &_channels[static_cast<size_t>(c)] : nullptr;
}
const MixerAudio::Channel* MixerAudio::Find(ChannelId c) const {
  return c >= 0 && static_cast<size_t>(c) < _channels.size() ? &_channels[static_cast<size_t>(c)] : nullptr;
}

void MixerAudio::SetClip(ChannelId c, ClipId clip) {
  if (auto* ch = Find(c)) {
    ch->clip = clip >= 0 && static_cast<size_t>(clip) < _clips.size() ? clip : -1;
    // A new clip begins at its start, so Seek has to come after SetClip.
    ch->start = 0;
  }
}
void MixerAudio::SetLoop(ChannelId c, bool loop) {
  if (auto* ch = Find(c)) ch->loop = loop;
}

void MixerAudio::SetGain(ChannelId c, float gain) {
  auto* ch = Find(c);
  if (ch == nullptr) return;
  ch->gain = std::clamp(gain, 0.f, 1.f);
  if (_asleep) return;  // the volume is set again when a sound starts
  _mix->Volume(c, Volume(ch->gain));
  for (int shot : ch->oneShots) _mix->Volume(shot, Volume(ch->gain));
}
float MixerAudio::Gain(ChannelId c) const {
  const auto* ch = Find(c);
  return ch ? ch->gain : 0;
}

Mix_Chunk* MixerAudio::StartPart(Mix_Chunk* whole, double seconds) {
  // Rounds the offset down to a whole frame, or samples would be split and channels swapped. At
  // 44100 Hz and 176400 bytes a second a frame is 4 bytes, so 0.3001 s gives byte 52937, cut to
  // 52936.
  const int frameBytes = std::max(1, _bytesPerSecond / std::max(1, _frequency));
  Uint32 offset = static_cast<Uint32>(seconds * _bytesPerSecond) / static_cast<Uint32>(frameBytes) *
                  static_cast<Uint32>(frameBytes);
  if (offset == 0 || offset >= whole->alen) return whole;
  // A chunk that borrows the samples: freeing it leaves the clip's buffer alone.
  Mix_Chunk* part = _mix->QuickLoad_RAW(whole->abuf + offset, whole->alen - offset);
  return part != nullptr ? part : whole;
}

void MixerAudio::Start(ChannelId id, Channel& ch) {
  // Cleared before anything can fail, so Update does not try the same delayed start again.
  ch.delay = -1;
  ch.paused = false;
  if (ch.clip < 0 || !Wake()) return;
  // The old sound must be halted before its part is freed, as the mixer may still be reading it.
  _mix->HaltChannel(id);
  Mix_Chunk*& part = _parts[static_cast<size_t>(id)];
  if (part != nullptr) _mix->FreeChunk(part);
  part = nullptr;
  Mix_Chunk* whole = Samples(ch.clip);
  if (whole == nullptr) return;
  Mix_Chunk* chunk = StartPart(whole, ch.start);
  if (chunk != whole) part = chunk;
  _mix->Volume(id, Volume(ch.gain));
  if (_mix->PlayChannelTimed(id, chunk, ch.loop ? -1 : 0, -1) < 0) LogWarn("Audio: cannot play: {}", Mix_GetError());
}

void MixerAudio::Play(ChannelId c, double delaySeconds) {
  auto* ch = Find(c);
  if (ch == nullptr) return;
  // A delayed start silences the channel's current clip at once but leaves its one-shots sounding.
  if (delaySeconds > 0) {
    if (!_asleep) _mix->HaltChannel(c);
    ch->delay = delaySeconds;
    ch->paused = false;
    return;
  }
  Start(c, *ch);
}

void MixerAudio::Seek(ChannelId c, double seconds) {
  auto* ch = Find(c);
  if (ch == nullptr) return;
  ch->start = std::max(0.0, seconds);
  if (!_asleep && _mix->Playing(c) != 0) Start(c, *ch);
}

// Finished shots stay listed until the next Update, and their mixer channel may be reused before
// then. Taking the number out of every list keeps a Stop on the earlier owner from halting the new
// shot.
void MixerAudio::PlayOneShot(ChannelId c, ClipId clip, float gainScale) {
  auto* ch = Find(c);
  if (ch == nullptr || clip < 0 || static_cast<size_t>(clip) >= _clips.size() || !Wake()) return;
  Mix_Chunk* samples = Samples(clip);
  if (samples == nullptr) return;
  const int shot = _mix->PlayChannelTimed(-1, samples, 0, -1);
  if (shot < 0) return;  // every mixer channel is busy: drop this one
  _mix->Volume(shot, Volume(ch->gain * gainScale));
  // A mixer channel serves one engine channel at a time.
  for (auto& other : _channels) std::erase(other.oneShots, shot);
  ch->oneShots.push_back(shot);
}

void MixerAudio::Pause(ChannelId c) {
  auto* ch = Find(c);
  if (ch == nullptr) return;
  // The flag also freezes a waiting delay, which Update does not count down while it is set.
  ch->paused = true;
  if (_asleep) return;
  _mix->Pause(c);
  for (int shot : ch->oneShots) _mix->Pause(shot);
}

void MixerAudio::Unpause(ChannelId c) {
  auto* ch = Find(c);
  if (ch == nullptr) return;
  ch->paused = false;
  if (_asleep) return;
  _mix->Resume(c);
  for (int shot : ch->oneShots) _mix->Resume(shot);
}

void MixerAudio::Stop(ChannelId c) {
  auto* ch = Find(c);
  if (ch == nullptr) return;
  // Cancels a waiting start; the seek point is kept for the next Play.
  ch->delay = -1;
  ch->paused = false;
  if (!_asleep) {
    _mix->HaltChannel(c);
    for (int shot : ch->oneShots) _mix->HaltChannel(shot);
  }
  ch->oneShots.clear();
}

bool MixerAudio::IsPlaying(ChannelId c) const {
  const auto* ch = Find(c);
  if (ch == nullptr || ch->paused) return false;
  // A start still waiting counts as playing; one-shots do not.
  return ch->delay >= 0 || (!_asleep && _mix->Playing(c) != 0);
}

size_t MixerAudio::OneShotCount(ChannelId c) const {
  const auto* ch = Find(c);
  if (ch == nullptr || _asleep) return 0;
  return static_cast<size_t>(
      std::count_if(ch->oneShots.begin(), ch->oneShots.end(), [this](int shot) { return _mix->Playing(shot) != 0; }));
}

void MixerAudio::Update(double dt) {
  for (size_t i = 0; i < _channels.size(); ++i) {
    Channel& ch = _channels[i];
    if (!_asleep) std::erase_if(ch.oneShots, [this](int shot) { return _mix->Playing(shot) == 0; });
    if (ch.delay < 0 || ch.paused) continue;
    // With a delay of 0.05 and steps of 0.02, the third update goes below zero and starts the
    // sound.
    ch.delay -= dt;
    if (ch.delay <= 0) Start(static_cast<ChannelId>(i), ch);
  }
  // Comes last, so a sound started above already counts as activity.
  SleepWhenQuiet(dt);
}

bool MixerAudio::Wake() {
  _quietSeconds = 0;
  if (!_asleep) return true;
  if (_noDevice) return false;
  StderrToLog quiet;
  // A zero frequency means that no device has opened yet, so there is no format to match.
  if (_frequency == 0) return OpenFirstDevice();
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // The clips were converted for the first device: a device of another format cannot play them.
  if (!OpenDevice(*_mix) || _mix->QuerySpec(&frequency, &format, &channels) == 0 ||
      frequency * channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) != _bytesPerSecond ||
      frequency != _frequency) {
    LogWarn("Audio: the device does not open again as before ({}); this sound is dropped", Mix_GetError());
    // The query succeeds only if a device did open, in another format; it is closed again.
    // _noDevice stays false, so the next sound tries once more.
    if (_mix->QuerySpec(nullptr, nullptr, nullptr) != 0) _mix->CloseAudio();
    return false;
  }
  _asleep = false;
  return true;
}

// A machine without sound is no fault the player can mend: the game plays on silently, and says
// why in the log file only.
bool MixerAudio::OpenFirstDevice() {
  const MixerLibrary& mix = MixerLibrary::Get();
  if (!mix.loaded) {
    LogInfo("Audio: no sound library ({}); playing silently", mix.error);
    _noDevice = true;
    return false;
  }
  _mix = &mix;
  _audioStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!_audioStarted) {
    LogInfo("Audio: no audio system ({}); playing silently", SDL_GetError());
    _noDevice = true;
    return false;
  }
  if (!OpenDevice(*_mix)) {
    LogInfo("Audio: no audio device ({}); playing silently", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _audioStarted = false;
    _noDevice = true;
    return false;
  }
  int channels = 0;
  Uint16 format = 0;
  // Reads back what the device really runs at, as it may differ from what was asked. 44100 Hz with
  // 2 channels of 16 bits makes 176400 bytes a second.
  _mix->QuerySpec(&_frequency, &format, &channels);
  _bytesPerSecond = _frequency * channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
  LogInfo("Audio: {} Hz, {} channels", _frequency, channels);
  _asleep = false;
  return true;
}

void MixerAudio::SleepWhenQuiet(double dt) {
  if (_asleep || _mix->Playing(-1) != 0) {
    _quietSeconds = 0;
    return;
  }
  for (const Channel& ch : _channels)
    if (ch.delay >= 0) {
      _quietSeconds = 0;
      return;
    }
  _quietSeconds += dt;
  if (_quietSeconds < kQuietSecondsBeforeClose) return;
  // Closed, the device has no thread mixing silence; a device that does not pace its writes
  // would otherwise keep a core busy.
  _mix->CloseAudio();
  // Closing ended these shots, and their numbers may be given to other sounds after the next
  // opening.
  for (Channel& ch : _channels) ch.oneShots.clear();
  _asleep = true;
}

}  // namespace engine
