// The natives, called as a phone's Java side may call them.
#include "app/application.h"
#include "app/jni_bridge.h"
#include "app/modules/modules.h"
#include "app/natives/natives.h"
#include "app/platform_events.h"
#include "app/services/web_view.h"
#include "clib/file/roots.h"
#include "desktop/java_vm.h"
#include "engine/director/view.h"
#include "engine/input/input_method.h"
#include "platform/java.h"
#include "support/locations.h"
#include "support/lua_state.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace
{

// The general case is empty on purpose: java_signature rejects a type without a code at compile
// time. A native that uses a new type, such as an array, needs a specialization here first.
template <class Type>
constexpr std::string_view java_code = "";
template <>
constexpr std::string_view java_code<void> = "V";
template <>
constexpr std::string_view java_code<jboolean> = "Z";
template <>
constexpr std::string_view java_code<jint> = "I";
template <>
constexpr std::string_view java_code<jfloat> = "F";
template <>
constexpr std::string_view java_code<jdouble> = "D";
template <>
constexpr std::string_view java_code<jstring> = "Ljava/lang/String;";
// Specializations match the exact type, so a jstring keeps its own code although it converts to
// jobject.
template <>
constexpr std::string_view java_code<jobject> = "Ljava/lang/Object;";

/// The signature under which the Java side must declare a static native of this type.
template <class Result, class... Arguments>
std::string java_signature(Result (*)(JNIEnv*, jclass, Arguments...))
{
    // The fold over an empty list of arguments is true, so natives without arguments pass.
    static_assert(!java_code<Result>.empty() && (!java_code<Arguments>.empty() && ...));
    // JNIEnv and jclass are left out because the Java declaration does not mention them. A void
    // native taking a jint and a jstring gives (ILjava/lang/String;)V, and one without arguments
    // gives ()V, as the fold starts from an empty string.
    return "(" + (std::string{} + ... + std::string{java_code<Arguments>}) + ")" + std::string{java_code<Result>};
}

// Gives each test its own Java machine and an environment for calling the natives directly, as
// Java would. The tests pass a null class to them.
class natives : public testing::Test
{
protected:
    natives()
    {
        // The machine has to be registered first, because java_environment takes no argument and
        // can only find the one that was set.
        platform::set_java_vm(vm.get());
        java = platform::java_environment();
    }

    jstring text(std::string_view value) const { return platform::to_java(java, value); }

    // Declared before vm, which receives its path: members are built in this order and destroyed
    // in reverse, so the folder outlives the machine that uses it.
    test::temp_folder folder;
    desktop::java_vm vm{test::build_path("fenra.jar"), folder.path()};
    JNIEnv* java;
};

// Java binds a native by its name, and the plain exported name says nothing about argument types.
// A type changed on one side only would still link and then pass wrong values, so the signatures
// are compared here instead.
TEST_F(natives, agree_with_what_the_java_side_declares)
{
    // Each signature is derived from the C++ function itself, so a row cannot drift away from the
    // code. Natives are not discovered automatically: a new one is only checked once it has a row
    // here. Class names are relative to com/morvane/fenra/.
    const struct
    {
        const char* java_class;
        const char* method;
        std::string signature;
    } declared[]{
        {"Engine", "nativeInit", java_signature(Java_com_morvane_fenra_Engine_nativeInit)},
        {"Engine", "nativeSetAssetSize", java_signature(Java_com_morvane_fenra_Engine_nativeSetAssetSize)},
        {"Engine", "nativeAddAssetFile", java_signature(Java_com_morvane_fenra_Engine_nativeAddAssetFile)},
        {"Engine", "nativeOnStop", java_signature(Java_com_morvane_fenra_Engine_nativeOnStop)},
        {"Engine", "nativeOnStart", java_signature(Java_com_morvane_fenra_Engine_nativeOnStart)},
        {"Engine", "nativePhotoResule", java_signature(Java_com_morvane_fenra_Engine_nativePhotoResule)},
        {"Device", "nativeSetAssetRoot", java_signature(Java_com_morvane_fenra_Device_nativeSetAssetRoot)},
        {"Device", "nativeSetExternalPaths", java_signature(Java_com_morvane_fenra_Device_nativeSetExternalPaths)},
        {"Device", "nativeSetMacAddress", java_signature(Java_com_morvane_fenra_Device_nativeSetMacAddress)},
        {"Device", "nativeSetDeviceInfo", java_signature(Java_com_morvane_fenra_Device_nativeSetDeviceInfo)},
        {"Device", "nativeSetLocaleInfo", java_signature(Java_com_morvane_fenra_Device_nativeSetLocaleInfo)},
        {"Renderer", "nativeInit", java_signature(Java_com_morvane_fenra_Renderer_nativeInit)},
        {"Renderer", "nativeRender", java_signature(Java_com_morvane_fenra_Renderer_nativeRender)},
        {"Renderer", "nativeGetAnimationInterval",
         java_signature(Java_com_morvane_fenra_Renderer_nativeGetAnimationInterval)},
        {"Renderer", "nativeOnPause", java_signature(Java_com_morvane_fenra_Renderer_nativeOnPause)},
        {"Renderer", "nativeOnResume", java_signature(Java_com_morvane_fenra_Renderer_nativeOnResume)},
        {"Renderer", "nativeOnDestroy", java_signature(Java_com_morvane_fenra_Renderer_nativeOnDestroy)},
        {"Renderer", "nativeTouch", java_signature(Java_com_morvane_fenra_Renderer_nativeTouch)},
        {"Renderer", "nativeBackKey", java_signature(Java_com_morvane_fenra_Renderer_nativeBackKey)},
        {"Renderer", "nativeMenuKey", java_signature(Java_com_morvane_fenra_Renderer_nativeMenuKey)},
        {"Renderer", "nativeInsertText", java_signature(Java_com_morvane_fenra_Renderer_nativeInsertText)},
        {"Renderer", "nativeDeleteBackward", java_signature(Java_com_morvane_fenra_Renderer_nativeDeleteBackward)},
        {"Renderer", "nativeKeyboardShow", java_signature(Java_com_morvane_fenra_Renderer_nativeKeyboardShow)},
        {"Renderer", "nativeKeyboardHide", java_signature(Java_com_morvane_fenra_Renderer_nativeKeyboardHide)},
        {"varnok/NetworkChangeReceiver", "nativeNetworkChange",
         java_signature(Java_com_morvane_fenra_varnok_NetworkChangeReceiver_nativeNetworkChange)},
        {"WebViewManager", "nativeOnPageStart",
         java_signature(Java_com_morvane_fenra_WebViewManager_nativeOnPageStart)},
        {"WebViewManager", "nativeOnPageFinished",
         java_signature(Java_com_morvane_fenra_WebViewManager_nativeOnPageFinished)},
        {"WebViewManager", "nativeOnReceivedError",
         java_signature(Java_com_morvane_fenra_WebViewManager_nativeOnReceivedError)},
        {"WebViewManager", "nativeOnScaleChange",
         java_signature(Java_com_morvane_fenra_WebViewManager_nativeOnScaleChange)},
    };
    for (const auto& native : declared)
    {
        const std::string class_path = std::string{"com/morvane/fenra/"} + native.java_class;
        const jclass found = java->FindClass(class_path.c_str());
        // A missing class ends the test, since the method lookup below must not be given a null
        // class.
        ASSERT_TRUE(found) << class_path;
        EXPECT_TRUE(java->GetStaticMethodID(found, native.method, native.signature.c_str()))
            << class_path << "." << native.method << native.signature;
        // A failed lookup leaves a NoSuchMethodError pending, and most JNI calls are not allowed
        // while one is. Clearing it lets the loop go on and report the remaining rows.
        java->ExceptionClear();
        // No Java frame returns here to release local references, so each pass drops its own.
        java->DeleteLocalRef(found);
    }
}

TEST_F(natives, external_storage_takes_the_write_and_temporary_roots)
{
    Java_com_morvane_fenra_Engine_nativeInit(java, nullptr, text("/data/version"), text("/data/"), nullptr);
    // Engine may be started again without paths; the nulls must not erase the ones given before,
    // as the resource path below still shows.
    Java_com_morvane_fenra_Engine_nativeInit(java, nullptr, nullptr, nullptr, nullptr);
    Java_com_morvane_fenra_Device_nativeSetExternalPaths(java, nullptr, text("/card"), text("/card/game"));
    // This comes last because it builds the roots from what the natives have stored. The write and
    // temporary roots are placed below the second external path, /card/game, while resources stay
    // in /data/.
    app::application::get_instance().init_path_system();

    EXPECT_EQ(clib::file_util::get_res_path(""), "/data/");
    EXPECT_EQ(clib::file_util::get_write_path(""), "/card/game/Documents/");
    EXPECT_EQ(clib::file_util::get_temp_path(""), "/card/game/tmp/");
}

TEST_F(natives, reports_wait_for_the_frame_and_only_a_started_page_may_lack_its_url)
{
    test::lua_state lua{luaopen_sweb, luaopen_spicker};
    // The view is a global so that it cannot be collected before its events arrive. The handlers
    // append to one string, which records their order as well as their arguments.
    const int id = std::stoi(lua.run(R"(
        heard = ""
        function on_started(event) heard = heard .. "started " .. tostring(event.url) end
        function on_finished() heard = heard .. " finished" end
        function on_picked(picked) heard = heard .. ", picked " .. tostring(picked) end
        spicker.set_delegate_script("on_picked")
        view = sweb.create_sweb()
        view:set_on_load_started("on_started")
        view:set_on_load_finished("on_finished")
        return view:get_pid()
    )"));

    Java_com_morvane_fenra_WebViewManager_nativeOnPageStart(java, nullptr, id, nullptr);
    // Unlike the start, a finish without a URL is dropped, so the word finished is missing from
    // the final text.
    Java_com_morvane_fenra_WebViewManager_nativeOnPageFinished(java, nullptr, id, nullptr);
    // On Android an activity result of -1 is RESULT_OK, which reaches the delegate as true.
    Java_com_morvane_fenra_Engine_nativePhotoResule(java, nullptr, -1);
    // So far the natives have only queued their reports. Java may call them from its own threads,
    // whereas Lua must be entered from the thread that runs the frame.
    EXPECT_EQ(lua.eval("heard"), "");
    // Delivers the queue on this thread, in the order in which the natives were called.
    app::run_platform_events();
    EXPECT_EQ(lua.eval("heard"), "started nil, picked true");
}

TEST_F(natives, typing_and_the_keyboard_reach_the_attached_field)
{
    using enum engine::keyboard_event;

    // A minimal text field that keeps what is typed and notes each keyboard event with the height
    // of the keyboard at its end.
    struct field : engine::input_delegate
    {
        void insert_text(std::string_view inserted) override { content += inserted; }
        // Removing one byte is enough here because the character deleted is the ASCII exclamation
        // mark; content must not be empty.
        void delete_backward() override { content.pop_back(); }
        std::string_view get_content_text() override { return content; }
        void on_keyboard(const engine::keyboard_notification& news) override
        {
            heard.emplace_back(news.event, news.end.height);
        }

        std::string content;
        std::vector<std::pair<engine::keyboard_event, float>> heard;
    } field;
    engine::view::get_instance().set_frame_size({320, 240});
    // Typing and keyboard news go to the attached delegate, so this must precede the calls below.
    field.attach_to_input_method();

    // Opening and closing each produce two events, will and then did, with heights of 100 and 0.
    // Nothing runs the queue of platform events in this test, so these natives must reach the
    // field directly.
    Java_com_morvane_fenra_Renderer_nativeKeyboardShow(java, nullptr, 100, 0.25f);
    // Java stores the emoji as two surrogates, which JNI's own UTF-8 variant would turn into six
    // bytes. The field must receive the ordinary four-byte form.
    Java_com_morvane_fenra_Renderer_nativeInsertText(java, nullptr, text("中😀!"));
    Java_com_morvane_fenra_Renderer_nativeDeleteBackward(java, nullptr);
    Java_com_morvane_fenra_Renderer_nativeKeyboardHide(java, nullptr, 0.25f);
    EXPECT_EQ(field.content, "中😀");
    EXPECT_EQ(field.heard, (decltype(field.heard){{will_show, 100}, {did_show, 100}, {will_hide, 0}, {did_hide, 0}}));

    // The opposite direction: C++ reports the keyboard as open, and the state is read back from
    // the Java class.
    app::jni_set_keyboard_open(true);
    EXPECT_TRUE(vm.call<bool>("com/morvane/fenra/Renderer", "isKeyboardOpen", "()Z"));
}

} // namespace
