# The JPEG is written with the tests' picture fixtures (header only).
target_include_directories(${bench_target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
