// The images that lie in files beside a map: their names, which have arrived, and the order in which the others are
// fetched. Main thread only.
#pragma once

#include "smap/file/smap_down_manager.h"
#include "smap/file/smap_resource.h"
#include "smap/grid/grid_util.h"

namespace smap
{

class smap_alone_res_listener
{
public:
    /// All files of the cell are there.
    virtual void down_complete(std::int32_t cell) = 0;

    /// All files of the last `set_second_down` are there.
    virtual void down_second_complete(const name_list& files) = 0;

protected:
    ~smap_alone_res_listener() = default;
};

/// It has three queues, each with one request at a time. A queue moves on past a failure; what failed is asked for
/// when the queue is next set.
class smap_alone_res_manager
{
public:
    static smap_alone_res_manager& get_instance();

    void set_down_listener(smap_alone_res_listener* listener) { listener_ = listener; }

    /// Empties the queues, and borrows the map until the next call. Null for none.
    void reset(const smap_resource* map);

    /// The files lie in the folder that `path` names up to its last dot.
    void set_map_path(std::string_view path);

    /// Empty when the cell has no such file.
    clib::string get_cell_path(cell_image image, std::int32_t cell) const;
    name_list get_index_path(std::int32_t cell) const;

    /// Empty for a name that leads out of the folder.
    clib::string get_bitmap_path(std::string_view name) const;

    /// Whether all files of the cell are there. The answer is remembered until a download of it ends, or `forget`.
    bool is_exist_by_index(std::int32_t cell);
    void forget(std::int32_t cell);

    /// False once every cell has been found complete.
    bool may_need_downloads() const { return !idle_complete_; }

    /// The cells in view; then all cells of the map; and the item bitmaps. Each in the order wanted.
    void set_first_down(const cell_list& cells);
    void set_idle_down(const cell_list& cells);
    void set_second_down(const name_list& files);

    /// A request has ended, well or not.
    void down_complete(smap_down_type type, const name_list& files);

private:
    enum class presence : std::uint8_t
    {
        unchecked,
        incomplete,
        complete,
    };

    struct cell_queue
    {
        smap_down_type type;
        cell_list cells = {};
        std::size_t next = 0;
        std::int32_t current = 0;
        name_list current_files = {}; ///< empty while nothing is under way
    };

    struct bitmap_queue
    {
        name_list all;
        name_list waiting;
        name_list current_files;
    };

    smap_alone_res_manager() = default;

    void fill(cell_queue& queue, cell_list cells);
    void start_next(cell_queue& queue);
    void start_next_bitmap();
    void end_request(cell_queue& queue, const name_list& files);

    clib::string folder_;
    const smap_resource* map_ = nullptr;
    smap_alone_res_listener* listener_ = nullptr;
    clib::vector<presence> presence_;
    bool idle_complete_ = true;
    cell_queue first_{smap_down_type::first};
    cell_queue idle_{smap_down_type::idle};
    bitmap_queue second_;
};

} // namespace smap
