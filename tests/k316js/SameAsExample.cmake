# Runs a C++ example and its script on copies of one host file, each in a fresh folder as the
# host runs a tool, and fails unless both end with 0 and leave the same answer and print the
# same output, byte for byte.
#   cmake -DEXAMPLE= -DK316JS= -DSCRIPT= -DFIXTURE= -DWORK= [-DEMULATOR=] [-DARGS=] -P SameAsExample.cmake
foreach(side example script)
  file(REMOVE_RECURSE ${WORK}/${side})
  file(MAKE_DIRECTORY ${WORK}/${side})
  configure_file(${FIXTURE} ${WORK}/${side}/JWC_TEMP.TXT COPYONLY)
endforeach()
execute_process(COMMAND ${EMULATOR} ${EXAMPLE} JWC_TEMP.TXT ${ARGS}
                WORKING_DIRECTORY ${WORK}/example RESULT_VARIABLE result
                OUTPUT_FILE ${WORK}/example/out.txt)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${EXAMPLE} ended with ${result}")
endif()
execute_process(COMMAND ${EMULATOR} ${K316JS} --file JWC_TEMP.TXT ${SCRIPT} ${ARGS}
                WORKING_DIRECTORY ${WORK}/script RESULT_VARIABLE result
                OUTPUT_FILE ${WORK}/script/out.txt)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${K316JS} ${SCRIPT} ended with ${result}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/example/JWC_TEMP.TXT
                        ${WORK}/script/JWC_TEMP.TXT
                RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "the answer of ${SCRIPT} differs from the C++ example's (${WORK})")
endif()
# Standard output is text: a C++ example's lines end in CR LF on Windows, which count as LF.
file(READ ${WORK}/example/out.txt printed_by_example)
file(READ ${WORK}/script/out.txt printed_by_script)
string(REPLACE "\r\n" "\n" printed_by_example "${printed_by_example}")
string(REPLACE "\r\n" "\n" printed_by_script "${printed_by_script}")
if(NOT printed_by_example STREQUAL printed_by_script)
  message(FATAL_ERROR "what ${SCRIPT} printed differs from the C++ example's (${WORK})")
endif()
