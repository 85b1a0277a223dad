/*
 * Turns WAV bytes or a caller's own samples into shared, immutable clips. LoadWav reads the file
 * whole, Parse walks its chunks to find the format and a view of the sample bytes, CheckFormat
 * narrows the format to the supported one, and only then are the samples decoded. The two checking
 * helpers report trouble as a phrase that completes a logged sentence, with an empty string
 * meaning success. The view that Parse hands back points into the file's bytes, so those must stay
 * alive until decoding is done. FromSamples makes matching checks on its arguments and decodes
 * nothing.
 */
#include "engine/audio/AudioClip.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kFormatSize = 16;
// The extensible format keeps the real format tag in the first bytes of its sub-format GUID.
constexpr std::size_t kSubFormatOffset = 24;

// Builds a little-endian value byte by byte, so the host's byte order does not matter. Going
// through unsigned char keeps a byte of 0x80 or more from sign-extending over the other half. The
// bytes 0x44 0xAC give 0xAC44, which is 44100. The caller must make sure that at + 1 is within the
// view.
std::uint16_t Read16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

// The low half comes first. The upper half is widened before the shift, so a top bit that is set
// does not overflow a signed int.
std::uint32_t Read32(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint32_t>(Read16(bytes, at)) |
           static_cast<std::uint32_t>(Read16(bytes, at + 2)) << 16;
}

struct WavFormat {
    std::uint16_t tag = 0;
    int channels = 0;
    int sampleRate = 0;
    int blockAlign = 0;
    int bits = 0;
};

// What is wrong with the file, in words that follow its quoted name; empty when it is fine.
std::string Parse(std::string_view bytes, WavFormat& format, std::string_view& data) {
    // The length test comes first because the two tags and the size between them take 12 bytes.
    // That size is not consulted: the limits below come from the bytes actually read.
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        return "is not a WAV file (no RIFF/WAVE header)";
    }
    std::optional<WavFormat> found;
    // A pass needs a whole 8-byte chunk header; fewer bytes left over at the end are ignored.
    for (std::size_t at = 12; at + kChunkHeader <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t size = Read32(bytes, at + 4);
        const std::size_t body = at + kChunkHeader;
        // The loop condition guarantees that body is within the file, so this subtraction cannot
        // wrap. Adding size to body instead could overflow where size_t has 32 bits.
        if (size > bytes.size() - body) {
            return fmt::format("is truncated: its \"{}\" chunk declares {} bytes but {} remain", id,
                               size, bytes.size() - body);
        }
        if (id == "fmt ") {
            if (size < kFormatSize) return "has a format chunk too short to read";
            WavFormat read;
            read.tag = Read16(bytes, body);
            read.channels = Read16(bytes, body + 2);
            // A rate too large for int turns negative here, and CheckFormat then refuses it.
            read.sampleRate = static_cast<int>(Read32(bytes, body + 4));
            read.blockAlign = Read16(bytes, body + 12);
            read.bits = Read16(bytes, body + 14);
            // The real tag needs 26 bytes of chunk (24 + 2). A shorter extensible chunk keeps the
            // tag 0xFFFE, which CheckFormat rejects.
            if (read.tag == kFormatExtensible && size >= kSubFormatOffset + 2) {
                read.tag = Read16(bytes, body + kSubFormatOffset);
            }
            // Kept aside until the samples turn up; if there are several format chunks, the last
            // one before the data counts.
            found = read;
        } else if (id == "data") {
            if (!found) return "has its sample data before its format chunk";
            format = *found;
            data = bytes.substr(body, size);
            // The first data chunk ends the walk, so whatever follows it is not examined.
            return {};
        }
        // A 5-byte chunk at 12 has its body at 20 and the next header at 26.
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    return found ? "has no sample data (no \"data\" chunk)" : "has no format chunk";
}

std::string CheckFormat(const WavFormat& format) {
    if (format.tag != kFormatPcm || format.bits != 16) {
        return fmt::format("is not 16-bit PCM (format tag {}, {} bits per sample)", format.tag,
                           format.bits);
    }
    if (format.channels != 1 && format.channels != 2) {
        return fmt::format("has {} channels; only mono and stereo are supported", format.channels);
    }
    if (format.sampleRate <= 0) return fmt::format("has a sample rate of {}", format.sampleRate);
    // Besides catching inconsistent headers, this leaves blockAlign at 2 or 4, so LoadWav can
    // divide by it.
    if (format.blockAlign != format.channels * 2) {
        return fmt::format("declares {} bytes per frame where {} channels of 16 bits need {}",
                           format.blockAlign, format.channels, format.channels * 2);
    }
    return {};
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::LoadWav(const std::string& path) {
    const auto fail = [&path](std::string_view reason) {
        Log::Error("The sound file \"{}\" {}", path, reason);
        return nullptr;
    };
    const std::optional<std::string> bytes = Files::ReadText(path);
    if (!bytes) return fail("is missing or cannot be read");

    WavFormat format;
    std::string_view data;
    if (std::string problem = Parse(*bytes, format, data); !problem.empty()) return fail(problem);
    if (std::string problem = CheckFormat(format); !problem.empty()) return fail(problem);
    // For stereo, 10 bytes leave a remainder of 2 after two 4-byte frames and are refused. Zero
    // bytes pass this test, hence the separate check for empty data below.
    if (data.size() % static_cast<std::size_t>(format.blockAlign) != 0) {
        return fail(fmt::format("is truncated: {} bytes of samples is not a whole number of frames",
                                data.size()));
    }
    if (data.empty()) return fail("holds no samples");

    std::vector<std::int16_t> samples(data.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(Read16(data, i * 2));
    }
    // The constructor is private, so std::make_shared cannot reach it and the object is created
    // with new.
    return std::shared_ptr<const AudioClip>(
        new AudioClip(std::filesystem::path(path).stem().string(), std::move(samples),
                      format.channels, format.sampleRate));
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name,
                                                        std::vector<std::int16_t> samples,
                                                        int channels, int sampleRate) {
    // The lambda refers to name itself, so name may be moved from only after the last possible
    // failure, as the final return does.
    const auto fail = [&name](std::string_view reason) {
        Log::Error("The clip \"{}\" cannot be made: {}", name, reason);
        return nullptr;
    };
    // This must come before the whole-frame test, which divides by the channel count.
    if (channels != 1 && channels != 2) {
        return fail(fmt::format("{} channels; only mono and stereo are supported", channels));
    }
    if (sampleRate <= 0) return fail(fmt::format("a sample rate of {}", sampleRate));
    if (samples.empty()) return fail("no samples");
    if (samples.size() % static_cast<std::size_t>(channels) != 0) {
        return fail(fmt::format("{} samples do not make whole frames of {} channels",
                                samples.size(), channels));
    }
    return std::shared_ptr<const AudioClip>(
        new AudioClip(std::move(name), std::move(samples), channels, sampleRate));
}

}  // namespace engine
