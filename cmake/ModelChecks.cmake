# Checks at configure time that what the sources state by hand agrees with the project.

# The version macros of the public header are the project's version.
file(STRINGS "${PROJECT_SOURCE_DIR}/include/exchange/Version.h" k316_version_lines
     REGEX "^#define K316_VERSION")
set(k316_stated "")
foreach(part MAJOR MINOR PATCH)
  string(REGEX MATCH "K316_VERSION_${part} ([0-9]+)" k316_match "${k316_version_lines}")
  list(APPEND k316_stated "${CMAKE_MATCH_1}")
endforeach()
string(REGEX MATCH "K316_VERSION \"([^\"]*)\"" k316_match "${k316_version_lines}")
list(JOIN k316_stated "." k316_stated)
if(NOT k316_stated STREQUAL PROJECT_VERSION OR NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "include/exchange/Version.h states ${k316_stated} (\"${CMAKE_MATCH_1}\"), "
                      "the project is ${PROJECT_VERSION}")
endif()

# The members table refuses a record with a member that has no row, or rows out of order: the
# two probes must fail to compile, while their control, which differs only there, compiles.
if(K316_TESTS)
  set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
  foreach(probe 0 1 2)
    try_compile(k316_probe_${probe} "${CMAKE_BINARY_DIR}/members-probes/${probe}"
      SOURCES "${PROJECT_SOURCE_DIR}/tests/members/Probe.cpp"
      COMPILE_DEFINITIONS -DK316_PROBE=${probe}
      CMAKE_FLAGS "-DINCLUDE_DIRECTORIES=${PROJECT_SOURCE_DIR}/include"
      CXX_STANDARD 20 CXX_STANDARD_REQUIRED ON CXX_EXTENSIONS OFF
      OUTPUT_VARIABLE k316_probe_output)
    if(probe EQUAL 0)
      if(NOT k316_probe_${probe})
        message(FATAL_ERROR "the members table's control probe does not compile:\n"
                            "${k316_probe_output}")
      endif()
    elseif(k316_probe_${probe})
      message(FATAL_ERROR "tests/members/Probe.cpp compiles with K316_PROBE=${probe}: the "
                          "members table no longer refuses a record whose rows do not match it")
    elseif(NOT k316_probe_output MATCHES "members table")
      message(FATAL_ERROR "tests/members/Probe.cpp with K316_PROBE=${probe} fails for another "
                          "reason than the members table's check:\n${k316_probe_output}")
    else()
      message(STATUS "members table: probe ${probe} refused, as it must be")
    endif()
  endforeach()
  unset(CMAKE_TRY_COMPILE_TARGET_TYPE)
endif()
