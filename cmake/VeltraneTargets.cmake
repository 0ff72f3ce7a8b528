# Compiler settings shared by every target of our own.

if(VELTRANE_SANITIZE)
  set(VELTRANE_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
      -fno-omit-frame-pointer)
  add_compile_options(${VELTRANE_SANITIZER_FLAGS})
  add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz build: every target is instrumented for libFuzzer, the fuzz targets link it.
if(VELTRANE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VELTRANE_FUZZ needs clang, whose libFuzzer it links (CC=clang CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# veltrane_warnings(<target>): warnings on, and errors in our own code.
function(veltrane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  if(VELTRANE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
    # GCC 12's optimiser reports overlaps and overflows inside std::string that cannot happen
    # (a known false report, e.g. for a one-letter literal joined to a temporary string, at -O2
    # and above). They stay warnings there, so ordinary string code cannot break the optimised
    # build that the start script makes.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      target_compile_options(${target} PRIVATE -Wno-error=restrict -Wno-error=stringop-overflow)
    endif()
  endif()
endfunction()

# veltrane_sources(<var> <dir>...): the .cpp files inside each folder and its sub-folders, but
# not in its ui/ folder, which is a library of its own.
function(veltrane_sources var)
  set(result)
  foreach(dir IN LISTS ARGN)
    get_filename_component(top ${dir} ABSOLUTE)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${top}/*.cpp)
    foreach(file IN LISTS found)
      string(FIND ${file} ${top}/ui/ at)
      if(NOT at EQUAL 0)
        list(APPEND result ${file})
      endif()
    endforeach()
  endforeach()
  set(${var} ${result} PARENT_SCOPE)
endfunction()

# veltrane_embed_resources(<target> <output.cpp> <files>...): compiles files into the program
# as byte arrays, found at run time by their file name (resources/embedded.h).
function(veltrane_embed_resources target output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} "-DFILES=${ARGN}"
            -P ${CMAKE_SOURCE_DIR}/cmake/EmbedResources.cmake
    DEPENDS ${ARGN} ${CMAKE_SOURCE_DIR}/cmake/EmbedResources.cmake
    COMMENT "Embedding resources"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()
