/*
 * Writes the answer to the host's file; a failure message replaces it only while the script has
 * saved none.
 */
#include "tools/k316js/Session.h"

namespace k316js {

bool Session::SaveAnswer() {
    answerChanged = false;
    return jg->SaveTempFile(hostFile);
}

void Session::AnswerWithComment(const std::u16string& message) {
    if (answerSaved) {
        return;
    }
    jg->StopDazIvuve();
    jg->S_Comment(message);
    SaveAnswer();
}

}  // namespace k316js
