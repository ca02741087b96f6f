#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

/// Uncompressed sound samples as they sit in memory: interleaved frames of 8-bit unsigned or 16-bit
/// signed little-endian samples.
struct PcmSound {
    int channels = 0;       // 1 or 2
    int sampleRate = 0;     // frames a second
    int bitsPerSample = 0;  // 8 or 16
    std::vector<uint8_t> data;

    int64_t Frames() const;
    double Seconds() const;
};

/// Reads the bytes of a RIFF WAVE file holding PCM. Throws std::runtime_error saying what is wrong
/// (not a WAVE file, a compressed format, a cut-off chunk); never reads past the bytes given.
PcmSound ReadWav(std::string_view bytes);

}  // namespace Engine
