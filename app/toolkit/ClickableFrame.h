#pragma once

#include <QGroupBox>

// A frame that reports a click on itself; clicks on the controls inside it are theirs alone.
class ClickableFrame : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
