#include "desktop/java_vm.h"

#include "desktop/failure.h"

#include <cstdlib>
#include <optional>
#include <vector>

namespace desktop
{
namespace
{

constexpr jint local_frame_size = 8;

/// The VM takes the encoding of file names from the locale that it starts in; ours are UTF-8 in every locale.
class utf8_locale_scope
{
public:
    utf8_locale_scope()
    {
        if (const char* const value = std::getenv(variable))
            saved_ = value;
        setenv(variable, "C.UTF-8", 1);
    }

    ~utf8_locale_scope()
    {
        if (saved_)
            setenv(variable, saved_->c_str(), 1);
        else
            unsetenv(variable);
    }

private:
    static constexpr const char* variable = "LC_ALL";
    std::optional<std::string> saved_;
};

} // namespace

java_vm::java_vm(const std::string& class_path, const std::string& crash_folder)
{
    std::vector<std::string> texts{
        "-Djava.class.path=" + class_path,
        "-XX:ErrorFile=" + crash_folder + "/crash.log",
        "-Xss8m", // the game runs on this thread, whose stack the VM would cut to its own default
        "-Xrs",   // interrupts are the window's to handle
        "-Xint",  // the Java side does too little to be worth compiler threads, a large heap or a parallel collector
        "-Xms8m",
        "-XX:+UseSerialGC",
        "-XX:-UsePerfData"};
    std::vector<JavaVMOption> options;
    options.reserve(std::size(texts));
    for (std::string& text : texts)
        options.push_back({text.data(), nullptr});
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};

    const utf8_locale_scope locale;
    void* environment = nullptr;
    if (const jint error = JNI_CreateJavaVM(&vm_, &environment, &arguments); error != JNI_OK)
        throw device_error{"no Java VM could be started (error " + std::to_string(error) + ")"};
    environment_ = static_cast<JNIEnv*>(environment);
}

java_vm::~java_vm()
{
    vm_->DestroyJavaVM();
}

java_vm::call_scope::call_scope(java_vm& vm, const char* class_path, const char* name, const char* signature)
    : environment{vm.environment_}
{
    environment->PushLocalFrame(local_frame_size);
    type = environment->FindClass(class_path);
    method = type ? environment->GetStaticMethodID(type, name, signature) : nullptr;
    if (!method)
    {
        environment->PopLocalFrame(nullptr);
        vm.throw_pending_exception();
    }
}

java_vm::call_scope::~call_scope()
{
    environment->PopLocalFrame(nullptr);
}

jbyteArray java_vm::pass(const std::string& bytes)
{
    const auto size = static_cast<jsize>(bytes.size());
    const jbyteArray array = checked(environment_->NewByteArray(size));
    environment_->SetByteArrayRegion(array, 0, size, reinterpret_cast<const jbyte*>(bytes.data()));
    return array;
}

void java_vm::throw_pending_exception()
{
    if (!environment_->ExceptionCheck())
        return;
    const jthrowable exception = environment_->ExceptionOccurred();
    environment_->ExceptionClear();

    const jmethodID to_string =
        environment_->GetMethodID(environment_->GetObjectClass(exception), "toString", "()Ljava/lang/String;");
    const auto text = static_cast<jstring>(environment_->CallObjectMethod(exception, to_string));
    std::string reason = "the Java side failed";
    if (!environment_->ExceptionCheck())
    {
        const char* const characters = environment_->GetStringUTFChars(text, nullptr);
        reason.append(": ").append(characters);
        environment_->ReleaseStringUTFChars(text, characters);
    }
    environment_->ExceptionClear();
    throw device_error{reason};
}

} // namespace desktop

// What the sanitizers must know of any program with a JVM in it. They look these functions up by name.
#pragma GCC visibility push(default)

#ifdef __SANITIZE_ADDRESS__

/// The VM takes segmentation faults in the normal course of running Java code, and reports the real ones itself. Its
/// threads' dynamic thread-local blocks are misread by the leak check, which then crashes.
extern "C" const char* __asan_default_options()
{
    return "handle_segv=0:intercept_tls_get_addr=0:print_suppressions=0";
}

/// What the VM and the desktop's message bus never free. The VM's allocator is named and not its library, which is on
/// the stack of every native call and so would hide our own leaks.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:os::malloc\n"
           "leak:os::realloc\n"
           "leak:libzip.so\n"
           "leak:libdbus-1.so\n";
}

#endif
#ifdef __SANITIZE_THREAD__

extern "C" const char* __tsan_default_options()
{
    return "handle_segv=0";
}

/// The VM synchronises its threads in ways that the sanitizer cannot see.
extern "C" const char* __tsan_default_suppressions()
{
    return "called_from_lib:libjvm.so\n";
}

#endif

#pragma GCC visibility pop
