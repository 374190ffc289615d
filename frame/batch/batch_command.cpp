#include "batch_command.h"

namespace calc {

// Placeholder until batch runs land.
int RunBatchCommand(const ProgramInfo& program, std::span<const std::string>, std::ostream&, std::ostream& err) {
    err << program.executable << ": batch runs are not available yet\n";
    return 2;
}

}  // namespace calc
