# Runs a recipe of the cookbook on a copy of the host's file of the examples, in a fresh folder
# as the host runs a tool, with a copy of the script and of the parameter files (*.txt) beside
# it, and fails unless it ends with 0 and leaves the expected answer, prints the expected output
# and writes the expected files, byte for byte.
#   cmake -DK316JS= -DSCRIPT= -DFIXTURE= -DEXPECTED= -DWORK= [-DEMULATOR=] [-DARGS=]
#         [-DWRITES=] -P Cookbook.cmake
# EXPECTED names the answer; EXPECTED with .out instead of .txt, when it is there, what the
# recipe prints (standard output is text: CR LF counts as LF); for each file NAME of WRITES,
# EXPECTED with .NAME instead of .txt what the recipe writes.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
configure_file(${FIXTURE} ${WORK}/JWC_TEMP.TXT COPYONLY)
get_filename_component(folder ${SCRIPT} DIRECTORY)
get_filename_component(script ${SCRIPT} NAME)
file(GLOB parameters ${folder}/*.txt)
file(COPY ${SCRIPT} ${parameters} DESTINATION ${WORK})
execute_process(COMMAND ${EMULATOR} ${K316JS} --file JWC_TEMP.TXT ${script} ${ARGS}
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE result
                OUTPUT_FILE ${WORK}/out.txt ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${K316JS} ${SCRIPT} ended with ${result}: ${errors}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${EXPECTED} ${WORK}/JWC_TEMP.TXT
                RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "the answer of ${SCRIPT} differs from ${EXPECTED} (${WORK}/JWC_TEMP.TXT)")
endif()
string(REGEX REPLACE "\\.txt$" ".out" expected_out ${EXPECTED})
file(READ ${WORK}/out.txt printed)
string(REPLACE "\r\n" "\n" printed "${printed}")
set(expected_printed "")
if(EXISTS ${expected_out})
  file(READ ${expected_out} expected_printed)
endif()
if(NOT printed STREQUAL expected_printed)
  message(FATAL_ERROR "what ${SCRIPT} printed differs from ${expected_out}: ${printed}")
endif()
foreach(written ${WRITES})
  string(REGEX REPLACE "\\.txt$" ".${written}" expected_file ${EXPECTED})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${expected_file} ${WORK}/${written}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${WORK}/${written} of ${SCRIPT} differs from ${expected_file}")
  endif()
endforeach()
