# The bundled demo game, laid out as an application package folder in the build tree:
# <build>/package is what `noxclient --package` is given.
#
# demo/protocol (the C++ header of the demo's protocol numbers, shared by the demo server and
# the tests) stays out of the package. demo/tables (JSON sources, each an array of rows) becomes
# the configuration table files: each source is copied to the packaged table folder,
# <package>/assets/<absConfigPath>, under its Android and iPhone name (the type lower-cased +
# ".txt") and under the other platforms' name (the type + ".txt"), and nox-export turns each
# copy into the table file in place (list --override). demo/scripts is not copied loose: nox-pack packs it into the script archive, which goes
# into the internal resource zip in the package's streaming assets (<package>/assets/<zip>),
# placed at the script folder the core configuration names, so that the first-run
# extraction unpacks it to <root>/<script folder>/<archive>. demo/bundles (bundle source
# folders) becomes the asset bundles and the manifest bundle "<mainfest>.mainfest", written by
# nox-bundle in the Android form (lower-cased manifest name) to the package's streaming assets,
# <package>/assets. The names come from the demo's core configuration (Resources/Cfg/CoreCfg)
# when it has them, else from its defaults.
set(NOX_PACKAGE_DIR ${CMAKE_BINARY_DIR}/package)
file(GLOB_RECURSE NOX_DEMO_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/demo/*)

set(NOX_DEMO_SCRIPT_FOLDER "")
set(NOX_DEMO_TABLE_FOLDER "")
set(NOX_DEMO_INTERNAL_ZIP "rreess")
set(NOX_DEMO_SCRIPT_ARCHIVE "scripts.pkg")
set(NOX_DEMO_MANIFEST "res")
foreach(ext txt json bytes)
  set(cfgfile ${CMAKE_SOURCE_DIR}/demo/Resources/Cfg/CoreCfg.${ext})
  if(EXISTS ${cfgfile})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${cfgfile})
    file(READ ${cfgfile} cfgjson)
    foreach(pair "absConfigPath;NOX_DEMO_TABLE_FOLDER" "absScriptPath;NOX_DEMO_SCRIPT_FOLDER" "zipFile;NOX_DEMO_INTERNAL_ZIP" "pkgFile;NOX_DEMO_SCRIPT_ARCHIVE" "mainfest;NOX_DEMO_MANIFEST")
      list(GET pair 0 key)
      list(GET pair 1 var)
      string(JSON value ERROR_VARIABLE jsonerror GET "${cfgjson}" ${key})
      if(NOT jsonerror)
        set(${var} "${value}")
      endif()
    endforeach()
    break()
  endif()
endforeach()
string(REGEX REPLACE "^/+|/+$" "" NOX_DEMO_SCRIPT_FOLDER "${NOX_DEMO_SCRIPT_FOLDER}")
if(NOX_DEMO_SCRIPT_FOLDER)
  set(NOX_DEMO_ARCHIVE_ENTRY ${NOX_DEMO_SCRIPT_FOLDER}/${NOX_DEMO_SCRIPT_ARCHIVE})
else()
  set(NOX_DEMO_ARCHIVE_ENTRY ${NOX_DEMO_SCRIPT_ARCHIVE})
endif()
set(NOX_DEMO_INTERNAL_DIR ${CMAKE_BINARY_DIR}/demo-internal)

if(NOX_DEMO_TABLE_FOLDER)
  set(NOX_DEMO_TABLE_DIR ${NOX_PACKAGE_DIR}/assets/${NOX_DEMO_TABLE_FOLDER})
else()
  set(NOX_DEMO_TABLE_DIR ${NOX_PACKAGE_DIR}/assets)
endif()
file(GLOB NOX_DEMO_TABLE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/demo/tables/*.json)
set(NOX_DEMO_TABLE_COMMANDS COMMAND ${CMAKE_COMMAND} -E make_directory ${NOX_DEMO_TABLE_DIR})
foreach(table ${NOX_DEMO_TABLE_SOURCES})
  get_filename_component(tabletype ${table} NAME_WE)
  string(TOLOWER ${tabletype} tablename)
  foreach(name ${tablename} ${tabletype})
    list(APPEND NOX_DEMO_TABLE_COMMANDS
      COMMAND ${CMAKE_COMMAND} -E copy ${table} ${NOX_DEMO_TABLE_DIR}/${name}.txt
      COMMAND $<TARGET_FILE:nox-export> list ${NOX_DEMO_TABLE_DIR}/${name}.txt --override)
  endforeach()
endforeach()

add_custom_command(
  OUTPUT ${NOX_PACKAGE_DIR}/.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${NOX_PACKAGE_DIR} ${NOX_DEMO_INTERNAL_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/demo ${NOX_PACKAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${NOX_PACKAGE_DIR}/scripts ${NOX_PACKAGE_DIR}/protocol ${NOX_PACKAGE_DIR}/tables
          ${NOX_PACKAGE_DIR}/bundles ${NOX_PACKAGE_DIR}/maps ${NOX_PACKAGE_DIR}/update
  COMMAND $<TARGET_FILE:nox-pack> pack ${CMAKE_SOURCE_DIR}/demo/scripts ${NOX_DEMO_INTERNAL_DIR}/${NOX_DEMO_ARCHIVE_ENTRY}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${NOX_PACKAGE_DIR}/assets
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/demo/update/base/res/resources.mainfest ${NOX_PACKAGE_DIR}/assets/resources.mainfest
  ${NOX_DEMO_TABLE_COMMANDS}
  COMMAND $<TARGET_FILE:nox-bundle> ${CMAKE_SOURCE_DIR}/demo/bundles ${NOX_PACKAGE_DIR}/assets --manifest ${NOX_DEMO_MANIFEST} --lower
  COMMAND ${CMAKE_COMMAND} -E chdir ${NOX_DEMO_INTERNAL_DIR}
          ${CMAKE_COMMAND} -E tar cf ${NOX_PACKAGE_DIR}/assets/${NOX_DEMO_INTERNAL_ZIP} --format=zip ${NOX_DEMO_ARCHIVE_ENTRY}
  COMMAND ${CMAKE_COMMAND} -E touch ${NOX_PACKAGE_DIR}/.stamp
  DEPENDS ${NOX_DEMO_FILES} nox-pack nox-export nox-bundle
  COMMENT "Laying out the demo package (scripts packed into ${NOX_DEMO_INTERNAL_ZIP}/${NOX_DEMO_ARCHIVE_ENTRY}, bundles and ${NOX_DEMO_MANIFEST}.mainfest in assets)"
  VERBATIM)
add_custom_target(demo_package ALL DEPENDS ${NOX_PACKAGE_DIR}/.stamp)

# The demo's update content, served by nox-update-server: <build>/update holds files/res (the
# full resource archives and the patches), files/apk (the application package of the forced
# update), patch-list.json and the server configurations (server.json: the two-patch chain
# from the packaged resource version; server-base.json: the packaged version itself, for a
# full archive alone; server-forced.json: a newer client that must be installed), each with the
# sizes and digests of what it names. The package carries the packaged resource marker
# (assets/resources.mainfest), so a fresh data folder goes on to the patches.
set(NOX_UPDATE_DIR ${CMAKE_BINARY_DIR}/update)
add_custom_command(
  OUTPUT ${NOX_UPDATE_DIR}/.stamp
  COMMAND $<TARGET_FILE:nox-update-pack> ${CMAKE_SOURCE_DIR}/demo/update/layout.json ${NOX_UPDATE_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${NOX_UPDATE_DIR}/.stamp
  DEPENDS ${NOX_DEMO_FILES} nox-update-pack
  COMMENT "Laying out the demo's update content in ${NOX_UPDATE_DIR}"
  VERBATIM)
add_custom_target(demo_update ALL DEPENDS ${NOX_UPDATE_DIR}/.stamp)
