#include "tools/k316js/Session.h"

namespace k316js {

bool Session::SaveAnswer() {
    answerChanged = false;
    const std::lock_guard<std::mutex> lock(writing);
    return jg->SaveTempFile(hostFile);
}

bool Session::AnswerWithComment(const std::u16string& message) {
    if (answerSaved) {
        return true;
    }
    jg->StopDazIvuve();
    jg->S_Comment(message);
    return SaveAnswer();
}

std::string CommentAnswer(const DazIvuve::TJGdata& jg, const std::u16string& message) {
    DazIvuve::TJGdata answer;
    answer.MojiCode = jg.MojiCode;
    answer.S_Comment(message);
    std::string bytes;
    answer.SaveTempBytes(bytes);
    return bytes;
}

}  // namespace k316js
