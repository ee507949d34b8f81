// synthesise-sounds FILE... writes the sound that each file is named after, as 16-bit mono WAV.

#include "assets/sounds/Recipes.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace voltara {
namespace {

bool writeWav(const std::filesystem::path& path, const Wave& wave)
{
    constexpr int sampleSize = 2;
    const long dataSize = std::ssize(wave.samples()) * sampleSize;
    std::ofstream file(path, std::ios::binary);
    const auto put = [&](long value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file.put(char(value >> 8 * i));
    };

    file << "RIFF";
    put(36 + dataSize, 4); // all that follows
    file << "WAVEfmt ";
    put(16, 4); // the size of this chunk
    put(1, 2);  // plain samples
    put(1, 2);  // one channel
    put(sampleRate, 4);
    put(sampleRate * sampleSize, 4);
    put(sampleSize, 2);
    put(8 * sampleSize, 2);
    file << "data";
    put(dataSize, 4);
    for (const double sample : wave.samples())
        put(std::lround(std::clamp(sample, -1.0, 1.0) * 32767), sampleSize);
    return file.flush().good();
}

} // namespace
} // namespace voltara

int main(int argc, char** argv)
{
    for (const auto& path : std::vector<std::filesystem::path>(argv + 1, argv + argc)) {
        const auto wave = voltara::synthesise(path.stem().string());
        if (!wave || !voltara::writeWav(path, *wave)) {
            std::cerr << (wave ? "Cannot write " : "There is no recipe for ") << path << '\n';
            return 1;
        }
    }
}
