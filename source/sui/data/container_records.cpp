/*
 * Reads the records of components from their numbered fields, in two forms: a reader that is
 * consumed as it goes, and a whole map in memory. Each `list_fields` first calls that of its base
 * and then ties further field numbers to members, so one listing serves both forms, which part
 * only where a value is nested. A component's frames are lists of painters, and a painter that
 * cannot be read fails its frame, which makes the component refuse the field.
 */
#include "sui/data/container_records.h"

#include <algorithm>

namespace sui
{
namespace
{

// Counted within a frame's own map, so it does not clash with the field 25 of the records below.
constexpr std::uint32_t frame_painters_field = 25;

} // namespace

bool sdata_component_frame::unserialize(clib::sdata_map_reader& reader, sdata_library* library)
{
    clib::sio_data_buf key;
    clib::sio_data_buf value;
    do
    {
        // A reader only moves forward, so the fields before the painters are consumed and dropped,
        // and running out of fields means there is no list.
        if (!reader.next(key, value))
            return false;
    } while (clib::field_number(key) != frame_painters_field);

    clib::sio_list_reader* list = value.get_list_reader();
    // Here the list alternates between a kind and its fields, so six elements make three painters.
    // Both are taken before the check below, which keeps the pairs in step when one is passed
    // over.
    for (clib::sio_data_buf kind, fields; list && list->next(kind) && list->next(fields);)
    {
        if (!fields.get_map_reader())
            continue;
        std::unique_ptr<spainter> painter = spainter_factory::read_painter(kind, *fields.get_map_reader(), library);
        if (!painter)
            return false;
        painters.push_back(std::move(painter));
    }
    return true;
}

bool sdata_component_frame::unserialize(const clib::sdata_map& map, sdata_library* library)
{
    const clib::sio_data* list = clib::find_field(map, frame_painters_field);
    if (!list || !list->get_list())
        return false;
    for (const clib::sio_data& fields : *list->get_list())
    {
        // In this form each element is a painter by itself, with no separate element for the kind.
        std::unique_ptr<spainter> painter = spainter_factory::read_painter(fields.get_map(), library);
        if (!painter)
            return false;
        painters.push_back(std::move(painter));
    }
    return true;
}

void sdata_component::list_fields(clib::field_walk& field)
{
    sdata::list_fields(field);
    field(18, interval);
    field(19, play.loop);
    field(20, play.first_frame);
    field(21, play.restart);
    field(22, play.repeat_count);
    if (const clib::sio_data* list = field.find(23, true))
    {
        // The overload of `read_frames` follows from the form being read. No list at all counts as
        // success and leaves the component without new frames.
        if (!(field.whole_map() ? read_frames(list->get_list()) : read_frames(field.single_value().get_list_reader())))
            field.refuse();
    }
}

/// What is no map is passed over.
template <class Map>
bool sdata_component::append_frame(Map* map)
{
    if (!map)
        return true;
    // Built apart and moved in only when complete, so a frame that fails halfway leaves no partial
    // entry. Elements passed over take no index: a map, a number and a map become frames 0 and 1.
    sdata_component_frame frame;
    if (!frame.unserialize(*map, get_library()))
        return false;
    frames.push_back(std::move(frame));
    return true;
}

bool sdata_component::read_frames(clib::sio_list_reader* list)
{
    for (clib::sio_data_buf element; list && list->next(element);)
    {
        if (!append_frame(element.get_map_reader()))
            return false;
    }
    return true;
}

bool sdata_component::read_frames(const clib::sio_list* list)
{
    return !list || std::ranges::all_of(*list, [&](const clib::sio_data& map) { return append_frame(map.get_map()); });
}

void sdata_process::list_fields(clib::field_walk& field)
{
    sdata_component::list_fields(field);
    field(25, track_offset_x);
    field(26, track_offset_y);
    if (const clib::sio_data* value = field.find(28, true))
    {
        // Dropped before the read, so that an earlier track does not survive a field that yields
        // none.
        track.reset();
        spainter_factory::read_painter_field(field, *value, get_library(), track);
    }
}

void sdata_trackbar::list_fields(clib::field_walk& field)
{
    sdata_process::list_fields(field);
    field.unused(30);
}

void sdata_list::list_fields(clib::field_walk& field)
{
    sdata_component::list_fields(field);
    // One byte holds both values, the style in the low four bits and the movement in the high
    // four: 0x12 gives style 2 and movement 1, which scrolls along y. The temporary leaves the
    // defaults alone when the field is absent.
    if (std::uint8_t directions = 0; field(25, directions))
    {
        direction_style = directions & 0x0F;
        move_direction = directions >> 4;
    }
    field(26, spacing_x);
    field(27, spacing_y);
    for (std::uint32_t id = 28; clib::ref<spainter_indicate> & indicator : indicators)
    {
        // The number advances even when the field is absent, so the five places stay tied to 28 up
        // to 32, and field 30 belongs to `indicators[2]` whatever came before.
        const clib::sio_data* value = field.find(id++, true);
        if (!value)
            continue;
        indicator = clib::make_ref<spainter_indicate>(get_library());
        // An indicator that fails is only left out, whereas a bad frame makes the component refuse
        // its field.
        if (!(field.whole_map() ? indicator->unserialize(value->get_map())
                                : indicator->unserialize(field.single_value().get_map_reader())))
            indicator.reset();
    }
    for (std::uint32_t id = 33; id <= 36; ++id)
        field.unused(id);
    field(37, items_per_page);
    field(38, overshoot);
    field(39, pull_distance);
    field(40, move_action_length);
    field(41, move_return_time);
    field(42, inertia_time);
    field(43, need_boundary);
    field(44, speed_factor);
}

void sdata_listview::list_fields(clib::field_walk& field)
{
    sdata_list::list_fields(field);
    field(46, rows);
    field(47, columns);
}

void sdata_flop::list_fields(clib::field_walk& field)
{
    // The base comes first, so the numbers 18 to 23 are asked for twice: 18 is `interval` there
    // and `current_index` here.
    sdata_component::list_fields(field);
    field(18, current_index);
    field(19, window_size);
    field(20, interval_x);
    field(21, interval_y);
    field(22, interval_scale_x);
    field(23, interval_scale_y);
    field(24, mode);
    field(25, fixed);
    field(26, step_distance);
    field.accept_any();
}

} // namespace sui
