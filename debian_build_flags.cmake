# Release and package builds are hardened as Debian's own packages are, with
# the flags of dpkg-buildflags and every hardening feature: fortified C
# library calls, stack protector, read-only relocations bound at start (PIE
# is the compiler's default on Debian), stack clash and control-flow
# protection. The optimisation level and the debug
# information stay with the build type. Debug builds go without: fortifying
# needs optimisation. The sanitizer and fuzz builds have checks of their own;
# WebAssembly (the web build) has its own memory safety and none of these.
#
# Included before the project's own compile options, so that those come last
# on the command line and the flags that keep the arithmetic win.
option(DEBIAN_BUILD_FLAGS "Harden release builds with the flags of dpkg-buildflags" ON)
# Whether this build has the flags; the package test checks the hardening.
set(DEBIAN_HARDENED OFF)
if(NOT DEBIAN_BUILD_FLAGS OR SANITIZE OR FUZZ OR EMSCRIPTEN OR CMAKE_BUILD_TYPE STREQUAL "Debug")
    return()
endif()
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
    message(FATAL_ERROR "dpkg-buildflags not found: install dpkg-dev "
                        "(tools/setup-packages.sh) or configure with -DDEBIAN_BUILD_FLAGS=OFF")
endif()

# The flags of one dpkg-buildflags variable, without optimisation level and
# debug information.
function(debian_build_flags variable out)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${DPKG_BUILDFLAGS} --get ${variable}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(O.*|g)$")
    set(${out} ${flags} PARENT_SCOPE)
endfunction()

debian_build_flags(CPPFLAGS cpp_flags)
debian_build_flags(CXXFLAGS cxx_flags)
debian_build_flags(LDFLAGS ld_flags)
# Later Debian releases add stack clash and control-flow protection to every
# hardening on x86-64; Debian 12's dpkg-buildflags leaves both out. Neither
# touches the arithmetic. Debian 12's C library start files carry no
# control-flow marks, so there the linked programs are not marked either.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64")
    foreach(flag -fstack-clash-protection -fcf-protection)
        if(NOT flag IN_LIST cxx_flags)
            list(APPEND cxx_flags ${flag})
        endif()
    endforeach()
endif()
add_compile_options(${cpp_flags} ${cxx_flags})
add_link_options(${ld_flags})
set(DEBIAN_HARDENED ON)
set(all_flags ${cpp_flags} ${cxx_flags} ${ld_flags})
list(JOIN all_flags " " shown)
message(STATUS "Debian build flags: ${shown}")
