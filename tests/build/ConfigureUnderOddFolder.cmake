# Configures the source folder as seen from under folders named web/ and sdl/ (a clone
# kept in such a folder): the source lists must still hold the sources of every target.
#   cmake -DSOURCE=... -DWORK=... -P ConfigureUnderOddFolder.cmake
set(parent ${WORK}/web/sdl)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${parent})
file(CREATE_LINK ${SOURCE} ${parent}/gatewatch SYMBOLIC)
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${parent}/gatewatch -B ${WORK}/build -G Ninja
        -DCMAKE_BUILD_TYPE=Release
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(REMOVE_RECURSE ${WORK})
if(NOT result EQUAL 0)
    message(FATAL_ERROR "configuring under web/sdl/ failed:\n${output}")
endif()
