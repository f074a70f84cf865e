# The package file that find_package(Zuvex) reads, written once every library has named
# itself with zuvex_install_library.
include(CMakePackageConfigHelpers)
get_property(ZUVEX_COMPONENTS GLOBAL PROPERTY ZUVEX_COMPONENTS)
string(REPLACE ";" ", " ZUVEX_COMPONENTS_TEXT "${ZUVEX_COMPONENTS}")
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/ZuvexConfig.cmake.in
  ${PROJECT_BINARY_DIR}/zuvex/ZuvexConfig.cmake INSTALL_DESTINATION ${ZUVEX_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/zuvex/ZuvexConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/zuvex/ZuvexConfig.cmake ${PROJECT_BINARY_DIR}/zuvex/ZuvexConfigVersion.cmake
        DESTINATION ${ZUVEX_CMAKE_DIR} COMPONENT development)
