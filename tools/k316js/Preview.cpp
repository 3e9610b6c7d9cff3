/*
 * Parses the host's bytes kept in the session and the answer's text into two separate drawings,
 * then renders both as one SVG. The answer's drawing takes its settings from the host's before its
 * lines are read into it, so the order of these steps matters.
 */
#include "tools/k316js/Preview.h"

#include <sstream>
#include <string_view>

#include "helpers/MyFunc.h"
#include "platform/Files.h"
#include "platform/TextCodec.h"
#include "tools/picture/Answer.h"
#include "tools/picture/Svg.h"

namespace k316js {

bool Preview(const Session& session, const std::string& path, const std::string& answer,
             std::ostream& err) {
    const auto fail = [&](const char* reason) {
        err << "k316js: the preview could not be written to " << path << ": " << reason << '\n';
        return false;
    };
    DazIvuve::TJGdata host;
    // When the host's file was not read, host stays empty and the answer is drawn over nothing.
    if (session.hostRead && !host.OpenTempBytes(session.hostBytes)) {
        return fail("out of memory");
    }
    picture::AnswerLines lines;
    bool unchanged = false;
    const platform::TextEncoding encoding = platform::ReadTextLinesInMemory(
        answer,
        [&](std::u16string_view line) {
            lines(line);
            // One hq line anywhere is enough; later lines cannot clear the flag.
            unchanged = unchanged || MyFunc::StripBlanks(std::u16string(line)) == u"hq";
        },
        [](const platform::ReadProgress&) {});
    DazIvuve::TJGdata drawn;
    picture::TakeSettings(host, drawn);
    if (!lines.ReadInto(drawn, encoding)) {
        return fail("out of memory");
    }
    // The overlay only points to host, which must outlive WriteSvg.
    picture::Overlay overlay{&host, {}};
    if (answer.empty()) {
        overlay.notes.push_back(u"no answer: k316js writes none");
    } else if (unchanged) {
        overlay.notes.push_back(u"hq: the host changes nothing");
    }
    if (!lines.comments().empty()) {
        overlay.notes.push_back(u"The answer's comments (h#):");
        overlay.notes.insert(overlay.notes.end(), lines.comments().begin(), lines.comments().end());
    }
    // Built whole in memory, so path is not touched before the picture is complete.
    std::ostringstream svg;
    picture::WriteSvg(svg, drawn, true, overlay);
    if (!platform::ReplaceFileBytes(MyFunc::FromUtf8(path), svg.view())) {
        return fail("the file cannot be written");
    }
    return true;
}

}  // namespace k316js
