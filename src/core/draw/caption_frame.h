#pragma once

#include <string>

namespace quorvel {

/*! \brief A frame with a caption, such as the frame around a control's wafer symbol. The
 *         control's frame widget implements it; drawing code sees nothing else of it. */
class CaptionFrame {
public:
    virtual ~CaptionFrame() = default;
    virtual void setCaption(const std::string &caption) = 0;

protected:
    CaptionFrame() = default;
    CaptionFrame(const CaptionFrame &) = default;
    CaptionFrame &operator=(const CaptionFrame &) = default;
};

} // namespace quorvel
