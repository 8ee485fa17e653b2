# Libraries from Debian's packages (scripts/install-deps.sh installs them). Each later
# piece of code that needs one links it through nox_deps, so there is one list.
find_package(PkgConfig REQUIRED)
find_package(GTest)
find_package(benchmark QUIET)
find_package(nlohmann_json QUIET)
find_package(ZLIB REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(pugixml REQUIRED)

add_library(nox_deps INTERFACE)
target_link_libraries(nox_deps INTERFACE ZLIB::ZLIB OpenSSL::Crypto pugixml::pugixml)
