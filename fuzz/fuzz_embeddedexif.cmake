target_sources(${fuzz_target} PRIVATE ${PROJECT_SOURCE_DIR}/src/core/picture/embeddedexif.cpp)
