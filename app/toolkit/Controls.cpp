#include "Controls.h"

#include "Twips.h"

#include <QGroupBox>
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
