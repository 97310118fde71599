# Shared build helpers: warnings, sanitizers and folder-globbing libraries.

function(rampart_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(RAMPART_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                              -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# Sanitizer builds link the game's libraries as shared ones: every test program would otherwise
# carry its own instrumented copy of the whole game (about 140 MB each).
if(RAMPART_SANITIZE)
  set(RAMPART_LIBRARY_KIND SHARED)
else()
  set(RAMPART_LIBRARY_KIND STATIC)
endif()

# rampart_library(NAME "DIR[;DIR...]" DEPS...) builds every .cpp of the folders into the static
# library rampart_NAME. A folder without sources yet gives an interface library, so the graph of
# targets stays the same while the engine grows.
function(rampart_library name dirs)
  set(sources "")
  foreach(dir IN LISTS dirs)
    file(GLOB dir_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${dir_sources})
  endforeach()
  set(target rampart_${name})
  if(sources)
    add_library(${target} ${RAMPART_LIBRARY_KIND} ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARGN})
    rampart_warnings(${target})
    if(RAMPART_SANITIZE)
      target_link_options(${target} INTERFACE -fsanitize=address,undefined)
    endif()
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARGN})
  endif()
endfunction()

# rampart_test(NAME SOURCES...) adds one GoogleTest program registered with CTest.
function(rampart_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE rampart_game GTest::gtest GTest::gtest_main)
  rampart_warnings(${name})
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "RAMPART_DATA=${CMAKE_SOURCE_DIR}/data")
endfunction()
