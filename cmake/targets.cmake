# fenra_publish_headers(NAME FOLDER) lets the users of target NAME include FOLDER's headers as "NAME/...".
#
# They are published through a folder that holds nothing but a link to FOLDER, so an include of a layer that is not
# among a target's dependencies fails to compile.
function(fenra_publish_headers name folder)
    set(published ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${published})
    file(CREATE_LINK ${folder} ${published}/${name} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${published})
endfunction()

# fenra_layer(NAME [dependencies...]) builds source/NAME as a static library.
function(fenra_layer name)
    set(folder ${PROJECT_SOURCE_DIR}/source/${name})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${name} STATIC ${sources})
    fenra_publish_headers(${name} ${folder})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# fenra_keep_libraries_loaded(TARGET SCOPE) keeps the GL driver's own memory out of the leak checker's reports.
function(fenra_keep_libraries_loaded target scope)
    if(FENRA_SANITIZE MATCHES "address" AND NOT FENRA_FUZZ)
        target_sources(${target} ${scope} ${PROJECT_SOURCE_DIR}/cmake/keep_libraries_loaded.c)
    endif()
endfunction()
