# The web edition: the same sources compiled to WebAssembly by emscripten
# (configured with emcmake; `bash tools/web build` does it into build-web/).
#
# What differs from the desktop build is chosen here, by source file:
# - src/platform/sdl_backend.cpp and the libpng writer stay out (emscripten's
#   SDL2 and libpng ports would have to be downloaded), and so does host_io.cpp
#   (poll and non-blocking opens, which the host has not); the desktop's
#   picture_save.cpp gives way to web_picture_save.cpp (the page's download);
# - src/platform files named *_wasm.cpp or web_*.cpp are compiled only here:
#   the long-double mathematics, the PNG encoder of our own, the page's backend.
# The page itself (build-web/site/) is added by cmake/site.cmake when present.

set(NUMBRIX_WEB ON)
set(NUMBRIX_BENCHMARKS OFF CACHE BOOL "" FORCE)
set(NUMBRIX_TESTS OFF CACHE BOOL "" FORCE)

# -O2 as the desktop's build; -O3 makes a larger file for no gain here.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
add_compile_options(-fexceptions)
# Exceptions are thrown and caught across the program (file errors, memory).
add_link_options(-fexceptions)
# printf's %Le and strtold at the full binary128 precision (the default
# library converts long double through double).
add_link_options(-sPRINTF_LONG_DOUBLE=1)
add_link_options(-sALLOW_MEMORY_GROWTH=1)

# Sources of the desktop only, and of the web only.
function(numbrix_web_sources out)
  set(sources ${ARGN})
  list(FILTER sources EXCLUDE REGEX "/src/platform/(sdl_backend|png_libpng|host_io|picture_save)\\.cpp$")
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# The long double functions on fixed arguments, compared with the desktop's by
# the test suite (tests/mathvalues); and the core's speed measures.
function(numbrix_web_math_values)
  add_executable(math-values tests/mathvalues/math_values.cpp)
  target_link_libraries(math-values PRIVATE numbrix_core)
  target_link_options(math-values PRIVATE -sENVIRONMENT=node -sEXIT_RUNTIME=1)
  # The core's figures under node, beside the desktop's (tools/bench-web).
  add_executable(core_measures bench/node/core_measures.cpp)
  target_link_libraries(core_measures PRIVATE numbrix_core)
  target_link_options(core_measures PRIVATE -sENVIRONMENT=node -sEXIT_RUNTIME=1)
endfunction()
