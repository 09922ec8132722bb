#include "ClickableFrame.h"

#include <QMouseEvent>

void ClickableFrame::mouseReleaseEvent(QMouseEvent* event)
{
    QGroupBox::mouseReleaseEvent(event);
    // Labels pass their mouse events on to the frame; only a click on the frame itself counts.
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton && rect().contains(pos) && !childAt(pos))
        emit clicked();
}
