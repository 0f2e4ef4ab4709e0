# The layers of src/, lowest first, and the folders each may include (itself among them).
# A folder never includes one above it; the feature folders form one layer whose folders
# use each other. Read by the build (per-library include trees and link order) and by the
# include check (CheckIncludeLayers.cmake).
set(CORVESSA_FEATURES account world scene effects skills items workshop social events)
set(CORVESSA_LAYERS platform base engine ui/text net ui features shell)
set(CORVESSA_USES_platform platform)
set(CORVESSA_USES_base ${CORVESSA_USES_platform} base)
set(CORVESSA_USES_engine ${CORVESSA_USES_base} engine)
set(CORVESSA_USES_ui_text ${CORVESSA_USES_engine} ui/text)
set(CORVESSA_USES_net ${CORVESSA_USES_ui_text} net)
set(CORVESSA_USES_ui ${CORVESSA_USES_net} ui)
set(CORVESSA_USES_features ${CORVESSA_USES_ui} ${CORVESSA_FEATURES})
set(CORVESSA_USES_shell ${CORVESSA_USES_features} shell)

# The layer key (CORVESSA_USES_<key>) of a path relative to src/, into out_var; "" when the
# path names no folder of src/. Files directly in src/ (main.cpp) belong to the shell.
function(corvessa_layer_of path top_is_shell out_var)
  set(key "")
  if(path MATCHES "^ui/text/")
    set(key ui_text)
  elseif(path MATCHES "^([^/]+)/")
    set(folder "${CMAKE_MATCH_1}")
    if(folder IN_LIST CORVESSA_FEATURES)
      set(key features)
    elseif(folder IN_LIST CORVESSA_LAYERS)
      set(key "${folder}")
    endif()
  elseif(top_is_shell)
    set(key shell)
  endif()
  set(${out_var} "${key}" PARENT_SCOPE)
endfunction()

# The folder of src/ a path relative to src/ lies in ("ui/text" for the text table).
function(corvessa_folder_of path out_var)
  set(folder "")
  if(path MATCHES "^ui/text/")
    set(folder ui/text)
  elseif(path MATCHES "^([^/]+)/")
    set(folder "${CMAKE_MATCH_1}")
  endif()
  set(${out_var} "${folder}" PARENT_SCOPE)
endfunction()

# The remaining known upward includes, "file included-path" per entry, from the allowance
# file: the check lets exactly these pass, and the include trees carry their folders.
function(corvessa_read_allowances file out_var)
  set(entries "")
  if(EXISTS "${file}")
    file(STRINGS "${file}" lines REGEX "^[^#]")
    foreach(line IN LISTS lines)
      string(STRIP "${line}" line)
      if(line)
        list(APPEND entries "${line}")
      endif()
    endforeach()
  endif()
  set(${out_var} "${entries}" PARENT_SCOPE)
endfunction()
