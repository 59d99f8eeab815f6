// One animation file in the cache: its tables, and its textures and click bitmaps once they are there. GL thread only.
#pragma once

#include "clib/memory/refobject.h"
#include "sui/animation/animated_resource.h"
#include "sui/animation/click_bitmap_data.h"

namespace engine
{
class texture;
}

namespace sui
{

class animated_resource_data : public clib::refobject
{
public:
    animated_resource_data(std::string_view path, animated_resource tables, std::uint32_t keep_time);
    ~animated_resource_data() override;

    const clib::string& get_path() const { return path_; }
    const animated_resource& get_resource() const { return tables_; }

    /// Whether the textures have been made.
    bool is_ready() const { return ready_; }

    /// Null for an index without a texture.
    engine::texture* get_texture(std::size_t index) const;

    /// Null for a file without a click block, and until a worker has read it.
    const click_bitmap_data* get_click_data() const { return click_data_ ? &*click_data_ : nullptr; }

private:
    friend class animated_resource_manager;
    friend class resource_use;

    void set_textures(clib::vector<clib::ref<engine::texture>> textures);
    void count_textures(int sign) const;

    const clib::string path_;
    const animated_resource tables_;
    clib::vector<clib::ref<engine::texture>> textures_;
    std::optional<click_bitmap_data> click_data_;
    bool ready_ = false;

    int uses_ = 0;
    std::optional<std::uint64_t> idle_since_; // as the first sweep without a use found it
    std::uint32_t keep_time_;
};

/// Keeps a resource from ageing out of the cache.
class resource_use
{
public:
    resource_use() = default;
    explicit resource_use(animated_resource_data& data);
    resource_use(resource_use&& other) noexcept = default;
    resource_use& operator=(resource_use other) noexcept;
    ~resource_use();

    animated_resource_data* get() const { return data_.get(); }
    animated_resource_data* operator->() const { return get(); }
    explicit operator bool() const { return data_ != nullptr; }

private:
    clib::ref<animated_resource_data> data_;
};

} // namespace sui
