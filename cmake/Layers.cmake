# The source root is on nobody's include path. A target sees a folder only through a view: a directory in the build tree that
# holds a link to that one folder. So a report that includes "standin/..." does not compile.
function(may_include target)
    foreach(folder IN LISTS ARGN)
        string(REPLACE "/" "_" name ${folder})
        set(view ${PROJECT_BINARY_DIR}/views/${name})
        cmake_path(GET folder PARENT_PATH parent)
        file(MAKE_DIRECTORY ${view}/${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
        target_include_directories(${target} PRIVATE ${view})
    endforeach()
endfunction()

# Gives the target every source file of a folder.
function(sources_from target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    target_sources(${target} PRIVATE ${sources})
endfunction()
