# One library per folder: the .cpp/.h files directly in the folder (plus those of
# EXTRA_DIRS, for classes whose members live in several subsystem folders) form the
# library; the .cpp files of each folder's tests/ form one GoogleTest binary.
# Adding a file needs no CMake edit: test.sh re-runs cmake, which globs again.
#
#   corvessa_library(<name> [ONE_SOURCE] [EXTRA_DIRS <dirs...>] [DEPS <libs...>] [TEST_DEPS <libs...>])
#   corvessa_tests(<name> DEPS <libs...>)   # tests of a folder whose code lives in another library
# CORVESSA_UNITY compiles each library as a few large files instead of one per source, so a
# build from scratch (test.sh, CI) parses the Qt headers far fewer times. The tests stay one
# file each: their helpers share names from file to file.
option(CORVESSA_UNITY "build each library from a few combined sources" OFF)
# The sanitizer build compiles each library as one combined source: two files of a library
# that define the same file-scope name then fail at once, not only when a new file happens
# to put them in the same group.
option(CORVESSA_UNITY_WHOLE "with CORVESSA_UNITY, one combined source per library" OFF)
# ONE_SOURCE: the window libraries, which only the plain build compiles, are one combined
# source there too, so a name two of their files both keep fails every build at once. They are
# small enough that this costs the build nothing it would notice.

function(corvessa_library name)
  cmake_parse_arguments(ARG "ONE_SOURCE" "" "EXTRA_DIRS;DEPS;TEST_DEPS" ${ARGN})
  set(globs ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(dir ${ARG_EXTRA_DIRS})
    list(APPEND globs ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  endforeach()
  file(GLOB lib_sources CONFIGURE_DEPENDS ${globs})
  add_library(${name} STATIC ${lib_sources})
  if(CORVESSA_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON)
    if(CORVESSA_UNITY_WHOLE OR ARG_ONE_SOURCE)
      set_target_properties(${name} PROPERTIES UNITY_BUILD_BATCH_SIZE 0)
    endif()
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  corvessa_tests(${name} DEPS ${name} ${ARG_TEST_DEPS})
endfunction()

function(corvessa_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB test_sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.h)
  if(NOT test_sources)
    return()
  endif()
  add_executable(${name}_tests ${test_sources})
  # Test sources declare no Qt objects (the support library's own are moc'ed there).
  set_target_properties(${name}_tests PROPERTIES AUTOMOC OFF)
  target_link_libraries(${name}_tests PRIVATE ${ARG_DEPS} test_support)
  # Test code spends its time waiting on the engines (built optimised) and on the media
  # tools; optimising it too took a third of a build from scratch. (Clang's -Og is -O1,
  # which saves nothing.)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${name}_tests PRIVATE -Og)
  elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${name}_tests PRIVATE -O0)
  endif()
  corvessa_unsanitized(${name}_tests)
  # Whole-picture buffers are allocated and freed again and again, and on a virtual machine
  # the first touch of each small page is dear: transparent huge pages for malloc's
  # mappings cut a fifth of the photo suites' time. The video tests' decoders (in process
  # and in the ffmpeg runs that make and check their clips) take fresh buffers for every
  # picture: a high mapping threshold keeps those on the heap's large pages too.
  if(name MATCHES "^video")
    set(tunables "glibc.malloc.hugetlb=1:glibc.malloc.mmap_threshold=33554432")
  else()
    set(tunables "glibc.malloc.hugetlb=1")
  endif()
  # Each test is named as gtest names it, without the parameter's printed value: the names
  # stay the same from build to build (a printed object shows its bytes), so the times of
  # earlier runs (tools/test-costs) find their tests and the longest start first. A test no
  # earlier run has timed starts last until those times are taken again.
  gtest_discover_tests(${name}_tests
    DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ENVIRONMENT_MODIFICATION "GLIBC_TUNABLES=set:${tunables}"
               TIMEOUT 1200 LABELS ${name})
endfunction()
