# Every library comes from the system; scripts/setup installs them.

find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED CONFIG)
find_package(ZLIB REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(lua REQUIRED IMPORTED_TARGET lua5.1-c++)
pkg_check_modules(md REQUIRED IMPORTED_TARGET libmd)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)

find_package(glm REQUIRED CONFIG)
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(png REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(jpeg REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(freetype REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(fontconfig REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(sdl_mixer REQUIRED IMPORTED_TARGET SDL2_mixer)

# The LZMA SDK is packaged as sources, to be compiled by whoever uses it.
find_path(LZMA_SDK_INCLUDE_DIR lzma/LzmaEnc.c REQUIRED)
set(lzma_sdk ${LZMA_SDK_INCLUDE_DIR}/lzma)
add_library(lzma_sdk STATIC ${lzma_sdk}/LzmaEnc.c ${lzma_sdk}/LzmaDec.c ${lzma_sdk}/LzFind.c)
target_include_directories(lzma_sdk SYSTEM PUBLIC ${LZMA_SDK_INCLUDE_DIR})
target_compile_definitions(lzma_sdk PUBLIC _7ZIP_ST)
target_compile_options(lzma_sdk PRIVATE -w)

# The compiler and the VM must come from one JDK: Debian's, where it is installed beside others.
file(GLOB debian_jdk /usr/lib/jvm/java-17-openjdk-*)
if(debian_jdk AND NOT JAVA_HOME)
    list(GET debian_jdk 0 JAVA_HOME)
endif()
find_package(Java 17 REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)
include(UseJava)
