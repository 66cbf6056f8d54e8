# Sorts the sources under src/ into the two libraries.
# A window file (base name ending in _window, _page, _dialog, _panel, _widget or _view)
# goes to vetrisol_ui; a program's entry file (ending in _main.cpp) to no library;
# everything else to vetrisol_core.
function(vetrisol_collect_sources root core_var ui_var)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS
       ${root}/*.cpp ${root}/*.h)
  set(core "")
  set(ui "")
  foreach(f IN LISTS all)
    get_filename_component(base ${f} NAME_WE)
    if(base MATCHES "_main$")
      continue()
    elseif(base MATCHES "_(window|page|dialog|panel|widget|view)$")
      list(APPEND ui ${f})
    else()
      list(APPEND core ${f})
    endif()
  endforeach()
  set(${core_var} ${core} PARENT_SCOPE)
  set(${ui_var} ${ui} PARENT_SCOPE)
endfunction()
