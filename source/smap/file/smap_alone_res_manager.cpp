/*
 * Finds out which separate image files of the current map are missing and has them fetched. A
 * queue asks smap_down_manager for one cell's files or one bitmap at a time; the reply comes in
 * through down_complete, which frees the queue and starts its next request. The listener hears of
 * a cell, or of the whole bitmap list, once its files are there. presence_ remembers what the last
 * look at a cell's files gave, and both cell queues rely on it. The cell calls need reset to have
 * set the map and the folder first.
 */
#include "smap/file/smap_alone_res_manager.h"

#include "clib/file/file_util.h"

#include <algorithm>

namespace smap
{
namespace
{

// Indexed by cell_image, so the order has to stay floor, mask, night.
constexpr std::array cell_folders{"/floor/", "/mask/", "/night/"};
constexpr const char* bitmap_folder = "/images/";
constexpr const char* cell_extension = ".smfd";

bool exists(const clib::string& name)
{
    return !clib::file_util::find_stored_name(name).empty();
}

/// Notes the request before it is made, since it may end at once.
void request(name_list& current_files, const name_list& files, smap_down_type type)
{
    current_files = files;
    if (!smap_down_manager::get_instance().start_down(files, type))
        current_files.clear();
}

} // namespace

smap_alone_res_manager& smap_alone_res_manager::get_instance()
{
    static auto* const instance = new smap_alone_res_manager; // never destroyed: a view uses it until it dies
    return *instance;
}

void smap_alone_res_manager::reset(const smap_resource* map)
{
    map_ = map;
    first_ = {smap_down_type::first};
    idle_ = {smap_down_type::idle};
    second_ = {};
    // resize keeps old entries, so set_map_path must follow: it marks them all unchecked, and it
    // reads the new map_. Without a map the table is empty, and find_at turns down each cell.
    presence_.resize(map ? static_cast<std::size_t>(map->get_cells_across()) * map->get_cells_down() : 0);
    set_map_path(map ? std::string_view{map->path} : "");
}

void smap_alone_res_manager::set_map_path(std::string_view path)
{
    const std::size_t dot = path.rfind('.');
    folder_ = path.substr(0, dot == std::string_view::npos ? 0 : dot);
    std::ranges::fill(presence_, presence::unchecked);
    idle_complete_ = !map_ || std::ranges::all_of(map_->cell_images,
                                                  [](const smap_image_block& block) { return block.separate.empty(); });
}

clib::string smap_alone_res_manager::get_cell_path(cell_image image, std::int32_t cell) const
{
    const std::uint16_t* has_file = map_ ? find_at(map_->cell_images[image].separate, cell) : nullptr;
    if (!has_file || *has_file == 0)
        return {};
    return (folder_ + cell_folders[image]).append(std::to_string(cell)).append(cell_extension);
}

name_list smap_alone_res_manager::get_index_path(std::int32_t cell) const
{
    name_list files;
    for (const cell_image image : all_cell_images)
    {
        if (clib::string path = get_cell_path(image, cell); !path.empty())
            files.push_back(std::move(path));
    }
    return files;
}

clib::string smap_alone_res_manager::get_bitmap_path(std::string_view name) const
{
    return clib::file_util::climbs_out(name) ? clib::string{} : (folder_ + bitmap_folder).append(name);
}

bool smap_alone_res_manager::is_exist_by_index(std::int32_t cell)
{
    if (!find_at(presence_, cell))
        return false;
    // A cell without separate files has an empty list, for which all_of is true, so it counts as
    // complete and is not requested.
    if (presence_[cell] == presence::unchecked)
        presence_[cell] = std::ranges::all_of(get_index_path(cell), exists) ? presence::complete : presence::incomplete;
    return presence_[cell] == presence::complete;
}

void smap_alone_res_manager::forget(std::int32_t cell)
{
    if (!find_at(presence_, cell))
        return;
    presence_[cell] = presence::unchecked;
    // The cell is tested again only while the map counts as complete; a missing file then turns
    // idle_complete_ off.
    idle_complete_ = idle_complete_ && is_exist_by_index(cell);
}

void smap_alone_res_manager::set_first_down(const cell_list& cells)
{
    fill(first_, cells);
}

void smap_alone_res_manager::set_idle_down(const cell_list& cells)
{
    cell_list missing = cells;
    std::erase_if(missing, [&](std::int32_t cell) { return is_exist_by_index(cell); });
    if (missing.empty() && cells.size() == presence_.size())
        idle_complete_ = true;

    // first_.cells must keep its order of fetching, so a copy is sorted for the search. With 5 and
    // 6 in view, missing cells 4, 5 and 6 leave only 4 for the idle queue.
    cell_list in_view = first_.cells;
    std::ranges::sort(in_view);
    std::erase_if(missing, [&](std::int32_t cell) { return std::ranges::binary_search(in_view, cell); });
    fill(idle_, std::move(missing));
}

void smap_alone_res_manager::fill(cell_queue& queue, cell_list cells)
{
    // A request under way keeps current and current_files; the new cells wait until it ends.
    queue.cells = std::move(cells);
    queue.next = 0;
    start_next(queue);
}

void smap_alone_res_manager::start_next(cell_queue& queue)
{
    while (queue.current_files.empty() && queue.next < queue.cells.size())
    {
        queue.current = queue.cells[queue.next++];
        if (!is_exist_by_index(queue.current))
            request(queue.current_files, get_index_path(queue.current), queue.type);
    }
}

void smap_alone_res_manager::set_second_down(const name_list& files)
{
    second_.all = second_.waiting = files;
    start_next_bitmap();
}

void smap_alone_res_manager::start_next_bitmap()
{
    while (second_.current_files.empty() && !second_.waiting.empty())
    {
        const clib::string file = std::move(second_.waiting.front());
        second_.waiting.pop_front();
        if (!exists(file))
            request(second_.current_files, {file}, smap_down_type::second);
    }
    if (!second_.current_files.empty())
        return;

    // Emptying `all` first means that a list is reported once at most, even when a request ends
    // inside start_down and this method runs nested.
    const name_list files = std::exchange(second_.all, {});
    if (listener_ && !files.empty() && std::ranges::all_of(files, exists))
        listener_->down_second_complete(files);
}

void smap_alone_res_manager::down_complete(smap_down_type type, const name_list& files)
{
    if (type != smap_down_type::second)
        return end_request(type == smap_down_type::first ? first_ : idle_, files);
    if (files != second_.current_files)
        return;
    second_.current_files.clear();
    start_next_bitmap();
}

void smap_alone_res_manager::end_request(cell_queue& queue, const name_list& files)
{
    if (files.empty() || files != queue.current_files) // it was for an earlier map
        return;
    queue.current_files.clear();
    // The cell was noted as incomplete before its request; without this the next check would
    // repeat that answer instead of looking at the files.
    forget(queue.current);
    if (listener_ && is_exist_by_index(queue.current))
        listener_->down_complete(queue.current);
    start_next(queue);
}

} // namespace smap
