find_program(JAVA java HINTS "$ENV{JAVA_HOME}/bin" REQUIRED)
target_link_libraries(${program} PRIVATE desktop-host PkgConfig::SDL)
add_dependencies(${program} zelvor zelvor-jni)

# The JVM is not built with the sanitizers, so their runtime has to be loaded ahead of it.
set(jvm_preload "")
if(ZELVOR_SANITIZE)
    foreach(library IN ITEMS libasan.so libstdc++.so)
        execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${library}
            OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
        string(APPEND jvm_preload "${path} ")
    endforeach()
endif()
target_compile_definitions(${program} PRIVATE
    ZELVOR_JAVA="${JAVA}" ZELVOR_JAVAC="${JAVAC}" ZELVOR_JVM_PRELOAD="${jvm_preload}")

# The test of what the engine forgives Xlib's errors sends one itself.
pkg_check_modules(X11 IMPORTED_TARGET x11)
if(X11_FOUND)
    target_link_libraries(${program} PRIVATE PkgConfig::X11)
    target_compile_definitions(${program} PRIVATE ZELVOR_X11)
endif()

# The save folder's tests give the game a password database of its own, and keep root's to the rights of files.
find_library(NSS_WRAPPER nss_wrapper REQUIRED)
find_program(SETPRIV setpriv REQUIRED)
target_compile_definitions(${program} PRIVATE
    ZELVOR_NSS_WRAPPER="${NSS_WRAPPER}" ZELVOR_SETPRIV="${SETPRIV}")

# Java's questions asked many times in one call, for the JVM's count of the references kept.
add_library(zelvor-probe MODULE host/probe/JavaProbe.cpp)
target_link_libraries(zelvor-probe PRIVATE java-calls)
add_dependencies(${program} zelvor-probe)

# The services' test server, for a Java host that fetches the remote files, and what makes its JVM trust it.
find_package(OpenSSL REQUIRED)
target_sources(${program} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/services/WebServer.cpp)
target_link_libraries(${program} PRIVATE OpenSSL::SSL)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
add_library(zelvor-trust MODULE host/probe/Trust.cpp)
target_include_directories(zelvor-trust PRIVATE ${CURL_INCLUDE_DIRS})
target_link_libraries(zelvor-trust PRIVATE ${CMAKE_DL_LIBS})
add_dependencies(${program} zelvor-trust)
target_compile_definitions(${program} PRIVATE ZELVOR_TRUST_PRELOAD="$<TARGET_FILE:zelvor-trust>")

# What holds back a JPEG decode of the desktop game under test.
add_library(zelvor-held-decodes MODULE host/probe/HeldDecodes.cpp)
target_link_libraries(zelvor-held-decodes PRIVATE PkgConfig::JPEG ${CMAKE_DL_LIBS})
add_dependencies(${program} zelvor-held-decodes)
target_compile_definitions(${program} PRIVATE ZELVOR_HELD_DECODES_PRELOAD="$<TARGET_FILE:zelvor-held-decodes>")
