// The widget that shows a map: it keeps the cells round the visible part loaded, draws nine layers, and hands touches
// to what stands in them. GL thread only.
//
// Any Lua callback may change the map. That advances `get_uname`, by which unfinished work knows that it is stale.
#pragma once

#include "smap/file/smap_alone_res_manager.h"
#include "smap/view/map_sbase_array.h"
#include "sui/texture/texture_factory.h"
#include "sui/widget/simage.h"
#include "sui/widget/touch_owner.h"

namespace smap
{

class smap_view final : public sui::sbase, public smap_alone_res_listener
{
public:
    smap_view();
    ~smap_view() override;

    // The map

    void set_mapfile(std::string_view path);

    /// Reads the map file, for a view that has no map; the images follow as it is drawn. False when that fails.
    bool load_async_start();

    /// Drops the map with its cells and background; and the widgets of all other layers.
    void release_curr_map();
    void clear_all_sprite();

    /// Null without a map.
    const smap_resource* get_resource() const { return map_.get(); }
    std::int32_t get_map_width() const { return map_ ? map_->map_width : 0; }
    std::int32_t get_map_height() const { return map_ ? map_->map_height : 0; }
    clib::byte_span get_map_block_data() const { return map_ ? clib::byte_span{map_->blocking} : clib::byte_span{}; }

    /// Advances with each `set_mapfile` and each `release_curr_map`, so a change of map adds 2.
    std::uint16_t get_uname() const { return uname_; }

    /// A UI element, stretched to the map, that shows where no cell does.
    void set_default_bg(std::string_view name);

    /// Takes the separate images from beside another map file, until the map changes.
    void set_res_reference_smd(std::string_view path) { files_.set_map_path(path); }

    /// The folder that is put before the file names of animated items.
    static void set_map_ani_folder(std::string_view folder);
    static clib::string get_ani_ent_path(std::string_view name);

    // What is kept loaded

    /// The visible part of the map, in its pixels. Drawing updates it.
    sui::srect get_view_rect() const override { return view_rect_; }
    void update_view_rect(const sui::srect& visible);

    /// The part of the screen that counts as visible. It chooses cells and widgets, but doesn't clip them.
    void set_camera_rect(float x, float y, float width, float height) { camera_ = {x, y, width, height}; }
    void clear_camera_rect() { camera_ = whole_screen; }

    /// How far beyond the visible part cells are loaded.
    void set_view_extend(std::int32_t x, std::int32_t y);

    /// The pixel point from which the next cells load outward.
    void set_start_load_pos(std::int32_t x, std::int32_t y) { start_point_ = {x, y}; }

    /// Makes the animated items of the shown cells whose files were missing so far.
    void show_external_animated();

    void down_complete(std::int32_t cell) override;
    void down_second_complete(const name_list& files) override;

    // Layers

    /// A widget moves between the depth and fly layers; one that has any other parent is refused, except as an icon.
    void add_node_to_depth_layer(sbase& widget) { add_sorted(widget, depth_layer_, fly_layer_); }
    void add_node_to_flydepth_layer(sbase& widget) { add_sorted(widget, fly_layer_, depth_layer_); }
    void add_node_to_floor(sbase& widget);
    void add_icon(sbase& widget) { icons_.push_back(widget); }

    void remove_node_from_depth_layer(sbase& widget) { remove_from(depth_layer_, widget); }
    void remove_node_from_flydepth_layer(sbase& widget) { remove_from(fly_layer_, widget); }
    void remove_node_from_floor(sbase& widget) { remove_from(floor_objects_, widget); }
    void remove_icon(sbase& widget) { remove_from(icons_, widget); }

    /// These stand for the fly layer and the icons too. Hidden widgets still take touches.
    void show_depth_layer() { sprites_visible_ = true; }
    void hide_depth_layer() { sprites_visible_ = false; }
    bool depth_layer_is_visible() const { return sprites_visible_; }

    /// Switch drawing alone on and off.
    void show_ex() { draws_ = true; }
    void hide_ex() { draws_ = false; }

    bool start_run() override;
    bool stop_run() override;

    /// Sorts the depth and fly layers.
    void update(std::uint32_t frame_time) override;

    // Touches and scripts

    bool on_touch_begin(sui::touch_list touches) override;
    bool on_touch_move(sui::touch_list touches) override;
    bool on_touch_end(sui::touch_list touches) override;
    bool on_touch_canel(sui::touch_list touches) override;

