// A laid-out text as quads, gathered by atlas. GL thread only.
#pragma once

#include "engine/render/renderer.h"
#include "sui/font/text_layout.h"

namespace sui
{

/// Everything besides the layout that the quads depend on.
struct text_style
{
    engine::point origin; ///< the bottom left corner of the first line, in window units with y up
    float units = 1;      ///< window units a point
    engine::color fill;
    engine::color outline; ///< none while its alpha is 0
    float outline_weight = 0;

    bool operator==(const text_style&) const = default;
};

/// It borrows the layout's atlases.
class text_mesh
{
public:
    text_mesh(const text_layout& layout, const text_style& style);

    const text_style& get_style() const { return style_; }

    void draw(bool gray) const;

private:
    struct batch
    {
        const font_texture* atlas;
        clib::vector<engine::quad> quads;
    };

    clib::vector<engine::quad>& quads_of(const font_texture* atlas);

    text_style style_;
    clib::vector<batch> batches_;
};

} // namespace sui
