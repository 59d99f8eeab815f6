#include "app/services/web_view.h"

#include "clib/log/log.h"
#include "clib/script/callback.h"
#include "platform/java.h"

namespace sweb
{
namespace
{

platform::static_method java_method(const char* name, const char* signature)
{
    return {"com/morvane/fenra/WebViewManager", name, signature};
}

/// Most of the Java side's methods take nothing but the view's id.
bool call_java(const char* name, const sweb_view& view)
{
    return java_method(name, "(I)Z").ask({view.get_pid()});
}

/// Every event is one table: the view's id, and what `fill` adds.
void raise(std::string_view function, const sweb_view& view, clib::function_ref<void(clib::lua_table&)> fill)
{
    clib::call_by_name(function, clib::message_form::error_fed_not_exits_spaced,
                       [&](clib::lua_table& event) { fill(event.set("id", view.get_pid())); });
}

} // namespace

sweb_view::sweb_view()
{
    sweb_view_manager::get_instance().create(*this);
}

void sweb_view::show(float x, float y, float width, float height, bool visible)
{
    java_method("show", "(IFFFFZ)Z").call({get_pid(), x, y, width, height, visible});
}

void sweb_view::hide()
{
    call_java("hide", *this);
}

bool sweb_view::is_show() const
{
    return call_java("is_show", *this);
}

bool sweb_view::can_go_back() const
{
    return call_java("can_go_back", *this);
}

bool sweb_view::can_go_forward() const
{
    return call_java("can_go_forward", *this);
}

void sweb_view::go_back()
{
    call_java("go_back", *this);
}

void sweb_view::go_forward()
{
    call_java("go_forward", *this);
}

void sweb_view::reload()
{
    call_java("reload", *this);
}

void sweb_view::request(const char* url)
{
    if (!url)
        return;
    clib::log::print_error("url:%s", url);
    java_method("request", "(ILjava/lang/String;)Z").call({get_pid(), url});
}

void sweb_view::load_data(const char* data, const char* base_url)
{
    if (data && base_url)
        java_method("load_data", "(ILjava/lang/String;Ljava/lang/String;)Z").call({get_pid(), data, base_url});
}

void sweb_view::eval_script(const char* code)
{
    if (code)
        java_method("eval_script", "(ILjava/lang/String;)Z").call({get_pid(), code});
}

void sweb_view::on_load_started(event_text url)
{
    raise(load_started_function_, *this, [&](clib::lua_table& event) { event.set("url", url); });
}

void sweb_view::on_load_finished(event_text url)
{
    raise(load_finished_function_, *this, [&](clib::lua_table& event) { event.set("url", url); });
}

void sweb_view::on_load_failed(event_text url, int code, event_text error)
{
    raise(load_failed_function_, *this,
          [&](clib::lua_table& event) { event.set("url", url).set("code", code).set("error", error); });
}

void sweb_view::on_loading_progress(event_text url, int progress)
{
    raise(loading_progress_function_, *this,
          [&](clib::lua_table& event) { event.set("url", url).set("cur_progress", progress); });
}

void sweb_view::on_js_call(event_text value)
{
    raise(js_call_function_, *this, [&](clib::lua_table& event) { event.set("value", value); });
}

sweb_view_manager& sweb_view_manager::get_instance()
{
    static sweb_view_manager instance;
    return instance;
}

void sweb_view_manager::create(sweb_view& view)
{
    if (!views_.contains(view.get_pid()) && call_java("create", view))
        views_.emplace(view.get_pid(), &view);
}

void sweb_view_manager::remove(const sweb_view& view)
{
    const int id = view.get_pid();
    if (!views_.contains(id))
        return;
    call_java("remove", view);
    views_.erase(id);
}

clib::ref<sweb_view> sweb_view_manager::find(int id) const
{
    const auto found = views_.find(id);
    return found == views_.end() ? nullptr : found->second;
}

void sweb_view_manager::set_js_prefix(const char* prefix)
{
    if (prefix)
        js_prefix_ = prefix;
}

void sweb_view_manager::on_load_started(int id, event_text url) const
{
    if (const auto view = find(id))
        view->on_load_started(url);
}

void sweb_view_manager::on_load_finished(int id, event_text url) const
{
    if (const auto view = find(id))
        view->on_load_finished(url);
}

void sweb_view_manager::on_load_failed(int id, event_text url, int code, event_text error) const
{
    if (const auto view = find(id))
        view->on_load_failed(url, code, error);
}

void sweb_view_manager::on_loading_progress(int id, event_text url, int progress) const
{
    if (const auto view = find(id))
        view->on_loading_progress(url, progress);
}

void sweb_view_manager::on_js_call(int id, event_text value) const
{
    if (const auto view = find(id))
        view->on_js_call(value);
}

} // namespace sweb
