// The glyph cache: draws each character once for each size, and lets go of atlases that no text shows. GL thread only.
//
// The new glyphs of one text share an atlas, so they tend to fall out of use together.
#pragma once

#include "clib/memory/map.h"
#include "sui/font/font_texture.h"

#include <map>
#include <tuple>

namespace sui
{

/// A glyph as a text uses it. Holding one keeps its atlas alive.
struct font_render_data
{
    clib::ref<font_texture> atlas;
    engine::rect texels;

    /// In points. The glyph's cell is as wide as its advance, and stands on the bottom of the line.
    float advance = 0;
    float height = 0;
    std::int32_t line_height = 0; ///< 0 when the default font names a file
};

class font_resources_manager
{
public:
    /// Totals since the start.
    struct statistics
    {
        std::uint64_t lookups = 0;
        std::uint64_t glyphs_drawn = 0;
    };

    static font_resources_manager& get_instance();

    static bool check_is_font_file(std::string_view name);

    /// Finds or draws a glyph of the default font, the only one that text is drawn in. Nothing when it can't be drawn.
    std::optional<font_render_data> get_render_data(std::int32_t font_size, glyph_key key);

    /// Ends a text: the next new glyph starts an atlas.
    void end_create_texture() { current_.reset(); }

    /// Once a frame, with the game clock: releases the atlases that have been unused for the keep time.
    void update(std::uint64_t now);
    void clear();

    /// In milliseconds.
    void set_keep_time(std::uint32_t milliseconds) { keep_time_ = milliseconds; }
    std::uint32_t get_keep_time() const { return keep_time_; }

    /// Glyphs that are already cached stay as they are.
    void set_default_font_name(std::string_view name) { default_font_name_ = name; }
    std::string_view get_default_font_name() const { return default_font_name_; }

    /// The pids of the atlases, oldest first, and the atlas of a pid or null.
    clib::vector<std::int32_t> list_atlases() const;
    font_texture* find_atlas(std::int32_t pid) const;

    statistics get_statistics() const { return statistics_; }

private:
    /// The font size, that size in pixels at the view's scale, and the character.
    using cache_key = std::tuple<std::int32_t, std::int32_t, glyph_key>;

    struct font_item_data
    {
        font_texture* atlas;
        engine::rect texels;
    };

    struct font_texture_data
    {
        clib::ref<font_texture> atlas;
        clib::vector<cache_key> glyphs;
        std::optional<std::uint64_t> idle_since;
    };

    font_resources_manager() = default;

    const font_item_data* create_font(const cache_key& key);
    std::optional<std::string_view> get_device_font() const;
    bool has_expired(font_texture_data& data, std::uint64_t now) const;

    std::uint32_t keep_time_ = 15000;
    clib::string default_font_name_ = "Thonburi-Bold";
    std::map<std::int32_t, font_texture_data> atlases_; ///< by pid
    clib::map<cache_key, font_item_data> glyphs_;
    clib::ref<font_texture> current_;
    std::uint64_t last_sweep_ = 0;
    statistics statistics_;
};

} // namespace sui
