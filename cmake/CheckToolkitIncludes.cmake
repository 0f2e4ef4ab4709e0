# Fails when a source of the interface toolkit (src/ui, src/ui/text) includes a header of a
# feature folder: the toolkit sits below them and reaches them only through its hooks and
# views. Run as: cmake -DSRC_DIR=<checkout>/src -P CheckToolkitIncludes.cmake
file(GLOB_RECURSE toolkit_files "${SRC_DIR}/ui/*.h" "${SRC_DIR}/ui/*.cpp")
set(found "")
foreach(path IN LISTS toolkit_files)
  file(STRINGS "${path}" lines REGEX "^[ \t]*#[ \t]*include[ \t]+\"(account|world|scene|effects|skills|items|workshop|social|events)/")
  foreach(line IN LISTS lines)
    file(RELATIVE_PATH rel "${SRC_DIR}" "${path}")
    string(APPEND found "  ${rel}: ${line}\n")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "The toolkit includes feature folders:\n${found}")
endif()
