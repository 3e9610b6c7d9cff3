/*
 * Keeps at most one whole-drawing answer as a command rather than as lines, so that a save can
 * stream it. Jg settles such a command before a caller sees the drawing, Defer holds a new one,
 * and SaveAnswer picks the stream or the ordinary save. A command in pending_ has not run at all,
 * while one in owed_ went to the file but not into t_Mem.
 */
#include "tools/k316js/Session.h"

#include <utility>

#include "platform/Files.h"

namespace k316js {

DazIvuve::TJGdata& Session::Jg() {
    if (owed_) {
        jg_->SetWorking(std::move(workingBefore_));
        owed_->Run(*jg_);
        owed_.reset();
    }
    if (pending_) {
        pending_->Run(*jg_);
        pending_.reset();
    }
    return *jg_;
}

void Session::Defer(const WholeAnswer& command) {
    Jg();
    pending_ = command;
}

bool Session::SaveAnswer() {
    answerChanged = false;
    // The picture needs the answer's bytes in memory: that path takes the lines in t_Mem.
    if (pending_ && !keepAnswer) {
        const std::lock_guard<std::mutex> lock(writing);
        workingBefore_ = jg_->Working();
        // owed_ is empty here, since Defer runs Jg before it sets pending_, so nothing is
        // overwritten.
        owed_ = std::exchange(pending_, std::nullopt);
        return owed_->Save(*jg_, answerFile);
    }
    DazIvuve::TJGdata& jg = Jg();
    if (!keepAnswer) {
        const std::lock_guard<std::mutex> lock(writing);
        return jg.SaveTempFile(answerFile);
    }
    // WriteAnswer takes the lock itself, and std::mutex is not recursive, so none is held here.
    std::string bytes;
    return jg.SaveTempBytes(bytes) && WriteAnswer(bytes);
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
    // The comment is the whole answer: a command held or owed has nothing left to write.
    pending_.reset();
    owed_.reset();
    jg_->StopDazIvuve();
    jg_->S_Comment(message);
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
