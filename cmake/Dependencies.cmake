# Libraries from Debian's packages (scripts/install-deps.sh installs them). Code links them
# through nox_deps, so there is one list.
find_package(PkgConfig REQUIRED)
find_package(GTest)
find_package(benchmark QUIET)
# nlohmann-json: the engine layer's JSON (scene descriptions, stored settings).
find_package(nlohmann_json REQUIRED)
find_package(ZLIB REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(pugixml REQUIRED)
find_package(Protobuf REQUIRED)
pkg_check_modules(LUA REQUIRED IMPORTED_TARGET lua5.4)
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
find_package(JPEG REQUIRED)
# LPeg ships as a Lua C module; the scripts' `require "lpeg"` opens it from this library.
find_library(LPEG_LIBRARY NAMES lua5.4-lpeg PATH_SUFFIXES x86_64-linux-gnu aarch64-linux-gnu)
# cpp-httplib: the loopback test servers and demo tools use it. Debian ships it as a header
# plus a compiled library built with OpenSSL (HTTPS servers), zlib and brotli; its pkg-config
# file gives the matching defines and the library.
find_path(HTTPLIB_INCLUDE_DIR httplib.h)
pkg_check_modules(HTTPLIB QUIET IMPORTED_TARGET cpp-httplib)

add_library(nox_deps INTERFACE)
target_link_libraries(nox_deps INTERFACE
  nlohmann_json::nlohmann_json ZLIB::ZLIB OpenSSL::SSL OpenSSL::Crypto CURL::libcurl pugixml::pugixml protobuf::libprotobuf
  PkgConfig::LUA PkgConfig::PCRE2 PkgConfig::LIBZIP PkgConfig::PNG JPEG::JPEG)
if(LPEG_LIBRARY)
  target_link_libraries(nox_deps INTERFACE ${LPEG_LIBRARY})
endif()
if(HTTPLIB_FOUND)
  target_link_libraries(nox_deps INTERFACE PkgConfig::HTTPLIB)
elseif(HTTPLIB_INCLUDE_DIR)
  target_include_directories(nox_deps INTERFACE ${HTTPLIB_INCLUDE_DIR})
endif()
