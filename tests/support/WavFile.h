/*
 * Writes the 44-byte header field by field and then zero samples, creating the parent folder
 * first. Numbers go out in the machine's own byte order, which has to be little-endian for WAV.
 */
#pragma once
// Writes a short silent 16-bit mono PCM WAV file for audio tests.
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace testing_support {

inline void WriteSilentWav(const std::filesystem::path& file, double seconds, int rate = 22050) {
  std::filesystem::create_directories(file.parent_path());
  const uint32_t samples = static_cast<uint32_t>(seconds * rate);
  const uint32_t dataBytes = samples * 2;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36. One second at 22050 Hz has 44100
  // data bytes, so this is 44136.
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<uint32_t>(rate));
  // Bytes per second: one channel of 2 bytes per sample.
  u32(static_cast<uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  for (uint32_t i = 0; i < samples; ++i) u16(0);
}

}  // namespace testing_support
