// Finding, writing and removing files. Any thread may call these; failures are results and nothing is logged.
//
// A logical name such as "logic/e.sd" is looked for in three layers: the write root (under a hashed name), the read
// root, then the resource pack. Where a function takes `raw`, true says that its argument is a full path instead.
// Whatever changes a file here also drops what the size cache knew of it.
#pragma once

#include "clib/file/roots.h"
#include "clib/io/bytes.h"
#include "clib/memory/function_ref.h"

#include <cstdio>

namespace clib::file_util
{

/// The size of what isn't there.
constexpr std::int64_t absent = -1;

enum class file_layer : std::uint8_t
{
    none,
    write_root,
    read_root,
    pack,
};

struct file_location
{
    file_layer layer = file_layer::none;
    std::int64_t size = absent;
    string real_path; ///< empty unless the file lies on disk

    explicit operator bool() const { return layer != file_layer::none; }
};

/// The first layer that has the name.
file_location locate(std::string_view name);

/// The name under which a file lies: as given, else in lower case, since downloads over HTTP are stored so; empty
/// when neither is there.
string find_stored_name(std::string_view name);

/// `locate`, with the answer in parts.
bool fsize(std::string_view name, std::int64_t& size, string* real_path);
bool fexist(std::string_view name, string& real_path);

/// Layer by layer. Those after the first that has the name are not asked, and count as not having it.
void fsize(std::string_view name, std::int64_t& write_size, std::int64_t& read_size, std::int64_t& pack_size);
void fexist(std::string_view name, bool& in_write_root, bool& in_read_root, bool& in_pack);

/// Note the default: without `raw` the argument is a full path. Pass false for a logical name.
std::int64_t fsize(std::string_view path, bool raw = true);
bool fexist(std::string_view path, bool raw = true);

/// To be called after changing a file by other means than the functions here.
void clear_cache(std::string_view path, bool raw);

/// Makes one directory at a full path.
bool _mkdir_ex(std::string_view path);

/// Makes every missing directory along a full path, or along a name's path in the write root.
bool mkdir_ex(std::string_view path, bool raw);

/// Makes the directories that the file needs: those before the last `separator`.
bool mkfiledir(std::string_view path, bool raw, char separator = '/');

/// Append the full paths of a directory's sub-directories, parents first, or of its regular files.
bool list_folder(std::string_view directory, list<string>& paths, bool recursive);
bool list_file(std::string_view directory, list<string>& paths);

/// Takes a full path. Without `recursive`, only an empty directory goes.
bool remove_folder(std::string_view directory, bool recursive);

/// Removes a full path, or a name from the write root.
bool fremove(std::string_view path, bool raw);

/// Within the write root, by logical names. A failure leaves the target as it was; after a rename the target's folder
/// is synced, as after a replacement.
bool frename(std::string_view from, std::string_view to);
bool fmove(std::string_view from, std::string_view to);

/// Copies a name of the write or read root to a name in the write root. A failure leaves the target as it was.
bool fcopy(std::string_view from, std::string_view to);

/// What a replacement writes to first, beside its target: the target's path and this.
constexpr std::string_view temporary_suffix = ".tmp";

/// Puts `bytes` at a full path, or under a name in the write root, making its directories. They go to a file beside it,
/// are synced, and take its place by a rename, after which its folder is synced too, with any that had to be made: a
/// crash, a kill, a full disk or a power cut leaves the old file whole or the new one in its place.
bool replace_file(std::string_view path, bool raw, byte_span bytes);

/// `replace_file` with what `write` puts into the new file, which it may leave unflushed; false from it fails the
/// replacement. A writer outside the write root, which clears up after a kill by rules of its own, names its temporary
/// files with a suffix of its own.
bool replace_file_with(std::string_view path, bool raw, function_ref<bool(std::FILE*)> write,
                       std::string_view temporary_suffix = file_util::temporary_suffix);

/// Makes the names in a folder, given by its full path, survive a power cut, as far as its file system lets it: some
/// kinds of external storage cannot sync a folder, and then there is nothing more to be done.
void sync_folder(std::string_view folder);

/// Removes what replacements in the write root left behind when the process was killed while they wrote. A temporary
/// file that a replacement is writing is left to it.
void remove_unfinished_replacements();

/// `replace_file` that gives the number of bytes written, 0 for a failure, and refuses to write none.
std::size_t write_data(std::string_view path, byte_span bytes, bool raw);

/// Give the number of bytes moved; 0 for a null stream.
std::size_t write_data(byte_span bytes, std::FILE* stream);
std::size_t read_data(std::span<std::uint8_t> buffer, std::FILE* stream);

} // namespace clib::file_util
