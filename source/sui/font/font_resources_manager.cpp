/*
 * Looks glyphs up by font size, pixel size and character, and draws the missing ones into the
 * current atlas or a fresh one. `glyphs_` points into atlases that `atlases_` owns, so entries of
 * both must go together; each atlas lists its keys for that purpose. `update` sweeps out atlases
 * that nothing else has referenced for the keep time. `current_` is a reference too, so an atlas
 * still being filled can't expire before `end_create_texture` or a successor releases it.
 */
#include "sui/font/font_resources_manager.h"

#include "clib/file/file_util.h"
#include "clib/math/saturate.h"
#include "engine/director/view.h"

#include <algorithm>
#include <cmath>

namespace sui
{

font_resources_manager& font_resources_manager::get_instance()
{
    static font_resources_manager instance;
    return instance;
}

bool font_resources_manager::check_is_font_file(std::string_view name)
{
    // Matches anywhere in the name, and only in all lower or all upper case: "a.ttf.bak" counts as
    // a font file, "a.Ttf" doesn't.
    return std::ranges::any_of(std::array{".ttf", ".ttc", ".TTF", ".TTC"},
                               [&](const char* extension) { return name.find(extension) != std::string_view::npos; });
}

std::optional<font_render_data> font_resources_manager::get_render_data(std::int32_t font_size, glyph_key key)
{
    ++statistics_.lookups;
    // The pixel size is part of the key, so a change of the view's scale leads to newly drawn
    // glyphs instead of stretched old ones.
    const cache_key wanted{font_size, font_texture::get_render_fontsize(font_size), key};
    const auto cached = glyphs_.find(wanted);
    const font_item_data* item = cached != glyphs_.end() ? &cached->second : create_font(wanted);
    if (!item)
        return std::nullopt;
    // A cached entry outlives its atlas's texture; this brings the texture back with each glyph at
    // its old place.
    item->atlas->restore();

    const engine::view& view = engine::view::get_instance();
    // Rounded up below to whole points: 33 texels at a vertical scale of 2 are 16.5, which gives
    // 17.
    const float line_height = check_is_font_file(default_font_name_) ? 0 : item->texels.height / view.get_scale_y();
    return font_render_data{item->atlas, item->texels, item->texels.width / view.get_scale_x(),
                            item->texels.height / view.get_scale_x(),
                            clib::saturate<std::int32_t>(std::ceil(line_height))};
}

const font_resources_manager::font_item_data* font_resources_manager::create_font(const cache_key& key)
{
    const auto [font_size, pixel_size, character] = key;
    // Sizes that round to less than one pixel are never drawn. A failure isn't cached, so the next
    // lookup tries again.
    const std::optional<std::string_view> font = pixel_size >= 1 ? get_device_font() : std::nullopt;
    if (!font)
        return nullptr;

    // The current atlas serves only its own font and pixel size, and gives nothing when it has no
    // room left.
    auto texels = current_ && current_->is_for(*font, pixel_size) ? current_->create_font(character) : std::nullopt;
    if (!texels)
    {
        const auto fresh = clib::make_ref<font_texture>(*font, pixel_size);
        texels = fresh->create_font(character);
        if (!texels)
            return nullptr;
        // Stored only after the first glyph was placed, so a failed one leaves neither an empty
        // atlas in the map nor a changed `current_`.
        current_ = atlases_[fresh->get_pid()].atlas = fresh;
    }

    ++statistics_.glyphs_drawn;
    // Without this record the sweep would leave the glyph in `glyphs_` with a dangling atlas
    // pointer.
    atlases_[current_->get_pid()].glyphs.push_back(key);
    return &glyphs_.emplace(key, font_item_data{current_.get(), *texels}).first->second;
}

/// Glyphs are never drawn from a font file: one that is there gives none, and a missing one is stood in for.
std::optional<std::string_view> font_resources_manager::get_device_font() const
{
    if (!check_is_font_file(default_font_name_))
        return default_font_name_;
    if (clib::file_util::locate(default_font_name_).real_path.empty())
        return "Arial";
    return std::nullopt;
}

void font_resources_manager::update(std::uint64_t now)
{
    constexpr std::uint64_t sweep_interval = 500;
    if (now - last_sweep_ < sweep_interval)
        return;
    last_sweep_ = now;

    for (auto entry = atlases_.begin(); entry != atlases_.end();)
    {
        if (!has_expired(entry->second, now))
        {
            ++entry;
            continue;
        }
        for (const cache_key& key : entry->second.glyphs)
            glyphs_.erase(key);
        entry = atlases_.erase(entry);
    }
}

bool font_resources_manager::has_expired(font_texture_data& data, std::uint64_t now) const
{
    // One reference is the map's own; a second means that a text or `current_` still uses the
    // atlas, which restarts its idle time.
    if (data.atlas->get_ref_count() > 1)
    {
        data.idle_since.reset();
        return false;
    }
    // Idle time runs from the sweep that first notices it. Noticed at 10000 with a keep time of
    // 15000, the atlas goes at the first sweep from 25000 on.
    data.idle_since = data.idle_since.value_or(now);
    return now - *data.idle_since >= keep_time_;
}

void font_resources_manager::clear()
{
    // Atlases that texts still hold live on through those references, but the cache no longer
    // finds them.
    current_.reset();
    glyphs_.clear();
    atlases_.clear();
}

clib::vector<std::int32_t> font_resources_manager::list_atlases() const
{
    clib::vector<std::int32_t> pids;
    for (const auto& entry : atlases_)
        pids.push_back(entry.first);
    return pids;
}

font_texture* font_resources_manager::find_atlas(std::int32_t pid) const
{
    const auto found = atlases_.find(pid);
    return found == atlases_.end() ? nullptr : found->second.atlas.get();
}

} // namespace sui
