# What a family's CMakeLists.txt is made of.
add_custom_target(plugins)

# Starts the family of the current folder. The files not named after a library are what its libraries share.
# The family's name becomes a target that builds them all.
macro(report_family)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME FAMILY)
    add_custom_target(${FAMILY})
    add_dependencies(plugins ${FAMILY})

    file(GLOB shared_sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER shared_sources EXCLUDE REGEX "/rl[A-Z][A-Za-z0-9]*\\.cpp$")
    if(shared_sources)
        add_library(${FAMILY}_shared STATIC ${shared_sources})
        may_include(${FAMILY}_shared host frame)
        target_link_libraries(${FAMILY}_shared PUBLIC frame)
    endif()
endmacro()

# One plug-in, from the file of its name.
function(report_library name)
    add_library(${name} MODULE ${name}.cpp)
    may_include(${name} host frame)
    target_link_libraries(${name} PRIVATE frame_entry $<TARGET_NAME_IF_EXISTS:${FAMILY}_shared> frame)
    set_target_properties(${name} PROPERTIES
        PREFIX ""
        LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${PLUGIN_DIR}
        INSTALL_RPATH "$ORIGIN/..")
    if(NOT WIN32)
        target_link_options(${name} PRIVATE LINKER:--version-script=${PROJECT_SOURCE_DIR}/frame/exports.map LINKER:--no-undefined)
    endif()
    add_dependencies(${FAMILY} ${name})
    install(TARGETS ${name} DESTINATION ${PLUGIN_DIR})
endfunction()
