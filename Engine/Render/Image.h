#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Values/Color.h"

namespace Engine {

/// An RGBA picture of bytes, rows from the top: what the renderer reads back, and what PNG files
/// hold.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4

    /// The pixel at x from the left and y from the top; indexing is checked.
    Color At(int x, int y) const;
};

/// Writes a PNG; throws std::runtime_error when it cannot.
void SavePng(const Image& image, const std::filesystem::path& file);
/// Reads a PNG (or another picture format the platform reads) as RGBA; throws when it cannot.
Image LoadImage(const std::filesystem::path& file);
/// Decodes a PNG or JPEG held in memory; throws std::runtime_error when it is no picture.
Image DecodeImage(const std::string& bytes);

}  // namespace Engine
