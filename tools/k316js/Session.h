// What one run of a script works on: the drawing, the host's file, the script's folder and
// arguments, and what the script did to the answer.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "exchange/DazIvuve.h"
#include "tools/k316js/WholeAnswer.h"

namespace k316js {

struct Session {
    std::u16string hostFile;  // the exchange file that the run reads
    // Where the answer goes: the host's file, or another file (--answer); none when only the
    // picture of it is asked for (--preview).
    std::u16string answerFile;
    // --preview: the answer's bytes as last written, for the picture.
    bool keepAnswer = false;
    std::string answerBytes;
    // The host's file as it was read, for a script that reads it again (OpenTempFile): the
    // file itself holds a comment from then on. hostRead: it could be read.
    std::string hostBytes;
    bool hostRead = false;
    std::u16string script;          // the script's file, which the script may not write
    std::u16string scriptFolder;    // k316.readText reads here and nowhere else
    std::vector<std::string> args;  // the arguments after the script's name, as UTF-8
    std::ostream* out = nullptr;    // where print writes
    std::ostream* err = nullptr;    // where console.error writes
    // S_Drawing, S_EntAll and S_EntAllp are held (Defer) rather than run (HoldWholeAnswers).
    bool holdWholeAnswers = true;
    // A command, S_Init or StopDazIvuve changed the answer since it was last saved.
    bool answerChanged = false;
    // S_Init ran since the host's file was read: by the script, or by k316js before the
    // script's first command.
    bool writingArmed = false;
    // The script saved its answer itself; an error after it leaves that answer to the host.
    // Atomic: the thread that watches the run reads it when it ends the process.
    std::atomic<bool> answerSaved{false};
    // The save at the end of the run when the run's thread made it (a whole-drawing answer
    // was pending): whether the answer was written.
    std::optional<bool> endSaved;
    // The prototypes of the script's record objects, by record type (kept alive by the
    // engine's stash).
    std::vector<void*> prototypes;
    // The Proxy handlers of the record objects, by record type (kept alive as the prototypes).
    std::vector<void*> handlers;
    // The strings of each record type's member names, by record type and member.
    std::array<std::vector<void*>, 32> memberKeys{};
    // The jg object the script was given (kept alive by the global object and the stash), so
    // that a binding knows it without reading a global the script may have replaced.
    void* jgObject = nullptr;
    // Per list (by its id), how often its entries were taken or moved: by EraseIf, DataInit,
    // OpenTempFile or a counter set lower. A record object carries the generation it was made
    // in and names no entity once its list has moved on.
    std::array<uint32_t, 32> generations{};

    // Held while anything writes the host's file: the run's thread and the one that watches
    // it (which may end the process) never write it at once.
    std::mutex writing;

    // The drawing, for whatever reads or changes it: every binding reaches it here. A
    // whole-drawing answer that the script asked for and that has not run into t_Mem yet runs
    // first, so that what is read or changed is what it would be had the command run when it
    // was called.
    DazIvuve::TJGdata& Jg();
    // A whole-drawing answer that the script asked for, held instead of run, after what was
    // held before has run: SaveAnswer writes it straight into the answer's file, without a
    // string per line, unless the script looks at the drawing first.
    void Defer(const WholeAnswer& command);
    bool Deferred() const { return pending_.has_value(); }

    // Writes the answer buffer to the answer's file, as SaveTempFile does; with a
    // whole-drawing answer held, as the command and SaveTempFile would.
    bool SaveAnswer();
    // Writes bytes as the answer, whole, to the answer's file.
    bool WriteAnswer(const std::string& bytes);
    // Replaces whatever the answer holds by one comment line and writes it, unless the script
    // saved its own answer: the host then shows the message to its user. False when it could
    // not be written.
    bool AnswerWithComment(const std::u16string& message);

  private:
    std::unique_ptr<DazIvuve::TJGdata> jg_ = std::make_unique<DazIvuve::TJGdata>();
    // The whole-drawing answer held and not run.
    std::optional<WholeAnswer> pending_;
    // The one that SaveAnswer wrote straight into the file, whose lines t_Mem does not hold,
    // and the working state before it: Jg sets that back and runs the command into t_Mem,
    // which leaves the drawing as the command and SaveTempFile would have left it.
    std::optional<WholeAnswer> owed_;
    DazIvuve::TJGworking workingBefore_;
};

// The bytes of an answer of one comment line, in the encoding of the host's file that jg read.
std::string CommentAnswer(const DazIvuve::TJGdata& jg, const std::u16string& message);

}  // namespace k316js
