// The process's Java VM, and the launcher's calls into it. Only the thread that made it may use it.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>
#include <type_traits>

namespace desktop
{

class java_vm
{
public:
    /// A crash is reported in `crash_folder`. A process can make only one VM, once. Throws `device_error`.
    java_vm(const std::string& class_path, const std::string& crash_folder);
    java_vm(const java_vm&) = delete;
    java_vm& operator=(const java_vm&) = delete;

    /// Waits for the Java threads to end.
    ~java_vm();

    JavaVM* get() const { return vm_; }

    /// Calls a static method; a `std::string` is passed as a byte array. Throws `device_error` for a Java exception.
    template <class Result = void, class... Arguments>
    Result call(const char* class_path, const char* name, const char* signature, const Arguments&... arguments)
    {
        const call_scope scope{*this, class_path, name, signature};
        if constexpr (std::is_same_v<Result, bool>)
            return checked(environment_->CallStaticBooleanMethod(scope.type, scope.method, pass(arguments)...));
        else if constexpr (std::is_same_v<Result, double>)
            return checked(environment_->CallStaticDoubleMethod(scope.type, scope.method, pass(arguments)...));
        else
        {
            environment_->CallStaticVoidMethod(scope.type, scope.method, pass(arguments)...);
            throw_pending_exception();
        }
    }

private:
    /// Finds a method, and holds the local references of one call.
    struct call_scope
    {
        call_scope(java_vm& vm, const char* class_path, const char* name, const char* signature);
        ~call_scope();

        JNIEnv* environment;
        jclass type;
        jmethodID method;
    };

    jbyteArray pass(const std::string& bytes);

    template <class Number>
    static Number pass(Number number)
    {
        return number;
    }

    template <class Result>
    Result checked(Result result)
    {
        throw_pending_exception();
        return result;
    }

    void throw_pending_exception();

    JavaVM* vm_ = nullptr;
    JNIEnv* environment_ = nullptr;
};

} // namespace desktop
