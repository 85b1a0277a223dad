/*
 * Converts sounds to and from RIFF/WAVE bytes, with the little-endian helpers building and reading
 * every multi-byte field. Writing assembles the whole file in memory, puts it in a neighbouring
 * temporary and renames that into place. Reading loads the whole file, then walks its chunks until
 * the first data chunk, whose samples become floats.
 */
#include "WavFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <system_error>

namespace soundgen {
namespace {

void Put16(std::string& out, unsigned value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void Put32(std::string& out, unsigned long value) {
    Put16(out, static_cast<unsigned>(value & 0xFFFF));
    Put16(out, static_cast<unsigned>((value >> 16) & 0xFFFF));
}

unsigned Get16(const std::string& bytes, std::size_t at) {
    // The casts to unsigned char stop bytes from 0x80 up being sign-extended where char is signed,
    // which would fill the upper bits of the result.
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

unsigned long Get32(const std::string& bytes, std::size_t at) {
    return Get16(bytes, at) | static_cast<unsigned long>(Get16(bytes, at + 2)) << 16;
}

}  // namespace

bool WriteWav(const std::string& path, const Sound& sound) {
    const std::vector<std::int16_t> pcm = sound.ToPcm();
    const auto channels = static_cast<unsigned>(sound.Channels());
    const unsigned long dataBytes = pcm.size() * 2;
    std::string bytes = "RIFF";
    // Counts what follows this field: 4 for WAVE, 24 for the fmt chunk, 8 for the data header,
    // then the samples.
    Put32(bytes, 36 + dataBytes);
    bytes += "WAVEfmt ";
    Put32(bytes, 16);
    Put16(bytes, 1);  // PCM
    Put16(bytes, channels);
    Put32(bytes, kRate);
    Put32(bytes, static_cast<unsigned long>(kRate) * channels * 2);
    // Bytes per frame: 4 for two channels.
    Put16(bytes, channels * 2);
    Put16(bytes, 16);
    bytes += "data";
    Put32(bytes, dataBytes);
    for (const std::int16_t sample : pcm) Put16(bytes, static_cast<std::uint16_t>(sample));

    const std::string temporary = path + ".partial";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::cerr << "sound_generator: cannot write " << temporary << "\n";
            return false;
        }
    }
    // The stream's scope has ended, so the file is flushed and closed before it is renamed.
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::cerr << "sound_generator: cannot rename " << temporary << " to " << path << ": "
                  << error.message() << "\n";
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

std::optional<Recording> ReadMonoWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        return std::nullopt;
    }
    Recording recording;
    bool monoPcm = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = Get32(bytes, at + 4);
        const std::size_t body = at + 8;
        // The loop condition keeps body within the file, so this subtraction cannot wrap; a chunk
        // claiming more bytes than remain rejects the file.
        if (size > bytes.size() - body) return std::nullopt;
        if (id == "fmt " && size >= 16) {
            monoPcm = Get16(bytes, body) == 1 && Get16(bytes, body + 2) == 1 &&
                      Get16(bytes, body + 14) == 16;
            recording.rate = static_cast<int>(Get32(bytes, body + 4));
        } else if (id == "data") {
            // A usable fmt chunk must come before the data.
            if (!monoPcm || recording.rate <= 0) return std::nullopt;
            // An odd last byte is ignored.
            for (std::size_t i = 0; i + 1 < size; i += 2) {
                const auto value = static_cast<std::int16_t>(Get16(bytes, body + i));
                // -32768 becomes -1, and 32767 just under 1.
                recording.samples.push_back(static_cast<float>(value) / 32768.0f);
            }
            return recording;
        }
        // Chunks are padded to even length: a 5-byte body at 20 puts the next header at 26.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace soundgen
