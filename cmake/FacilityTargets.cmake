# facility_library(NAME <target> DIR <folder> LINKS <targets...>)
# One static library per folder: every .cpp below the folder, public include root at src/.
function(facility_library)
  cmake_parse_arguments(ARG "" "NAME" "LINKS;SYSTEM_LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${ARG_NAME} STATIC ${sources})
  target_include_directories(${ARG_NAME} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_LINKS} ${ARG_SYSTEM_LINKS})
  facility_warnings(${ARG_NAME})
endfunction()

# facility_test(NAME <target> LINKS <targets...> [DRAWS]): every .cpp in the calling folder, one
# GoogleTest binary. DRAWS: the binary renders through the software GL driver, whose own leaks are skipped;
# its tests carry the label "draws".
function(facility_test)
  cmake_parse_arguments(ARG "DRAWS" "NAME" "LINKS;LABELS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${ARG_NAME} ${sources})
  if(ARG_DRAWS)
    target_sources(${ARG_NAME} PRIVATE $<TARGET_OBJECTS:facility_software_gl_leaks>)
    list(APPEND ARG_LABELS draws)
  endif()
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LINKS} facility_test_main GTest::gtest GTest::gmock)
  target_include_directories(${ARG_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  facility_warnings(${ARG_NAME})
  # tests/support's main sets the environment tests need, so a test binary run by
  # hand behaves as it does under ctest.
  gtest_discover_tests(${ARG_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${ARG_LABELS}")
endfunction()

# facility_bench(NAME <target> LINKS <targets...> SOURCES <files...>)
function(facility_bench)
  cmake_parse_arguments(ARG "" "NAME" "LINKS;SOURCES" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LINKS} benchmark::benchmark benchmark::benchmark_main)
  target_include_directories(${ARG_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/bench)
  facility_warnings(${ARG_NAME})
endfunction()
