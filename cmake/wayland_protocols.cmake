# wayland_client_protocols(SOURCES XML...): the C bindings of each Wayland
# protocol description, made by wayland-scanner at build time into the current
# binary directory (NAME-client-protocol.h, NAME-protocol.c), listed in SOURCES.
find_package(PkgConfig REQUIRED)
pkg_get_variable(wayland_scanner wayland-scanner wayland_scanner)

function(wayland_client_protocols sources)
    set(made)
    foreach(protocol ${ARGN})
        get_filename_component(name ${protocol} NAME_WE)
        set(generated ${CMAKE_CURRENT_BINARY_DIR}/${name})
        add_custom_command(
            OUTPUT ${generated}-client-protocol.h ${generated}-protocol.c
            COMMAND ${wayland_scanner} client-header ${protocol} ${generated}-client-protocol.h
            COMMAND ${wayland_scanner} private-code ${protocol} ${generated}-protocol.c
            DEPENDS ${protocol}
            VERBATIM)
        list(APPEND made ${generated}-protocol.c ${generated}-client-protocol.h)
    endforeach()
    set(${sources} ${made} PARENT_SCOPE)
endfunction()
