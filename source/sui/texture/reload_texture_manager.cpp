/*
 * Empties the textures and glyph atlases and fills them again by pid, either within one call or
 * spread over calls of `update`. The spread form fixes its work in `snapshot_` and counts through
 * it with `done_`. After each round `report` compares the two, which decides whether the rebuild
 * goes on and what the script functions are told.
 */
#include "sui/texture/reload_texture_manager.h"

#include "clib/script/callback.h"
#include "sui/font/font_resources_manager.h"
#include "sui/texture/bitmap_util.h"
#include "sui/texture/work_budget.h"

namespace sui
{
namespace
{

/// The textures, then the atlases: an atlas is also rebuilt when a text needs it.
clib::vector<std::int32_t> list_everything()
{
    clib::vector<std::int32_t> pids = engine::texture::list();
    const clib::vector<std::int32_t> atlases = font_resources_manager::get_instance().list_atlases();
    pids.insert(pids.end(), atlases.begin(), atlases.end());
    return pids;
}

void rebuild(std::int32_t pid)
{
    if (font_texture* atlas = font_resources_manager::get_instance().find_atlas(pid))
        return atlas->restore();

    // The pid may have been listed frames ago: by now the texture can be gone, or filled by
    // someone else, and is then left alone.
    engine::texture* texture = engine::texture::find(pid);
    if (!texture || texture->is_loaded() || !texture->get_reload_record())
        return;
    if (bitmap_info info; bitmap_util::load_by_record(*texture->get_reload_record(), info))
        bitmap_util::create_texture(info, texture, false);
}

} // namespace

bool script_process_reload_texture(std::string_view name, float progress)
{
    return clib::call_by_name(name, clib::message_form::call_and_not_exits_spaced, progress).taken;
}

reload_texture_manager& reload_texture_manager::get_instance()
{
    static reload_texture_manager instance;
    return instance;
}

void reload_texture_manager::clear_all_textures()
{
    for (const std::int32_t pid : list_everything())
    {
        if (engine::texture* texture = engine::texture::find(pid))
            texture->unload();
        else if (font_texture* atlas = font_resources_manager::get_instance().find_atlas(pid))
            atlas->release_gl_data();
    }
}

void reload_texture_manager::reload_all_textures()
{
    clear_all_textures();
    for (const std::int32_t pid : list_everything())
        rebuild(pid);
}

void reload_texture_manager::smooth_reload_all_textures(std::int32_t budget, std::string_view progress_name,
                                                        std::string_view complete_name)
{
    budget_ = budget;
    progress_name_ = progress_name;
    complete_name_ = complete_name;
    done_ = 0;
    // The empty snapshot ends a rebuild that was under way, and makes `report` find 0 of 0 left,
    // so that it goes straight to the completion calls.
    if (budget == all_at_once)
    {
        snapshot_.clear();
        reload_all_textures();
        report();
        return;
    }
    clear_all_textures();
    snapshot_ = list_everything();
    rebuilding_ = true;
}

void reload_texture_manager::update()
{
    if (!rebuilding_)
        return;
    // An empty snapshot skips the loop and is reported as complete. Otherwise at least one pid is
    // handled, even with a budget of 0.
    for (const work_budget budget{budget_}; done_ < snapshot_.size();)
    {
        // The count moves on first, so a pid that can't be rebuilt is passed over and not tried
        // again.
        rebuild(snapshot_[done_++]);
        if (budget.is_spent())
            break;
    }
    report();
}

void reload_texture_manager::report()
{
    // With 50 of 200 pids done the flag stays up and the progress is 0.25. The division is reached
    // only while something is left, so never with an empty snapshot.
    rebuilding_ = done_ < snapshot_.size();
    if (rebuilding_)
    {
        script_process_reload_texture(progress_name_, static_cast<float>(done_) / static_cast<float>(snapshot_.size()));
        return;
    }
    const clib::string complete_name = complete_name_; // the progress function may start another rebuild
    // The flag is already down here, so a rebuild that either function starts can raise it again
    // without this call undoing that.
    script_process_reload_texture(progress_name_, 1);
    script_process_reload_texture(complete_name, 1);
}

} // namespace sui
