find_package(OpenSSL REQUIRED)
target_link_libraries(${program} PRIVATE OpenSSL::SSL)
