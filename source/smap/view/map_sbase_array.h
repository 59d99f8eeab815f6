// One layer of the map view: widgets in drawing order. GL thread only.
#pragma once

#include "clib/memory/map.h"
#include "sui/widget/sbase.h"

namespace smap
{

/// Its widgets run, and have the view as their node's parent. Each is in it once.
class map_sbase_array
{
public:
    explicit map_sbase_array(sui::sbase& view) : view_(view) {}
    map_sbase_array(const map_sbase_array&) = delete;
    map_sbase_array& operator=(const map_sbase_array&) = delete;
    ~map_sbase_array() { clear(); }

    bool contains(const sui::sbase* widget) const { return held_.contains(widget); }

    /// The widget's place in the drawing order, or -1.
    std::int32_t get_by_index(const sui::sbase& widget) const;

    /// False for a place beyond the end, and for a widget that is there already or that has the view inside it.
    bool insert(sui::sbase& widget, std::size_t index);
    bool push_back(sui::sbase& widget) { return insert(widget, order_.size()); }

    /// What is not there is only reported, on standard output.
    void remove_by_index(std::int32_t index);
    void remove(const sui::sbase& widget) { remove_by_index(get_by_index(widget)); }
    void clear();

    /// By the nodes' z order.
    void sort_by_z_order();

    /// By depth in the map. Of two equally deep, the one that joined later is moved back by 1.
    void sort_by_depth();

    /// After that sort: puts whatever stands behind an item's base line before the item.
    void apply_base_lines(const sui::srect& in_view);

    /// These take only the widgets that touch `in_view`. The list is in drawing order.
    void visit(const sui::srect& in_view, const sui::draw_pass& pass) const;
    sui::widget_list get_visible(const sui::srect& in_view) const;

private:
    struct entry
    {
        sui::sbase* widget;
        std::uint64_t joined;
        std::int64_t depth; ///< as of the last sort
    };

    void let_go(sui::sbase& widget) const;

    sui::sbase& view_;
    clib::vector<entry> order_;
    clib::map<const sui::sbase*, sui::child_ref> held_;
    std::uint64_t joins_ = 0;
};

} // namespace smap
