# What a desktop and Debian want beside the program and its scalable icon: a 256-pixel icon,
# the AppStream metadata, the manual page and the package's copyright and changelog. The icon
# and the compressed files are made at build time from the ones in data/.
set(packaging_out ${PROJECT_BINARY_DIR}/packaging)
set(packaging_data ${PROJECT_SOURCE_DIR}/data)

find_program(RSVG_CONVERT rsvg-convert)
find_program(GZIP_PROGRAM gzip REQUIRED)
set(packaging_files)

if(RSVG_CONVERT)
  add_custom_command(
    OUTPUT ${packaging_out}/256x256/tappalundo.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${packaging_out}/256x256
    COMMAND ${RSVG_CONVERT} --width=256 --height=256 --keep-aspect-ratio
            --output=${packaging_out}/256x256/tappalundo.png ${packaging_data}/tappalundo.svg
    DEPENDS ${packaging_data}/tappalundo.svg
    COMMENT "Drawing the 256-pixel icon"
    VERBATIM)
  list(APPEND packaging_files ${packaging_out}/256x256/tappalundo.png)
  install(FILES ${packaging_out}/256x256/tappalundo.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
else()
  message(WARNING "rsvg-convert (librsvg2-bin) is missing: no 256-pixel icon is installed")
endif()

# gzip -n leaves out the name and time, so the same sources give the same bytes.
function(tappalundo_gzip source output)
  get_filename_component(plain ${output} NAME_WLE)
  add_custom_command(
    OUTPUT ${packaging_out}/${output}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${packaging_out}/${plain}
    COMMAND ${GZIP_PROGRAM} -9nf ${packaging_out}/${plain}
    DEPENDS ${source}
    VERBATIM)
  set(packaging_files ${packaging_files} ${packaging_out}/${output} PARENT_SCOPE)
endfunction()

tappalundo_gzip(${packaging_data}/tappalundo.1 tappalundo.1.gz)
# The manual page in the interface's other languages, where man looks for it under their
# locales (the first page, in English, is the one for any other).
foreach(language ru uk)
  set(page ${packaging_out}/man-${language}/tappalundo.1)
  add_custom_command(
    OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${packaging_out}/man-${language}
    COMMAND ${CMAKE_COMMAND} -E copy ${packaging_data}/tappalundo.${language}.1 ${page}
    COMMAND ${GZIP_PROGRAM} -9nf ${page}
    DEPENDS ${packaging_data}/tappalundo.${language}.1
    VERBATIM)
  list(APPEND packaging_files ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}/man1)
endforeach()
# A version without a Debian revision makes a native package, whose changelog is changelog.gz.
tappalundo_gzip(${packaging_data}/debian/changelog changelog.gz)
add_custom_target(packaging_files ALL DEPENDS ${packaging_files})

install(FILES ${packaging_data}/io.github.tappalundo.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${packaging_out}/tappalundo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packaging_data}/debian/copyright ${packaging_out}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
