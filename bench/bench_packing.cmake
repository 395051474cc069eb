# The exact guillotine solver the packing is held against is the tests' own.
target_include_directories(bench_packing PRIVATE ${PROJECT_SOURCE_DIR}/tests)
