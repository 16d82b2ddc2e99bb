# Replays every checked-in fuzz corpus with the tests (label Fuzz): each target that has a
# corpus under corpus/<target>/ is built with the test compiler from the same sources as its
# libFuzzer build, with ReplayMain.cpp in place of libFuzzer's driver, and runs every input once.
include(${CMAKE_CURRENT_LIST_DIR}/targets.cmake)
foreach(name IN LISTS BRIMSTOW_FUZZ_TARGETS)
  set(corpus ${CMAKE_CURRENT_LIST_DIR}/corpus/${name})
  if(NOT IS_DIRECTORY ${corpus})
    continue()
  endif()
  set(sources ${BRIMSTOW_FUZZ_SOURCES_${name}})
  list(TRANSFORM sources PREPEND ${CMAKE_SOURCE_DIR}/)
  add_executable(${name}Replay ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp ${CMAKE_CURRENT_LIST_DIR}/ReplayMain.cpp
    ${sources})
  target_include_directories(${name}Replay PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name}Replay PRIVATE Qt6::Core Qt6::Network ${BRIMSTOW_FUZZ_LIBRARIES_${name}})
  add_test(NAME Fuzz.${name} COMMAND ${name}Replay ${corpus})
  set_tests_properties(Fuzz.${name} PROPERTIES LABELS Fuzz TIMEOUT 300
    ENVIRONMENT_MODIFICATION "${BRIMSTOW_TEST_ENVIRONMENT}")
endforeach()
