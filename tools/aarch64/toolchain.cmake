# Debian's cross compiler for 64-bit ARM (g++-aarch64-linux-gnu):
#   cmake -S . -B build-aarch64 -DCMAKE_TOOLCHAIN_FILE=tools/aarch64/toolchain.cmake
# builds the models and the command-line tools (TOOLS_ONLY), which
# qemu-aarch64 -L /usr/aarch64-linux-gnu runs here. The project's
# -ffp-contract=off matters most on this processor: g++ fuses a multiply and
# an add into one rounding there unless told not to.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
# CLI11 is header-only: the build machine's package serves every target.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
set(TOOLS_ONLY ON CACHE BOOL "")
# dpkg-buildflags answers for the build machine (x86-64), whose flags the
# cross compiler partly refuses.
set(DEBIAN_BUILD_FLAGS OFF CACHE BOOL "")
