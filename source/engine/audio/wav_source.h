// WAV files for the mixer, which trusts their headers: it divides by the number of channels, and follows a table of
// loops out of the file. Any thread may open one.
#pragma once

#include "clib/io/bytes.h"

struct SDL_RWops;

namespace engine
{

/// A stream that owns a copy of `file` with nothing but a plausible format and the samples; null when it lacks either.
SDL_RWops* open_wav(clib::byte_span file);

} // namespace engine
