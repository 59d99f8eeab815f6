#include "clib/math/numbers.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <random>

namespace clib::math
{

std::int32_t rand(std::int32_t first, std::int32_t second)
{
    thread_local std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution{std::min(first, second), std::max(first, second)}(generator);
}

bool gen_uuid(string& text)
{
    text = boost::uuids::to_string(boost::uuids::random_generator{}());
    return true;
}

} // namespace clib::math
