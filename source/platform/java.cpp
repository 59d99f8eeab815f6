/*
 * Bridges native threads and the Java VM. set_java_vm stores the VM, java_environment finds or
 * makes the calling thread's attachment to it, and static_method looks up and calls one method
 * inside a local reference frame. Texts go through transcode in both directions. JNI allows few
 * calls while an exception is pending, so the lookups and calls here clear it before going on.
 */
#include "platform/java.h"

#include <boost/nowide/utf/utf.hpp>

#include <atomic>
#include <iterator>
#include <vector>

namespace platform
{
namespace
{

constexpr jint local_frame_size = 16;

std::atomic<JavaVM*> java_vm = nullptr;

/// The VM must hear of the end of every thread that was attached to it.
struct thread_attachment
{
    JavaVM* vm = nullptr;

    ~thread_attachment()
    {
        if (vm)
            vm->DetachCurrentThread();
    }
};

// Decodes one code point at a time and encodes it again. For the bytes C3 41, C3 announces a
// second byte that 41 cannot be, so U+FFFD is written and decoding resumes at 41, giving A.
template <class To, class From>
std::basic_string<To> transcode(std::basic_string_view<From> text)
{
    namespace utf = boost::nowide::utf;
    constexpr utf::code_point replacement = 0xFFFD;

    std::basic_string<To> result;
    for (auto next = text.begin(); next != text.end();)
    {
        const auto start = next;
        utf::code_point code = utf::utf_traits<From>::decode(next, text.end());
        if (code == utf::illegal || code == utf::incomplete)
        {
            code = replacement;
            next = start + 1; // the unit that broke the sequence may begin a good one
        }
        utf::utf_traits<To>::encode(code, std::back_inserter(result));
    }
    return result;
}

/// Drops a pending exception, and tells whether there was one.
bool clear_exception(JNIEnv* environment)
{
    if (!environment->ExceptionCheck())
        return false;
    environment->ExceptionClear();
    return true;
}

struct to_jvalue
{
    JNIEnv* environment;

    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(std::int32_t value) const { return {.i = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(std::string_view value) const { return {.l = to_java(environment, value)}; }
};

} // namespace

void set_java_vm(JavaVM* vm)
{
    java_vm = vm;
}

JNIEnv* java_environment()
{
    JavaVM* const vm = java_vm;
    if (!vm)
        return nullptr;

    void* environment = nullptr;
    // Only a detached thread is attached, and as a daemon, so that the VM does not wait for it
    // when shutting down.
    if (vm->GetEnv(&environment, jni_version) == JNI_EDETACHED &&
        vm->AttachCurrentThreadAsDaemon(&environment, nullptr) == JNI_OK)
    {
        // Made only on threads attached here, which its destructor detaches at their end; Java's
        // own threads are left alone.
        thread_local thread_attachment attachment;
        attachment.vm = vm;
    }
    return static_cast<JNIEnv*>(environment);
}

jstring to_java(JNIEnv* environment, std::string_view text)
{
    const std::u16string units = transcode<char16_t>(text);
    // The length counts UTF-16 units, so a character beyond U+FFFF counts as two. A null result
    // comes with a pending exception, which static_method::call clears.
    return environment->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::optional<std::string> from_java(JNIEnv* environment, jstring text)
{
    if (!text)
        return std::nullopt;
    const jsize length = environment->GetStringLength(text);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    environment->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return transcode<char>(std::u16string_view{units});
}

std::string read_text_field(JNIEnv* environment, jobject object, const char* name)
{
    if (!object)
        return {};
    const jclass type = environment->GetObjectClass(object);
    const jfieldID field = environment->GetFieldID(type, name, "Ljava/lang/String;");
    environment->DeleteLocalRef(type);
    if (clear_exception(environment))
        return {};

    const auto value = static_cast<jstring>(environment->GetObjectField(object, field));
    std::string text = from_java(environment, value).value_or("");
    // Freed at once, so that many reads within one native call do not pile up references.
    environment->DeleteLocalRef(value);
    return text;
}

// The last letter of the signature is taken as the result type: "(I)Z" gives Z. The signature must
// not be empty.
static_method::static_method(const char* class_path, const char* name, const char* signature)
    : result_type_{std::string_view{signature}.back()}
{
    JNIEnv* const environment = java_environment();
    if (!environment)
        return;
    if (environment->PushLocalFrame(local_frame_size) == JNI_OK)
    {
        // Set only once the frame is pushed, since the destructor pops a frame whenever this is
        // set.
        environment_ = environment;
        class_ = environment->FindClass(class_path);
        if (class_)
            method_ = environment->GetStaticMethodID(class_, name, signature);
    }
    clear_exception(environment);
}

static_method::~static_method()
{
    if (environment_)
        environment_->PopLocalFrame(nullptr);
}

// The arguments must match the signature in number and type, since nothing here checks them. Texts
// become local references that last until the destructor pops the frame.
std::optional<std::int32_t> static_method::call(std::initializer_list<java_argument> arguments) const
{
    if (!method_)
        return std::nullopt;

    std::vector<jvalue> values;
    for (const java_argument& argument : arguments)
    {
        values.push_back(std::visit(to_jvalue{environment_}, argument));
        if (clear_exception(environment_)) // no memory for a text
            return std::nullopt;
    }

    std::int32_t result = 0;
    if (result_type_ == 'Z')
        result = environment_->CallStaticBooleanMethodA(class_, method_, values.data());
    else if (result_type_ == 'I')
        result = environment_->CallStaticIntMethodA(class_, method_, values.data());
    else
        environment_->CallStaticVoidMethodA(class_, method_, values.data());

    if (clear_exception(environment_))
        return std::nullopt;
    return result;
}

} // namespace platform
