// k316js --preview: what a script does, seen before the host runs it.
#pragma once

#include <ostream>
#include <string>

#include "tools/k316js/Session.h"

namespace k316js {

// Writes to path (UTF-8) the picture of answer over the host's drawing as the run read it: the
// drawing in grey, what the answer draws, read as the host reads answers with the settings of
// the host's file, in colour, and the answer's comments in a list beside it. Every layer is
// drawn, hidden ones too: a script may change those as well. False, with the reason on err,
// when the picture cannot be written.
bool Preview(const Session& session, const std::string& path, const std::string& answer,
             std::ostream& err);

}  // namespace k316js