    /// The names for the events of map_events.h.
    void set_script_modify_show_rect(std::string_view name) { modify_show_rect_script_ = name; }
    void set_script_rich_touch_end(std::string_view name) { rich_touch_end_script_ = name; }
    void set_script_index_task_complete(std::string_view name) { index_task_script_ = name; }
    void set_script_bitmap_task_complete(std::string_view name) { bitmap_task_script_ = name; }

protected:
    void on_visit(const sui::draw_pass& pass) override;

private:
    static constexpr sui::srect whole_screen{-1, -1, -1, -1};
    static constexpr grid_point no_start_point{-1, -1};

    /// A cell that is shown, or whose images are being decoded.
    struct map_grid_sprite_info
    {
        std::array<clib::ref<sui::simage>, all_cell_images.size()> images;
        bool loading = false;
        bool loaded = false;
    };

    /// An animated item, for as long as a shown cell lists it.
    struct area_item_element
    {
        std::int32_t use_count = 0;
        clib::ref<sbase> sprite; ///< null while its file is missing
    };

    /// The sources of a texture task, each with the cell image or the item bitmap that it is for.
    struct image_request
    {
        void add(std::size_t slot, std::optional<sui::texture_parm> source);

        clib::vector<sui::texture_parm> sources;
        clib::vector<std::size_t> slots;
    };

    using slotted_textures = clib::vector<std::optional<clib::ref<engine::texture>>>;

    // smap_view.cpp
    void add_sorted(sbase& widget, map_sbase_array& layer, map_sbase_array& other);
    void remove_from(map_sbase_array& layer, sbase& widget);
    void drop_background();
    void follow_camera(const sui::draw_pass& own);
    void draw_layers(const sui::draw_pass& own);

    // smap_view_textures.cpp
    std::optional<sui::texture_parm> embedded_source(const smap_image_block& block, std::size_t index) const;
    static std::optional<sui::texture_parm> file_source(const smap_image_block& block, const clib::string& path);
    bool decode(image_request request, std::function<void(const slotted_textures&)> on_done);
    static clib::ref<sui::stexture> count_in(clib::ref<engine::texture> texture);
    static void count_out(const sui::stexture& texture);

    // smap_view_cells.cpp
    void update_load_task();
    std::optional<grid_rect> choose_cells() const;
    void add_load_task();
    bool is_shown(std::int32_t cell) const;
    void request_cell(std::int32_t cell);
    void index_texture_create_complete(std::int32_t cell, const slotted_textures& textures);
    void show_by_index(std::int32_t cell, const slotted_textures& textures);
    void release_by_index(std::int32_t cell);
    map_sbase_array& cell_layer(cell_image image);

    // smap_view_items.cpp
    void request_bitmaps();
    void bitmap_texture_create_complete(const slotted_textures& textures);
    void add_bitmap_sprite_to_view(std::size_t list, std::span<const clib::ref<sui::stexture>> textures);
    void show_external_by_index(std::int32_t cell, bool add);
    void release_external_by_index(std::int32_t cell);
    clib::ref<sbase> add_animation(std::size_t list, const smap_item_object& item);
    map_sbase_array& item_layer(std::size_t list);

    // smap_view_touch.cpp
    void choose_event_child(sui::touch_list touches);
    void canel_current_item(sui::touch_list touches);
    bool end_current_item(sui::touch_list touches);

    smap_alone_res_manager& files_ = smap_alone_res_manager::get_instance();
    clib::string map_file_;
    std::unique_ptr<smap_resource> map_;
    std::uint16_t uname_ = 1;
    sui::tf_hold requests_; ///< on the images asked for the current map

    sui::srect view_rect_;
    sui::srect camera_ = whole_screen;
    grid_point margin_;
    grid_point start_point_ = no_start_point;
    grid_rect chosen_area_; ///< ahead of `shown_area_` while the script hears of it
    grid_rect shown_area_;
    cell_list shown_cells_;
    clib::map<std::int32_t, map_grid_sprite_info> cells_;
    clib::map<std::int32_t, area_item_element> animated_items_;
    std::int32_t pending_cells_ = 0;
    bool needs_bitmaps_ = false;

    clib::ref<sbase> background_;
    map_sbase_array floor_images_{*this};
    map_sbase_array floor_objects_{*this};
    map_sbase_array depth_layer_{*this};
    map_sbase_array upper_items_{*this};
    map_sbase_array mask_images_{*this};
    map_sbase_array fly_layer_{*this};
    map_sbase_array top_items_{*this};
    map_sbase_array night_images_{*this};
    map_sbase_array icons_{*this};
    bool sprites_visible_ = true;
    bool draws_ = true;

    sui::touch_owner current_item_;
    sui::widget_list candidates_; ///< the items that took the touch, if they are several

    clib::string modify_show_rect_script_;
    clib::string rich_touch_end_script_;
    clib::string index_task_script_;
    clib::string bitmap_task_script_;
};

} // namespace smap
