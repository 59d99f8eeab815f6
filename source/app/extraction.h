// The first start: a thread copies the package's assets into the read root, and then writes the version file.
// The Java side lists the assets before the renderer starts; the GL thread starts and stops the copy.
#pragma once

#include <cstdint>

namespace app
{

/// Gets the share of the bytes that is copied, on the extraction thread. It gets 1 only once, at the very end.
using progress_function = void (*)(float);

void set_asset_file_size(std::int64_t bytes);

/// Null is ignored.
void add_asset_file(const char* name);

/// Whether the assets still have to be extracted.
bool jni_is_onzip_all_asset_file();

/// Starts the thread; nothing without a progress function. An asset that cannot be copied is logged and skipped, and
/// leaves no version file, so that the next start tries again.
void jni_onzip_all_asset_file(progress_function progress);

/// Gives up an extraction that is under way, and joins its thread.
void stop_extraction();

/// Hooks for a Java side that extracts in stages; this one leaves it all to the thread.
inline void get_onzip_process() {}
inline void onzip_finish_process() {}
inline void jni_onzip_necessary_file() {}

} // namespace app
