// The menu "The Observer".
#include "Form1.h"

#include "toolkit/DrawingSurface.h"

#include <QAction>
#include <QLabel>

#include <algorithm>

// Which body an item stands for:
//   Origin(10), "Sun"          slot 0. The Sun is not a body; its inset is hidden at the next
//                              redraw anyway, so the slot only has to be a valid one.
//   Origin(11 + k), planet k   the lowest slot in use that holds catalogue row k, so that with
//                              two planets chosen the observer sits on either one and the inset
//                              shows the other (the Earth of the Earth-Moon pair counts as the
//                              Earth); slot 0 if no body in use is that planet.
std::int16_t Form1::observerSlot(std::int16_t Index) const
{
    const int row = Index - 11;
    if (row < 0)
        return 0;
    const int bodies = std::min<int>(NBodies, kMaxBodies);
    for (int i = 0; i < bodies; ++i)
        if (bodyRow_[std::size_t(i)] == row)
            return std::int16_t(i);
    return 0;
}

void Form1::Origin_Click(std::int16_t Index)
{
    if (Index < 10 || Index > 19)
        return;
    ObserverName = Origin[std::size_t(Index - 10)]->text();
    Observer = observerSlot(Index);
    if (Index > 10) {
        Picture2->show();
        Label2[9]->show();
        Label2[9]->setText(QStringLiteral("Center: ") + ObserverName);
    }
    for (QAction* item : Origin)
        item->setEnabled(false);
    Origin[std::size_t(Index - 10)]->setEnabled(true);
}
