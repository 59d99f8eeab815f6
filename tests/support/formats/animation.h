// Animation files.
//
//     ani::file{.images = {png(sheet)}, .elements = {{0, 0, 0, 32, 48}}, .states = {{1, 100, {{{0}}}}}}.bytes()
#pragma once

#include "support/formats/image.h"

#include <optional>

namespace test::ani
{

/// A rectangle of one of the images.
struct element
{
    int image = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct piece
{
    int element = 0;
    int x = 0;
    int y = 0;
    int depth = 0;
    int alpha = 255;
};

struct sign
{
    int frame = 0;
    int value = 0;
};

struct state
{
    int id = 0;
    int interval = 100;
    std::vector<std::vector<piece>> frames = {};
    std::vector<sign> signs = {};
};

/// A sign table entry of its own, which may name a state that the state table lacks.
struct sign_entry
{
    int state = 0;
    std::vector<sign> signs = {};
};

/// A click block in which the first frame of one state has these pieces, each with its bitmap.
struct click_block
{
    struct piece
    {
        picture mask; ///< hit where it is not 0
        int dx = 0;
        int dy = 0;
    };

    int state = 0;
    std::vector<piece> pieces = {};
    int scale = 1;
    bool compressed = false;

    std::string bytes() const;
};

struct file
{
    int anchor_x = 0;
    int anchor_y = 0;
    std::vector<std::string> images = {}; ///< PNG files
    std::vector<element> elements = {};
    std::vector<state> states = {};
    std::vector<sign_entry> more_signs = {}; ///< after those of the states
    std::optional<click_block> click = {};

    /// Adds a picture as an image with one element, and gives that element's index.
    int add(const picture& shown);

    std::string bytes() const;
};

/// An animation whose state 0 shows these pictures in turn, with their top left corners at its position.
file flip_book(const std::vector<picture>& pictures, int interval = 100);

} // namespace test::ani
