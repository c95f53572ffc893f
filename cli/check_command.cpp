#include "cli/check_command.h"

#include "cli/check_report.h"
#include "cli/each_file.h"
#include "cli/exit_status.h"
#include "cli/json_output.h"
#include "core/checking/check_skin.h"

#include <iostream>
#include <utility>

namespace pelvar::cli {

namespace {

// Prints the findings, as text or as a JSON array at that depth of nesting.
// The origins are those the load noted: the file is read once.
int PrintFindings(const EditorState& state, LineOrigins origins, const Arguments& args,
                  size_t depth) {
    CheckedSkin skin = CheckSkin(state, std::move(origins), args.all);
    // One at a time, as they are made: the findings of a large file at once would take several
    // times its size. Their text goes out in blocks: a write each would cost more than the text.
    if (args.json) {
        JsonArrayWriter array(std::cout, depth);
        const FindingJson findingJson(depth + 1);
        skin.ForEachFinding([&array, &findingJson](const Finding& finding) {
            findingJson.Append(array.Next(), finding);
        });
        array.Close();
    } else {
        constexpr size_t kBlock = 64 * 1024;
        std::string text;
        const auto write = [&text] {
            std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
            text.clear();
        };
        const FindingText findingText(args.file);
        skin.ForEachFinding([&](const Finding& finding) {
            findingText.Append(text, finding);
            if (text.size() >= kBlock)
                write();
        });
        write();
    }
    return skin.HasErrors() ? kExitFailed : kExitDone;
}

// Each file's findings as the element {"file": ..., "findings": [...]} of one array, at the depth
// dump(2) gives them there.
FileFraming JsonFraming() {
    return {[](const std::string& file, bool first) {
                std::cout << (first ? "[\n" : ",\n") << "  {\n    \"file\": "
                          << nlohmann::ordered_json(file).dump(
                                 -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                          << ",\n    \"findings\": ";
            },
            [](bool failed) { std::cout << (failed ? "null" : "") << "\n  }"; },
            [] { std::cout << "\n]\n"; }};
}

} // namespace

int RunCheck(const EditorState& state, LineOrigins origins, const Arguments& args) {
    const int status = PrintFindings(state, std::move(origins), args, 0);
    if (args.json)
        std::cout << '\n';
    return status;
}

int RunCheckOfFiles(const Arguments& args) {
    LineOrigins origins;
    const auto check = [&origins](EditorState& state, const Arguments& one) {
        return PrintFindings(state, std::move(origins), one, 2);
    };
    return RunOnEachSkin(args, check, args.json ? JsonFraming() : FileFraming{}, &origins);
}

} // namespace pelvar::cli
