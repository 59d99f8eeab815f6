// A borrowed callable, for parameters: it never allocates, and must not outlive what it was made from.
#pragma once

#include <type_traits>
#include <utility>

namespace clib
{

template <class Signature>
class function_ref;

template <class Result, class... Parameters>
class function_ref<Result(Parameters...)>
{
public:
    template <class Callable>
        requires std::is_invocable_r_v<Result, const Callable&, Parameters...>
    function_ref(const Callable& callable)
        : callable_(&callable),
          invoke_(
              [](const void* erased, Parameters... arguments) {
                  return static_cast<Result>(
                      (*static_cast<const Callable*>(erased))(std::forward<Parameters>(arguments)...));
              })
    {
    }

    Result operator()(Parameters... arguments) const
    {
        return invoke_(callable_, std::forward<Parameters>(arguments)...);
    }

private:
    const void* callable_;
    Result (*invoke_)(const void*, Parameters...);
};

} // namespace clib
