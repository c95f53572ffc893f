/*
 * Loads two skins one after the other, compares them and prints the differences in the chosen
 * format. Failures are caught here and become kExitTrouble, because status 1 already means that
 * the files differ.
 */
#include "cli/diff_command.h"

#include "cli/cli_prompts.h"
#include "cli/diff_report.h"
#include "cli/exit_status.h"
#include "cli/skin_loading.h"
#include "cli/standard_output.h"
#include "core/comparing/skin_comparison.h"
#include "core/model/system_errors.h"

#include <exception>
#include <iostream>

namespace pelvar::cli {

int RunDiff(const Arguments& args) {
    const std::string* working = &args.files.at(0); // the file a lack of memory is told of
    try {
        // Slots 0 and 1 keep both models loaded at once, as CompareSkins needs them together.
        EditorState& a = KeptState(0);
        if (!LoadSkin(a, args, *working))
            return kExitTrouble;
        working = &args.files.at(1);
        EditorState& b = KeptState(1);
        if (!LoadSkin(b, args, *working))
            return kExitTrouble;
        const std::vector<Difference> differences = CompareSkins(a, b);
        if (args.json)
            WriteDifferencesJson(std::cout, differences);
        else
            WriteDifferencesText(std::cout, differences);
        // Flushed inside the try, so an exception from the output gives kExitTrouble instead of a
        // comparison result.
        FinishOutput();
        return differences.empty() ? kExitSame : kExitDifferent;
    } catch (const std::exception& error) {
        PrintMessage(IsOutOfMemory(error) ? OutOfMemoryText(*working) : error.what());
        return kExitTrouble;
    }
}

} // namespace pelvar::cli
