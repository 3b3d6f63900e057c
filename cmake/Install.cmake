# Both libraries, their headers, and a package that offers Rix::Platform and Rix::CliSupport.
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(header_dir ${CMAKE_INSTALL_INCLUDEDIR}/rix)
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/RixCliSupport)

set_target_properties(RixPlatform PROPERTIES EXPORT_NAME Platform)
set_target_properties(RixCliSupport PROPERTIES EXPORT_NAME CliSupport INSTALL_RPATH $ORIGIN)

install(TARGETS RixPlatform RixCliSupport EXPORT RixTargets INCLUDES DESTINATION ${header_dir})
install(DIRECTORY platform CliSupport DESTINATION ${header_dir} FILES_MATCHING PATTERN *.h)
install(EXPORT RixTargets NAMESPACE Rix:: DESTINATION ${package_dir})

write_basic_package_version_file(RixCliSupportConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(FILES cmake/RixCliSupportConfig.cmake ${PROJECT_BINARY_DIR}/RixCliSupportConfigVersion.cmake
  DESTINATION ${package_dir})
