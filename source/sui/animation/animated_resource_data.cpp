/*
 * Keeps the global texture counters in step with the textures a resource holds, and counts the
 * `resource_use` objects that hold it in the cache. What `set_textures` adds, the destructor takes
 * off again, so the list must not change in between.
 */
#include "sui/animation/animated_resource_data.h"

#include "engine/render/texture.h"
#include "sui/texture/texture_counters.h"

namespace sui
{

animated_resource_data::animated_resource_data(std::string_view path, animated_resource tables, std::uint32_t keep_time)
    : path_(path), tables_(std::move(tables)), keep_time_(keep_time)
{
}

animated_resource_data::~animated_resource_data()
{
    count_textures(-1);
}

engine::texture* animated_resource_data::get_texture(std::size_t index) const
{
    return index < textures_.size() ? textures_[index].get() : nullptr;
}

void animated_resource_data::set_textures(clib::vector<clib::ref<engine::texture>> textures)
{
    textures_ = std::move(textures);
    count_textures(1);
    ready_ = true;
}

void animated_resource_data::count_textures(int sign) const
{
    for (const clib::ref<engine::texture>& texture : textures_)
    {
        if (!texture)
            continue;
        g_ani_tex_count += sign;
        g_ani_tex_size += sign * estimate_texture_bytes(*texture);
    }
}

resource_use::resource_use(animated_resource_data& data) : data_(&data)
{
    ++data.uses_;
    // Ends any ageing, so the next idle spell is timed afresh.
    data.idle_since_.reset();
}

resource_use& resource_use::operator=(resource_use other) noexcept
{
    // The former resource leaves with `other`, whose destructor gives up its use.
    data_.swap(other.data_);
    return *this;
}

resource_use::~resource_use()
{
    if (data_)
        --data_->uses_;
}

} // namespace sui
