// The UI's share of every frame and of the teardown, in the order that its managers need. GL thread only.
#pragma once

namespace sui
{

/// `seconds` is the time since the last frame.
void run_frame(float seconds);

/// Lets go of every widget, library and download. The Lua state, with its handles, is closed by now.
void shut_down();

} // namespace sui
