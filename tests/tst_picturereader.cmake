# The HEIF check runs the core check program, which does not link libheif.
add_dependencies(${test_target} lf-core-check)
target_compile_definitions(${test_target} PRIVATE LF_CORE_CHECK_PATH="$<TARGET_FILE:lf-core-check>")
