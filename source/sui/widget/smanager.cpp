// The UI manager's lists, frame and libraries. Its touches and drags are in smanager_touch.cpp.
#include "sui/widget/smanager.h"

#include "clib/log/log.h"
#include "clib/time/time_ex.h"
#include "engine/render/transform_scope.h"
#include "sui/data/sdata_manager.h"
#include "sui/effect/seffect_manager.h"
#include "sui/widget/child_walk.h"
#include "sui/widget/sbase_factory.h"
#include "sui/widget/sdown_manager.h"
#include "sui/widget/slabel.h"
#include "sui/widget/stemp.h"

namespace sui
{

smanager& smanager::get_instance()
{
    // The object is allocated and never deleted, so no destructor runs at exit while widgets may
    // still call it.
    static auto& instance = *new smanager;
    return instance;
}

smanager::smanager()
{
    set_filter_by_scene(true);
}

smanager::~smanager() = default;

void smanager::clear()
{
    hide_status();
    seffect_manager::clear_all_effects();
    // The member is emptied before put_away runs, so whatever that sets off finds no drag under
    // way.
    put_away(std::exchange(drag_, {}));
    current_item_.forget();
    focus_.reset();
    set_draw_only(nullptr);
    touch_only_.clear();
    normal_list_.clear();
    top_list_.clear();

    // A container that dies hides and stops its children, which fills the queues again.
    do
    {
        // The queue is moved out before its widgets are released, because their destructors may
        // push onto the member meanwhile. The rounds go on until one of them queues nothing new.
        std::exchange(show_operations_, {}).clear();
        updated_.clear();
    } while (!show_operations_.empty());
}

void smanager::set_position(std::int32_t x, std::int32_t y)
{
    // Both bases keep a position of their own: widgets read the one, drawing the other.
    sabstract::set_position(x, y);
    set_win_position(static_cast<float>(x), static_cast<float>(y));
}

void smanager::move_for_keyboard(std::int32_t y, std::int32_t duration)
{
    constexpr std::int32_t at_once = 0;
    stop_move_for_keyboard();
    keyboard_move_ = move_to(at_once, 0, y, duration);
}

void smanager::stop_move_for_keyboard()
{
    // The id is zeroed as it is handed over, so a second call cannot cancel the same move again.
    cancel_effect(std::exchange(keyboard_move_, 0));
}

bool smanager::show_sui(sbase* widget, std::uint32_t position)
{
    return queue({widget, &normal_list_, position});
}

bool smanager::show_sui_top(sbase* widget, std::uint32_t position)
{
    return queue({widget, &top_list_, position});
}

bool smanager::hide_sui(sbase* widget)
{
    return queue({widget, nullptr, 0});
}

bool smanager::queue(show_operation operation)
{
    if (!operation.widget)
        return false;
    // True means only that the request is queued; the lists stay as they are until the next
    // drawing pass.
    show_operations_.push_back(std::move(operation));
    return true;
}

void smanager::apply_show_operations()
{
    // The queue is taken out whole, so a widget that shows or hides another from start_run or
    // stop_run adds to a fresh queue, applied in the next pass, and does not disturb this loop.
    for (const auto& [widget, list, position] : std::exchange(show_operations_, {}))
    {
        // Every insertion into either list comes through here, after this removal, so a widget
        // stands in one list at most and once. The second list therefore needs no search when the
        // first had it. Showing a listed widget again moves it to the new position.
        const bool was_listed = erase_first(normal_list_, widget.get()) || erase_first(top_list_, widget.get());
        if (list)
        {
            insert_at(*list, position, widget);
            widget->set_parent_node(this);
            widget->start_run();
        }
        else if (was_listed && !widget->get_parent())
            widget->stop_run();
    }
}

void smanager::set_draw_only(sbase* widget)
{
    // A widget that is also shown, or in a container, goes on standing there.
    if (draw_only_)
    {
        sbase* leaving = draw_only_.get();
        const bool listed = position_of(normal_list_, leaving) != normal_list_.end() ||
                            position_of(top_list_, leaving) != top_list_.end();
        // A widget that is in neither list goes back to its own container as parent node, or to
        // none if it has no container.
        if (!listed)
            leaving->set_parent_node(leaving->get_parent());
    }
    draw_only_ = widget;
    if (widget)
        widget->set_parent_node(this);
}

void smanager::render()
{
    draw_pass pass;
    if (const node* scene = get_parent_node())
    {
        // The pass starts from the scene's place and scale when the root hangs in one, and from
        // the defaults otherwise.
        const spoint origin = scene->get_win_position();
        pass = {origin.x, origin.y, 1, scene->get_node_scale_x(), scene->get_node_scale_y()};
    }
    visit(pass);
}

void smanager::visit(const draw_pass& pass)
{
    // Applied before anything is drawn, so the lists take their queued changes ahead of the walk
    // over them.
    apply_show_operations();
    const engine::transform_scope space{*this, get_scale_x(), get_scale_y()};
    const draw_pass children = pass_at(pass, get_win_position());
    // The local reference keeps the widget alive through its visit, even if its drawing replaces
    // or clears the member.
    if (const clib::ref<sbase> alone = draw_only_)
        alone->visit(children);
    else
    {
        visit_each(normal_list_, children);
        visit_each(top_list_, children);
    }
}

void smanager::show_status()
{
    constexpr std::int32_t font_size = 24;
    constexpr std::int32_t line_tops[] = {0, 28, 57, 86, 115};
    if (!status_labels_.empty())
        return;
    for (const std::int32_t top : line_tops)
    {
        slabel& label = *status_labels_.emplace_back(clib::make_ref<slabel>());
        label.set_font_size(font_size);
        label.set_position(0, top);
    }
}

void smanager::hide_status()
{
    status_labels_.clear();
}

void smanager::show_version(std::string_view text)
{
    // The text is dropped when the status lines don't exist, so show_status has to come first.
    if (!status_labels_.empty())
        status_labels_.back()->set_text_utf8(text);
}

void smanager::add_update(sui_object* object)
{
    if (object)
        updated_.add(*object);
}

void smanager::remove_update(sui_object* object)
{
    if (object)
        updated_.remove(*object);
}

void smanager::update(std::uint32_t frame_time)
{
    sdata_manager::get_instance().update();
    // The clock is set before the objects are updated, so all of them read the time of this frame
    // and not of the last.
    cur_time_ = static_cast<std::uint32_t>(clib::time_ex::get_tick());
    updated_.update(frame_time);
}

void smanager::set_default_ui_path(const char* path)
{
    if (path)
        sdata_manager::get_instance().set_default_ui_path(path);
}

sdata_library* smanager::get_liberary(std::string_view name) const
{
    return sdata_manager::get_instance().get_library(name);
}

bool smanager::unload_lib(const char* name)
{
    if (name)
        sdata_manager::get_instance().unload(name);
    // The result tells only whether a name was given, not whether such a library was loaded.
    return name != nullptr;
}

element_name smanager::locate(std::string_view name) const
{
    element_name parts = finish_path(name);
    if (!parts.has_folder)
        parts.path.insert(0, sdata_manager::get_instance().get_default_ui_path());
    return parts;
}

clib::ref<sbase> smanager::load_lib(std::string_view path, std::string_view element)
{
    element_name parts = finish_path(path);
    // The separate element name replaces whatever finish_path found in the path, even when it is
    // empty. Unlike locate, this puts no default folder before the path.
    parts.element = element;
    return load_lib(parts);
}

clib::ref<sbase> smanager::load_lib(const element_name& name)
{
    if (name.library.empty())
        return nullptr;

    // The library is loaded before the element name is looked at, so a name without an element
    // still loads it, though the call gives null.
    const sdata_library* library = sdata_manager::get_instance().load(name.path, name.library);
    if (!library)
        clib::log::print_error("[UI ERROR] load lib: %s error\n", name.library.c_str());
    else if (name.element.empty())
        clib::log::print_error("[UI ERROR] load default lib :%s error \n", name.library.c_str());
    else if (const sdata* record = library->get_sdata(name.element))
        return sbase_factory::create_sbase(record);
    else
        clib::log::print_error("[UI ERROR ]load lib %s , element : %s error \n", name.library.c_str(),
                               name.element.c_str());
    return nullptr;
}

clib::ref<sbase> smanager::down_lib(std::string_view name, std::string_view ready, std::string_view progress)
{
    const element_name wanted = locate(name);
    clib::ref<sbase> widget = load_lib(wanted);
    // The placeholder carries the script names and exists only when there is a ready function;
    // without one, the progress name goes unused.
    const clib::ref<stemp> placeholder =
        ready.empty() ? nullptr : clib::make_ref<stemp>(wanted.element, ready, progress);
    // A download needs a library name. It starts for any failed load, including a library that is
    // there but lacks the element. A widget that is already built goes straight to the
    // placeholder, so the script hears of it in this call.
    if (!widget && !wanted.library.empty())
        sdown_manager::get_instance().start_down(wanted.path, wanted.element, placeholder.get());
    else if (widget && placeholder)
        placeholder->finish(widget.get());
    return widget;
}

} // namespace sui
