# The bundled demo game, laid out as an application package folder in the build tree:
# <build>/package is what `noxclient --package` is given.
set(NOX_PACKAGE_DIR ${CMAKE_BINARY_DIR}/package)
file(GLOB_RECURSE NOX_DEMO_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/demo/*)
add_custom_command(
  OUTPUT ${NOX_PACKAGE_DIR}/.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${NOX_PACKAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/demo ${NOX_PACKAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${NOX_PACKAGE_DIR}/.stamp
  DEPENDS ${NOX_DEMO_FILES}
  COMMENT "Laying out the demo package")
add_custom_target(demo_package ALL DEPENDS ${NOX_PACKAGE_DIR}/.stamp)
