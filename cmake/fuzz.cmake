# The fuzz build (RAMPART_FUZZ): every library is instrumented for libFuzzer and built with
# AddressSanitizer and UndefinedBehaviorSanitizer, so that the harnesses in fuzz/ stop at the
# first fault. Only clang has libFuzzer; tools/fuzz.sh configures this build in build/fuzz.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "RAMPART_FUZZ needs clang (configure with CC=clang CXX=clang++)")
endif()

set(RAMPART_FUZZ_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                       -fno-omit-frame-pointer)
add_compile_options(${RAMPART_FUZZ_FLAGS})
add_link_options(-fsanitize=address,undefined)

# clang 14 cannot assemble vel_fade.cpp with the undefined-behaviour checks on top of the
# fuzzer's instrumentation ("Cannot represent a difference across sections"): that one file
# keeps the address checks only.
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/frontend/vel_fade.cpp
                            PROPERTIES COMPILE_OPTIONS "-fno-sanitize=undefined")
