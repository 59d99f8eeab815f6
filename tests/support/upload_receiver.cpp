/*
 * Takes uploads as a server would: it acknowledges the request, gathers chunks by upload id and
 * keeps a file once its last chunk is in and the checksum fits. `answer` handles one message and
 * returns false for ids that aren't part of an upload. The reader consumes a body front to back,
 * so the order of its calls must follow the layout.
 */
#include "support/upload_receiver.h"

#include "support/formats/files.h"
#include "support/formats/tagged.h"

namespace test
{
namespace
{

constexpr std::uint32_t request_id = 65701;
constexpr std::uint32_t chunk_id = 65702;
constexpr std::uint32_t request_answer_id = 65703;
constexpr std::uint32_t chunk_answer_id = 65704;

/// Takes the few kinds of tagged values that uploads use off the front of a body.
class body_reader
{
public:
    explicit body_reader(std::string_view body) : rest_(body) {}

    bool boolean() { return (byte() & 1) != 0; }

    // The low four bits of the first byte tell which bytes of the value follow, lowest first; the
    // others are zero. Bytes 05 01 02 have bits 0 and 2 set and give 1 + (2 << 16) = 131073.
    std::uint32_t number()
    {
        const std::uint32_t present = byte();
        std::uint32_t value = 0;
        for (int index = 0; index < 4; ++index)
            value |= (present >> index & 1) != 0 ? byte() << 8 * index : 0;
        return value;
    }

    /// A string or bytes.
    std::string_view counted()
    {
        const std::uint32_t size = number();
        // A size beyond the rest of the body makes `substr` throw. The view returned points into
        // the message's body.
        return std::exchange(rest_, rest_.substr(size)).substr(0, size);
    }

private:
    std::uint32_t byte() { return static_cast<std::uint8_t>(std::exchange(rest_, rest_.substr(1)).front()); }

    std::string_view rest_;
};

} // namespace

bool upload_receiver::answer(const peer& client, const message& received)
{
    using tagged::uint32;
    body_reader body{received.body};
    if (received.id == request_id)
    {
        // Unused values are still read, to reach the one after them.
        body.number();  // the configuration's id
        body.counted(); // and its text
        body.number();  // the size
        body.number();  // the CRC
        client.send(packet(request_answer_id, uint32(body.number()) + uint32(0) + uint32(0)));
        return true;
    }
    if (received.id != chunk_id)
        return false;

    const std::uint32_t id = body.number();
    const std::uint32_t crc = body.number();
    const std::uint32_t offset = body.number();
    const std::uint32_t length = body.number();
    const bool last = body.boolean();

    const std::lock_guard lock{mutex_};
    std::string& content = partial_[id];
    // Drops what was held from this offset on, so a chunk sent again replaces its earlier copy. A
    // gap would be filled with zero bytes.
    content.resize(offset);
    content += body.counted();
    // The checksum covers the whole file, so chunks before the last are accepted without a test.
    const bool ok = !last || crc32(content) == crc;
    if (last && ok)
        complete_.push_back(std::move(content));
    client.send(packet(chunk_answer_id, uint32(id) + uint32(ok ? 0 : 1) + uint32(offset + length)));
    return true;
}

std::vector<std::string> upload_receiver::files() const
{
    const std::lock_guard lock{mutex_};
    return complete_;
}

} // namespace test
