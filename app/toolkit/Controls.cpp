#include "Controls.h"

#include "Twips.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, double left, double top,
                  double width, double height)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    // Captions are shown as they are, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    twips::setRect(label, left, top, width, height);
    return label;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, double left, double top,
                        double width, double height)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    twips::setRect(button, left, top, width, height);
    return button;
}

QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& caption, double left, double top,
                     double width, double height)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    twips::setRect(frame, left, top, width, height);
    return frame;
}

void fillWithBackdrop(QWidget* control)
{
    QWidget* parent = control->parentWidget();
    const QRect place = control->geometry();
    // What the parent alone, without its children, paints over the window's colour where the
    // control lies: a frame's style may shade that colour (Fusion's frame is darker inside).
    QImage backdrop(place.size(), QImage::Format_RGB32);
    backdrop.fill(parent->palette().color(QPalette::Window));
    parent->render(&backdrop, QPoint(), QRegion(place), QWidget::RenderFlags());
    QPalette palette = control->palette();
    palette.setColor(control->backgroundRole(), backdrop.pixelColor(backdrop.rect().center()));
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}
