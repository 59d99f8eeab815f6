/*
 * Turns one resource's state, frame and settings into sprites in the widget's layer, and times its
 * frames and loops. `set_ani_state` only picks the state; `update_ani_view` then places that
 * state's sprites, restarts the frame time and shows the frame, after which `advance` moves it on.
 * `frames_` points at the sprites of the state last placed and `shown_` at those of one frame in
 * it, so both may lag behind `state_` until the next update. Changes to the timing wake the
 * schedule shared with the widget's other resources.
 */
#include "sui/animation/animated_draw_info.h"

#include "clib/math/saturate.h"

#include <algorithm>

namespace sui
{

srect box_of(const engine::sprite& shown)
{
    // The size is that of the texture rectangle, without any scale, so a sprite that has been cut
    // down has a smaller box.
    const spoint corner = shown.get_stored_win_position();
    return {corner.x, corner.y, shown.get_texture_rect().width, shown.get_texture_rect().height};
}

animated_draw_info::animated_draw_info(animated_resource_data& data, engine::layer& layer, frame_schedule& schedule,
                                       std::uint32_t order, std::uint32_t now)
    : data_(data), layer_(layer), schedule_(schedule), order_(order), loop_start_(now)
{
}

void animated_draw_info::set_ani_state(std::uint16_t state, const spare_map& spares, bool flip, std::uint16_t interval,
                                       bool can_be_hit)
{
    const animated_resource& resource = data_->get_resource();
    // A spare is used only when the resource lacks the state, and is not followed further. With 7
    // missing and 7 mapped to 2, the id becomes 2; if 2 is missing as well, `state_` is null and
    // the next update shows nothing.
    state_id_ = !resource.find_state(state) && spares.contains(state) ? spares.at(state) : state;
    state_ = resource.find_state(state_id_);
    flip_ = flip;
    interval_override_ = interval;
    can_be_hit_ = can_be_hit;
    schedule_.wake();
}

std::uint8_t animated_draw_info::get_frame_count(std::uint16_t state) const
{
    const animated_state_data* const asked = state == no_state ? state_ : data_->get_resource().find_state(state);
    return asked ? asked->frame_count() : no_frame;
}

bool animated_draw_info::set_ani_frame(std::uint8_t frame, std::uint32_t now)
{
    if (stopped_)
        return false;
    // Stored as given and not shown here; the modulo is applied where the frame is next used.
    frame_ = frame;
    loop_start_ = now;
    return true;
}

void animated_draw_info::set_stop(bool stop, std::uint8_t frame)
{
    stopped_ = stop;
    // While stopped, this resource had no say in how long the schedule sleeps, so it may be
    // overdue when it resumes. `frame_start_` runs on during the stop.
    schedule_.wake();
    if (stop && frame != frame_)
    {
        // Frame 13 of a state with 8 frames becomes 5.
        frame_ = state_ ? frame % state_->frame_count() : frame;
        show_frame();
    }
}

std::uint32_t animated_draw_info::interval() const
{
    // At least 1, because `take_loops` and `advance` divide by it. Without an override it reads
    // `state_`, so callers check that first.
    return std::max<std::uint32_t>(interval_override_ == no_interval ? state_->interval : interval_override_, 1);
}

std::uint32_t animated_draw_info::take_loops(std::uint32_t now)
{
    if (!state_ || now < loop_start_)
        return 0;
    const std::uint32_t length = interval() * state_->frame_count();
    const std::uint32_t loops = (now - loop_start_) / length;
    // Only whole loops are taken off, and the rest counts towards the next call. With 8 frames of
    // 100, a loop is 800; after 2000 the result is 2, and 400 remain. This goes by the clock
    // alone, not by the frames that were shown.
    loop_start_ += loops * length;
    return loops;
}

void animated_draw_info::update_ani_view(spoint origin, std::uint32_t now)
{
    // Cleared first, so that without a state `show_frame` takes the old sprites away and adds
    // none.
    frames_ = nullptr;
    if (state_)
    {
        place_sprites(origin);
        frame_ %= state_->frame_count();
        frame_start_ = now;
    }
    schedule_.wake();
    show_frame();
}

bool animated_draw_info::advance(std::uint32_t now)
{
    const std::uint32_t elapsed = now - frame_start_;
    if (stopped_ || !state_ || !frames_ || elapsed <= interval())
        return false;
    frame_ = (frame_ + 1) % state_->frame_count();
    // Leaves between 1 and one interval of elapsed time, so a late update moves by a single frame
    // and keeps the rhythm. With an interval of 100 and 250 elapsed, the start moves by 200 and 50
    // remain; with exactly 200 elapsed it moves by 100.
    frame_start_ += (elapsed - 1) / interval() * interval();
    show_frame();
    return true;
}

std::uint32_t animated_draw_info::quiet_for(std::uint32_t now) const
{
    if (stopped_ || !state_ || !frames_)
        return UINT32_MAX;
    // `advance` refuses while the time since the frame began is at most the interval.
    const std::uint32_t elapsed = now - frame_start_;
    // With an interval of 100 and 30 elapsed this gives 71: 70 later the elapsed time is 100 and
    // still refused, and at 101 the frame changes.
    return elapsed <= interval() ? interval() - elapsed + 1 : 0;
}

const animated_element_data* animated_draw_info::drawable_element(const animated_piece& piece) const
{
    // Null for an index past the end and for an element whose texture is not there; such a piece
    // gets no sprite.
    const auto& elements = data_->get_resource().elements;
    return piece.element < elements.size() && data_->get_texture(elements[piece.element].texture)
               ? &elements[piece.element]
               : nullptr;
}

/// Makes the current state's sprites, the first time, and puts them where the settings want them.
void animated_draw_info::place_sprites(spoint origin)
{
    const animated_resource& resource = data_->get_resource();
    // Map entries stay where they are when other states are added, so `frames_` remains valid.
    // Coming back to a state reuses its sprites.
    auto& frames = sprites_by_state_[state_id_];
    frames.resize(state_->frames.size());
    frames_ = &frames;

    for (std::size_t frame = 0; frame < frames.size(); ++frame)
    {
        // Counts sprites, not pieces: if the second of three pieces cannot be drawn, the third has
        // sprite 1.
        std::size_t placed = 0;
        for (const animated_piece& piece : state_->frames[frame])
        {
            const animated_element_data* const element = drawable_element(piece);
            if (!element)
                continue;
            if (placed == frames[frame].size())
            {
                const engine::rect texels{static_cast<float>(element->x), static_cast<float>(element->y),
                                          static_cast<float>(element->width), static_cast<float>(element->height)};
                frames[frame].push_back(std::make_unique<engine::sprite>(data_->get_texture(element->texture), texels));
            }

            engine::sprite& shown = *frames[frame][placed++];
            // Flipping mirrors the piece about the anchor. With the anchor at 50, a piece at 20
            // that is 40 wide covers -30 to 10, and flipped -10 to 30.
            const int x = flip_ ? resource.anchor_x - piece.x - element->width : piece.x - resource.anchor_x;
            const int y = piece.y - resource.anchor_y;
            // A positive `offset_y_` raises the sprite.
            shown.set_win_position(static_cast<float>(x) + origin.x,
                                   static_cast<float>(y) - static_cast<float>(offset_y_) + origin.y);
            shown.set_flip_x(flip_);
            shown.set_node_alpha(piece.alpha);
            shown.set_z_order(piece.depth);
        }
    }
}

void animated_draw_info::show_frame()
{
    // Detaching takes the old frame out of the layer. `shown_` is already empty by then, and stays
    // so when there is nothing to show.
    for (const auto& old : std::exchange(shown_, {}))
        old->set_parent_node(nullptr);
    if (!frames_ || !visible_)
        return;

    constexpr int piece_bits = 8;
    // The modulo is needed here as well: `set_stop` stores the frame as given when there is no
    // state, and `state_` may already be a newer one than `frames_` belongs to.
    shown_ = (*frames_)[frame_ % frames_->size()];
    // The order fills the bits above the piece's place in the frame: order 3 starts at 768, and
    // its third sprite gets 770. Up to 256 sprites in a frame keep clear of the next order's
    // ranks. The 64-bit type keeps the shift from losing high bits of the order.
    for (std::uint64_t rank = std::uint64_t{order_} << piece_bits; const auto& piece : shown_)
        layer_.add(*piece, rank++);
}

bool animated_draw_info::contain_point(spoint offset, spoint scale) const
{
    if (!can_be_hit_ || scale.x == 0 || scale.y == 0)
        return false;
    // A click bitmap decides alone; the boxes are not tried after it says no.
    if (const click_bitmap_data* const click = data_->get_click_data())
        return cbb_is_contain_point(*click, offset, scale);

    // The boxes are unscaled, so the offset is brought back to their units: 60 at scale 2 is 30.
    const spoint local{offset.x / scale.x, offset.y / scale.y};
    return std::ranges::any_of(shown_, [&](const auto& piece) { return box_of(*piece).contains(local); });
}

bool animated_draw_info::cbb_is_contain_point(const click_bitmap_data& click, spoint offset, spoint scale) const
{
    if (click.get_scale() == 0)
        return false;
    const auto in_bitmap = [&](float distance, float drawn_scale)
    {
        // The distance is first cut to a 16-bit whole number and divided by the bitmap's own
        // scale, then by the drawn one: 96 with a bitmap scale of 4 and a drawn scale of 2 gives
        // 24, then 12.
        const int shrunk = clib::saturate<std::int16_t>(distance) / click.get_scale();
        return clib::saturate<std::int16_t>(static_cast<float>(shrunk) / drawn_scale);
    };
    // The bitmap is looked up unflipped, so for a flipped animation the horizontal offset is
    // mirrored instead.
    return click.hits(state_id_, frame_, in_bitmap(flip_ ? -offset.x : offset.x, scale.x),
                      in_bitmap(offset.y, scale.y));
}

} // namespace sui
