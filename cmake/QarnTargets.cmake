# Warnings on for every target of the project.
function(qarn_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
                         -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual)
  if(QARN_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# One static library per client folder (per room of reports/), from the
# sources it lists.
# qarn_folder_library(<name> SOURCES <files>... [DEPS <targets>...])
function(qarn_folder_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  qarn_warnings(${name})
endfunction()

# A Qt Test program run by CTest offscreen.
# qarn_add_test(<name> SOURCES <files>... LIBS <targets>...)
function(qarn_add_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  qarn_warnings(${name})
  add_test(NAME ${name} COMMAND ${name})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  # Each test program has a settings folder of its own in the build tree,
  # never the user's, and a system-wide settings folder of its own, never
  # the machine's /etc/xdg.
  # Its print server is one in the build tree, where nothing listens unless
  # the test starts one there (tests/support/CupsQueue): no test sees the
  # machine's printers.
  set(config_home ${CMAKE_CURRENT_BINARY_DIR}/${name}-config)
  set(config_dirs ${CMAKE_CURRENT_BINARY_DIR}/${name}-system-config)
  set(print_server ${CMAKE_CURRENT_BINARY_DIR}/${name}-cups/cups.sock)
  file(MAKE_DIRECTORY ${config_home} ${config_dirs})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;QARN_SOURCE_DIR=${PROJECT_SOURCE_DIR};XDG_CONFIG_HOME=${config_home};XDG_CONFIG_DIRS=${config_dirs};CUPS_SERVER=${print_server}")
endfunction()
