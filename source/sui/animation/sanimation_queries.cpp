/*
 * Answers questions about the parts of an animation and the timing of their states, and changes no
 * part except when `get_is_end_frame` counts off finished loops. Queries about what is on screen
 * go through `find_shown`, and each turns a null from it into its own neutral answer. Timing
 * queries with a widget go through `ask_parts`, which puts a question to the resource tables of
 * the loaded parts and may repeat it for a spare state. The static timing queries take their
 * tables from the resource manager instead, so a widget's intervals and spares play no part in
 * them. Both kinds leave the arithmetic to `time_until`.
 */
#include "clib/math/saturate.h"
#include "sui/animation/animated_resource_manager.h"
#include "sui/animation/sanimation.h"

#include <algorithm>

namespace sui
{
namespace
{

constexpr std::uint16_t no_interval = animated_draw_info::no_interval;
constexpr std::int32_t no_sign = -1;

/// The time from the start of a state to the end of its last frame, or of the frame that carries a sign.
std::optional<std::uint32_t> time_until(const animated_resource& resource, std::uint16_t state,
                                        std::optional<std::uint8_t> sign, std::uint16_t interval_override)
{
    // The state is looked up even when an override is given, so an interval set for a state that
    // the resource lacks gives no time.
    const animated_state_data* const found = resource.find_state(state);
    if (!found)
        return std::nullopt;
    const std::optional<std::uint8_t> last = sign ? resource.find_sign(state, *sign) : found->frame_count() - 1;
    if (!last)
        return std::nullopt;
    // `last` is an index and its frame counts in full, hence the 1 added. At an interval of 100, a
    // state of five frames takes (4 + 1) * 100 = 500, and a sign on frame 2 is over at 300. An
    // override replaces the interval for all frames alike.
    return (*last + 1) * (interval_override == no_interval ? found->interval : interval_override);
}

const animated_resource& tables_of(std::string_view file)
{
    // Static, because the function returns a reference, which must outlive the call when the
    // manager has no data for the file.
    static const animated_resource none;
    const animated_resource_data* const data = animated_resource_manager::get_instance().load_async(file);
    return data ? data->get_resource() : none;
}

std::int32_t index_or_none(std::optional<std::uint8_t> frame)
{
    // 0 is a real answer, the first frame, so a missing one needs a value outside the range of an
    // index.
    return frame ? *frame : no_sign;
}

} // namespace

animated_draw_info* sanimation::find_shown(std::optional<std::uint16_t> type) const
{
    // The map is ordered by type, so the search without a type ends at the lowest type that is
    // loaded, passing over parts that still wait. With a type there is no such fallback: a waiting
    // part gives null even if others are loaded.
    const auto found =
        type ? parts_.find(*type) : std::ranges::find_if(parts_, [](const auto& entry) { return entry.second.shown; });
    return found == parts_.end() ? nullptr : found->second.shown;
}

std::size_t sanimation::get_res_count() const
{
    // Equals `get_type_count` once no part is waiting for its resource.
    return std::ranges::count_if(parts_, [](const auto& entry) { return entry.second.shown != nullptr; });
}

bool sanimation::is_exist_in_data(std::string_view file) const
{
    return std::ranges::any_of(parts_, [file](const auto& entry) { return entry.second.file == file; });
}

bool sanimation::is_exist_in_loaded(std::string_view name) const
{
    // A plain suffix test, with no regard to folder borders: "body.ani" also matches
    // "ui/antibody.ani", and an empty name matches any loaded part.
    return std::ranges::any_of(parts_, [name](const auto& entry)
                               { return entry.second.shown && entry.second.file.ends_with(name); });
}

const animated_type_data* sanimation::get_type_data(std::uint16_t type) const
{
    // Unlike the queries built on `find_shown`, this also answers for a part that still waits; its
    // `shown` is null then. The pointer leads into the map, so it must not be kept past the
    // removal of the part.
    return parts_.contains(type) ? &parts_.at(type) : nullptr;
}

const animated_resource_data* sanimation::get_resource_data(std::uint16_t type) const
{
    const animated_draw_info* const shown = find_shown(type);
    return shown ? &shown->get_data() : nullptr;
}

std::string_view sanimation::get_filename_by_type(std::uint16_t type) const
{
    // The path comes from the resource and not from the part's `file`, so it is empty until the
    // resource has arrived.
    const animated_resource_data* const data = get_resource_data(type);
    return data ? data->get_path() : std::string_view{};
}

std::size_t sanimation::get_state_count(std::uint16_t type) const
{
    const animated_resource_data* const data = get_resource_data(type);
    return data ? data->get_resource().states.size() : 0;
}

std::uint16_t sanimation::get_anchor_x() const
{
    const animated_draw_info* const first = find_shown({});
    return first ? first->get_data().get_resource().anchor_x : 0;
}

std::uint16_t sanimation::get_anchor_y() const
{
    const animated_draw_info* const first = find_shown({});
    return first ? first->get_data().get_resource().anchor_y : 0;
}

std::uint16_t sanimation::get_curr_interval(std::uint16_t state) const
{
    // `no_interval` can safely mean that nothing is set, since `set_curr_interval` refuses to
    // store that value.
    return intervals_.contains(state) ? intervals_.at(state) : no_interval;
}

bool sanimation::get_stop_by(std::uint16_t type) const
{
    const animated_draw_info* const shown = find_shown(type);
    return shown && shown->get_stop();
}

std::uint16_t sanimation::get_curr_state(std::uint16_t type) const
{
    const animated_draw_info* const shown = find_shown(type);
    return shown ? shown->get_ani_state() : animated_draw_info::no_state;
}

std::uint8_t sanimation::get_curr_frame(std::uint16_t type) const
{
    if (const animated_draw_info* const shown = find_shown(type))
        return shown->get_ani_frame();
    // Tells two cases apart that `find_shown` reports alike: 255 for a part that waits for its
    // resource, 0 for a type that is not in use.
    return parts_.contains(type) ? animated_draw_info::no_frame : 0;
}

std::uint8_t sanimation::get_frame_count(std::uint16_t type, std::uint16_t state) const
{
    const animated_draw_info* const shown = find_shown(type);
    return shown ? shown->get_frame_count(state) : animated_draw_info::no_frame;
}

bool sanimation::get_is_start_frame(std::optional<std::uint16_t> type) const
{
    const animated_draw_info* const shown = find_shown(type);
    return shown && shown->is_frame_start();
}

bool sanimation::is_on_end_frame(std::optional<std::uint16_t> type) const
{
    const animated_draw_info* const shown = find_shown(type);
    return shown && shown->is_frame_end();
}

bool sanimation::get_is_end_frame(std::optional<std::uint16_t> type, std::uint32_t time)
{
    animated_draw_info* const shown = find_shown(type);
    // `take_loops` alters the draw info, which is why this query is not const. Several loops
    // finished since the last call still give a single true, so a caller that counts loops by it
    // can come out short.
    return shown && shown->take_loops(time) > 0;
}

srect sanimation::get_bounds_by_anchor2(std::span<const std::uint16_t> types) const
{
    bounds_builder listed;
    for (const std::uint16_t type : types)
    {
        // Types that are missing or not loaded add nothing, so the list may name parts that are
        // absent at the moment.
        if (const animated_draw_info* const shown = find_shown(type))
            std::ranges::for_each(shown->get_curr_render_lst(), [&](const auto& piece) { listed.add(*piece); });
    }
    return listed.bounds();
}

std::int32_t sanimation::get_view_height_by_anchor2(std::span<const std::uint16_t> types) const
{
    // Only the y of the bounds counts, not the height of the rectangle: a y of -120 gives 120, and
    // a y of 10 gives -10. The result is clamped to the range of the return type.
    return clib::saturate<std::int32_t>(-get_bounds_by_anchor2(types).y);
}

/// `question` is put to a resource and a state, and gives an optional.
template <class Question>
auto sanimation::ask_parts(std::optional<std::uint16_t> type, std::uint16_t state, Question question) const
{
    // Parts are asked in the order of their types and the first answer stays, as later ones are
    // skipped once `answer` is set. Without a type, `value_or` yields the part's own type, so
    // every loaded part qualifies. This template has a deduced return type and must stay above the
    // queries that call it.
    const auto ask_about = [&](std::uint16_t asked_state)
    {
        std::invoke_result_t<Question, const animated_resource&, std::uint16_t> answer;
        for (const auto& [part_type, part] : parts_)
        {
            if (!answer && part.shown && type.value_or(part_type) == part_type)
                answer = question(part.shown->get_data().get_resource(), asked_state);
        }
        return answer;
    };
    const auto answer = ask_about(state);
    // The spare state is tried only when no type was given and no part answered, and only one step
    // deep: with spares 7 to 3 and 3 to 1, a question about 7 goes on to 3 but never to 1.
    return answer || type || !spares_.contains(state) ? answer : ask_about(spares_.at(state));
}

std::uint32_t sanimation::get_play_total_time(std::optional<std::uint16_t> type, std::uint16_t state) const
{
    // The interval is looked up by `asked` and not by `state`, so that an answer for the spare
    // state uses the override set for the spare.
    const auto total = [this](const animated_resource& resource, std::uint16_t asked)
    { return time_until(resource, asked, {}, get_curr_interval(asked)); };
    return ask_parts(type, state, total).value_or(0);
}

std::uint32_t sanimation::get_interval_time(std::optional<std::uint16_t> type, std::uint16_t state,
                                            std::uint8_t sign) const
{
    const auto until_sign = [&](const animated_resource& resource, std::uint16_t asked)
    { return time_until(resource, asked, sign, get_curr_interval(asked)); };
    return ask_parts(type, state, until_sign).value_or(0);
}

std::int32_t sanimation::get_sign_frame_index(std::optional<std::uint16_t> type, std::uint16_t state,
                                              std::uint8_t sign) const
{
    return index_or_none(ask_parts(type, state,
                                   [sign](const animated_resource& resource, std::uint16_t asked)
                                   { return resource.find_sign(asked, sign); }));
}

std::uint32_t sanimation::get_play_total_time(std::string_view file, std::uint16_t state)
{
    return time_until(tables_of(file), state, {}, no_interval).value_or(0);
}

std::uint32_t sanimation::get_interval_time(std::string_view file, std::uint16_t state, std::uint8_t sign)
{
    return time_until(tables_of(file), state, sign, no_interval).value_or(0);
}

std::int32_t sanimation::get_sign_frame_index(std::string_view file, std::uint16_t state, std::uint8_t sign)
{
    return index_or_none(tables_of(file).find_sign(state, sign));
}

} // namespace sui
