# Installation and packaging of the program: where a desktop finds it, and the Debian package.
# One reverse-DNS id names the desktop entry, the AppStream component and the icon; the program announces the same
# id with QGuiApplication::setDesktopFileName.
include(GNUInstallDirs)

set(TROVELLA_APP_ID net.marlowdene.Trovella)
set(TROVELLA_MAKER "Marlowdene Studio")
set(TROVELLA_PROGRAM_SVG ${PROJECT_SOURCE_DIR}/resources/pictures/svg/program_icon.svg)
set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(packaging_build_dir ${PROJECT_BINARY_DIR}/packaging)

# The program itself. On Windows and macOS it goes to the top of the install tree (the program's own folder, the
# bundle), elsewhere to bin.
if(WIN32)
    set(TROVELLA_PROGRAM_DESTINATION .)
else()
    set(TROVELLA_PROGRAM_DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(TARGETS trovella
    RUNTIME DESTINATION ${TROVELLA_PROGRAM_DESTINATION}
    BUNDLE DESTINATION .)

if(UNIX AND NOT APPLE)
    install(FILES ${packaging_dir}/${TROVELLA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${packaging_dir}/${TROVELLA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${TROVELLA_PROGRAM_SVG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TROVELLA_APP_ID}.svg)
    foreach(png IN LISTS TROVELLA_THEME_ICON_PNGS)
        get_filename_component(side ${png} NAME_WE)
        install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps
            RENAME ${TROVELLA_APP_ID}.png)
    endforeach()

    # The manual page and the package's documents, compressed the way Debian wants them (no name, no time stamp,
    # so that every build gives the same bytes).
    find_program(TROVELLA_GZIP gzip REQUIRED)
    set(compressed_docs)
    foreach(doc trovella.1 changelog)
        set(compressed ${packaging_build_dir}/${doc}.gz)
        add_custom_command(
            OUTPUT ${compressed}
            COMMAND ${CMAKE_COMMAND} -E copy ${packaging_dir}/${doc} ${packaging_build_dir}/${doc}
            COMMAND ${TROVELLA_GZIP} -9nf ${packaging_build_dir}/${doc}
            DEPENDS ${packaging_dir}/${doc}
            VERBATIM)
        list(APPEND compressed_docs ${compressed})
    endforeach()
    add_custom_target(trovella_docs ALL DEPENDS ${compressed_docs})
    # Building the program alone, as the run command does, makes them too, so that any build folder installs.
    add_dependencies(trovella trovella_docs)
    install(FILES ${packaging_build_dir}/trovella.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${packaging_dir}/copyright ${packaging_build_dir}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/trovella)
endif()

# Windows: the icon, the version block and the manifest in the executable's resources. Qt takes the icon named
# IDI_ICON1 as the default window icon. The icon is packed in this folder, the program built in app/: a target of
# this folder makes it before the resources are compiled.
if(WIN32)
    set(TROVELLA_ICO ${packaging_build_dir}/trovella.ico)
    add_custom_command(
        OUTPUT ${TROVELLA_ICO}
        COMMAND trovella_picture_packer ico ${TROVELLA_ICO} ${TROVELLA_THEME_ICON_PNGS}
        DEPENDS trovella_picture_packer ${TROVELLA_THEME_ICON_PNGS}
        COMMENT "Packing the program icon for Windows"
        VERBATIM)
    add_custom_target(trovella_windows_icon DEPENDS ${TROVELLA_ICO})
    add_dependencies(trovella trovella_windows_icon)
    set(TROVELLA_MANIFEST ${packaging_build_dir}/trovella.manifest)
    configure_file(${packaging_dir}/trovella.manifest.in ${TROVELLA_MANIFEST} @ONLY)
    configure_file(${packaging_dir}/trovella.rc.in ${packaging_build_dir}/trovella.rc @ONLY)
    set_source_files_properties(${packaging_build_dir}/trovella.rc TARGET_DIRECTORY trovella
        PROPERTIES OBJECT_DEPENDS ${TROVELLA_ICO})
    target_sources(trovella PRIVATE ${packaging_build_dir}/trovella.rc)
endif()

# macOS: the bundle's Info.plist entries and its icon.
if(APPLE)
    set(TROVELLA_ICNS ${packaging_build_dir}/trovella.icns)
    add_custom_command(
        OUTPUT ${TROVELLA_ICNS}
        COMMAND trovella_picture_packer icns ${TROVELLA_ICNS} ${TROVELLA_ICON_PNGS}
        DEPENDS trovella_picture_packer ${TROVELLA_ICON_PNGS}
        COMMENT "Packing the program icon for macOS"
        VERBATIM)
    set_source_files_properties(${TROVELLA_ICNS} PROPERTIES MACOSX_PACKAGE_LOCATION Resources)
    target_sources(trovella PRIVATE ${TROVELLA_ICNS})
    set_target_properties(trovella PROPERTIES
        OUTPUT_NAME Trovella
        MACOSX_BUNDLE_GUI_IDENTIFIER ${TROVELLA_APP_ID}
        MACOSX_BUNDLE_BUNDLE_NAME Trovella
        MACOSX_BUNDLE_BUNDLE_VERSION ${PROJECT_VERSION}
        MACOSX_BUNDLE_SHORT_VERSION_STRING ${PROJECT_VERSION}
        MACOSX_BUNDLE_ICON_FILE trovella.icns
        MACOSX_BUNDLE_COPYRIGHT "${TROVELLA_MAKER}")
endif()

# The Debian package. Library dependencies come from dpkg-shlibdeps; what the program loads at run time without
# linking it is named here.
set(CPACK_PACKAGE_NAME trovella)
set(CPACK_PACKAGE_VENDOR "${TROVELLA_MAKER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Debian wraps the long description by hand; CPack keeps the line breaks.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Trovella helps web developers, graphic designers and casual users find"
    "resources on eight online marketplaces for digital goods. Pick a section and"
    "a sub-category, and the matching categories appear as large icons; a double"
    "click opens one in the web browser. Lists of popular items, a tag search and"
    "the marketplaces' home pages are one click away.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.marlowdene.net")
set(CPACK_PACKAGE_CONTACT "${TROVELLA_MAKER} <trovella@marlowdene.net>")
set(CPACK_STRIP_FILES ON)
if(UNIX AND NOT APPLE)
    set(CPACK_GENERATOR DEB)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The program needs no plugin beyond the platform plugins that come with the Qt GUI library: the windows' pictures
# are compiled in as pixels and the thumbnails as PNG files, which Qt reads itself, so it needs neither Qt's SVG
# module nor its image plugins. Its captions are written in DejaVu Sans Condensed, the face the buttons' widths
# hold; dpkg-shlibdeps adds the libraries to this list.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-extra")
# xdg-open hands addresses to the browser; Qt's Wayland plugin lets the program run natively on a Wayland session,
# where it would otherwise go through XWayland, or not start at all without an X server.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland")

# The Windows installer (NSIS) and the portable zip. The installer is a 64-bit one, as the program is; it puts the
# program under Program Files\Trovella with the notice of rights beside it, makes a Start-menu shortcut "Trovella"
# that bears the program's icon, and registers an uninstaller that removes all of it.
if(WIN32)
    install(FILES ${packaging_dir}/copyright DESTINATION . RENAME Notice.txt)
    set(CPACK_GENERATOR NSIS ZIP)
    set(CPACK_PACKAGE_FILE_NAME Trovella-${PROJECT_VERSION}-win64)
    set(CPACK_PACKAGE_INSTALL_DIRECTORY Trovella)
    set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Trovella)
    set(CPACK_PACKAGE_EXECUTABLES trovella Trovella)
    set(CPACK_RESOURCE_FILE_LICENSE ${packaging_dir}/copyright)
    set(CPACK_NSIS_PACKAGE_NAME Trovella)
    set(CPACK_NSIS_DISPLAY_NAME Trovella)
    set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
    set(CPACK_NSIS_DEFINES "Target amd64-unicode")
    set(CPACK_NSIS_MUI_ICON ${TROVELLA_ICO})
    set(CPACK_NSIS_MUI_UNIICON ${TROVELLA_ICO})
    set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
    set(CPACK_NSIS_INSTALLED_ICON_NAME trovella.exe)
    set(CPACK_NSIS_MUI_FINISHPAGE_RUN trovella.exe)
    set(CPACK_NSIS_URL_INFO_ABOUT "${CPACK_PACKAGE_HOMEPAGE_URL}")
    set(CPACK_NSIS_CONTACT "${CPACK_PACKAGE_CONTACT}")
    set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
    set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
endif()
include(CPack)
