// The view's map, layers and drawing. The files beside this one have its cells, items, textures and touches.
#include "smap/view/smap_view.h"

#include "clib/math/saturate.h"
#include "engine/director/view.h"
#include "smap/file/smap_resource_manager.h"
#include "sui/texture/sui_release_manager.h"
#include "sui/texture/texture_counters.h"
#include "sui/widget/local_space.h"
#include "sui/widget/smanager.h"

namespace smap
{

smap_view::smap_view() : sbase(sui::sui_type_custom)
{
    files_.set_down_listener(this);
}

smap_view::~smap_view()
{
    // Clears the cell layers only; the layers of widgets empty themselves when they are destroyed.
    release_curr_map();
    files_.set_down_listener(nullptr);
}

// The map

void smap_view::set_mapfile(std::string_view path)
{
    // Changing the map through map_view_manager also calls release_curr_map, which counts up
    // again, so numbers of successive maps are different but not consecutive.
    ++uname_;
    pending_cells_ = 0;
    map_file_ = path;
}

bool smap_view::load_async_start()
{
    std::unique_ptr<smap_resource> loaded = smap_resource_manager::load(map_file_);
    if (!loaded)
        return false;
    // files_ holds a bare pointer to the map. The caller has to release the old map first, or this
    // assignment would destroy it while files_ still points there.
    map_ = std::move(loaded);
    set_width_height(map_->map_width, map_->map_height);
    needs_bitmaps_ = true;
    files_.reset(map_.get());
    return true;
}

void smap_view::release_curr_map()
{
    // Requests are withdrawn before the cells they were made for are cleared.
    requests_.withdraw();
    sui::g_map_tex_count = sui::g_map_tex_size = 0;
    cells_.clear();
    for (const cell_image image : all_cell_images)
        cell_layer(image).clear();
    chosen_area_ = shown_area_ = {};
    shown_cells_.clear();
    // files_ must let go of the map before the next line destroys it.
    files_.reset(nullptr);
    map_.reset();
    drop_background();
    needs_bitmaps_ = false;
    pending_cells_ = 0;
    ++uname_;
}

void smap_view::clear_all_sprite()
{
    // The floor, mask and night images are not in this list: they belong to the map's cells, not
    // to the callers that add widgets.
    for (map_sbase_array* layer : {&floor_objects_, &depth_layer_, &upper_items_, &top_items_, &fly_layer_, &icons_})
        layer->clear();
    animated_items_.clear();
}

void smap_view::set_default_bg(std::string_view name)
{
    if (!map_)
        return;
    // The old background goes first, so a name that can't be loaded leaves none.
    drop_background();
    background_ = sui::smanager::get_instance().load_lib(name);
    if (!background_)
        return;

    // A map 2000 wide and a background 500 wide give a scale of 4; a background without a size
    // keeps scale 1 instead of dividing by 0.
    const auto stretch = [](std::int32_t to, std::int32_t from)
    { return from == 0 ? 1 : static_cast<float>(to) / static_cast<float>(from); };
    background_->set_scale(stretch(map_->map_width, background_->get_width()),
                           stretch(map_->map_height, background_->get_height()));
    background_->start_run();
}

void smap_view::drop_background()
{
    // The local reference keeps the widget alive until stop_run has returned.
    if (const clib::ref<sbase> dropped = std::move(background_))
        dropped->stop_run();
}

// Layers

void smap_view::add_sorted(sbase& widget, map_sbase_array& layer, map_sbase_array& other)
{
    // Leaving the other layer clears the parent, which lets the widget pass the next test. One
    // that still has a parent is shown elsewhere, or is in this layer already, and stays there.
    remove_from(other, widget);
    if (widget.get_parent_node() || !layer.push_back(widget))
        return;
    // Set before the depth is worked out, since a node with 0 here keeps its old depth. A value of
    // 1 also makes apply_base_lines pass it over as an item.
    widget.set_user_data(1);
    widget.update_zorder_in_map();
}

void smap_view::add_node_to_floor(sbase& widget)
{
    if (!widget.get_parent_node())
        floor_objects_.push_back(widget);
}

void smap_view::remove_from(map_sbase_array& layer, sbase& widget)
{
    const node* parent = widget.get_parent_node();
    if (!layer.contains(&widget) || (parent && parent != this))
        return;
    // Handed over while the layer still holds it, as that may be the last reference.
    sui::sui_release_manager::get_instance().add_object(&widget);
    layer.remove(widget);
}

bool smap_view::start_run()
{
    sui::smanager::get_instance().add_update(this);
    return true;
}

bool smap_view::stop_run()
{
    sui::smanager::get_instance().remove_update(this);
    return true;
}

void smap_view::update(std::uint32_t)
{
    if (!map_)
        return;
    fly_layer_.sort_by_depth();
    depth_layer_.sort_by_depth();
    // Needs the order and the depths that the sort has just left in the entries.
    depth_layer_.apply_base_lines(view_rect_);
}

// Drawing

void smap_view::on_visit(const sui::draw_pass& pass)
{
    if (!draws_ || !is_show())
        return;
    place(pass);
    // Comes before the filter test, so the view's rectangle stays up to date even when nothing is
    // drawn.
    follow_camera(child_pass(pass));
    if (!is_filtered_out())
        draw_layers(child_pass(pass)); // anew: a script may just have moved the view
}

void smap_view::follow_camera(const sui::draw_pass& own)
{
    // A scale of 0 shows nothing and can't be divided by, so the visible part is empty.
    if (own.scale_x == 0 || own.scale_y == 0)
        return update_view_rect({});

    const engine::size frame = engine::view::get_instance().get_frame_size();
    const sui::srect camera =
        camera_.width == whole_screen.width ? sui::srect{0, 0, frame.width, frame.height} : camera_;
    // Chosen once: when x no longer has the marker's value, later frames leave the point alone.
    if (start_point_.x == no_start_point.x)
        start_point_ = {clib::saturate<std::int32_t>((camera.x + camera.width / 2) / own.scale_x),
                        clib::saturate<std::int32_t>((camera.y + camera.height / 2) / own.scale_y)};

    const sui::srect seen = get_box().get_intersect(camera);
    // From the window to map pixels: with the view at -300 and a scale of 2, a visible part from
    // 0, 800 wide, becomes 150 and 400.
    update_view_rect({(seen.x - own.x) / own.scale_x, (seen.y - own.y) / own.scale_y, seen.width / own.scale_x,
                      seen.height / own.scale_y});
}

void smap_view::draw_layers(const sui::draw_pass& own)
{
    const sui::local_space space{*this};
    // The local reference keeps the background alive if drawing it leads to its replacement.
    if (const clib::ref<sbase> background = background_)
        background->visit(own);

    // From back to front, so a layer covers those listed before it.
    for (const map_sbase_array* layer : {&floor_images_, &floor_objects_, &depth_layer_, &upper_items_, &mask_images_,
                                         &fly_layer_, &top_items_, &night_images_, &icons_})
    {
        if (sprites_visible_ || (layer != &depth_layer_ && layer != &fly_layer_ && layer != &icons_))
            layer->visit(view_rect_, own);
    }
}

} // namespace smap
