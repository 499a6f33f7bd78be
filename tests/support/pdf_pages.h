#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>

namespace quorvel::test {

/*! \brief The page count pdfinfo reads from \a path; -1 when it cannot read the file. */
inline int pdfPages(const QString &path)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    if (!pdfinfo.waitForFinished() || pdfinfo.exitCode() != 0)
        return -1;
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                   QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = pages.match(QString::fromUtf8(pdfinfo.readAll()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace quorvel::test
