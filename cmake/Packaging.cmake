# Tarvena as a desktop program: its identity (version, desktop id, icon), what
# `cmake --install` puts where GNU and freedesktop expect it, and the Debian
# package that CPack builds from that install.
include(GNUInstallDirs)

# The desktop knows the program by this id: the .desktop file, the icon and
# the AppStream component all carry it.
set(TARVENA_APP_ID org.tarvena.Tarvena)
set(TARVENA_ORGANIZATION_DOMAIN tarvena.org)
set(TARVENA_HOMEPAGE "https://tarvena.org")
set(TARVENA_MAINTAINER "Tarvena <dev@tarvena.org>")
set(TARVENA_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/tarvena)

set(pkg_src ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(pkg_out ${CMAKE_CURRENT_BINARY_DIR}/packaging)

configure_file(cmake/ProgramIdentity.h.in ${CMAKE_CURRENT_BINARY_DIR}/generated/ProgramIdentity.h @ONLY)
target_include_directories(tarvena_core PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/generated)

# The icon: drawn once as SVG, rendered to the hicolor sizes at build time.
# The same PNGs are installed and compiled into the program for its windows;
# only the resource's target renders them (one owner, no parallel race).
find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert not found: scripts/install-deps.sh installs it (librsvg2-bin)")
endif()
set(icon_svg ${CMAKE_CURRENT_SOURCE_DIR}/src/ui/resources/tarvena.svg)
set(icon_pngs)
foreach(size 16 22 24 32 48 64 128 256)
    set(png ${pkg_out}/icons/hicolor/${size}x${size}/apps/${TARVENA_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${pkg_out}/icons/hicolor/${size}x${size}/apps
        COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${icon_svg}
        DEPENDS ${icon_svg}
        COMMENT "Rendering the ${size}-pixel icon" VERBATIM)
    list(APPEND icon_pngs ${png})
endforeach()
qt_add_resources(tarvena_ui tarvena_icon PREFIX /icons BASE ${pkg_out}/icons FILES ${icon_pngs})

# Man pages and Debian changelog, with the version filled in, compressed without a time stamp so that two
# builds give the same package.
set(compressed)
macro(tarvena_gzip in out)
    add_custom_command(OUTPUT ${out}
        COMMAND gzip -9nc ${in} > ${out}
        DEPENDS ${in} VERBATIM)
    list(APPEND compressed ${out})
endmacro()
# The executables installed, one man page for each.
set(tarvena_executables tarvena)
if(TARGET tarvena-verificar)
    list(APPEND tarvena_executables tarvena-verificar)
endif()
foreach(page ${tarvena_executables})
    configure_file(${pkg_src}/man/${page}.1.in ${pkg_out}/man/${page}.1 @ONLY)
    tarvena_gzip(${pkg_out}/man/${page}.1 ${pkg_out}/man/${page}.1.gz)
endforeach()
configure_file(${pkg_src}/debian/changelog.in ${pkg_out}/changelog @ONLY)
tarvena_gzip(${pkg_out}/changelog ${pkg_out}/changelog.gz)
set(TARVENA_PROVIDED_BINARIES)
foreach(page ${tarvena_executables})
    string(APPEND TARVENA_PROVIDED_BINARIES "    <binary>${page}</binary>\n")
endforeach()
configure_file(${pkg_src}/${TARVENA_APP_ID}.metainfo.xml.in
               ${pkg_out}/${TARVENA_APP_ID}.metainfo.xml @ONLY)
add_custom_target(tarvena_packaging_files ALL DEPENDS ${compressed})

# What `cmake --install` installs. The executables are linked as Debian
# links its own: relocations read-only once resolved, all at start.
foreach(exe ${tarvena_executables})
    target_link_options(${exe} PRIVATE LINKER:-z,relro LINKER:-z,now)
    install(TARGETS ${exe} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()
# The checker's PDF writer is no command of its own: it lies where the
# checker looks for it, ../libexec/tarvena from the checker.
if(TARGET tarvena-verificar-pdf)
    target_link_options(tarvena-verificar-pdf PRIVATE LINKER:-z,relro LINKER:-z,now)
    install(TARGETS tarvena-verificar-pdf RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tarvena)
endif()
install(FILES ${pkg_src}/${TARVENA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${pkg_out}/${TARVENA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
install(FILES ${pkg_src}/${TARVENA_APP_ID}.mime.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/mime/packages
        RENAME ${TARVENA_APP_ID}.xml)
install(DIRECTORY ${pkg_out}/icons/ DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons)
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps
        RENAME ${TARVENA_APP_ID}.svg)
foreach(page ${tarvena_executables})
    install(FILES ${pkg_out}/man/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
install(FILES ${pkg_src}/debian/copyright ${pkg_out}/changelog.gz DESTINATION ${TARVENA_DOCDIR})
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/examples)
    install(DIRECTORY examples/ DESTINATION ${TARVENA_DOCDIR}/examples)
endif()

# `cpack -G DEB` in the build folder: the Debian package of that install.
set(CPACK_PACKAGE_NAME tarvena)
set(CPACK_PACKAGE_VENDOR Tarvena)
set(CPACK_PACKAGE_CONTACT "${TARVENA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design check of steel members by NBR 8800/1986")
set(CPACK_PACKAGE_HOMEPAGE_URL "${TARVENA_HOMEPAGE}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TARVENA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Wayland desktops need the platform plugin; the Portuguese Qt texts come
# from the translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
file(READ ${pkg_src}/debian/description description)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${pkg_src}/debian/description)
string(STRIP "${description}" description)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${description}")  # CPack puts the summary first
include(CPack)

if(BUILD_TESTING)
    include(tests/packaging.cmake)
endif()
