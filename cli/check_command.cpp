#include "cli/check_command.h"

#include "cli/check_report.h"
#include "cli/exit_status.h"
#include "cli/json_output.h"
#include "core/checking/check_skin.h"

#include <iostream>
#include <span>

namespace pelvar::cli {

int RunCheck(const EditorState& state, const Arguments& args) {
    CheckedSkin skin = CheckSkin(state, args.all);
    // One at a time, as they are made: the findings of a large file at once would take several
    // times its size.
    if (args.json) {
        JsonArrayWriter array(std::cout, 0);
        skin.ForEachFinding([&array](const Finding& finding) { array.Add(FindingJson(finding)); });
        array.Close();
        std::cout << '\n';
    } else {
        skin.ForEachFinding([&args](const Finding& finding) {
            std::cout << FindingsText(args.file, std::span(&finding, 1));
        });
    }
    return skin.HasErrors() ? kExitFailed : kExitDone;
}

} // namespace pelvar::cli
