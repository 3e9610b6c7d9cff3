#include "tools/k316js/Session.h"

#include "platform/Files.h"

namespace k316js {

bool Session::SaveAnswer() {
    answerChanged = false;
    if (!keepAnswer) {
        const std::lock_guard<std::mutex> lock(writing);
        return jg->SaveTempFile(answerFile);
    }
    std::string bytes;
    return jg->SaveTempBytes(bytes) && WriteAnswer(bytes);
}

bool Session::WriteAnswer(const std::string& bytes) {
    const std::lock_guard<std::mutex> lock(writing);
    if (keepAnswer) {
        answerBytes = bytes;
    }
    return answerFile.empty() || platform::ReplaceFileBytes(answerFile, bytes);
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
