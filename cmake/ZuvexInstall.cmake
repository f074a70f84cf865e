# The platform and control libraries install as components of the CMake package "Zuvex".
# Each library's own CMakeLists.txt lists its headers in its HEADERS file set (their paths
# in this tree are their include paths) and calls
#
#   zuvex_install_library(<target> COMPONENT <Name> [DEPENDS <Names>...] [QT <Qt modules>...]
#                         [PKGCONFIG <PREFIX>:<module>...] [OBJECTS <object libraries>...])
#
# which installs its archive, its headers under include/zuvex, the imported target
# Zuvex::<Name>, and a file that loads the components, Qt modules and pkg-config modules
# it needs before it. A static archive passes on even its private libraries, so a
# PkgConfig::<PREFIX> target it links must be named here with the same prefix.
# A library's resources travel with it: qt_add_resources on a static library compiles them
# into object libraries (its OUTPUT_TARGETS) that every program linking the library takes
# whole, so their registration is not dropped by the linker; name those under OBJECTS and
# they install and export with the library.
set(ZUVEX_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Zuvex)
set(ZUVEX_INCLUDE_DIR ${CMAKE_INSTALL_INCLUDEDIR}/zuvex)

function(zuvex_install_library target)
  cmake_parse_arguments(ARG "" "COMPONENT" "DEPENDS;QT;PKGCONFIG;OBJECTS" ${ARGN})
  set(ZUVEX_COMPONENT ${ARG_COMPONENT})
  set(ZUVEX_COMPONENT_DEPENDS ${ARG_DEPENDS})
  set(ZUVEX_COMPONENT_QT ${ARG_QT})
  set(ZUVEX_COMPONENT_PKGCONFIG ${ARG_PKGCONFIG})
  string(TOLOWER ${ZUVEX_COMPONENT} lower)
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${ZUVEX_COMPONENT} OUTPUT_NAME zuvex-${lower})
  install(TARGETS ${target} ${ARG_OBJECTS} EXPORT Zuvex${ZUVEX_COMPONENT}Targets
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
          OBJECTS DESTINATION ${CMAKE_INSTALL_LIBDIR}/zuvex-objects COMPONENT development
          FILE_SET HEADERS DESTINATION ${ZUVEX_INCLUDE_DIR} COMPONENT development)
  # A stripped install (cpack, --strip) drops the archive's debugging sections too, which
  # CMake strips from programs and shared libraries only.
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-debug
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/$<TARGET_FILE_NAME:${target}>\"
        COMMAND_ERROR_IS_FATAL ANY)
    endif()" COMPONENT development)
  install(EXPORT Zuvex${ZUVEX_COMPONENT}Targets NAMESPACE Zuvex::
          DESTINATION ${ZUVEX_CMAKE_DIR} COMPONENT development)
  set(loader ${PROJECT_BINARY_DIR}/zuvex/Zuvex${ZUVEX_COMPONENT}Component.cmake)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/ZuvexComponent.cmake.in ${loader} @ONLY)
  install(FILES ${loader} DESTINATION ${ZUVEX_CMAKE_DIR} COMPONENT development)
  set_property(GLOBAL APPEND PROPERTY ZUVEX_COMPONENTS ${ZUVEX_COMPONENT})
endfunction()
