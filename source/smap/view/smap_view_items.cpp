// The map's own items: the static ones are made once, and the animated ones live while a shown cell lists them.
#include "clib/file/file_util.h"
#include "smap/view/map_events.h"
#include "smap/view/map_items.h"
#include "smap/view/smap_view.h"

namespace smap
{
namespace
{

using item_kind = smap_item_object::item_kind;

// Position of the depth layer in `item_layer`. Its items are made as `map_item` with their gravity
// points, and are not sorted when made, since `update` sorts that layer.
constexpr std::size_t depth_list = 1;

clib::string& map_ani_folder()
{
    static clib::string folder;
    return folder;
}

std::int32_t get_map_item_key(smap_item_reference item)
{
    // List 1, index 5 gives 65541. Keys stay distinct as long as an index is below 65536.
    return item.list * (UINT16_MAX + 1) + item.index;
}

/// Calls `visit(reference, item)` for each animated item that a cell lists.
template <class Visit>
void for_each_animated(const smap_resource& map, std::int32_t cell, Visit visit)
{
    const auto* listed = find_at(map.cell_items, cell);
    if (!listed)
        return;
    for (const smap_item_reference reference : *listed)
    {
        // References come from the map data: one that finds no item, or an item of another kind,
        // is skipped.
        const auto* list = find_at(map.items, reference.list);
        const smap_item_object* item = list ? find_at(*list, reference.index) : nullptr;
        if (item && item->kind == item_kind::animation)
            visit(reference, *item);
    }
}

/// A `Widget`, or in the depth layer a map item of that kind; it has joined the layer and is not yet placed.
template <class Widget>
clib::ref<Widget> add_item(map_sbase_array& layer, std::size_t list, std::span<const smap_gravity_point> base_points)
{
    clib::ref<Widget> added;
    if (list == depth_list)
    {
        const auto item = clib::make_ref<map_item<Widget>>();
        item->set_gravity(base_points);
        added = item;
    }
    else
        added = clib::make_ref<Widget>();
    layer.push_back(*added);
    return added;
}

} // namespace

map_sbase_array& smap_view::item_layer(std::size_t list)
{
    // The order is that of the lists in `map_->items`, so `list` has to be 0 to 3.
    return *std::array{&floor_objects_, &depth_layer_, &upper_items_, &top_items_}[list];
}

// Static items

void smap_view::down_second_complete(const name_list&)
{
    request_bitmaps();
}

void smap_view::request_bitmaps()
{
    // Called again with each new area and after downloads; the flag lets it through until the
    // bitmaps have been handed to the decoder.
    if (!needs_bitmaps_)
        return;

    const smap_image_block& block = map_->item_images;
    image_request request;
    name_list missing;
    // The slot is the position within the block, by which an entry's `texture` later finds its
    // handle.
    for (std::size_t index = 0; index < block.embedded.size(); ++index)
        request.add(index, embedded_source(block, index));
    for (std::size_t index = 0; index < block.separate.size(); ++index)
    {
        // An index without a name leaves the path empty and isn't listed as missing, so it can't
        // hold up the rest.
        const clib::string* name = find_at(map_->names, block.separate[index]);
        const clib::string path = name ? files_.get_bitmap_path(*name) : "";
        if (std::optional<sui::texture_parm> source = file_source(block, path))
            request.add(index, std::move(source));
        else if (!path.empty())
            missing.push_back(path);
    }
    // All or nothing: while one file is missing nothing is decoded, and the flag stays set for the
    // next try.
    if (!missing.empty())
        return files_.set_second_down(missing);

    needs_bitmaps_ = false;
    decode(std::move(request), [this](const auto& textures) { bitmap_texture_create_complete(textures); });
}

void smap_view::bitmap_texture_create_complete(const slotted_textures& textures)
{
    clib::vector<clib::ref<sui::stexture>> handles;
    for (const auto& slot : textures)
    {
        if (slot && !*slot)
            break;
        // A null handle keeps the positions in step with the slots. A texture is counted once
        // here, however many items share it.
        handles.push_back(slot ? count_in(*slot) : nullptr);
    }
    for (std::size_t list = 0; list < item_list_count; ++list)
        add_bitmap_sprite_to_view(list, handles);
    script_bitmap_task_complete(*this, bitmap_task_script_);
}

void smap_view::add_bitmap_sprite_to_view(std::size_t list, std::span<const clib::ref<sui::stexture>> textures)
{
    for (const smap_item_object& item : map_->items[list])
    {
        // Two steps lead to the image: `item.data` picks the bitmap entry, whose `texture` picks
        // the handle. An item that fails at either is left out.
        const smap_bitmap_data* look = item.kind == item_kind::bitmap ? find_at(map_->bitmaps, item.data) : nullptr;
        const clib::ref<sui::stexture>* texture = look ? find_at(textures, look->texture) : nullptr;
        if (!texture || !*texture)
            continue;

        const clib::ref<sui::simage> image = add_item<sui::simage>(item_layer(list), list, look->base_points);
        // The entry's rectangle is the part of the texture to show, so several items can share one
        // texture.
        image->set_stexture(*texture, {static_cast<float>(look->x), static_cast<float>(look->y),
                                       static_cast<float>(look->width), static_cast<float>(look->height)});
        image->set_width_height(look->width, look->height);
        image->set_position(item.x, item.y);
        image->set_alpha(item.alpha);
        image->set_z_order(item.z_order);
    }
    if (list != depth_list)
        item_layer(list).sort_by_z_order();
}

// Animated items

void smap_view::set_map_ani_folder(std::string_view folder)
{
    map_ani_folder() = folder;
}

clib::string smap_view::get_ani_ent_path(std::string_view name)
{
    // Folder "ani" and name "tree" give "ani/tree"; without a folder the name stands as it is.
    return map_ani_folder().empty() ? clib::string{name} : (map_ani_folder() + "/").append(name);
}

void smap_view::show_external_animated()
{
    // These cells were counted when they came into view, so the count isn't raised again; just the
    // missing sprites are tried.
    for (const std::int32_t cell : shown_cells_)
        show_external_by_index(cell, false);
}

void smap_view::show_external_by_index(std::int32_t cell, bool add)
{
    for_each_animated(*map_, cell,
                      [&](smap_item_reference reference, const smap_item_object& item)
                      {
                          // The first cell to list the item makes the element. If cells 4 and 5
                          // both list it the count is 2; it falls to 1 when 4 leaves, and the item
                          // goes with 5.
                          area_item_element& element = animated_items_[get_map_item_key(reference)];
                          element.use_count += add ? 1 : 0;
                          // A null result is kept with its count, so a later call can try again.
                          if (!element.sprite)
                              element.sprite = add_animation(reference.list, item);
                      });
}

void smap_view::release_external_by_index(std::int32_t cell)
{
    for_each_animated(*map_, cell,
                      [&](smap_item_reference reference, const smap_item_object&)
                      {
                          const auto element = animated_items_.find(get_map_item_key(reference));
                          if (element == animated_items_.end() || --element->second.use_count > 0)
                              return;
                          // The element's own reference keeps the widget alive through this call,
                          // so the erasure comes after it.
                          if (element->second.sprite)
                              remove_from(item_layer(reference.list), *element->second.sprite);
                          animated_items_.erase(element);
                      });
}

clib::ref<sui::sbase> smap_view::add_animation(std::size_t list, const smap_item_object& item)
{
    const smap_item_path* look = find_at(map_->item_paths, item.data);
    const clib::string* name = look ? find_at(map_->names, look->name) : nullptr;
    if (!name || clib::file_util::climbs_out(*name) || !clib::file_util::locate(*name))
        return nullptr;

    const clib::ref<sui::sanimation> animation = add_item<sui::sanimation>(item_layer(list), list, look->base_points);
    animation->set_position(item.x, item.y);
    animation->set_alpha(item.alpha);
    animation->set_touch_event(false);
    animation->set_curr_state(item.state, false);
    animation->set_curr_frame(0);
    animation->set_random_start(true);
    animation->play();
    // The widget has joined its layer before its files are loaded, as the load is asynchronous.
    animation->load_async(get_ani_ent_path(*name), 0);
    animation->load_async_start();
    return animation;
}

} // namespace smap
