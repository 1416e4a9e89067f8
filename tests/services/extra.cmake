find_package(OpenSSL REQUIRED)
target_link_libraries(${program} PRIVATE OpenSSL::SSL)
# The program stands between the game and the JPEG decoder, to see who decodes.
target_link_libraries(${program} PRIVATE PkgConfig::JPEG ${CMAKE_DL_LIBS})
