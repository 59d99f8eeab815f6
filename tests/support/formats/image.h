// Pictures, and the image files that hold them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test
{

/// Pixels as 0xAARRGGBB with straight alpha, top row first.
struct picture
{
    picture() = default;
    picture(int columns, int rows, std::uint32_t color = 0);

    std::uint32_t& at(int x, int y);
    std::uint32_t at(int x, int y) const;

    /// Paints the part of a rectangle that lies inside the picture.
    picture& fill(int left, int top, int columns, int rows, std::uint32_t color);

    bool operator==(const picture&) const = default;

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

constexpr std::uint32_t black = 0xff000000;
constexpr std::uint32_t white = 0xffffffff;
constexpr std::uint32_t red = 0xffff0000;
constexpr std::uint32_t green = 0xff00ff00;
constexpr std::uint32_t blue = 0xff0000ff;

/// Red at the top left, green at the top right, blue at the bottom left and white at the bottom right: a picture
/// that shows any flip or swap of channels.
picture quadrants(int width, int height);

std::string png(const picture& source);
std::string jpeg(const picture& source);

/// An empty picture when the file is no PNG.
picture read_png(const std::string& file);

/// Uncompressed and bottom row first, with 24 or 32 bits a pixel.
std::string tga(const picture& source, int depth = 32);

/// RGBA8888 in a PVR container of version 3 or 2.
std::string pvr(const picture& source, int version = 3);

/// In the block formats every 4 x 4 block takes the colour of its top left pixel.
std::string dds(const picture& source, int dxt = 5);
std::string pkm(const picture& source);
std::string pkm_with_alpha(const picture& source);

/// A black ATITC image in a KTX container.
std::string ktx(int width, int height);

} // namespace test
