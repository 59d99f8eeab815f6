// A ticker: a strip of widgets that runs through a box, each for a number of passes. GL thread only.
#pragma once

#include "sui/widget/sbase.h"

namespace sui
{

/// The strip. It has the conveyor's kind, but scripts get no handle of it.
class sconveyor_view final : public sbase
{
public:
    sconveyor_view() : sbase(sui_type_conveyor) {}

    bool add(sbase& widget, std::int32_t gap, std::int32_t passes);
    bool remove(sbase* widget);

    /// Counts a pass, and drops the items whose last it was.
    void count_pass();

    bool is_empty() const { return items_.empty(); }
    double get_total_width() const { return total_width_; }

private:
    struct convey_item
    {
        child_ref widget;
        std::int32_t gap;
        std::int32_t passes; ///< negative: without end

        sbase* get() const { return widget.get(); }
    };

    void on_visit(const draw_pass& pass) override;
    void update_item_position();

    clib::vector<convey_item> items_;
    double total_width_ = 0;
};

/// It is drawn whether or not it is shown.
class sconveyor final : public sbase
{
public:
    sconveyor();

    /// `gap` is the space before the widget, unless it is the first. -1 passes never run out; 0 add nothing.
    void add(sbase* widget, std::int32_t gap, std::int32_t passes);
    bool remove(sbase* widget) { return view().remove(widget); }

    /// Window units a second.
    void set_speed(std::int32_t speed) { speed_ = speed; }

    /// The strip rolls in at the right and out at the left, or swings between its ends. A new model starts it over.
    void set_convey_model(sui_convey_model model);

    /// The Lua function that is told when the last item has run out.
    void set_script_conveyed(std::string_view name) { conveyed_script_ = name; }

private:
    static constexpr std::uint32_t not_started = 0;

    void apply_record(const sdata& record) override;
    void on_visit(const draw_pass& pass) override;

    /// Each gives the strip's x after it has travelled so far, and ends the pass when that is due.
    double roll_model(double travelled);
    double loop_model(double travelled);
    void sub_item_loop_count();

    sconveyor_view& view() const { return static_cast<sconveyor_view&>(*view_); }

    child_ref view_;
    std::int32_t speed_ = 150;
    sui_convey_model model_ = sui_convey_model_roll;
    std::uint32_t start_time_ = not_started;
    clib::string conveyed_script_;
};

} // namespace sui
