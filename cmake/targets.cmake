# fenra_layer(NAME [dependencies...]) builds source/NAME as a static library.
#
# A layer's headers are published through a folder that holds nothing but a link to that layer, so an include of a
# layer that is not among the dependencies fails to compile.
function(fenra_layer name)
    set(folder ${PROJECT_SOURCE_DIR}/source/${name})
    set(published ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${published})
    file(CREATE_LINK ${folder} ${published}/${name} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        file(CONFIGURE OUTPUT ${published}/empty.cpp CONTENT "")
        set(sources ${published}/empty.cpp)
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${published})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
