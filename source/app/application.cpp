/*
 * Starts the subsystems, drives them once a frame and takes them down again. `init_path_system`,
 * `init_script` and `on_create` come first, in that order; `update` then runs until `on_exit`.
 * Stops, restarts and lost contexts merely set flags under `life_cycle_mutex_`, and the extraction
 * merely stores its progress in an atomic. The next frames turn those into a resume or the start
 * of the game, so that work stays on the GL thread. Scripts hook in by function names that are
 * stored here and called later.
 */
#include "app/application.h"

#include "app/downloads/smap_down_tool.h"
#include "app/downloads/sui_down.h"
#include "app/extraction.h"
#include "app/jni_bridge.h"
#include "app/modules/modules.h"
#include "app/netprocess.h"
#include "app/platform_events.h"
#include "app/script_timer.h"
#include "app/services/device_records.h"
#include "app/services/reachability.h"
#include "clib/config/config.h"
#include "clib/file/file_cache.h"
#include "clib/file/file_content.h"
#include "clib/file/file_db_manager.h"
#include "clib/file/file_header.h"
#include "clib/file/file_util.h"
#include "clib/log/log.h"
#include "clib/math/saturate.h"
#include "clib/memory/memory_manager.h"
#include "clib/net/net_manager.h"
#include "clib/script/script_engine_manager.h"
#include "clib/script/script_manager.h"
#include "clib/task/task_manager.h"
#include "clib/time/process.h"
#include "clib/time/time_ex.h"
#include "engine/audio/audio_engine.h"
#include "engine/director/director.h"
#include "http_wrap2/http_service.h"
#include "smap/actor/character_manager.h"
#include "smap/map_manager.h"
#include "snet/nmodule_manager.h"
#include "snet/nstruct.h"
#include "sui/animation/animated_resource_manager.h"
#include "sui/lifecycle.h"
#include "sui/texture/reload_texture_manager.h"
#include "sui/texture/sui_release_manager.h"
#include "sui/widget/smanager.h"
#include "swrap/modules.h"
#include "update/update_manager.h"
#include "upfile/upfile_manager.h"

#include <thread>
#include <utility>

