#include "cli/cli_host.h"

#include "cli/command.h"

namespace quorvel::cli {

void CliHost::raiseShownMessage()
{
    deliverPostponed();
    // The tool reports on one line, and the first message is what went wrong first.
    if (!messages().isEmpty())
        throw CliError(messages().first().line());
}

} // namespace quorvel::cli
