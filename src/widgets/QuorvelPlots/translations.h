#pragma once

#include <QuorvelPlots/quorvel_export.h>

#include <QLocale>

class QTranslator;

/*!
 * \file translations.h
 * \brief The library's own translations of its texts, built into the library.
 */

namespace quorvel {

/*!
 * \brief Loads the library's translation for \a locale into \a translator: true when the
 *        library has one (German), false for English, whose texts need none, and for languages
 *        it lacks.
 *
 * Install the translator before the controls and dialogs are created; they take their texts
 * when they are built:
 * \code
 * QTranslator quorvelTexts;
 * if (quorvel::loadTranslation(quorvelTexts, QLocale()))
 *     QCoreApplication::installTranslator(&quorvelTexts);
 * \endcode
 */
QUORVEL_EXPORT bool loadTranslation(QTranslator &translator, const QLocale &locale = QLocale());

} // namespace quorvel
