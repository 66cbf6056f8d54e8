# Turns the SQL sources of the catalogue into the SQLite file.
# schema.sql runs first, the other files in name order, all in one transaction.
file(GLOB sources ${SOURCE_DIR}/*.sql)
list(SORT sources)
set(ordered ${SOURCE_DIR}/schema.sql)
foreach(f IN LISTS sources)
  if(NOT f STREQUAL "${SOURCE_DIR}/schema.sql")
    list(APPEND ordered ${f})
  endif()
endforeach()

get_filename_component(out_dir ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${out_dir})
set(script ${OUTPUT}.sql)
set(tmp ${OUTPUT}.tmp)
file(WRITE ${script} "PRAGMA foreign_keys=OFF;\nBEGIN;\n")
foreach(f IN LISTS ordered)
  file(READ ${f} body)
  file(APPEND ${script} "${body}\n")
endforeach()
file(APPEND ${script} "COMMIT;\nVACUUM;\n")
file(REMOVE ${tmp})
execute_process(COMMAND ${SQLITE3} -bail ${tmp}
                INPUT_FILE ${script}
                RESULT_VARIABLE rc
                ERROR_VARIABLE err)
file(REMOVE ${script})
if(NOT rc EQUAL 0)
  file(REMOVE ${tmp})
  message(FATAL_ERROR "catalogue SQL failed: ${err}")
endif()
file(RENAME ${tmp} ${OUTPUT})
