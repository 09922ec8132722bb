// "RESET": an empty scene, ready for new choices.
#include "Form1.h"

#include "Texts.h"
#include "WholeNumbers.h"
#include "toolkit/DrawingSurface.h"
#include "toolkit/Twips.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Keeps the mode, the scales, the body radius and the bodies' stored values (nothing reads them
// while NBodies is 0), and does not stop a run.
void Form1::Command4_Click()
{
    Picture2->clear();
    DrawAxes();
    Picture2->hide();
    Command1->setVisible(true);
    Frame4->hide();
    Frame3->show();
    Frame5->show();

    Text1->clear();
    Label6->clear();
    Label1->clear();
    Label3->clear();
    Label4->clear();
    Label7->clear();
    Label8->clear();
    Label12->clear();
    Label13->clear();
    Label11->setText(texts::degreesCelsius());

    PlanetName.clear();
    ObserverName = QStringLiteral("SUN");
    for (auto& body : TrailX)
        body.fill(0);
    for (auto& body : TrailY)
        body.fill(0);
    for (QLabel* tag : Label2)
        tag->hide();
    for (QAction* item : Origin)
        item->setEnabled(false);

    // Back to the left edge of the surface, as at start-up.
    LabelLeft = wholenum::toInt16(wholenum::toInt32(-twips::width(Picture1)) / 2);
    Observer = 0;
    NBodies = 0;
    RedrawCount = 0;
    TrailCount = 0;
    bodyRow_ = emptyBodyRows();
    DrawSystem();
}
