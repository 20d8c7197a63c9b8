#pragma once

#include <QString>
#include <QWidget>
#include <memory>

class QSvgRenderer;

namespace info {

// A picture stretched to the control's size, drawn from an SVG resource.
// A resource that is missing or unreadable draws nothing. Clicking it
// emits clicked().
class ImageBox : public QWidget {
    Q_OBJECT
  public:
    explicit ImageBox(const QString& resource, QWidget* parent = nullptr);
    ~ImageBox() override;

    // Whether the picture could be read.
    bool hasPicture() const;

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    std::unique_ptr<QSvgRenderer> picture_;
};

} // namespace info
