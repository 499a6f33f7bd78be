#pragma once

#include <QString>

#include <optional>

namespace quorvel::demo {

/*!
 * \brief `--screenshots DIR`: shows the launcher and opens the nine demonstration windows in
 *        turn, saving each as a PNG in \a dir once painted: launcher.png and one named after
 *        each window (form1D.png, formHist.png, ...).
 *
 * The windows talk to no one meanwhile: a message box or dialog any of them raises fails
 * the run instead of waiting for a user. Returns why the run failed (the directory cannot
 * be made, a picture cannot be written, a window reported something), or nothing.
 */
std::optional<QString> saveScreenshots(const QString &dir);

} // namespace quorvel::demo
