/*
 * Turns a widget kind into a new element record or a new painter through one constant table. Each
 * row ties a kind to two function pointers, one for each factory, so both accept the same kinds. A
 * kind without a row gives null from either factory, and the caller has to expect that.
 */
#include "sui/data/container_records.h"
#include "sui/data/painters.h"
#include "sui/data/records.h"

#include <algorithm>

namespace sui
{
namespace
{

struct kind_classes
{
    sui_type type;
    std::unique_ptr<sdata> (*make_record)(sui_type, sdata_library*);
    std::unique_ptr<spainter> (*make_painter)(sui_type, sdata_library*);
};

// Returns the base pointer, with one signature for all rows, so that its address fits a
// `kind_classes` entry. `Class` needs a constructor from a kind and a library.
template <class Base, class Class>
std::unique_ptr<Base> make(sui_type type, sdata_library* library)
{
    return std::make_unique<Class>(type, library);
}

template <class Record, class Painter>
constexpr kind_classes kind(sui_type type)
{
    return {type, make<sdata, Record>, make<spainter, Painter>};
}

// A new kind needs a row here before it can be created. Some classes are aliases: `sdata_line` and
// `sdata_circle` are both plain `sdata`, so the type passed to the constructor is what tells such
// records apart.
constexpr kind_classes kinds[] = {
    kind<sdata_image, spainter_image>(sui_type_image),
    kind<sdata_label, spainter_label>(sui_type_label),
    kind<sdata_line, spainter_line>(sui_type_line),
    kind<sdata_process, spainter_progress>(sui_type_progress),
    kind<sdata_animation, spainter_animation>(sui_type_animation),
    kind<sdata_component, spainter_component>(sui_type_component),
    kind<sdata_list, spainter_list>(sui_type_list),
    kind<sdata_listview, spainter_listview>(sui_type_listview),
    kind<sdata_button, spainter_button>(sui_type_button),
    kind<sdata_textbox, spainter_textbox>(sui_type_textbox),
    kind<sdata_circle, spainter_circle>(sui_type_circle),
    kind<sdata_rectangle, spainter_rectangle>(sui_type_rectangle),
    kind<sdata_checkbox, spainter_checkbox>(sui_type_checkbox),
    kind<sdata_trackbar, spainter_trackbar>(sui_type_trackbar),
    kind<sdata_richbox, spainter_richbox>(sui_type_richbox),
    kind<sdata_flop, spainter_flop>(sui_type_flop),
    kind<sdata_conveyor, spainter_conveyor>(sui_type_conveyor),
};

const kind_classes* classes_of(sui_type type)
{
    const kind_classes* found = std::ranges::find(kinds, type, &kind_classes::type);
    return found == std::end(kinds) ? nullptr : found;
}

} // namespace

std::unique_ptr<sdata> sdata_factory::create(sui_type type, sdata_library* library)
{
    const kind_classes* classes = classes_of(type);
    return classes ? classes->make_record(type, library) : nullptr;
}

std::unique_ptr<spainter> spainter_factory::create_painter(sui_type type, sdata_library* library)
{
    const kind_classes* classes = classes_of(type);
    return classes ? classes->make_painter(type, library) : nullptr;
}

} // namespace sui
