#include "cli/check_command.h"

#include "cli/check_report.h"
#include "cli/exit_status.h"
#include "cli/json_output.h"
#include "core/checking/check_skin.h"

#include <iostream>

namespace pelvar::cli {

int RunCheck(const EditorState& state, const Arguments& args) {
    CheckedSkin skin = CheckSkin(state, args.all);
    // One at a time, as they are made: the findings of a large file at once would take several
    // times its size. Their text goes out in blocks: a write each would cost more than the text.
    if (args.json) {
        JsonArrayWriter array(std::cout, 0);
        skin.ForEachFinding(
            [&array](const Finding& finding) { AppendFindingJson(array.Next(), finding, 1); });
        array.Close();
        std::cout << '\n';
    } else {
        constexpr size_t kBlock = 64 * 1024;
        std::string text;
        const auto write = [&text] {
            std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
            text.clear();
        };
        skin.ForEachFinding([&](const Finding& finding) {
            AppendFindingText(text, args.file, finding);
            if (text.size() >= kBlock)
                write();
        });
        write();
    }
    return skin.HasErrors() ? kExitFailed : kExitDone;
}

} // namespace pelvar::cli
