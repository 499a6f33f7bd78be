#pragma once

#include <QuorvelPlots/headless_host.h>

namespace quorvel::cli {

/*!
 * \brief The host of the controls the tool renders: it never opens a window.
 *
 * A message the control would show is recorded and ends the command through
 * raiseShownMessage(): a message means the control could not do what it was asked. A dialog
 * is not shown (as if cancelled).
 */
class CliHost : public HeadlessHost {
public:
    CliHost() = default;
    /*!
     * \brief Delivers the work a control postponed (a message it shows after a drawing), then
     *        raises CliError with the first message shown so far, if any.
     */
    void raiseShownMessage();

private:
    Q_DISABLE_COPY(CliHost)
};

} // namespace quorvel::cli
