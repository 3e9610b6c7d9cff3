# Runs one example as the host runs a tool: in a fresh folder holding a copy of the fixture as
# JWC_TEMP.TXT. Fails unless the example ends with 0 and leaves exactly the expected answer.
# When the file OUTPUT exists, what the example prints on standard output must be its text.
#   cmake -DEXE= [-DEMULATOR=] [-DFIXTURE=] -DEXPECTED= [-DOUTPUT=] -DWORK= [-DARGS=]
#         -P RunExample.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(answer ${WORK}/JWC_TEMP.TXT)
if(FIXTURE)
  configure_file(${FIXTURE} ${answer} COPYONLY)
endif()
execute_process(COMMAND ${EMULATOR} ${EXE} JWC_TEMP.TXT ${ARGS}
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE result OUTPUT_FILE ${WORK}/output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${EXE} ended with ${result}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${answer} ${EXPECTED}
                RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "the answer ${answer} differs from ${EXPECTED}")
endif()
# Standard output is text: on Windows its lines end in CR LF, which count as LF here.
if(OUTPUT AND EXISTS ${OUTPUT})
  file(READ ${WORK}/output printed)
  file(READ ${OUTPUT} wanted)
  string(REPLACE "\r\n" "\n" printed "${printed}")
  if(NOT printed STREQUAL wanted)
    message(FATAL_ERROR "what ${EXE} printed, ${WORK}/output, differs from ${OUTPUT}")
  endif()
endif()
