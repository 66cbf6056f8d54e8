# Assembles the program folder build/bin/ next to the programs.

file(GLOB_RECURSE VETRISOL_CATALOGUE_SQL CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/catalogue/*.sql)
set(VETRISOL_CATALOGUE ${VETRISOL_PROGRAM_DIR}/BDD/VETRISOL6.sqlite)
add_custom_command(
  OUTPUT ${VETRISOL_CATALOGUE}
  COMMAND ${CMAKE_COMMAND}
          -DSQLITE3=${SQLITE3_EXECUTABLE}
          -DSOURCE_DIR=${CMAKE_SOURCE_DIR}/resources/catalogue
          -DOUTPUT=${VETRISOL_CATALOGUE}
          -P ${CMAKE_SOURCE_DIR}/cmake/BuildCatalogue.cmake
  DEPENDS ${VETRISOL_CATALOGUE_SQL} ${CMAKE_SOURCE_DIR}/cmake/BuildCatalogue.cmake
  COMMENT "Building the catalogue database"
  VERBATIM)

file(GLOB_RECURSE VETRISOL_DATA_FILES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/resources/bmp/*
     ${CMAKE_SOURCE_DIR}/resources/dwg/*
     ${CMAKE_SOURCE_DIR}/resources/esquemas/*
     ${CMAKE_SOURCE_DIR}/resources/pdf/*
     ${CMAKE_SOURCE_DIR}/resources/map/*
     ${CMAKE_SOURCE_DIR}/resources/help/*
     ${CMAKE_SOURCE_DIR}/resources/eco.ini)
set(VETRISOL_DATA_STAMP ${CMAKE_BINARY_DIR}/program_folder.stamp)
# The list's hash is part of the command, so adding or renaming a file re-runs it.
string(MD5 VETRISOL_DATA_LIST_HASH "${VETRISOL_DATA_FILES}")
add_custom_command(
  OUTPUT ${VETRISOL_DATA_STAMP}
  COMMAND ${CMAKE_COMMAND}
          -DSOURCE_DIR=${CMAKE_SOURCE_DIR}/resources
          -DPROGRAM_DIR=${VETRISOL_PROGRAM_DIR}
          -DFILE_LIST_HASH=${VETRISOL_DATA_LIST_HASH}
          -DRASTERIZE=$<TARGET_FILE:vetrisol_rasterize>
          -P ${CMAKE_SOURCE_DIR}/cmake/AssembleProgramFolder.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${VETRISOL_DATA_STAMP}
  DEPENDS ${VETRISOL_DATA_FILES} vetrisol_rasterize ${CMAKE_SOURCE_DIR}/cmake/AssembleProgramFolder.cmake
  COMMENT "Assembling the program folder"
  VERBATIM)

add_custom_target(program_folder ALL DEPENDS ${VETRISOL_CATALOGUE} ${VETRISOL_DATA_STAMP})

# The faces the layouts were made with (Debian's fonts-dejavu-core), copied into fonts/ and
# loaded by the programs at start, so that a machine's other fonts never change the layout.
set(VETRISOL_FONT_FILES "")
foreach(face DejaVuSans DejaVuSans-Bold DejaVuSans-Oblique)
  find_file(VETRISOL_FONT_${face} ${face}.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH)
  if(NOT VETRISOL_FONT_${face})
    message(FATAL_ERROR "${face}.ttf not found: install fonts-dejavu-core (scripts/install-deps)")
  endif()
  set(dst ${VETRISOL_PROGRAM_DIR}/fonts/${face}.ttf)
  add_custom_command(OUTPUT ${dst}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VETRISOL_FONT_${face}} ${dst}
    DEPENDS ${VETRISOL_FONT_${face}}
    VERBATIM)
  list(APPEND VETRISOL_FONT_FILES ${dst})
endforeach()
add_custom_target(program_fonts ALL DEPENDS ${VETRISOL_FONT_FILES})
add_dependencies(program_folder program_fonts)
