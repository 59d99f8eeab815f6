// Protocol description files, in both forms and without a header; `headed(file_kind::script, ...)` adds one.
//
//     using namespace test::protocol;
//     const description game{
//         .structs = {{"point", {{"x"}, {"y"}}}},
//         .modules = {{"world", 100, 199, {{"on_walk", 100, {{"who", type::text}, list_of(holding("path",
//         "point"))}}}}},
//     };
//     roots.ship("game.des", game.binary());
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test::protocol
{

enum class type
{
    boolean = 0x00,
    int8 = 0x10,
    uint8 = 0x20,
    int16 = 0x30,
    uint16 = 0x40,
    int32 = 0x50,
    uint32 = 0x60,
    float32 = 0x70,
    float64 = 0x80,
    int64 = 0x90,
    text = 0xa0,
    bytes = 0xb0, ///< which scripts can neither send nor receive
    structure = 0xe0
};

/// Also a field of a struct.
struct parameter
{
    std::string name;
    type code = type::int32;
    std::string struct_name = {};
    bool is_list = false;
    int index = 0; ///< 0 stands for its position, from 1
};

parameter holding(std::string name, std::string struct_name);
parameter list_of(parameter element);

struct structure
{
    std::string name;
    std::vector<parameter> fields;
    std::string parent = {};
};

struct function
{
    std::string name;
    std::uint32_t id = 0;
    std::vector<parameter> parameters = {};
};

struct module
{
    std::string name;
    std::uint32_t first_id = 0;
    std::uint32_t last_id = 0;
    std::vector<function> functions = {};
};

/// What a description needs for the server's answers to reach the uploads.
module upload_module();

struct description
{
    std::vector<structure> structs = {};
    std::vector<module> modules = {};

    std::string binary() const;
    std::string tagged() const;
};

} // namespace test::protocol
