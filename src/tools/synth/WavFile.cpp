/*
 * Writes the header and then the samples into one string, frame by frame with the channels side by
 * side. All channels must be as long as the first, whose length sets the number of frames.
 */
#include "tools/synth/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tools::synth {

namespace {

// Lowest byte first: 0x1234 with size 2 gives 34 12.
void PutLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
    }
}

std::int16_t ToPcm(float x) {
    // Clamping keeps the product within 16 bits: 1.5 becomes 32767 and -1.0 becomes -32767.
    const double scaled = std::clamp(static_cast<double>(x), -1.0, 1.0) * 32767.0;
    return static_cast<std::int16_t>(std::lround(scaled));
}

}  // namespace

std::string WavFile::Encode(const Sound& sound) {
    const auto channels = static_cast<std::uint32_t>(sound.channels.size());
    const auto dataBytes = static_cast<std::uint32_t>(sound.frames() * channels * 2);
    std::string bytes;
    bytes.reserve(44 + dataBytes);
    bytes += "RIFF";
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36 header bytes.
    PutLittleEndian(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    PutLittleEndian(bytes, 16, 4);  // size of the format chunk
    PutLittleEndian(bytes, 1, 2);   // PCM
    PutLittleEndian(bytes, channels, 2);
    PutLittleEndian(bytes, kSampleRate, 4);
    PutLittleEndian(bytes, kSampleRate * channels * 2, 4);  // bytes per second
    PutLittleEndian(bytes, channels * 2, 2);                // bytes per frame
    PutLittleEndian(bytes, 16, 2);                          // bits per sample
    bytes += "data";
    PutLittleEndian(bytes, dataBytes, 4);
    for (std::size_t i = 0; i < sound.frames(); ++i) {
        for (const std::vector<float>& channel : sound.channels) {
            PutLittleEndian(bytes, static_cast<std::uint16_t>(ToPcm(channel[i])), 2);
        }
    }
    return bytes;
}

}  // namespace tools::synth