namespace app
{
namespace
{

constexpr const char* start_script = "logic/e.sd";
constexpr const char* version_line = "version:20121119";
constexpr int collector_step_size = 70;
constexpr int texture_rebuild_ms = 22;
constexpr std::uint32_t network_services = 1;
constexpr std::uint32_t threads_per_network_service = 1;
constexpr std::int32_t background_connection_ms = 120000;
constexpr int task_threads = 1;
constexpr std::uint32_t task_interval_ms = 2;

/// What the first start's progress becomes after the extraction: one frame shows its end, and the next starts the game.
constexpr float progress_extracted = 1.0f;
// `update_first_start` compares these with `==`, which is exact because the very same float
// constants are stored. A double 2.1 would not equal the stored value. Both lie above 1, out of
// the range of extraction progress.
constexpr float progress_shown_complete = 2.1f;
constexpr float progress_game_started = 4.0f;

/// In this order: a module must follow those that hold its classes' bases.
constexpr lua_CFunction module_openers[] = {
    // clang-format off
    swrap::luaopen_sui,
    luaopen_sapp,
    luaopen_guntil,
    luaopen_gnet,
    luaopen_ani_ctrl,
    luaopen_map_mgr,
    luaopen_map_actor_ctrl,
    luaopen_char_mgr,
    luaopen_gtime,
    luaopen_gscript,
    luaopen_sound,
    luaopen_gupdate,
    luaopen_s_system,
    luaopen_gbuff,
    luaopen_gfile,
    luaopen_ghttp,
    luaopen_sweb,
    luaopen_supdate_file,
    luaopen_snotif,
    luaopen_sbinary,
    luaopen_ggamecenter,
    // clang-format on
};

/// Looks for what killed replacements left in the write root. Only a kill leaves any, yet finding them reads one folder
/// for each name ever written there, and the game need not wait for that.
std::jthread leftover_removal;

clib::script_engine& script_engine()
{
    return clib::script_engine_manager::get_instance().get_engine(clib::client_engine_name);
}

// Does nothing when the pack is already registered. One that can't be loaded is left out without
// an error, and the start script is still tried.
void open_resource_pack()
{
    clib::file_db_manager& packs = clib::file_db_manager::get_instance();
    if (packs.find(packs.resource_pack_name))
        return;
    if (const auto pack = clib::file_read_db::create(); pack->load(packs.resource_pack_name))
        packs.add(pack.get());
}

} // namespace

application::application() = default;

application::~application() = default;

application& application::get_instance()
{
    static auto* const instance = new application; // never destroyed: `on_exit` is its end
    return *instance;
}

// Start-up

void application::init_path_system()
{
    clib::file_cache_manager::get_instance().enabled = true;

    // Temporary and written files go to external storage where it exists, otherwise to the data
    // path. Reading uses the data path in both cases.
    const std::string& base =
        jni_external_storage_exist() ? jni_get_external_storage_asset_path() : jni_get_rom_data_path();
    clib::file_util::set_temp_path((base + "tmp/").c_str());
    clib::file_util::set_write_path((base + "Documents/").c_str());
    clib::file_util::set_read_path(jni_get_rom_data_path().c_str());
    // Started after the paths are set, because it searches the write root.
    leftover_removal = std::jthread{clib::file_util::remove_unfinished_replacements};

    clib::log::start_debug_file(false);
}

// The openers are registered before `init`, which opens the state with them. The result of the
// first script is dropped, so a caller can't tell from the return value that it failed.
int application::init_script(const char* first_script)
{
    for (const lua_CFunction opener : module_openers)
        script_engine().add_init(opener);
    script_engine().init();
    run_script(first_script);
    return 1;
}

bool application::on_create()
{
    sui::sui_down_manager::get_instance().install();
    clib::http_service::get_instance().init();
    smap::smap_down_tool_mgr::get_instance().install();
    supdate::update_manager::get_instance().init();
    // Must come before `init_game`, whose view is added to this scene.
    init_sceen();
    engine::director::get_instance().set_keypad_delegate(this);
    init_game();
    return true;
}

// Applies the size and scale that may have been set before there was a scene.
void application::init_sceen()
{
    scene_ = engine::scene::create();
    scene_->set_content_size(scene_size_);
    scene_->set_node_scale(scene_scale_.x, scene_scale_.y);
    engine::director::get_instance().run_scene(scene_);
}

void application::init_net()
{
    const auto manager = clib::make_ref<clib::net_manager>();
    manager->init(network_services, threads_per_network_service);
    manager->start_run();
    clib::snet::nmodule_manager::get_instance().set_process(clib::make_ref<netprocess>().get());

    // Published only once it is running, so a stop on another thread finds either no manager or
    // one that has started.
    const std::lock_guard lock{life_cycle_mutex_};
    net_manager_ = manager;
}

void application::init_view()
{
    sui::smanager& root = sui::smanager::get_instance();
    scene_->add_child(root);
    root.show_status();
    root.init_event();
    smap::map_manager::get_instance().create_map_view();
    root.show_version(version_line);
}

void application::init_game()
{
    init_net();
    init_view();
    clib::task_manager::get_instance().init(task_threads, task_interval_ms);
}

void application::init_system()
{
    reachability_manager::get_instance().init();
    app_device::get_instance();
    app_locale::get_instance();
}

// The frame

void application::update(float seconds)
{
    const auto whole_seconds = clib::saturate<std::uint32_t>(seconds);

    // Platform events come first, so the steps below already see their effects in this frame.
    run_platform_events();
    clib::task_manager::get_instance().front_update();
    clib::process_manager::get_instance().update(whole_seconds);
    // Read without the lock, because the pointer is replaced on this thread alone. It is null
    // again after `end_net`.
    if (net_manager_)
        net_manager_->update(whole_seconds);
    clib::http_service::get_instance().update();
    clib::script_manager::get_instance().update(seconds);
    smap::character_manager::get_instance().update(static_cast<std::uint32_t>(clib::time_ex::get_tick()));
    sui::run_frame(seconds);
    if (take_pending_resume())
        resume();
    update_first_start();
    // Tested after `update_first_start`, which may just have created or removed the screen.
    if (loading_screen_)
        loading_screen_->turn_spinner();
    // One limited step a frame spreads the collector's work instead of pausing the game for a full
    // collection.
    script_engine().collect_garbage(LUA_GCSTEP, collector_step_size);
}

// Advances at most one stage a frame. At 0.5 the screen shows progress; at 1 it shows completion
// and the value becomes 2.1; the next frame makes it 4, drops the screen and starts the game. At 4
// no branch matches any more. When nothing has to be extracted, the value begins at 1 and no
// screen is created.
void application::update_first_start()
{
    const float progress = onzip_get_process();
    if (progress < progress_extracted)
    {
        if (!loading_screen_)
            loading_screen_.emplace();
        loading_screen_->show_progress(progress);
    }
    else if (progress == progress_extracted)
    {
        onzip_set_process(progress_shown_complete);
        if (loading_screen_)
            loading_screen_->show_complete();
    }
    else if (progress == progress_shown_complete)
    {
        // Moved on before the game starts, so a start script that fails is not run again in the
        // next frame.
        onzip_set_process(progress_game_started);
        loading_screen_.reset();
        start_game();
    }
}

void application::start_game()
{
    // Opened first, since the start script may itself be in the pack.
    open_resource_pack();
    engine::audio_engine::get_instance().set_music_volume(1);
    run_script(start_script);
}

// The life cycle

void application::on_stop()
{
    const std::lock_guard lock{life_cycle_mutex_};
    stopped_ = true;
    // Cancels a restart that no frame has handled yet. After stop, restart, stop the application
    // counts as stopped.
    restarted_ = false;
    // The connections get two minutes in the background; a resume within that time calls the stop
    // off.
    if (net_manager_)
        net_manager_->lazy_stop(background_connection_ms);
}

void application::on_restart()
{
    const std::lock_guard lock{life_cycle_mutex_};
    // A restart counts only if a stop came before it.
    restarted_ = stopped_;
}

void application::on_context_lost()
{
    const std::lock_guard lock{life_cycle_mutex_};
    context_lost_ = true;
}

bool application::take_pending_resume()
{
    const std::lock_guard lock{life_cycle_mutex_};
    // While stopped, a lost context alone is not enough and waits for the restart. Without a stop
    // it is due at once.
    const bool due = stopped_ ? restarted_ : context_lost_;
    if (!due)
        return false;
    // The three flags are cleared together, so a stop, a lost context and a restart between two
    // frames cause one resume, not two.
    stopped_ = restarted_ = context_lost_ = false;
    if (net_manager_) // under the lock, or it could cancel the lazy stop of a stop that is just arriving
        net_manager_->start_run();
    return true;
}

// Runs after the lock is released, so a slow script or texture reload does not hold up a stop on
// another thread.
void application::resume()
{
    if (!restart_function_.empty())
        return call_script(restart_function_); // which rebuilds the textures itself

    sui::reload_texture_manager& textures = sui::reload_texture_manager::get_instance();
    textures.reload_all_textures();
    textures.smooth_reload_all_textures(texture_rebuild_ms, "", "");
}

void application::on_memory_warning()
{
    clib::memory_manager::get_instance().release_idle_memory();
    // A full collection before the resource managers are cleaned, so that what dead script objects
    // still held can go in the same pass.
    script_engine().collect_garbage(LUA_GCCOLLECT);
    sui::sui_release_manager::get_instance().clear();
    sui::animated_resource_manager::get_instance().del_unused_res();
}

// Teardown

void application::quit()
{
    engine::director::get_instance().end();
}

// The users of the connections go before the manager. The lock covers just the last step, where
// the member becomes null before `dispose` runs, and a stop that arrives meanwhile waits and then
// finds null.
void application::end_net()
{
    upfile::upfile_manager::get_instance().dispose();
    clib::snet::nmodule_manager::get_instance().set_process(nullptr);
    clib::snet::nmodule_manager::get_instance().clear();
    clib::snet::nstruct_manager::get_instance().clear();

    const std::lock_guard lock{life_cycle_mutex_};
    if (net_manager_)
        std::exchange(net_manager_, nullptr)->dispose();
}

// Assigning an empty `jthread` requests a stop and joins the old thread, so this can wait for the
// removal to end.
void application::on_exit()
{
    // Threads first: they use much of what follows.
    leftover_removal = {};
    stop_extraction();
    clib::task_manager::get_instance().dispose();

    loading_screen_.reset();
    scene_.reset();
    // Collects while the managers below still exist, because finalisers of script objects may call
    // into them. The screen and the scene have already been let go by then.
    script_engine().collect_garbage(LUA_GCCOLLECT);
    clib::script_engine_manager::get_instance().release_all();
    engine::audio_engine::get_instance().end(); // after the scripts, whose finalisers may still play a sound
    script_timer_manager::get_instance().dispose();
    smap::character_manager::get_instance().clear();
    smap::map_manager::get_instance().destroy_map_view();
    smap::smap_down_manager::get_instance().dispose();
    sui::shut_down();
    supdate::update_manager::get_instance().dispose();
    clib::http_service::get_instance().clear();
    end_net();
    // Saved this late so that changes made by the steps above are still written.
    clib::config::simply_config_.save_changes();
    clib::file_db_manager::get_instance().dispose();
}

// Scripts

bool application::run_script(const char* path)
{
    using namespace clib::file_util;

    // A null or empty path gives an empty file and so ends as a missing one does.
    const file_content file = path && *path ? file_content::load(path) : file_content{};
    if (!file)
        return false;

    const file_body body{file.bytes(), file_type::script};
    // A wrapped script has to run from its unwrapped bytes, and one from the pack has no file of
    // its own to name. Both go to the engine from memory instead.
    if (!body.was_wrapped() && file.layer() != file_layer::pack)
        return script_engine().run_file(path); // by its path, so that errors name the file
    const std::string_view chunk = clib::as_text(body.bytes());
    // The engine takes an `int` length. A larger chunk fails here instead of being passed with a
    // wrapped size.
    return std::in_range<int>(chunk.size()) && script_engine().run_data(chunk.data(), static_cast<int>(chunk.size()));
}

void application::call_script(std::string_view name)
{
    // Hooks that were never set are empty strings, so `on_back_key` and the others can call this
    // without a check.
    if (name.empty())
        return;
    script_engine().call_func(name, 0);
    script_engine().clear_call();
}

// Names are kept, not functions, so a script can redefine a hook without registering it again. An
// empty name switches the hook off.
void application::set_script_function(std::string_view background, std::string_view foreground)
{
    background_function_ = background;
    foreground_function_ = foreground;
}

// A restart function also changes `resume`, which then leaves the textures to the script. The
// third name is ignored.
void application::set_script_function_ex(std::string_view restart, std::string_view back_key, std::string_view)
{
    restart_function_ = restart;
    back_key_function_ = back_key;
}

// The kinds are ignored; just the two names are kept for the result that comes later.
void application::register_remote_notification(int, std::string_view on_success, std::string_view on_failure)
{
    remote_success_function_ = on_success;
    remote_failure_function_ = on_failure;
}

void application::on_register_remote_notifications_success(const char* token)
{
    // `call_script` passes no arguments, so the token takes this other way.
    script_common_call_func(remote_success_function_, token);
}

void application::on_register_remote_notifications_fail(const char* error)
{
    script_common_call_func(remote_failure_function_, error);
}

// The scene

void application::set_scene_size(float width, float height)
{
    // Kept even without a scene: 960 by 640 set before `on_create` is applied by `init_sceen`.
    scene_size_ = {width, height};
    if (scene_)
        scene_->set_content_size(scene_size_);
}

void application::set_scene_scale(float x, float y)
{
    scene_scale_ = {x, y};
    if (scene_)
        scene_->set_node_scale(x, y);
}

} // namespace app
