// The way to the Java side: the calling thread's JNI environment, texts in both directions, and calls of static
// methods. Any thread may use it once the VM is set.
#pragma once

#include <jni.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform
{

constexpr jint jni_version = JNI_VERSION_1_4;

void set_java_vm(JavaVM* vm);

/// Null without a VM. A thread that the VM does not know is attached until it ends.
JNIEnv* java_environment();

/// Texts cross as UTF-16, since JNI's own "UTF" is not UTF-8. What is not valid becomes U+FFFD.
jstring to_java(JNIEnv* environment, std::string_view text);

/// Nothing for a null string.
std::optional<std::string> from_java(JNIEnv* environment, jstring text);

/// A string field of `object`; empty when the object, the field or its value is missing.
std::string read_text_field(JNIEnv* environment, jobject object, const char* name);

using java_argument = std::variant<bool, std::int32_t, float, std::string_view>;

/// A static Java method whose result is void, boolean or int. It is a scope on one thread: the local references of
/// the lookup and of the calls end with it, and no Java exception is left pending.
class static_method
{
public:
    static_method(const char* class_path, const char* name, const char* signature);
    static_method(const static_method&) = delete;
    static_method& operator=(const static_method&) = delete;
    ~static_method();

    /// False when there is no VM, no such class or no such method.
    explicit operator bool() const { return method_ != nullptr; }

    /// The result as a number, 0 for void; nothing when the method is missing or throws.
    std::optional<std::int32_t> call(std::initializer_list<java_argument> arguments = {}) const;

    /// Calls a boolean method; any failure is false.
    bool ask(std::initializer_list<java_argument> arguments = {}) const { return call(arguments).value_or(0) != 0; }

private:
    JNIEnv* environment_ = nullptr;
    jclass class_ = nullptr;
    jmethodID method_ = nullptr;
    char result_type_;
};

} // namespace platform
