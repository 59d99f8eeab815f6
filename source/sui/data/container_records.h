// The element records of the components, whose children are painters. docs/formats.md lists their fields.
// GL thread only.
#pragma once

#include "sui/data/sdata.h"
#include "sui/data/sindicate.h"

namespace sui
{

struct sdata_component_frame
{
    /// False without the list of painters, or with one of a kind that there is none of.
    bool unserialize(clib::sdata_map_reader& reader, sdata_library* library);
    bool unserialize(const clib::sdata_map& map, sdata_library* library);

    const spainter* get_painter(std::size_t index) const
    {
        return index < painters.size() ? painters[index].get() : nullptr;
    }

    clib::vector<std::unique_ptr<spainter>> painters;
};

class sdata_component : public sdata
{
public:
    using sdata::sdata;

    const sdata_component_frame* get_frame(std::size_t index) const
    {
        return index < frames.size() ? &frames[index] : nullptr;
    }

    std::int32_t interval = frame_settings::default_interval;
    frame_settings play;
    clib::vector<sdata_component_frame> frames;

protected:
    void list_fields(clib::field_walk& field) override;

private:
    /// These append, and stop with false at the first frame that fails.
    bool read_frames(clib::sio_list_reader* list);
    bool read_frames(const clib::sio_list* list);

    template <class Map>
    bool append_frame(Map* map);
};

using sdata_button = sdata_component;
using sdata_checkbox = sdata_component;
using sdata_custom = sdata_component;
using sdata_richbox = sdata_component;

class sdata_process : public sdata_component
{
public:
    using sdata_component::sdata_component;

    std::int32_t track_offset_x = 0;
    std::int32_t track_offset_y = 0;
    std::unique_ptr<spainter> track;

protected:
    void list_fields(clib::field_walk& field) override;
};

class sdata_trackbar final : public sdata_process
{
public:
    using sdata_process::sdata_process;

private:
    void list_fields(clib::field_walk& field) override;
};

class sdata_list : public sdata_component
{
public:
    static constexpr std::size_t indicator_count = 5;

    using sdata_component::sdata_component;

    std::int32_t direction_style = sui_direction_horz;
    std::int32_t move_direction = 1; ///< 0 scrolls along x, anything else along y
    std::int32_t spacing_x = 0;
    std::int32_t spacing_y = 0;
    std::array<clib::ref<spainter_indicate>, indicator_count> indicators;
    std::uint32_t items_per_page = 9;
    std::int32_t overshoot = 50;
    std::int32_t pull_distance = 100;
    std::uint32_t move_action_length = 5;
    std::uint32_t move_return_time = 300;
    std::uint32_t inertia_time = 800;
    bool need_boundary = true;
    float speed_factor = 3;

protected:
    void list_fields(clib::field_walk& field) override;
};

class sdata_listview final : public sdata_list
{
public:
    using sdata_list::sdata_list;

    std::int32_t rows = 0;
    std::int32_t columns = 0;

private:
    void list_fields(clib::field_walk& field) override;
};

/// Its first six fields have the numbers of the component's, so a library file can set only the last three.
class sdata_flop final : public sdata_component
{
public:
    using sdata_component::sdata_component;

    std::uint32_t current_index = 0;
    std::uint32_t window_size = 5;
    std::int32_t interval_x = 0;
    std::int32_t interval_y = 0;
    float interval_scale_x = 0;
    float interval_scale_y = 0;
    std::uint8_t mode = 3;
    std::uint8_t fixed = 0;
    float step_distance = 15;

private:
    void list_fields(clib::field_walk& field) override;
};

} // namespace sui
