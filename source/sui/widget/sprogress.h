// A bar that shows as much of its frame as its value says, with a marker at the end of the fill. GL thread only.
#pragma once

#include "sui/widget/scomponent.h"

namespace sui
{

class sprogress : public scomponent
{
public:
    explicit sprogress(sui_type type = sui_type_progress) : scomponent(type) {}

    /// The value is held to the range.
    virtual void change_value(std::int32_t value);
    void add_value(std::int32_t delta);
    std::int32_t get_cur_value() const { return value_; }

    /// In either order. The value becomes the smaller.
    void set_min_max(std::int32_t first, std::int32_t second);
    std::int32_t get_min() const { return min_; }
    std::int32_t get_max() const { return max_; }

    /// The track is the marker. Null only removes the old one; a widget that the bar cannot hold changes nothing.
    void set_track(sbase* track);
    void clear_track();

    /// Added to the track's position.
    void set_offset(std::int32_t x, std::int32_t y);

    bool start_run() override;
    bool stop_run() override;

protected:
    void apply_record(const sdata& record) override;
    void apply_painter(const spainter& painter) override;
    void on_visit(const draw_pass& pass) override;

    clib::ref<sbase> get_track() const { return track_; }
    std::int32_t get_track_offset_x() const { return track_offset_x_; }
    double get_range() const { return static_cast<double>(max_) - min_; }

    /// The value's share of `length`.
    double get_filled(double length) const
    {
        return min_ == max_ ? 0 : (value_ - static_cast<double>(min_)) / get_range() * length;
    }

    /// There must be a track.
    void move_track(double x);

private:
    std::int32_t min_ = 0;
    std::int32_t max_ = 100;
    std::int32_t value_ = 0;
    std::int32_t track_offset_x_ = 0;
    std::int32_t track_offset_y_ = 0;
    child_ref track_;
};

} // namespace sui
