/*
 * Encodes a sound in memory by passing its samples through libvorbis and gathering the finished
 * Ogg pages in one string. The encoder object must be used in a fixed order: headers first, then
 * the frames in blocks, then one Finish(). Samples become packets, packets go into the stream, and
 * the stream gives out pages as they fill up.
 */
#include "tools/synth/OggVorbisFile.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace tools::synth {

namespace {

// The frames handed to the encoder at a time.
constexpr std::size_t kBlockFrames = 4096;
// One logical stream per file: any serial will do, a fixed one keeps the bytes stable.
constexpr int kStreamSerial = 0x56454c4d;

// libvorbis's encoder state, made and cleared in the order the library asks for.
class VorbisEncoder {
public:
    explicit VorbisEncoder(int channels) {
        vorbis_info_init(&info_);
        vorbis_comment_init(&comment_);
        if (vorbis_encode_init_vbr(&info_, channels, kSampleRate, OggVorbisFile::kQuality) != 0) {
            // A constructor that throws gets no destructor call, so what was set up so far is
            // cleared here.
            vorbis_comment_clear(&comment_);
            vorbis_info_clear(&info_);
            throw std::runtime_error("the Vorbis encoder refuses " + std::to_string(channels) +
                                     " channel(s)");
        }
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, kStreamSerial);
    }
    ~VorbisEncoder() {
        // Cleared in the reverse order of setup, because the block refers to the dsp state and
        // that to the info.
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    // The library structs hold pointers to each other and to memory they own, so a copy would free
    // it twice.
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;

    // The three header packets, on pages of their own as the format asks.
    void WriteHeaders() {
        ogg_packet identification;
        ogg_packet comments;
        ogg_packet codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &identification);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        ogg_page page;
        // Flushing forces out pages that are not yet full, so that the audio starts on a fresh
        // page.
        while (ogg_stream_flush(&stream_, &page) != 0) {
            Append(page);
        }
    }

    void WriteFrames(const Sound& sound, std::size_t first, std::size_t count) {
        // The library owns this buffer and provides one float array per channel. Each channel of
        // the sound must hold at least first + count samples.
        float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(count));
        for (std::size_t c = 0; c < sound.channels.size(); ++c) {
            std::copy_n(sound.channels[c].begin() + static_cast<std::ptrdiff_t>(first), count,
                        buffer[c]);
        }
        vorbis_analysis_wrote(&dsp_, static_cast<int>(count));
        Drain();
    }

    // Marks the end of the sound and writes what the encoder still holds.
    std::string Finish() {
        // A count of zero tells libvorbis that the input has ended, so the last packet is marked
        // as the end of the stream.
        vorbis_analysis_wrote(&dsp_, 0);
        Drain();
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0) {
            Append(page);
        }
        // Hands over the collected bytes, so the encoder is finished after this call.
        return std::move(bytes_);
    }

private:
    void Drain() {
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            // There is no packet argument because packets are collected through the bitrate calls
            // below.
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
                ogg_stream_packetin(&stream_, &packet);
                // Gives out full pages only; the rest waits for later packets or for the flush in
                // Finish().
                while (ogg_stream_pageout(&stream_, &page) != 0) {
                    Append(page);
                }
            }
        }
    }

    // Copies at once, since the page points into the stream's memory, which later calls reuse.
    void Append(const ogg_page& page) {
        bytes_.append(reinterpret_cast<const char*>(page.header),
                      static_cast<std::size_t>(page.header_len));
        bytes_.append(reinterpret_cast<const char*>(page.body),
                      static_cast<std::size_t>(page.body_len));
    }

    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
    std::string bytes_;
};

}  // namespace

std::string OggVorbisFile::Encode(const Sound& sound) {
    VorbisEncoder encoder(static_cast<int>(sound.channels.size()));
    encoder.WriteHeaders();
    for (std::size_t first = 0; first < sound.frames(); first += kBlockFrames) {
        // The last block may be short: 10000 frames go in as 4096, 4096 and 1808.
        encoder.WriteFrames(sound, first, std::min(kBlockFrames, sound.frames() - first));
    }
    return encoder.Finish();
}

}  // namespace tools::synth
