// The UI's handle on a texture: it can be filled later, and is destroyed a little after its last use. GL thread only.
#pragma once

#include "clib/io/bytes.h"
#include "clib/memory/refobject.h"
#include "engine/base/geometry.h"
#include "engine/render/texture.h"

namespace sui
{

class stexture;
struct bitmap_info;

/// The kinds of image in a UI library. Files store these numbers.
enum class stexture_type : std::int32_t
{
    png,
    jpeg,
    pvr,
    pvr_ccz,
    atitc,
    atitc_minz,
    dds,
    dds_minz,
    etc1,
    etc1_minz,
};

class stexture_load_listener
{
public:
    /// The lazy load is over. If it failed, the handle is still empty.
    virtual void stexture_loaded(stexture* texture) = 0;

protected:
    ~stexture_load_listener() = default;
};

/// A load that waits in the texture manager's queue.
struct _stexture_lazy_load_info
{
    stexture* texture;
    engine::reload_record position;
    clib::list<stexture_load_listener*> listeners;
};

class stexture : public clib::refobject
{
public:
    stexture() = default;
    stexture(const stexture&) = delete;
    stexture& operator=(const stexture&) = delete;
    ~stexture() override;

    /// The last reference hands the handle to the release manager. It survives if it is taken again meanwhile.
    void del_ref() override;

    /// The engine's texture; null while the handle is empty.
    void set_prototype(clib::ref<engine::texture> prototype);
    engine::texture* get_prototype() const { return prototype_.get(); }
    void clear();

    /// In texels; 0 x 0 while the handle is empty.
    engine::size get_size() const;

    /// Whether the handle waits for its lazy load.
    bool is_pending() const { return pending_; }

    /// Fill the handle from a logical name, or from `bytes` that lie at `offset` in the file named `path`. With `lazy`,
    /// and the manager's switch on, they only queue the load, which reads the file when its turn comes.
    bool init_texture(std::string_view path, bool lazy);
    bool init_texture_ex(clib::byte_span bytes, stexture_type type, std::string_view path, std::int64_t offset,
                         bool lazy);

    /// Fills the handle at once from a full path.
    bool init_texture_by_base(std::string_view path);

private:
    friend class stexture_manager;
    class grace_period;

    bool upload(bitmap_info& info);

    clib::ref<engine::texture> prototype_;
    std::optional<clib::list<_stexture_lazy_load_info>::iterator> queue_entry_; ///< until the last listener is told
    bool pending_ = false;
    bool in_release_queue_ = false;
};

} // namespace sui
