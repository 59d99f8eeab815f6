// Web views over the game. They live on the Java side, which knows each by the id of its native object; when Java
// cannot be reached, calls do nothing and questions are answered with false. GL thread only.
#pragma once

#include "clib/memory/map.h"
#include "clib/memory/refobject.h"

#include <optional>

namespace sweb
{

/// A text of an event, which the Java side may leave out.
using event_text = std::optional<std::string_view>;

class sweb_view : public clib::refobject
{
public:
    /// Makes the Java view. The manager then holds this object, until `sweb_view_manager::remove`.
    sweb_view();

    /// In pixels.
    void show(float x, float y, float width, float height, bool visible);
    void hide();
    bool is_show() const;

    bool can_go_back() const;
    bool can_go_forward() const;
    void go_back();
    void go_forward();
    void reload();

    /// Each does nothing when a text is null.
    void request(const char* url);
    void load_data(const char* data, const char* base_url);
    void eval_script(const char* code);

    /// The dotted names of the Lua functions for the events below.
    void set_on_load_started(std::string_view name) { load_started_function_ = name; }
    void set_on_load_finished(std::string_view name) { load_finished_function_ = name; }
    void set_on_load_failed(std::string_view name) { load_failed_function_ = name; }
    void set_on_loading_progress(std::string_view name) { loading_progress_function_ = name; }
    void set_on_js_call(std::string_view name) { js_call_function_ = name; }

    void on_load_started(event_text url);
    void on_load_finished(event_text url);
    void on_load_failed(event_text url, int code, event_text error);
    void on_loading_progress(event_text url, int progress);
    void on_js_call(event_text value);

private:
    clib::string load_started_function_;
    clib::string load_finished_function_;
    clib::string load_failed_function_;
    clib::string loading_progress_function_;
    clib::string js_call_function_;
};

/// The views that exist on the Java side, by id.
class sweb_view_manager
{
public:
    static sweb_view_manager& get_instance();

    /// Asks Java for the view and, if it is made, holds `view`.
    void create(sweb_view& view);
    void remove(const sweb_view& view);
    clib::ref<sweb_view> find(int id) const;

    /// How the addresses begin by which a page calls the app. Null is ignored.
    void set_js_prefix(const char* prefix);

    /// Pass an event to the view with that id, if there still is one.
    void on_load_started(int id, event_text url) const;
    void on_load_finished(int id, event_text url) const;
    void on_load_failed(int id, event_text url, int code, event_text error) const;
    void on_loading_progress(int id, event_text url, int progress) const;
    void on_js_call(int id, event_text value) const;

private:
    clib::string js_prefix_ = "js_call:";
    clib::map<int, clib::ref<sweb_view>> views_;
};

} // namespace sweb
