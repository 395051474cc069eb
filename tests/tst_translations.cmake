find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
target_compile_definitions(${test_target} PRIVATE LF_LRELEASE_PATH="$<TARGET_FILE:Qt6::lrelease>")
