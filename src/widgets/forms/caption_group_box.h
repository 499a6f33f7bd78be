#pragma once

#include "draw/caption_frame.h"

#include <QGroupBox>

namespace quorvel {

/*! \brief A frame with a caption that drawing code can set (the wafer symbol's frame). */
class CaptionGroupBox : public QGroupBox, public CaptionFrame {
    Q_OBJECT
public:
    explicit CaptionGroupBox(const QString &title, QWidget *parent = nullptr);

    void setCaption(const std::string &caption) override;
};

} // namespace quorvel
