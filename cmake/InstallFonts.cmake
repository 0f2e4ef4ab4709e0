# Copies the DejaVu faces into the packed-font folder under the names the client asks for.
set(faces
  "fontbu:DejaVuSans-Bold.ttf"
  "fontnho:DejaVuSans.ttf"
  "fontx1:DejaVuSans.ttf"
  "chelthm:DejaVuSerif-Bold.ttf")
file(MAKE_DIRECTORY "${OUT_DIR}")
foreach(entry IN LISTS faces)
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 file)
  if(NOT EXISTS "${FONT_DIR}/${file}")
    message(FATAL_ERROR "Font face ${FONT_DIR}/${file} is missing: install fonts-dejavu-core")
  endif()
  file(COPY_FILE "${FONT_DIR}/${file}" "${OUT_DIR}/${name}.ttf" ONLY_IF_DIFFERENT)
endforeach()
