#include "forms/caption_group_box.h"

#include <QCoreApplication>

namespace quorvel {

namespace {

// The captions drawing code sets (the wafer symbol's edge marker); translated when shown.
constexpr const char *DrawnCaptions[] = {
    QT_TRANSLATE_NOOP("quorvel::CaptionGroupBox", "Notch"),
    QT_TRANSLATE_NOOP("quorvel::CaptionGroupBox", "Flat"),
};

} // namespace

CaptionGroupBox::CaptionGroupBox(const QString &title, QWidget *parent)
    : QGroupBox(title, parent)
{
}

void CaptionGroupBox::setCaption(const std::string &caption)
{
    for (const char *drawn : DrawnCaptions) {
        if (caption == drawn) {
            setTitle(QCoreApplication::translate("quorvel::CaptionGroupBox", drawn));
            return;
        }
    }
    setTitle(QString::fromStdString(caption));
}

} // namespace quorvel
