// The shell: start-up, the frame, the life cycle and teardown, each as one ordered list of steps.
// GL thread only, except where a declaration says otherwise.
#pragma once

#include "app/loading_screen.h"
#include "clib/memory/containers.h"
#include "clib/memory/object.h"
#include "engine/director/application_delegate.h"
#include "engine/scene/scene.h"

#include <atomic>
#include <mutex>
#include <optional>

namespace clib
{
class net_manager;
}

namespace app
{

class application : public virtual clib::object, public engine::keypad_delegate
{
public:
    application();
    ~application() override;

    /// The one that runs. Scripts can construct others, which never do.
    static application& get_instance();

    void init_path_system();

    /// Opens the Lua state with all modules, and runs `first_script`. Always 1.
    int init_script(const char* first_script);

    /// Builds the running system. Always true.
    bool on_create();

    /// Reads the device's records now, which otherwise happens on their first use.
    void init_system();

    /// One frame, `seconds` after the last.
    void update(float seconds);

    /// Asks for the end; `on_exit` follows the running frame.
    void quit();
    void on_exit();

    /// The activity was stopped, and started again; any thread. The first frame after both resumes the game.
    void on_stop();
    void on_restart();

    /// A new GL context needs the same resume as a stop.
    void on_context_lost();

    void on_did_enter_background() { call_script(background_function_); }
    void on_will_enter_foreground() { call_script(foreground_function_); }
    void on_memory_warning();

    void on_back_key() override { call_script(back_key_function_); }
    void on_menu_key() override {}

    /// Runs a script of the write root, the read root or the pack, bare or wrapped. False when it is missing or fails.
    bool run_script(const char* path);

    /// Calls a plain global function, without arguments; nothing for an empty name.
    void call_script(std::string_view name);

    void set_script_function(std::string_view background, std::string_view foreground);
    void set_script_function_ex(std::string_view restart, std::string_view back_key, std::string_view unused);

    void register_remote_notification(int kinds, std::string_view on_success, std::string_view on_failure);
    void on_register_remote_notifications_success(const char* token);
    void on_register_remote_notifications_fail(const char* error);

    /// Both may be called before there is a scene.
    void set_scene_size(float width, float height);
    void set_scene_scale(float x, float y);
    engine::scene* get_scene() const { return scene_.get(); }

    /// Null while the first script runs, and after the teardown.
    clib::net_manager* get_net_manager() const { return net_manager_.get(); }

    /// How far the first start has come: below 1 while the assets are extracted, and 1 when that is done. The frame
    /// then takes it further. Any thread.
    static void onzip_set_process(float progress) { onzip_process_num_ = progress; }
    static float onzip_get_process() { return onzip_process_num_; }

    /// Nothing is extracted on request: the first start copies every asset.
    void onzip_resource_file() {}

private:
    void init_sceen();
    void init_game();
    void init_net();
    void init_view();
    void end_net();

    bool take_pending_resume();
    void resume();
    void update_first_start();
    void start_game();

    static inline std::atomic<float> onzip_process_num_ = 0;

    std::mutex life_cycle_mutex_;
    bool stopped_ = false;
    bool restarted_ = false;
    bool context_lost_ = false;
    clib::ref<clib::net_manager> net_manager_; // replaced under the mutex, since a stop comes on any thread

    clib::ref<engine::scene> scene_;
    engine::size scene_size_;
    engine::point scene_scale_{1, 1};
    std::optional<loading_screen> loading_screen_;

    clib::string background_function_;
    clib::string foreground_function_;
    clib::string restart_function_;
    clib::string back_key_function_;
    clib::string remote_success_function_;
    clib::string remote_failure_function_;
};

} // namespace app
