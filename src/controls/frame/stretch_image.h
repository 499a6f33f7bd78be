#pragma once

#include <QImage>
#include <QWidget>

namespace quorvel {

/*!
 * \brief The cached image of a finished plot, stretched to the widget's size, with a single
 *        line border. Mouse actions over it are taken and go no further.
 */
class StretchImage : public QWidget {
    Q_OBJECT
public:
    explicit StretchImage(QWidget *parent = nullptr);

    const QImage &image() const { return m_image; }
    void setImage(const QImage &image);
    void clearImage();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QImage m_image;
};

} // namespace quorvel
