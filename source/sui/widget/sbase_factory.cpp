/*
 * Makes widgets by kind and fills them through init from an element record or a painter. Building
 * recurses, because a component's apply_record comes back here for its children. Each level keeps
 * a build_step on the stack, linked to the one outside it through a static pointer, and the chain
 * shows repeated records and depth. A static count adds up the cost of the whole tree.
 */
#include "sui/widget/sbase_factory.h"

#include "sui/animation/sanimation.h"
#include "sui/data/container_records.h"
#include "sui/widget/sbutton.h"
#include "sui/widget/scheckbox.h"
#include "sui/widget/sconveyor.h"
#include "sui/widget/sflop.h"
#include "sui/widget/shapes.h"
#include "sui/widget/simage.h"
#include "sui/widget/slabel.h"
#include "sui/widget/slist.h"
#include "sui/widget/slistview.h"
#include "sui/widget/sprogress.h"
#include "sui/widget/srichbox.h"
#include "sui/widget/stextbox.h"
#include "sui/widget/strackbar.h"

#include <algorithm>

namespace sui
{
namespace
{

/// One level of the widget tree that is being built.
class build_step
{
public:
    /// `record` is null for a widget that is built from a painter alone.
    explicit build_step(const sdata* record) : record_(record), outer_(std::exchange(innermost_, this))
    {
        // Only the outermost step resets the count, so the budget holds for one whole tree and not
        // for each widget.
        if (!outer_)
            spent_ = 0;
        const auto* component = dynamic_cast<const sdata_component*>(record);
        // Frames are charged because a component makes an object for each, even an empty one. A
        // component with 10 frames costs 11, anything else costs 1.
        spent_ += 1 + (component ? component->frames.size() : 0);
    }

    build_step(const build_step&) = delete;
    build_step& operator=(const build_step&) = delete;
    // Steps have to end in the reverse order of their making, as locals do, or innermost_ would
    // point to a dead one.
    ~build_step() { innermost_ = outer_; }

    bool is_allowed() const
    {
        int depth = 1;
        for (const build_step* step = outer_; step; step = step->outer_, ++depth)
        {
            // If A holds B and B holds A again, the third step finds A's record two levels out and
            // is refused. Null records are never taken as repeats.
            if (record_ && step->record_ == record_)
                return false;
        }
        // The outermost widget has depth 1. The cost of a refused step stays counted, so once the
        // budget is passed the rest of the tree is refused too.
        return depth <= sbase::max_depth && spent_ <= budget;
    }

private:
    static constexpr std::size_t budget = 250'000;
    static inline const build_step* innermost_ = nullptr;
    static inline std::size_t spent_ = 0;

    const sdata* record_;
    const build_step* outer_;
};

template <class Description>
clib::ref<sbase> build(const Description& description, const sdata* record)
{
    // It has to live until init returns, so that children built meanwhile find it as their outer
    // step.
    const build_step step{record};
    const clib::ref<sbase> widget = step.is_allowed() ? sbase_factory::create_sbase(description.get_type()) : nullptr;
    return widget && widget->init(&description) ? widget : nullptr;
}

} // namespace

clib::ref<sbase> sbase_factory::create_sbase(sui_type type)
{
    switch (type)
    {
    case sui_type_image:
        return clib::make_ref<simage>();
    case sui_type_label:
        return clib::make_ref<slabel>();
    case sui_type_line:
        return clib::make_ref<sline>();
    case sui_type_animation:
        return clib::make_ref<sanimation>();
    case sui_type_component:
        return clib::make_ref<scomponent>();
    case sui_type_button:
        return clib::make_ref<sbutton>();
    case sui_type_circle:
        return clib::make_ref<scircle>();
    case sui_type_rectangle:
        return clib::make_ref<srectangle>();
    case sui_type_checkbox:
        return clib::make_ref<scheckbox>();
    case sui_type_progress:
        return clib::make_ref<sprogress>();
    case sui_type_list:
        return clib::make_ref<slist>();
    case sui_type_listview:
        return clib::make_ref<slistview>();
    case sui_type_textbox:
        return clib::make_ref<stextbox>();
    case sui_type_trackbar:
        return clib::make_ref<strackbar>();
    case sui_type_richbox:
        return clib::make_ref<srichbox>();
    case sui_type_flop:
        return clib::make_ref<sflop>();
    case sui_type_conveyor:
        return clib::make_ref<sconveyor>();
    default:
        return nullptr;
    }
}

clib::ref<sbase> sbase_factory::create_sbase(const sdata* record)
{
    return record ? build(*record, record) : nullptr;
}

clib::ref<sbase> sbase_factory::create_sbase(const spainter* painter)
{
    if (!painter)
        return nullptr;
    const sdata* record = painter->get_sdata();
    // A record of another kind than the painter's counts as none: the step then costs 1 and takes
    // no part in the search for repeats.
    return build(*painter, record && record->get_type() == painter->get_type() ? record : nullptr);
}

} // namespace sui
