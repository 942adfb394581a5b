#pragma once
// One of a number field's two step buttons. A click steps once, when the
// mouse button is released over it; held down, it also steps 400 ms after the
// press and then every 100 ms until released.

#include <QTimer>
#include <QWidget>

namespace tandem {

class StepButton final : public QWidget {
    Q_OBJECT
  public:
    StepButton(bool up, QWidget* parent);

    static constexpr int kFirstRepeatMs = 400;
    static constexpr int kRepeatMs = 100;

  signals:
    void pressed();  // before any step: the field takes the focus
    void stepped();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool m_up;
    bool m_down = false;
    QTimer m_repeat;
};

}  // namespace tandem
