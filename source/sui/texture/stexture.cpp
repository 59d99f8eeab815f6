/*
 * Fills a handle either at once, by decoding and uploading, or later, by leaving the file position
 * with the texture manager, which uploads when its turn comes. Both ways end in `set_prototype`,
 * which with `clear` keeps the UI's texture counters. When the last reference goes, the handle
 * leaves the load queue and a `grace_period` for it enters the release queue; the end of that
 * object decides whether the handle is deleted.
 */
#include "sui/texture/stexture.h"

#include "sui/texture/bitmap_util.h"
#include "sui/texture/stexture_manager.h"
#include "sui/texture/sui_release_manager.h"
#include "sui/texture/texture_counters.h"

namespace sui
{
namespace
{

/// The numbering is the bitmap types' without TGA.
std::optional<bitmap_type> convert_type(stexture_type type)
{
    // The number may come from a file, so one outside the enum is refused before the cast.
    if (type < stexture_type::png || type > stexture_type::etc1_minz)
        return std::nullopt;
    // Past PNG each number moves up by one: `jpeg` goes from 1 to 2, `etc1_minz` from 9 to 10.
    return type == stexture_type::png ? bitmap_type::png : static_cast<bitmap_type>(static_cast<int>(type) + 1);
}

} // namespace

/// Waits in the release queue for a handle without references, and destroys it if it still has none.
class stexture::grace_period final : public clib::refobject
{
public:
    explicit grace_period(stexture* unused) : unused_(unused) { unused_->in_release_queue_ = true; }
    grace_period(const grace_period&) = delete;
    grace_period& operator=(const grace_period&) = delete;

    ~grace_period() override
    {
        // Lowered before the count is looked at, so that a handle that survives can be queued
        // again when its next last reference goes.
        unused_->in_release_queue_ = false;
        if (unused_->get_ref_count() == 0)
            delete unused_;
    }

private:
    stexture* unused_;
};

stexture::~stexture()
{
    // The load queue holds a bare pointer, which must not outlive the handle.
    stexture_manager::get_instance().remove_lazy_object(this);
    clear();
}

void stexture::del_ref()
{
    if (!drop_reference())
        return;
    // This cancels the load for good: a handle that is taken again during the wait stays as it is
    // until someone fills it anew.
    stexture_manager::get_instance().remove_lazy_object(this);
    // A handle that is taken and dropped again while it waits keeps its one entry. Two entries
    // could delete it twice.
    if (!in_release_queue_)
        sui_release_manager::get_instance().add_object(clib::make_ref<grace_period>(this));
}

void stexture::set_prototype(clib::ref<engine::texture> prototype)
{
    clear();
    prototype_ = std::move(prototype);
    if (prototype_)
    {
        ++g_sui_tex_count;
        g_sui_tex_size += estimate_texture_bytes(*prototype_);
    }
}

void stexture::clear()
{
    if (prototype_ && prototype_->get_ref_count() == 1)
    {
        --g_sui_tex_count;
        // The estimate reads the texture, so it has to come before the reset, which may destroy
        // it.
        g_sui_tex_size -= estimate_texture_bytes(*prototype_);
    }
    prototype_.reset();
}

engine::size stexture::get_size() const
{
    if (!prototype_)
        return {};
    return {static_cast<float>(prototype_->get_width()), static_cast<float>(prototype_->get_height())};
}

bool stexture::init_texture(std::string_view path, bool lazy)
{
    if (stexture_manager& manager = stexture_manager::get_instance(); lazy && manager.is_lazy_load())
    {
        manager.add_lazy_object(this, {.from_file = true, .path = clib::string{path}});
        // True means only that the load is queued; a missing file shows later, as a handle that is
        // still empty.
        return true;
    }
    bitmap_info info;
    return bitmap_util::load_by_file(path, info, false) && upload(info);
}

bool stexture::init_texture_ex(clib::byte_span bytes, stexture_type type, std::string_view path, std::int64_t offset,
                               bool lazy)
{
    const std::optional<bitmap_type> converted = convert_type(type);
    if (!converted)
        return false;
    if (stexture_manager& manager = stexture_manager::get_instance(); lazy && manager.is_lazy_load())
    {
        // Only the position and length are kept, not the bytes.
        manager.add_lazy_object(this, {.path = clib::string{path},
                                       .offset = offset,
                                       .size = std::ssize(bytes),
                                       .bitmap_type = static_cast<std::int32_t>(*converted)});
        return true;
    }
    bitmap_info info;
    return bitmap_util::load_by_filestream_ex(bytes, *converted, info, path, offset) && upload(info);
}

bool stexture::init_texture_by_base(std::string_view path)
{
    bitmap_info info;
    return !path.empty() && bitmap_util::load_by_file(path, info, true) && upload(info);
}

bool stexture::upload(bitmap_info& info)
{
    clib::ref<engine::texture> created = bitmap_util::create_texture(info, nullptr, true);
    // A failed upload leaves the texture that the handle had before.
    if (!created)
        return false;
    set_prototype(std::move(created));
    return true;
}

} // namespace sui
