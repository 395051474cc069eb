# The header reader with the formats' libraries it reads through.
foreach(source core/picture/embeddedexif.cpp core/picture/pictureheader.cpp core/picture/picturebytes.cpp)
  target_sources(${fuzz_target} PRIVATE ${PROJECT_SOURCE_DIR}/src/${source})
endforeach()
target_link_libraries(${fuzz_target} PRIVATE PNG::PNG PkgConfig::LIBWEBPDEMUX JPEG::JPEG TIFF::TIFF)
