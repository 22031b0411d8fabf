# The web edition's page: the program for the browser (numbrix-web, with the
# backend of the page's own calls), its script, style sheet and index.html,
# and the guide and example data sets preloaded into the bundle, all in
# site/ of the web build: a folder of static files for any web server.
set(NUMBRIX_SITE_DIR ${CMAKE_BINARY_DIR}/site)
add_executable(numbrix-web app/numbrix-web.cpp)
target_link_libraries(numbrix-web PRIVATE numbrix_core)
set_target_properties(numbrix-web PROPERTIES SUFFIX ".js"
                      RUNTIME_OUTPUT_DIRECTORY ${NUMBRIX_SITE_DIR})
file(GLOB NUMBRIX_EXAMPLE_DATA CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/data/*.FMA
     ${CMAKE_CURRENT_SOURCE_DIR}/data/*.TXT ${CMAKE_CURRENT_SOURCE_DIR}/data/*.TEX ${CMAKE_CURRENT_SOURCE_DIR}/data/*.CSV)
set(NUMBRIX_BUNDLE_FILES "--preload-file ${CMAKE_CURRENT_SOURCE_DIR}/docs/NUMBRIX.DOC@/bundle/NUMBRIX.DOC")
foreach(file ${NUMBRIX_EXAMPLE_DATA})
  get_filename_component(name ${file} NAME)
  string(APPEND NUMBRIX_BUNDLE_FILES " --preload-file ${file}@/bundle/data/${name}")
endforeach()
# Every wait of the program pauses its stack for the browser (Asyncify);
# the page keeps the user's folder in IndexedDB (web/numbrix.js).
set_target_properties(numbrix-web PROPERTIES LINK_FLAGS
  "-fexceptions -sASYNCIFY -sASYNCIFY_STACK_SIZE=1048576 -sALLOW_MEMORY_GROWTH=1 \
   -sFORCE_FILESYSTEM=1 \
   -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString \
   -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_numbrix_screen_text ${NUMBRIX_BUNDLE_FILES}")
set_property(TARGET numbrix-web APPEND PROPERTY LINK_DEPENDS
             ${CMAKE_CURRENT_SOURCE_DIR}/docs/NUMBRIX.DOC ${NUMBRIX_EXAMPLE_DATA})
set(NUMBRIX_SITE_PAGES)
foreach(page index.html numbrix.js style.css)
  add_custom_command(OUTPUT ${NUMBRIX_SITE_DIR}/${page}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/web/${page} ${NUMBRIX_SITE_DIR}/${page}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/${page})
  list(APPEND NUMBRIX_SITE_PAGES ${NUMBRIX_SITE_DIR}/${page})
endforeach()
add_custom_target(numbrix-site ALL DEPENDS ${NUMBRIX_SITE_PAGES} numbrix-web)
