#include "clib/math/scramble.h"

#include "clib/io/copy_into.h"

namespace clib
{

bool math::nor_process(std::span<std::uint8_t> data, byte_span key)
{
    constexpr std::size_t word_size = sizeof(std::uint32_t);
    const std::size_t key_words = key.size() / word_size;
    if (key_words == 0)
        return true;

    for (std::size_t index = 0, key_index = 0; index < data.size() / word_size; ++index)
    {
        std::uint32_t word = 0;
        std::uint32_t key_word = 0;
        std::memcpy(&word, &data[index * word_size], word_size);
        std::memcpy(&key_word, &key[key_index * word_size], word_size);
        word = (index % 4 == 0 ? word : ~word) ^ key_word;
        std::memcpy(&data[index * word_size], &word, word_size);
        if (++key_index == key_words)
            key_index = 0;
    }
    return true;
}

bool ssecurity::encrypt(int, byte_span source, std::span<std::uint8_t> target, std::size_t& size, byte_span)
{
    return copy_into(source, target, size);
}

bool ssecurity::decrypt(int, byte_span source, std::span<std::uint8_t> target, std::size_t& size, byte_span)
{
    return copy_into(source, target, size);
}

} // namespace clib
