target_sources(${fuzz_target} PRIVATE ${PROJECT_SOURCE_DIR}/src/download/filelistparser.cpp)
