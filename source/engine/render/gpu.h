// What the GPU can do.
#pragma once

namespace engine
{

struct gpu_capabilities
{
    bool pvrtc = false;
    bool atitc = false;
    bool s3tc = false;
    bool etc1 = false;
    int max_texture_side = 0;
};

/// GL thread only. Without a GL context the GPU can do nothing.
gpu_capabilities get_gpu_capabilities();

/// The compression family to ship textures in, the first that is supported: 1 PVRTC, 2 ATITC, 4 S3TC, 8 ETC1; else 0.
int get_compression_family(const gpu_capabilities& gpu);

} // namespace engine
