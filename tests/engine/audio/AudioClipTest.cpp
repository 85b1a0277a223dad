/*
 * Builds WAV files byte by byte in a temporary folder and checks which ones the loader takes. The
 * helpers nest: integers go into chunk bodies, chunks are framed and joined, and the result is
 * wrapped in a RIFF header and written to disk. A good file must give back its exact samples,
 * while a bad one must give null and one logged error. Clips made straight from samples are held
 * to similar rules.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

// Low byte first, the order RIFF uses, whatever the byte order of the machine.
void Put16(std::string& out, unsigned value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void Put32(std::string& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// The size field counts the body without its pad byte. The three bytes of "odd" are stored with
// size 3 but take up 4 + 4 + 3 + 1 = 12 bytes, which keeps the next chunk on an even offset.
void Chunk(std::string& out, std::string_view id, std::string_view body) {
    out += id;
    Put32(out, static_cast<std::uint32_t>(body.size()));
    out += body;
    if (body.size() % 2 == 1) out.push_back('\0');
}

// Bytes per second and bytes per frame are derived, so the header agrees with itself: 8000 Hz, 2
// channels and 16 bits give 32000 and 4.
std::string FormatChunk(unsigned tag, unsigned channels, std::uint32_t rate, unsigned bits) {
    std::string body;
    Put16(body, tag);
    Put16(body, channels);
    Put32(body, rate);
    Put32(body, rate * channels * bits / 8);
    Put16(body, channels * bits / 8);
    Put16(body, bits);
    return body;
}

std::string Pcm(const std::vector<std::int16_t>& samples) {
    std::string body;
    // The cast keeps the two's complement bits: -1000 becomes 0xFC18 and is written as 18 FC.
    for (const std::int16_t sample : samples) Put16(body, static_cast<std::uint16_t>(sample));
    return body;
}

// A RIFF/WAVE file holding `chunks` (already framed).
std::string Wav(const std::string& chunks) {
    std::string out = "RIFF";
    // The RIFF size leaves out the first 8 bytes, so it covers the 4 of "WAVE" plus the chunks.
    Put32(out, static_cast<std::uint32_t>(4 + chunks.size()));
    return out + "WAVE" + chunks;
}

std::string Write(const test::TempFolder& folder, const std::string& name,
                  const std::string& bytes) {
    const std::string path = folder.File(name);
    // Binary mode stops Windows from widening a 0x0A byte to two. The temporary stream closes at
    // the end of the statement, so the file is complete before its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

TEST(AudioClipTest, LoadsMonoAndStereoPcmSkippingOtherChunks) {
    test::TempFolder folder;
    // Holds both 16-bit extremes, and six samples divide evenly into 6 mono or 3 stereo frames.
    const std::vector<std::int16_t> samples = {0, 1000, -1000, 32767, -32768, 7};
    for (const unsigned channels : {1u, 2u}) {
        std::string chunks;
        Chunk(chunks, "fmt ", FormatChunk(1, channels, 8000, 16));
        Chunk(chunks, "LIST", "odd");  // an odd size: the next chunk starts after a pad byte
        Chunk(chunks, "data", Pcm(samples));
        const std::string path =
            Write(folder, "tone" + std::to_string(channels) + ".wav", Wav(chunks));

        const auto clip = AudioClip::LoadWav(path);
        ASSERT_TRUE(clip) << channels;
        EXPECT_EQ(clip->Name(), "tone" + std::to_string(channels));
        EXPECT_EQ(clip->Channels(), static_cast<int>(channels));
        EXPECT_EQ(clip->SampleRate(), 8000);
        EXPECT_EQ(clip->FrameCount(), samples.size() / channels);
        EXPECT_DOUBLE_EQ(clip->Length(), static_cast<double>(samples.size() / channels) / 8000.0);
        // Samples stay interleaved, so the same list is expected for one channel and for two.
        EXPECT_EQ(std::vector<std::int16_t>(clip->Samples().begin(), clip->Samples().end()),
                  samples);
    }
}

TEST(AudioClipTest, BadFilesAreErrorsNamingTheFileAndTheFault) {
    test::TempFolder folder;
    const std::string pcm = Pcm({1, 2, 3, 4});
    std::string good;
    Chunk(good, "fmt ", FormatChunk(1, 1, 8000, 16));
    Chunk(good, "data", pcm);
    std::string eightBit;
    Chunk(eightBit, "fmt ", FormatChunk(1, 1, 8000, 8));
    Chunk(eightBit, "data", pcm);
    std::string surround;
    Chunk(surround, "fmt ", FormatChunk(1, 6, 8000, 16));
    // Twelve samples make two whole frames of six channels, which leaves the channel count as the
    // only fault.
    Chunk(surround, "data", Pcm(std::vector<std::int16_t>(12, 0)));
    std::string noData;
    Chunk(noData, "fmt ", FormatChunk(1, 1, 8000, 16));
    std::string empty;
    Chunk(empty, "fmt ", FormatChunk(1, 1, 8000, 16));
    Chunk(empty, "data", "");
    std::string halfFrame;
    Chunk(halfFrame, "fmt ", FormatChunk(1, 2, 8000, 16));
    // Three samples are 6 bytes, one and a half stereo frames of 4 bytes.
    Chunk(halfFrame, "data", Pcm({1, 2, 3}));

    struct Case {
        std::string name;
        std::string bytes;
        std::string fault;
    };
    // The cut file keeps 49 of its 52 bytes, so its data chunk promises 8 bytes and has 5.
    const std::vector<Case> cases = {
        {"garbage.wav", "this is not a sound file at all", "not a WAV file"},
        {"cut.wav", Wav(good).substr(0, Wav(good).size() - 3), "truncated"},
        {"eight.wav", Wav(eightBit), "not 16-bit PCM"},
        {"six.wav", Wav(surround), "6 channels"},
        {"nodata.wav", Wav(noData), "no sample data"},
        {"empty.wav", Wav(empty), "holds no samples"},
        {"half.wav", Wav(halfFrame), "truncated"},
    };
    for (const Case& c : cases) {
        const std::string path = Write(folder, c.name, c.bytes);
        // A new capture for each case, so the line count below belongs to this load alone.
        LogCapture log;
        EXPECT_EQ(AudioClip::LoadWav(path), nullptr) << c.name;
        // Must be an ASSERT, since the checks after it index the first line.
        ASSERT_EQ(log.Lines().size(), 1u) << c.name;
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_NE(log.Lines()[0].text.find(path), std::string::npos) << log.Lines()[0].text;
        EXPECT_NE(log.Lines()[0].text.find(c.fault), std::string::npos) << log.Lines()[0].text;
    }

    LogCapture log;
    const std::string missing = folder.File("missing.wav");
    EXPECT_EQ(AudioClip::LoadWav(missing), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, missing));
}

TEST(AudioClipTest, FromSamplesRefusesWhatCannotPlay) {
    const auto made = AudioClip::FromSamples("beep", {1, 2, 3, 4}, 2, 100);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->FrameCount(), 2u);
    // Four samples over two channels are 2 frames, and 2 / 100 = 0.02 s.
    EXPECT_DOUBLE_EQ(made->Length(), 0.02);

    struct Case {
        std::vector<std::int16_t> samples;
        int channels;
        int rate;
    };
    // In turn: three channels, a rate of zero, no samples at all, and three samples that do not
    // fill whole stereo frames.
    for (const Case& c :
         std::vector<Case>{{{1, 2}, 3, 100}, {{1, 2}, 1, 0}, {{}, 1, 100}, {{1, 2, 3}, 2, 100}}) {
        LogCapture log;
        EXPECT_EQ(AudioClip::FromSamples("bad", c.samples, c.channels, c.rate), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "\"bad\""));
    }
}

}  // namespace
}  // namespace engine
