# Cross-compiling for 64-bit Windows with MinGW-w64 (Debian's
# g++-mingw-w64-x86-64):
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(SQSTACK_MINGW_PREFIX x86_64-w64-mingw32)
# The POSIX thread model: its C++ library has std::mutex and std::thread,
# which GoogleTest needs; -static links its thread library in.
set(CMAKE_C_COMPILER ${SQSTACK_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${SQSTACK_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${SQSTACK_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${SQSTACK_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One file a student can copy anywhere: the C and C++ runtimes linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Programs built here run under Wine (try_run, test discovery).
find_program(SQSTACK_WINE NAMES wine64 wine)
if(SQSTACK_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${SQSTACK_WINE})
endif()
