# The tests' temporary folder: ctest points TMPDIR at DIR (in the build folder) for every
# test, a first test empties it and a last one checks that nothing was left in it.
#
#   cmake -DMODE=fresh -DDIR=... -P tools/temp-folder.cmake   empties DIR
#   cmake -DMODE=check -DDIR=... -P tools/temp-folder.cmake   fails naming what is left in DIR
if(MODE STREQUAL "fresh")
  file(REMOVE_RECURSE "${DIR}")
  file(MAKE_DIRECTORY "${DIR}")
elseif(MODE STREQUAL "check")
  file(GLOB left LIST_DIRECTORIES true RELATIVE "${DIR}" "${DIR}/*" "${DIR}/.*")
  list(REMOVE_ITEM left "." "..")
  if(left)
    list(JOIN left ", " names)
    message(FATAL_ERROR "the tests left files in their temporary folder ${DIR}: ${names}")
  endif()
  message("nothing was left in ${DIR}")
else()
  message(FATAL_ERROR "MODE is fresh or check")
endif()
