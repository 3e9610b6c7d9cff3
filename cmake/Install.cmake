# What `cmake --install` puts under the prefix: the libraries, exactly the public headers, the
# CMake package (find_package(k316 CONFIG) gives k316::DazIvuve and k316::MyFunc), a pkg-config
# file and the licence. k316::platform comes along because the other two link it; its headers
# stay in the source tree.
include(CMakePackageConfigHelpers)

set(k316_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/k316)

install(TARGETS k316_platform k316_MyFunc k316_DazIvuve
        EXPORT k316Targets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
        FILES_MATCHING PATTERN "*.h")
install(EXPORT k316Targets NAMESPACE k316:: DESTINATION ${k316_cmake_dir})

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/k316Config.cmake.in
                              ${PROJECT_BINARY_DIR}/k316Config.cmake
                              INSTALL_DESTINATION ${k316_cmake_dir})
# A 1.x package serves every tool that asks for 1.y with y up to x.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/k316ConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
# The mingw-w64 toolchain file comes along, so that a tool cross-builds for Windows from the
# installed package alone (-DCMAKE_TOOLCHAIN_FILE=P/lib/cmake/k316/mingw-w64.cmake).
install(FILES ${PROJECT_BINARY_DIR}/k316Config.cmake ${PROJECT_BINARY_DIR}/k316ConfigVersion.cmake
              ${PROJECT_SOURCE_DIR}/cmake/mingw-w64.cmake
        DESTINATION ${k316_cmake_dir})

# The pkg-config file finds the prefix from its own place, so that the package works wherever
# `cmake --install --prefix` put it. Static libraries need what they link listed as well.
set(k316_pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
foreach(dir LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE ${CMAKE_INSTALL_${dir}})
    set(k316_pc_${dir} ${CMAKE_INSTALL_${dir}})
  else()
    set(k316_pc_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
  endif()
endforeach()
file(RELATIVE_PATH k316_pc_prefix /prefix/${k316_pc_dir} /prefix)
string(REGEX REPLACE "/$" "" k316_pc_prefix ${k316_pc_prefix})
set(k316_pc_libs -lk316_DazIvuve -lk316_MyFunc -lk316_platform)
if(WIN32)
  list(APPEND k316_pc_libs -luser32)
endif()
list(APPEND k316_pc_libs ${CMAKE_THREAD_LIBS_INIT})
list(JOIN k316_pc_libs " " k316_pc_libs)
configure_file(${PROJECT_SOURCE_DIR}/cmake/k316.pc.in ${PROJECT_BINARY_DIR}/k316.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/k316.pc DESTINATION ${k316_pc_dir})

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
