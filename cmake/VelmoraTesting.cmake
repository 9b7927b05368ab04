# In the sanitizer build, a test, benchmark or render tool executable gets the
# leak suppression for what Qt's font database keeps until the process ends
# (cmake/sanitizer_defaults.cpp).
function(velmora_add_sanitizer_defaults name)
  if(VELMORA_SANITIZE)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sanitizer_defaults.cpp)
  endif()
endfunction()

# velmora_add_gtest(<name> SOURCES <files...> LIBS <targets...>)
# A GoogleTest executable whose tests ctest lists one by one. Tests run with the
# working directory of the test's own source folder so that fixtures are found
# by their bare names.
function(velmora_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE base ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  velmora_add_sanitizer_defaults(${name})
  # One variable only: gtest_discover_tests splits a list of them apart.
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# velmora_add_benchmark(<name> SOURCES <files...> LIBS <targets...>)
# A Google Benchmark executable; ctest runs it once briefly as a smoke test.
function(velmora_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE base ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  velmora_add_sanitizer_defaults(${name})
  add_test(NAME ${name}_smoke COMMAND ${name} --benchmark_min_time=0.001
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/data)
  set_tests_properties(${name}_smoke PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# Adds every subfolder of the current folder that has a CMakeLists.txt, so
# that a subsystem brings its tests, benchmarks or tools in a folder of its own.
function(velmora_add_subfolders)
  file(GLOB sub_dirs LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(dir ${sub_dirs})
    if(IS_DIRECTORY ${dir} AND EXISTS ${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
