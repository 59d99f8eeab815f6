/*
 * Runs the game through its Java side as a phone would: it creates the activity, initialises the
 * renderer, alternates between delivering events and rendering, and destroys the activity at the
 * end. Events come from the surface and, if one is given, from an event file, and one switch turns
 * both into calls of static Java methods. The handlers steer the frame loop through `ended_` and
 * `in_background_`.
 */
#include "desktop/device.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

namespace desktop
{
namespace
{

constexpr const char* activity = "com/morvane/fenra/pelmorad/GameActivity";
constexpr const char* renderer = "com/morvane/fenra/Renderer";

constexpr float keyboard_slide_seconds = 0.25f;

std::string beside_launcher(const char* name)
{
    // The link names the running executable, so its neighbours are found from any working
    // directory: `/opt/game/fenra` gives `/opt/game/fenra.jar`.
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

} // namespace

// Members are made in the header's order, so an unreadable event file is reported before the VM is
// started. The options are held by reference and must outlive the device.
device::device(const options& options)
    : options_{options},
      events_{options.events},
      surface_{options},
      java_{beside_launcher("fenra.jar"), options.data_folder}
{
}

void device::run()
{
    java_.call(activity, "onCreate", "([B[B[BZ)V", beside_launcher("libfenra.so"), options_.game_folder,
               options_.data_folder, options_.headless);
    // The failure is kept so that `onDestroy` can run first. Rethrowing it preserves its type,
    // from which `main` takes the exit status.
    std::exception_ptr failure;
    try
    {
        init_renderer();
        run_frames();
    }
    catch (const std::runtime_error&)
    {
        failure = std::current_exception();
    }
    java_.call(activity, "onDestroy", "()V");
    if (failure)
        std::rethrow_exception(failure);
}

void device::run_frames()
{
    using clock = std::chrono::steady_clock;

    // A limit of 0 ends the loop before the first frame. Passes spent in the background render
    // nothing and do not count.
    for (auto due = clock::now(); !ended_ && frames_ != options_.frames;)
    {
        std::this_thread::sleep_until(due);
        deliver_events();
        if (!in_background_ && !ended_)
            render_frame();

        // In the background even an unpaced run sleeps, since with no frame to render the loop
        // would spin. In the foreground an unpaced `due` stays in the past and the sleep returns
        // at once.
        if (in_background_ || !options_.unpaced)
        {
            // With an interval of 0.016 s, a frame due at 100 ms but finished at 130 ms puts the
            // next one at 130 ms, not at 116 ms.
            const std::chrono::duration<double> interval{
                java_.call<double>(renderer, "nativeGetAnimationInterval", "()D")};
            // Late frames are not made up for by hurried ones.
            due = std::max(due + std::chrono::duration_cast<clock::duration>(interval), clock::now());
        }
    }
}

void device::deliver_events()
{
    while (const auto event = surface_.next_event())
        deliver(*event);
    if (!events_)
        return;

    events_->tick();
    // `ended_` is looked at before every line, so nothing after a `quit` is read.
    while (const auto event = ended_ ? std::nullopt : events_->next())
        deliver(*event);
}

void device::deliver(const event& event)
{
    switch (event.what)
    {
        using enum event::kind;
    case touch:
        return java_.call(renderer, "nativeTouch", "(IIFF)V", static_cast<int>(event.phase), event.number, event.x,
                          event.y);
    case back_key:
        return java_.call(renderer, "nativeBackKey", "()V");
    case menu_key:
        return java_.call(renderer, "nativeMenuKey", "()V");
    case text:
        return java_.call(renderer, "insertText", "([B)V", event.text);
    case backspace:
        return java_.call(renderer, "nativeDeleteBackward", "()V");
    case keyboard_show:
        return java_.call(renderer, "nativeKeyboardShow", "(IF)V", event.number, keyboard_slide_seconds);
    case keyboard_hide:
        return java_.call(renderer, "nativeKeyboardHide", "(F)V", keyboard_slide_seconds);
    case background:
    case foreground:
        return set_in_background(event.what == background);
    case lose_context:
        // GL objects die with their context, so the renderer is initialised again, just as at the
        // start.
        surface_.replace_context();
        return init_renderer();
    case network:
        return java_.call(activity, "onNetworkChange", "(I)V", event.number);
    case quit:
        ended_ = true;
        return;
    case wait: // the event file's own business
        return;
    }
}

void device::init_renderer()
{
    java_.call(renderer, "nativeInit", "(II)V", options_.width, options_.height);
}

void device::render_frame()
{
    // Called only while `ended_` is false, so the assignment cannot undo a `quit`. The last frame
    // is still counted and presented.
    ended_ = !java_.call<bool>(renderer, "nativeRender", "()Z");
    ++frames_;
    surface_.present();
    if (!options_.headless)
        surface_.set_keyboard_open(java_.call<bool>(renderer, "isKeyboardOpen", "()Z"));
}

void device::set_in_background(bool in_background)
{
    // Java hears of changes only: two `background` events in a row cause one `onBackground`.
    if (in_background == in_background_)
        return;
    in_background_ = in_background;
    java_.call(activity, in_background ? "onBackground" : "onForeground", "()V");
}

} // namespace desktop
