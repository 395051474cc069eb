# The picture reader with everything it reads through: the HEIF plugin (it
# opens libheif itself), EXIF and colour chunks, CMYK decoding and the
# colour engine, opening files; Qt's own readers come from the system.
foreach(source core/picture/picturereader.cpp core/picture/heifimageplugin.cpp core/picture/embeddedexif.cpp
               core/picture/pictureheader.cpp core/picture/picturebytes.cpp core/picture/embeddedcolour.cpp core/colour/colourengine.cpp core/files/safefile.cpp
               core/files/nativepath.cpp)
  target_sources(${fuzz_target} PRIVATE ${PROJECT_SOURCE_DIR}/src/${source})
endforeach()
target_include_directories(${fuzz_target} SYSTEM PRIVATE ${LIBHEIF_INCLUDE_DIRS})
target_link_libraries(${fuzz_target} PRIVATE Qt6::Gui JPEG::JPEG TIFF::TIFF PNG::PNG PkgConfig::LIBWEBPDEMUX PkgConfig::LCMS2)
