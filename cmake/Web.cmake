# The browser build, configured with emcmake: the engine, the game and the web backend
# linked into one page in page/ of the build folder (gatewatch.js, .wasm, .data and
# index.html), which is all a web server needs to serve.

# Header-only libraries come from their Debian folders, linked one by one into a folder
# of their own: the whole of /usr/include would pull the host's C library into the build.
set(GW_WEB_INCLUDE ${PROJECT_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${GW_WEB_INCLUDE})
foreach(library glm nlohmann boost)
    if(NOT EXISTS ${GW_WEB_INCLUDE}/${library})
        file(CREATE_LINK /usr/include/${library} ${GW_WEB_INCLUDE}/${library} SYMBOLIC)
    endif()
endforeach()

# The engine catches what a faulty handler throws, so exceptions must be caught here too.
set(GW_WEB_FLAGS -fexceptions)
add_compile_options(${GW_WEB_FLAGS})
add_link_options(${GW_WEB_FLAGS})

function(gw_web_target name)
    gw_target(${name})
    target_include_directories(${name} SYSTEM PUBLIC ${GW_WEB_INCLUDE})
endfunction()

# The engine without devices, as on the desktop, with the browser's store in place of
# SQLite and without the score synthesiser and its loudness meter (FluidSynth and
# libebur128 have no browser build in Debian). Listed relative to the source folder, so
# the filters never see the folders above it.
file(GLOB_RECURSE GW_ENGINE_SOURCES RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS engine/*.cpp)
list(FILTER GW_ENGINE_SOURCES EXCLUDE REGEX
    "/sdl/|/render/gl/|/web/|/SqlitePrefStore\\.cpp$|/ScoreSynth\\.cpp$|/Loudness\\.cpp$")
add_library(gw_engine STATIC ${GW_ENGINE_SOURCES})
gw_web_target(gw_engine)

# The device side: WebGL 2 through the same renderer, the page's input, storage and sound.
file(GLOB_RECURSE GW_RENDER_SOURCES CONFIGURE_DEPENDS engine/render/gl/*.cpp engine/*/web/*.cpp)
add_library(gw_render STATIC ${GW_RENDER_SOURCES})
gw_web_target(gw_render)
target_link_libraries(gw_render PUBLIC gw_engine)

file(GLOB_RECURSE GW_GAME_SOURCES CONFIGURE_DEPENDS game/*.cpp)
add_library(gw_game STATIC ${GW_GAME_SOURCES})
gw_web_target(gw_game)
target_link_libraries(gw_game PUBLIC gw_render gw_engine)

set(GW_PAGE_DIR ${PROJECT_BINARY_DIR}/page)
add_executable(gatewatch app/WebMain.cpp app/GameRun.cpp app/FrameStep.cpp)
gw_web_target(gatewatch)
target_link_libraries(gatewatch PRIVATE gw_game)
set_target_properties(gatewatch PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${GW_PAGE_DIR})
target_link_options(gatewatch PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sENVIRONMENT=web
    -lopenal
    -sEXPORTED_RUNTIME_METHODS=ccall)

# The fonts, trimmed to the glyphs the game's texts use (web/trim-fonts.mjs, with Debian's
# fontTools), else whole.
find_program(GW_NODE node REQUIRED)
set(GW_FONTS DejaVuSans.ttf DejaVuSans-Bold.ttf)
find_program(GW_DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
execute_process(COMMAND ${GW_DEBIAN_PYTHON} -c "import fontTools.subset"
    RESULT_VARIABLE GW_NO_FONTTOOLS OUTPUT_QUIET ERROR_QUIET)
if(GW_DEBIAN_PYTHON AND GW_NO_FONTTOOLS EQUAL 0)
    set(GW_PAGE_FONT_DIR ${PROJECT_BINARY_DIR}/fonts)
    file(GLOB_RECURSE GW_TEXT_SOURCES CONFIGURE_DEPENDS game/* engine/* app/*)
    set(GW_TRIMMED_FONTS ${GW_FONTS})
    list(TRANSFORM GW_TRIMMED_FONTS PREPEND ${GW_PAGE_FONT_DIR}/)
    add_custom_command(OUTPUT ${GW_TRIMMED_FONTS}
        COMMAND ${GW_NODE} ${PROJECT_SOURCE_DIR}/web/trim-fonts.mjs ${GW_DEBIAN_PYTHON}
            ${GATEWATCH_HOST_FONT_DIR} ${GW_PAGE_FONT_DIR} ${GW_FONTS}
            -- ${PROJECT_SOURCE_DIR}/game ${PROJECT_SOURCE_DIR}/engine ${PROJECT_SOURCE_DIR}/app
        DEPENDS ${PROJECT_SOURCE_DIR}/web/trim-fonts.mjs ${GW_TEXT_SOURCES}
        COMMENT "Trimming the page's fonts to the game's glyphs" VERBATIM)
    add_custom_target(gw_page_fonts DEPENDS ${GW_TRIMMED_FONTS})
    add_dependencies(gatewatch gw_page_fonts)
    set_property(TARGET gatewatch APPEND PROPERTY LINK_DEPENDS ${GW_TRIMMED_FONTS})
else()
    message(STATUS "No fontTools for ${GW_DEBIAN_PYTHON}: the page carries whole fonts")
    set(GW_PAGE_FONT_DIR ${GATEWATCH_HOST_FONT_DIR})
endif()
foreach(font ${GW_FONTS})
    target_link_options(gatewatch PRIVATE "SHELL:--preload-file ${GW_PAGE_FONT_DIR}/${font}@/fonts/${font}")
endforeach()

# A folder that a program of the desktop build makes for the page (PROGRAM FOLDER), made
# anew whenever the program changes and carried in the page's file system at AT.
function(gw_page_folder target program folder at comment)
    set(stamp ${folder}.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder}
        COMMAND ${program} ${folder}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${program}
        COMMENT ${comment} VERBATIM)
    add_custom_target(${target} DEPENDS ${stamp})
    add_dependencies(gatewatch ${target})
    set_property(TARGET gatewatch APPEND PROPERTY LINK_DEPENDS ${stamp})
    target_link_options(gatewatch PRIVATE "SHELL:--preload-file ${folder}@${at}")
endfunction()

# The page's clips, rendered by the desktop build's gatewatch-sounds (the page cannot run
# the score synthesiser). Without that program the page plays silently.
set(GATEWATCH_SOUND_RENDERER ${PROJECT_SOURCE_DIR}/build/gatewatch-sounds CACHE FILEPATH
    "gatewatch-sounds of a desktop build, which renders the page's clips")
if(EXISTS ${GATEWATCH_SOUND_RENDERER})
    gw_page_folder(gw_page_clips ${GATEWATCH_SOUND_RENDERER} ${PROJECT_BINARY_DIR}/sounds /sounds
        "Rendering the page's clips")
else()
    message(STATUS "No ${GATEWATCH_SOUND_RENDERER}: the page plays silently")
endif()

# The glyphs and sprites the desktop build's gatewatch-bake bakes (CMakeLists.txt).
# Without that program the page makes them itself as it starts.
set(GATEWATCH_BAKER ${PROJECT_SOURCE_DIR}/build/gatewatch-bake CACHE FILEPATH
    "gatewatch-bake of a desktop build, which bakes the page's glyphs and sprites")
if(EXISTS ${GATEWATCH_BAKER})
    gw_page_folder(gw_page_baked ${GATEWATCH_BAKER} ${GW_BAKED_DIR} /baked
        "Baking the page's glyphs and sprites")
else()
    message(STATUS "No ${GATEWATCH_BAKER}: the page makes its glyphs and sprites as it starts")
endif()

# The page around the canvas, made once the game is linked (web/fingerprint.mjs): the
# game's files named by their content, the page, its service worker, manifest and icons,
# and compressed copies of what a browser loads.
set(GW_PAGE_SHELL index.html sw.js manifest.webmanifest icon.svg fingerprint.mjs icon.mjs)
list(TRANSFORM GW_PAGE_SHELL PREPEND ${PROJECT_SOURCE_DIR}/web/)
add_custom_command(OUTPUT ${GW_PAGE_DIR}/index.html ${GW_PAGE_DIR}/sw.js
    COMMAND ${GW_NODE} ${PROJECT_SOURCE_DIR}/web/fingerprint.mjs ${GW_PAGE_DIR} ${PROJECT_SOURCE_DIR}/web
    DEPENDS gatewatch ${GW_PAGE_SHELL}
    COMMENT "Naming the page's files by their content and compressing them" VERBATIM)
add_custom_target(gw_page ALL DEPENDS ${GW_PAGE_DIR}/index.html)
