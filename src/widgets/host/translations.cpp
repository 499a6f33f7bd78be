#include <QuorvelPlots/translations.h>

#include <QString>
#include <QTranslator>

// The translations are compiled into the library as a Qt resource. Its registration lives in an
// object a static link would leave out unless something refers to it: this function does.
static void registerTranslationResource()
{
    Q_INIT_RESOURCE(quorvel_translations);
}

namespace quorvel {

bool loadTranslation(QTranslator &translator, const QLocale &locale)
{
    static const bool registered = (registerTranslationResource(), true);
    Q_UNUSED(registered);
    return translator.load(locale, QStringLiteral("quorvel"), QStringLiteral("_"),
                           QStringLiteral(":/quorvel/translations"));
}

} // namespace quorvel
