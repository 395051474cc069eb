# The bare side of the comparison: its own program on Qt Widgets alone, so it
# loads no more than any Qt widgets program does.
add_executable(lf-bare-window ${CMAKE_CURRENT_SOURCE_DIR}/support/barewindow.cpp)
lf_set_warnings(lf-bare-window)
target_include_directories(lf-bare-window PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(lf-bare-window PRIVATE Qt6::Widgets)
add_dependencies(${bench_target} lf-bare-window lumenfold-printer)
target_compile_definitions(${bench_target} PRIVATE
  LF_PROGRAM_PATH="$<TARGET_FILE:lumenfold-printer>"
  LF_BARE_WINDOW_PATH="$<TARGET_FILE:lf-bare-window>")

# A private X server through the tests' fixture.
target_sources(${bench_target} PRIVATE
  ${PROJECT_SOURCE_DIR}/tests/support/xserver.h
  ${PROJECT_SOURCE_DIR}/tests/support/xserver.cpp)
target_include_directories(${bench_target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
