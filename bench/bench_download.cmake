# The benchmark runs the bundled portrait service through the tests' fixture.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_sources(${bench_target} PRIVATE
  ${PROJECT_SOURCE_DIR}/tests/support/portraitservice.h
  ${PROJECT_SOURCE_DIR}/tests/support/portraitservice.cpp)
target_include_directories(${bench_target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_compile_definitions(${bench_target} PRIVATE
  LF_PORTRAIT_SERVICE_PATH="$<TARGET_FILE:lf-portrait-service>")
target_link_libraries(${bench_target} PRIVATE Qt6::Test)
add_dependencies(${bench_target} lf-portrait-service)
