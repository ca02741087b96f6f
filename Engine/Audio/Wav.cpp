/*
 * Turns the bytes of a WAVE file into PcmSound by walking its chunks once from the front. The
 * format chunk must come before the samples, because its frame size is needed to trim them, and
 * the first data chunk ends the walk. Every failure throws, so a sound that is returned has a
 * checked channel count, rate and sample width.
 */
#include "Engine/Audio/Wav.h"

#include <stdexcept>
#include <string>

namespace Engine {
namespace {

// Works from the highest byte down, so the bytes 44 AC 00 00 give 0xAC44, or 44100. The caller
// must already know that `size` bytes exist at `at`, and `size` may be at most 4.
uint32_t Little(std::string_view bytes, size_t at, int size) {
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

}  // namespace

int64_t PcmSound::Frames() const {
    // 16-bit stereo gives 2 * 16 / 8 = 4 bytes. A default PcmSound gives 0, which the next line
    // must not divide by.
    const int frameBytes = channels * bitsPerSample / 8;
    return frameBytes > 0 ? static_cast<int64_t>(data.size()) / frameBytes : 0;
}

double PcmSound::Seconds() const {
    return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0.0;
}

PcmSound ReadWav(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        throw std::runtime_error("not a WAVE file");
    PcmSound sound;
    bool haveFormat = false;
    size_t at = 12;
    // Chunks: a four-letter id, a 32-bit size, the body, and a pad byte after an odd size.
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const uint64_t size = Little(bytes, at + 4, 4);
        const size_t body = at + 8;
        // The loop condition keeps `body` within the bytes, so this subtraction cannot wrap below
        // zero.
        if (size > bytes.size() - body)
            throw std::runtime_error("the '" + std::string(id) + "' chunk is cut off");
        if (id == "fmt ") {
            if (size < 16) throw std::runtime_error("the format chunk is too short");
            const uint32_t format = Little(bytes, body, 2);
            // 0xFFFE is the extensible header, which still holds plain PCM for the sizes read here.
            if (format != 1 && format != 0xFFFE)
                throw std::runtime_error("format " + std::to_string(format) + " is not PCM");
            sound.channels = static_cast<int>(Little(bytes, body + 2, 2));
            // A rate too large for int turns negative here and is refused by the range check
            // below.
            sound.sampleRate = static_cast<int>(Little(bytes, body + 4, 4));
            sound.bitsPerSample = static_cast<int>(Little(bytes, body + 14, 2));
            if (sound.channels != 1 && sound.channels != 2)
                throw std::runtime_error(std::to_string(sound.channels) + " channels (1 or 2 are read)");
            if (sound.bitsPerSample != 8 && sound.bitsPerSample != 16)
                throw std::runtime_error(std::to_string(sound.bitsPerSample) +
                                         "-bit samples (8 or 16 are read)");
            if (sound.sampleRate <= 0 || sound.sampleRate > 384000)
                throw std::runtime_error("a sample rate of " + std::to_string(sound.sampleRate));
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) throw std::runtime_error("the samples come before the format");
            const size_t frameBytes = static_cast<size_t>(sound.channels * sound.bitsPerSample / 8);
            // Drops a partial last frame: 10 bytes of 16-bit stereo keep 8.
            const size_t whole = static_cast<size_t>(size) / frameBytes * frameBytes;
            sound.data.assign(bytes.begin() + body, bytes.begin() + body + whole);
            return sound;
        }
        at = body + size + (size & 1);
    }
    throw std::runtime_error(haveFormat ? "no samples" : "no format chunk");
}

}  // namespace Engine
