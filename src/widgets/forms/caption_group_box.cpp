#include "forms/caption_group_box.h"

namespace quorvel {

CaptionGroupBox::CaptionGroupBox(const QString &title, QWidget *parent)
    : QGroupBox(title, parent)
{
}

void CaptionGroupBox::setCaption(const std::string &caption)
{
    setTitle(QString::fromStdString(caption));
}

} // namespace quorvel
